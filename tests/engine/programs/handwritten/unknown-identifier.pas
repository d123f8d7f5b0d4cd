program UnknownIdentifier;
var
  total: Integer;
begin
  total := 1;
  total := total + x;
end.
