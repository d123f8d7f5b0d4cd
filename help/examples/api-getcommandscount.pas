// GetCommandsCount: how many commands the form has (0 to 32).
begin
  Writeln('The form has ' + IntToStr(GetCommandsCount) + ' commands.');
end.
