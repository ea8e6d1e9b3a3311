program Loops;
var n: integer;
var steps: integer;
begin
  n := 27;
  steps := 0;
  while n <> 1 do
  begin
    if n mod 2 = 0 then
      n := n div 2
    else
      n := 3 mul n + 1;
    steps := steps + 1;
  end;
  writeln('Steps: ', steps);
  repeat
    n := n + 1;
  until n >= 5;
  writeln(n);
end.
