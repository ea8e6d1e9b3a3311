program Decisions;
var a: integer;
var flag: boolean;
begin
  a := 7;
  flag := true;
  if (a > 5) and flag then
  begin
    writeln('big');
  end
  else
  begin
    writeln('small');
  end;
  if not flag or (a = 7) then writeln('seven');
  if a <= 6 then writeln('no') else writeln('yes');
  flag := false;
  if flag then writeln('never');
end.
