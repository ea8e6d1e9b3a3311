program Comments;
{ a brace comment, with */ a closer inside }
var x: integer;
begin
  x := 6 mul 7; { the answer }
  . a dot comment
  * an asterisk comment
  } a closing brace begins one too
  @
  writeln(x);
end.
