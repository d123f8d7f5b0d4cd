program WriteValues;
{ Write and Writeln with several arguments of every simple type, widths and
  decimals, and text written without a line end. }
type
  TColor = (Red, GreenLeaf, bLue);
  TDigit = '0'..'9';
var
  d, negative, tiny, huge, zero, half: Double;
  i: Integer;
  big: Int64;
  b: Byte;
  c: Cardinal;
  ch: Char;
  digit: TDigit;
  flag: Boolean;
  color: TColor;
  s: string;
  k: Integer;
  values: array[0..3] of Double;
begin
  d := 3.14;
  negative := -1.875;
  tiny := 0.000123;
  huge := 1.7e308;
  zero := 0;
  half := 2.5;
  i := -42;
  big := -9000000000;
  b := 200;
  c := 4000000000;
  ch := 'x';
  digit := '7';
  flag := True;
  color := GreenLeaf;
  s := 'héllo';
  Writeln(d);
  Writeln(negative);
  Writeln(zero, ' ', -zero);
  Writeln(huge);
  Writeln(tiny);
  Writeln(d:10, '|', negative:10, '|', d:1, '|', d:0, '|', d:-5, '|', d:25, '|');
  Writeln(d:0:2, '|', d:8:2, '|', d:-8:2, '|', d:8:-2, '|', d:8:0, '|', negative:0:2, '|');
  Writeln(half:0:0, ' ', tiny:0:5, ' ', tiny:0:3, ' ', -tiny:0:2, ' ', zero:0:1, ' ', huge:0:2);
  Writeln(i, ' ', i:6, '|', i:-6, '|', i:0, '|', i:1, '|');
  Writeln(big, ' ', big:25, ' ', b, ' ', c:12);
  Writeln(flag, ' ', flag:7, '|', not flag:-7, '|', False);
  Writeln(ch, ch:3, '|', ch:-3, '|', digit, digit:2);
  Writeln(s, s:8, '|', s:-8, '|', s:2, '|', '':3, '|');
  Writeln(color, ' ', color:12, '|', Red, '|', bLue:-12, '|');
  Writeln(i + 2 * 3:5, (i < 0):6, Length(s):3);
  Write('a');
  Write('b', 1, flag);
  Writeln('c');
  Writeln;
  Writeln();
  Write;
  Writeln('after the empty lines');
  values[0] := 1.5;
  values[1] := -0.25;
  values[2] := 100;
  values[3] := 123456.789;
  for k := 0 to 3 do
    Write(values[k]:10:3);
  Writeln;
  k := 7;
  Writeln(d:k + 3, '|', d:k:k - 5, '|');
  Write('no line end at the end')
end.
