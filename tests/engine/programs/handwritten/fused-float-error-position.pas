{ An error inside an expression of two float operators points at the
  operator that failed. }
var
  x, y, zero: Double;
begin
  y := 1;
  zero := 0;
  x := y * 2 + y;
  Writeln(FloatToStr(x));
  x := y / zero + 1;
  Writeln(FloatToStr(x));
end.
