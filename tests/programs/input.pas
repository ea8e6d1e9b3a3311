program Input;
var name: string;
var age: integer;
var i: integer;
var total: integer;
var scores: array[1..3] of integer;
begin
  readln(name);
  readln(age);
  writeln(name, ' will be ', age + 1, ' next year');
  total := 0;
  for i := 1 to 3 do
  begin
    readln(scores[i]);
    total := total + scores[i];
  end;
  readln(scores[1]);
  writeln('Total: ', total, ', first now ', scores[1]);
end.
