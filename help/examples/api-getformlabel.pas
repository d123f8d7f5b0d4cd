// GetFormLabel: the form's title.
begin
  Writeln('super("' + GetFormLabel + '");');
end.
