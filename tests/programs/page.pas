program Page;
var i: integer;
begin
  text('loading');
  clear();
  for i := 1 to 3 do
    html('<p>', i, '</p>');
  textln(' done');
  htmlln('<b>', 6 mul 7, '</b>');
end.
