// GetControl(i): a copy of item i of the form, counted from 0.
var
  Item: TMIDPComponent;
begin
  Item := GetControl(1);
  Writeln(Item.Typ + ' ' + Item.Name + ' labelled "' + Item.LabelM + '"');
end.
