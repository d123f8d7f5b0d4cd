// TMIDPComponent: the record GetControl returns; the fields an item's type uses.
var
  c: TMIDPComponent;
  i: Integer;
begin
  for i := 0 to GetControlsCount - 1 do
  begin
    c := GetControl(i);
    if c.Typ = 'StringItem' then
      Writeln(c.Name + ': text "' + c.Text + '"')
    else if c.Typ = 'TextField' then
      Writeln(c.Name + ': ' + c.Constraints + ', at most ' + c.MaxSize + ' characters')
    else if c.Typ = 'ChoiceGroup' then
      Writeln(c.Name + ': ' + c.ChoiceType + ' of ' + c.ItemList)
    else if c.Typ = 'Gauge' then
      Writeln(c.Name + ': ' + c.initValue + ' of ' + c.maxValue + ', interactive ' + c.Interactive);
    if c.ItemStateChangedListener then
      Writeln('  ' + c.Name + ' tells its listener of changes');
  end;
end.
