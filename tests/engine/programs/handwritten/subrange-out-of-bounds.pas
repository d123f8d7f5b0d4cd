type
  TDigit = 0..9;
var
  d: TDigit;
begin
  d := 9;
  d := 10;
end.
