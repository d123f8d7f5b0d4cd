program Rounding;
{ Fixed and exponent notation round the double's exact value once, half
  away from zero; integers read with blanks before them, not after. }
var
  values: array[0..7] of Double;
  i: Integer;
  d: Double;
  line: string;
begin
  values[0] := 2.675;
  values[1] := 1.005;
  values[2] := 0.125;
  values[3] := -2.675;
  values[4] := 1.45;
  values[5] := 0.285;
  values[6] := -0.0049;
  values[7] := 1234567.125;
  for i := 0 to 7 do
  begin
    d := values[i];
    Writeln(Format('%.2f|%.1f|%.0f|%.3f|%.2n|%.2e|%.3e|%.2g|%g', [d, d, d, d, d, d, d, d, d]));
  end;
  d := 2.5;
  Writeln(Format('%.0f %.0f %.1f', [d, -d, 0.05]));
  d := 999.995;
  Writeln(Format('%.2f %.4e %.3g', [d, d, d]));
  d := 1e20;
  Writeln(Format('%.2f|%.3g|%g', [d, d, d]));
  d := 0.000012345;
  Writeln(Format('%.8f|%.3g|%.2e', [d, d, d]));
  line := '';
  for i := 0 to 5 do
    line := line + IntToStr(StrToIntDef(Copy(' 5 |5 |+5|$1F|  |-0', i * 3 + 1, 2), -1)) + ' ';
  Writeln(line);
  try
    Writeln(IntToStr(StrToInt('5 ')));
  except
    Writeln('trailing blank refused');
  end;
  Writeln(IntToStr(StrToInt(' 12')) + ' ' + FloatToStr(StrToFloat(' 2.5 ')));
  Writeln('a' + #0 + 'b');
end.
