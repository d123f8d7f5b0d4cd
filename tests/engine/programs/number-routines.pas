program NumberRoutines;
{ IsLeapYear, Power, Ceil and Floor, and Max and Min over every mix of
  integer, Int64 and float operands. }

function B(value: Boolean): string;
begin
  if value then Result := 'T' else Result := 'F';
end;

var
  i, j: Integer;
  big: Int64;
  x, y: Double;
  line: string;
begin
  line := '';
  for i := 1896 to 1905 do
    line := line + B(IsLeapYear(i));
  Writeln(line + ' ' + B(IsLeapYear(2000)) + B(IsLeapYear(2100)) + B(IsLeapYear(2024)) + B(IsLeapYear(0)));

  Writeln(FloatToStr(Power(2, 10)) + ' ' + FloatToStr(Power(2, -2)) + ' ' + FloatToStr(Power(2.5, 0))
    + ' ' + FloatToStr(Power(0, 3)) + ' ' + FloatToStr(Power(9, 0.5)) + ' ' + FloatToStr(Power(-2, 3))
    + ' ' + FloatToStr(Power(10, 15)) + ' ' + FloatToStr(Power(1.5, 2.5)));

  x := -2.5;
  line := '';
  while x <= 2.5 do
  begin
    line := line + IntToStr(Ceil(x)) + '/' + IntToStr(Floor(x)) + ' ';
    x := x + 0.5;
  end;
  Writeln(line);
  Writeln(IntToStr(Ceil(1e-9)) + ' ' + IntToStr(Floor(-1e-9)) + ' ' + IntToStr(Ceil(0)) + ' '
    + IntToStr(Floor(2147483647.5)) + ' ' + IntToStr(Ceil(-2147483648.5)));

  i := 3;
  j := -7;
  big := 5000000000;
  x := 2.5;
  y := -1.25;
  Writeln(IntToStr(Max(i, j)) + ' ' + IntToStr(Min(i, j)) + ' ' + IntToStr(Max(big, i)) + ' '
    + IntToStr(Min(-big, j)) + ' ' + IntToStr(Max(-1, 1)));
  Writeln(FloatToStr(Max(x, y)) + ' ' + FloatToStr(Min(x, y)) + ' ' + FloatToStr(Max(x, 3.0)) + ' '
    + FloatToStr(Min(y, -1.5)));
end.
