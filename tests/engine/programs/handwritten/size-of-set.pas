type
  TColours = set of (Red, Green, Blue);
var
  n: Integer;
begin
  n := SizeOf(TColours);
end.
