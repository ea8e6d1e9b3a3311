program Quillmar(input, output);
var name: string;
begin
  name := "Quillmar";
  writeln("Future of web is ", name);
end;
