program ReadingNumbers;
{ Val, StrToInt, StrToIntDef, StrToInt64Def and StrToFloat on the same
  texts: blanks may lead but not trail (StrToFloat allows both), integers
  take $, x, 0x, % and & prefixes, Val's code is the position of the first
  character that does not fit. }
const
  Reals: array[0..7] of string = ('  -.5e-2', '+1.5', '1.7976931348623157e308', '4.9e-324', '1e-400', '00.100',
    '-0', '1.5E+2');
  Inputs: array[0..35] of string = ('12', ' 12', '12 ', '', ' ', '-5', '+5', '$1F', '0x1F', 'x1F', '-X10', '1F', '12a',
    '2147483647', '-2147483648', '9223372036854775807', '9223372036854775808', '-9223372036854775808', '1.5',
    '1e3', '1E+03', '1.5e-3', '.5', '5.', '-', '%101', '&17', #9'7', '00012', '1,5', '1e', '1.2.3', '1e5.5',
    '  -7', '- 7', '$FFFFFFFF');
var
  i, code: Integer;
  n: Integer;
  big: Int64;
  d, converted: Double;
  small: Byte;
  line: string;
begin
  for i := 0 to High(Inputs) do
  begin
    n := 77;
    big := 77;
    d := 77;
    line := '[' + Inputs[i] + ']';
    if Length(Inputs[i]) < 12 then
    begin
      Val(Inputs[i], n, code);
      line := line + ' Integer ' + IntToStr(n) + ' ' + IntToStr(code) + ' ' + IntToStr(StrToIntDef(Inputs[i], -1));
    end;
    Val(Inputs[i], big, code);
    line := line + ' | Int64 ' + IntToStr(big) + ' ' + IntToStr(code);
    Val(Inputs[i], d, code);
    line := line + ' | Double ' + FloatToStr(d) + ' ' + IntToStr(code);
    line := line + ' | Def ' + IntToStr(StrToInt64Def(Inputs[i], -1));
    try
      line := line + ' | StrToFloat ' + FloatToStr(StrToFloat(Inputs[i]));
    except
      line := line + ' | StrToFloat refused';
    end;
    Writeln(line);
  end;
  Val('200', small, code);
  Writeln('Byte ' + IntToStr(small) + ' ' + IntToStr(code));
  Val(' 2.5 ', d, code);
  Writeln('trailing blank ' + IntToStr(code));
  Val('2.5', d, code);
  Writeln(FloatToStr(d * 2) + ' ' + IntToStr(code));
  try
    Writeln(IntToStr(StrToInt('7 ')));
  except
    Writeln('StrToInt refuses a trailing blank');
  end;
  for i := 0 to High(Reals) do
  begin
    Val(Reals[i], d, code);
    converted := StrToFloat(Reals[i]);
    Writeln(Reals[i] + ': ' + FloatToStr(converted) + ' ' + FloatToStr(d) + ' ' + IntToStr(code));
  end;
  Writeln(IntToStr(StrToInt(' $10')) + ' ' + IntToStr(StrToInt('-0x10')) + ' ' + FloatToStr(StrToFloat(#9'2.5'#9)));
end.
