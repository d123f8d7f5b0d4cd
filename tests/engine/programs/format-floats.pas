program FormatFloats;
{ Format's float conversions are FloatToStrF's formats: %f fixed, %n with
  thousands separators, %m currency, %e exponent, %g general, every
  significant digit a double has when no precision is given. }
var
  values: array[0..5] of Double;
  i: Integer;
  d: Double;
begin
  values[0] := 2.675;
  values[1] := 0.1;
  values[2] := -1234567.891;
  values[3] := 1 / 3;
  values[4] := 0.00001;
  values[5] := 1e15;
  for i := 0 to High(values) do
  begin
    d := values[i];
    Writeln(Format('%e|%g|%f|%n|%m|%.0e|%.1g|%.25f|%.20n|%.3m|%.25e|%12.3e|%-12.1n|', [d, d, d, d, d, d, d, d, d,
      d, d, d, d]));
  end;
end.
