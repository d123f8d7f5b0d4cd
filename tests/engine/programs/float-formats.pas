program FloatFormats;
{ FloatToStrF in each format, and FloatToStr. The value goes through an Extended, as the
  routine's parameter is one, so fpc rounds the double's exact value once:
  2.675 keeps its 2.67499... and gives 2.67 with two decimals. }
const
  Formats: array[0..4] of TFloatFormat = (ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency);
  Precisions: array[0..5] of Integer = (-1, 0, 3, 7, 15, 25);
  DigitCounts: array[0..4] of Integer = (-1, 0, 2, 5, 30);
var
  values: array[0..15] of Double;
  i, f, p: Integer;
  e: Extended;
  line: string;
begin
  values[0] := 2.675;
  values[1] := 1.005;
  values[2] := 0;
  values[3] := -1234567.891;
  values[4] := 1e15;
  values[5] := 0.00001;
  values[6] := 123456789012345678;
  values[7] := 0.000123456;
  values[8] := -0.5;
  values[9] := 1 / 3;
  values[10] := 4.9406564584124654e-324;
  values[11] := 999.9999;
  values[12] := 0.125;
  values[13] := 1.5e-7;
  values[14] := 1e25;
  values[15] := 99999.5;
  for i := 0 to High(values) do
  begin
    e := values[i];
    for f := 0 to High(Formats) do
    begin
      line := IntToStr(i) + ' ' + IntToStr(f) + ':';
      for p := 0 to High(Precisions) do
        line := line + ' ' + FloatToStrF(e, Formats[f], Precisions[p], DigitCounts[p mod 5]);
      Writeln(line);
    end;
  end;
  values[0] := -0.004;
  e := values[0];
  Writeln(FloatToStrF(e, ffFixed, 15, 2) + ' ' + FloatToStrF(e, ffNumber, 15, 0) + ' ' + FloatToStrF(e, ffFixed, 15, 3));
  values[0] := 123456789.123;
  e := values[0];
  Writeln(FloatToStrF(e, ffFixed, 15, 18) + ' ' + FloatToStrF(e, ffExponent, 4, 4) + ' ' + FloatToStrF(e, ffGeneral, 9, 0));
  { FloatToStr is the general format with 15 digits: a tie at the 16th
    digit rounds away from zero. }
  values[0] := 562949953421312.5;
  values[1] := 562949953421313.5;
  values[2] := 1e15 - 0.5;
  values[3] := 0.000015;
  Writeln(FloatToStr(values[0]) + ' ' + FloatToStr(values[1]) + ' ' + FloatToStr(values[2]) + ' ' + FloatToStr(values[3]));
end.
