// GetControlsCount: how many items the form has; they are 0 to count - 1.
var
  i: Integer;
begin
  Writeln(IntToStr(GetControlsCount) + ' items');
  for i := 0 to GetControlsCount - 1 do
    Writeln(IntToStr(i) + ': ' + GetControl(i).Name);
end.
