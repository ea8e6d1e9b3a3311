program CrLf;
var n: integer;
begin
  n := 2; { twice }
  writeln('twice: ', n + n);
end.
