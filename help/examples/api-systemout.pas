// SystemOut(s): a message in the output list, not in the source.
begin
  SystemOut('Generating ' + GetFormName + '...');
  Writeln('class ' + GetFormName + ' {}');
  SystemOut('Done.');
end.
