var
  d: Double;
begin
  d := 1e300;
  d := d * d;
  Writeln(FloatToStr(d));
end.
