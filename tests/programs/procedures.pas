program Procedures;
var sum: integer;

procedure greet(name: string);
begin
  writeln('Hello, ', name, '!');
end;

procedure add(a: integer; b: integer);
begin
  sum := a + b;
end;

procedure show;
begin
  writeln('Sum: ', sum);
end;

function twice(x: integer): integer;
begin
  twice := x + x;
end;

begin
  greet('World');
  add(2, 3);
  show();
end.
