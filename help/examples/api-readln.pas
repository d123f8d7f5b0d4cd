// Readln(question): asks the user for a line of text; empty when cancelled.
var
  Package: string;
begin
  Package := Readln('Java package of the form?');
  if Package = '' then
    Package := 'app';
  Writeln('package ' + Package + ';');
end.
