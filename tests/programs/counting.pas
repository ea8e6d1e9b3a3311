program Counting;
const limit = 10;
var i: integer;
var total: integer;
begin
  total := 0;
  for i := 1 to limit do
    total := total + i;
  writeln('Sum to ', limit, ': ', total);
  for i := 3 downto 1 do
    writeln(i);
  for i := 1 to limit - 8 do
    writeln('round ', i);
end.
