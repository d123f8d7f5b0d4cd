program Floats;
{ Floating point: "/" always gives a float, rounding and FloatToStr. }
var
  x, y: Double;
  e: Extended;
  s: Single;
  cur: Currency;
  i: Integer;
begin
  x := 7 / 2;
  Writeln(FloatToStr(x) + ' ' + FloatToStr(8 / 4) + ' ' + FloatToStr(1 / 3));
  i := 10;
  y := i / 4 + 1;
  Writeln(FloatToStr(y) + ' ' + FloatToStr(y * 2) + ' ' + FloatToStr(y - 0.5) + ' ' + FloatToStr(-y));
  Writeln(FloatToStr(1.5e2) + ' ' + FloatToStr(2.5E-3) + ' ' + FloatToStr(1e20) + ' ' + FloatToStr(0.1 + 0.2));
  Writeln(FloatToStr(123456789012345) + ' ' + FloatToStr(1234567890123456) + ' ' + FloatToStr(0.00001) + ' ' + FloatToStr(0.0001));
  Writeln(IntToStr(Round(2.5)) + ' ' + IntToStr(Round(3.5)) + ' ' + IntToStr(Round(-2.5)) + ' ' + IntToStr(Round(2.6)) + ' ' + IntToStr(Round(-0.4)));
  Writeln(IntToStr(Trunc(2.9)) + ' ' + IntToStr(Trunc(-2.9)) + ' ' + FloatToStr(Int(3.75)) + ' ' + FloatToStr(Int(-3.75)));
  Writeln(FloatToStr(Sqrt(16)) + ' ' + FloatToStr(Sqrt(2)) + ' ' + FloatToStr(Abs(-1.25)));
  Writeln(FloatToStr(Sin(0)) + ' ' + FloatToStr(Cos(0)) + ' ' + FloatToStr(Pi) + ' ' + FloatToStr(Round(Sin(Pi / 2) * 1000) / 1000));
  Writeln(FloatToStr(Max(1.5, 2)) + ' ' + FloatToStr(Min(1.5, 2)));
  e := 2;
  s := 0.5;
  cur := 12.25;
  Writeln(FloatToStr(e * s + cur));
  if (x > 3) and (x < 4) and (x = 3.5) and (i > x) and (x <> i) then
    Writeln('mixed comparisons hold');
  Writeln(FloatToStr(StrToFloat('3.25')) + ' ' + FloatToStr(StrToFloat('-1e3')));
end.
