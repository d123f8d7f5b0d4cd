program SignsAndShifts;
{ A leading sign belongs to the first factor ("-i and 255" is "(-i) and
  255"); shl and shr work on the left operand's width and count modulo it;
  constant shifts are worked out in 64 bits. }
var
  i, n: Integer;
  c: Cardinal;
  b: Byte;
  w: Word;
  q: Int64;
  d: Double;
begin
  i := 7;
  Writeln(IntToStr(- i and 255) + ' ' + IntToStr(-i shl 1) + ' ' + IntToStr(-i mod 3) + ' ' + IntToStr(3 - -i) +
    ' ' + IntToStr(3 * -i) + ' ' + IntToStr(-i div 2));
  Writeln(IntToStr(-$10 and $FF) + ' ' + IntToStr(- 1 and 255) + ' ' + IntToStr(+i and 3) + ' ' +
    IntToStr(2 * - 3 + 1) + ' ' + IntToStr(-1 shr 4) + ' ' + IntToStr(not -1));
  if -i and 1 = 1 then
    Writeln('odd');
  d := 2;
  Writeln(FloatToStr(-d * -d) + ' ' + FloatToStr(-d / 4));

  i := 1;
  for n := 30 to 34 do
    Writeln(IntToStr(n) + ' ' + IntToStr(i shl n) + ' ' + IntToStr(-8 shr n) + ' ' + IntToStr(i shl (n + 32)));
  q := 1;
  for n := 62 to 66 do
    Writeln(IntToStr(n) + ' ' + IntToStr(q shl n) + ' ' + IntToStr(q shr n));
  b := 255;
  Writeln(IntToStr(b shl 8) + ' ' + IntToStr(b shl 24) + ' ' + IntToStr(b shl 32) + ' ' + IntToStr(b shr 1));
  w := 65535;
  Writeln(IntToStr(w shl 16) + ' ' + IntToStr(w shl 17));
  c := $80000000;
  Writeln(IntToStr(c shr 31) + ' ' + IntToStr(c shl 1) + ' ' + IntToStr(c shr 32));
  i := -1;
  Writeln(IntToStr(i shr 28) + ' ' + IntToStr(i shl 31) + ' ' + IntToStr(i shr 0));
  n := -1;
  Writeln(IntToStr(1 shl n) + ' ' + IntToStr(q shl n));
  Writeln(IntToStr(1 shl 31) + ' ' + IntToStr(1 shl 32) + ' ' + IntToStr(1 shl 63) + ' ' + IntToStr($FFFFFFFF shr 4));
end.
