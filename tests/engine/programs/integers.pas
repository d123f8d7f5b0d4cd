program Integers;
{ Integer arithmetic, precedence and the integer types. }
var
  a, b: Integer;
  big: Int64;
  bt: Byte;
  w: Word;
  c: Cardinal;
  si: ShortInt;
  sm: SmallInt;
  li: LongInt;
begin
  a := 17;
  b := 5;
  Writeln(IntToStr(a + b * 2) + ' ' + IntToStr((a + b) * 2) + ' ' + IntToStr(a - b - 2));
  Writeln(IntToStr(a div b) + ' ' + IntToStr(a mod b) + ' ' + IntToStr(-a div b) + ' ' + IntToStr(-a mod b));
  Writeln(IntToStr(a and b) + ' ' + IntToStr(a or b) + ' ' + IntToStr(a xor b) + ' ' + IntToStr(not a));
  Writeln(IntToStr(1 shl 10) + ' ' + IntToStr(1024 shr 3) + ' ' + IntToStr($FF) + ' ' + IntToStr($7fffffff));
  Writeln(IntToStr(-a) + ' ' + IntToStr(+b) + ' ' + IntToStr(- -a) + ' ' + IntToStr(2 * -3));
  big := 3000000000;
  big := big * 3 + a;
  Writeln(IntToStr(big) + ' ' + IntToStr(big div 7) + ' ' + IntToStr(High(Int64)) + ' ' + IntToStr(Low(Int64)));
  Writeln(IntToStr(a + big) + ' ' + IntToStr(big + a));
  bt := 250;
  bt := bt + 10;
  w := 65535;
  Inc(w);
  c := 4294967295;
  si := 127;
  Inc(si);
  sm := -32768;
  Dec(sm);
  li := MaxInt;
  Writeln(IntToStr(bt) + ' ' + IntToStr(w) + ' ' + IntToStr(c) + ' ' + IntToStr(si) + ' ' + IntToStr(sm) + ' ' + IntToStr(li));
  Writeln(IntToStr(High(Byte)) + ' ' + IntToStr(Low(ShortInt)) + ' ' + IntToStr(High(Word)) + ' ' + IntToStr(High(Integer)) + ' ' + IntToStr(Low(Integer)));
  Writeln(IntToStr(Abs(-7)) + ' ' + IntToStr(Max(3, 9)) + ' ' + IntToStr(Min(3, 9)) + ' ' + IntToStr(Max(-3, -9)));
  if (a > b) and (b >= 5) and (a <> b) and not (a < b) and (b <= 5) and (a = 17) then
    Writeln('comparisons hold');
  Inc(a, 3);
  Dec(b, 2);
  Writeln(IntToStr(a) + ' ' + IntToStr(b));
end.
