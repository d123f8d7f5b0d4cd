type
  TColor = (Red, Green);
var
  c: TColor;
begin
  c := Red;
  if c = Red then
    Green := c;
end.
