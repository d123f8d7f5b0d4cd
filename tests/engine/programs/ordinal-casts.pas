program OrdinalCasts;
{ A cast to an integer or Char type keeps the bits that type holds, for
  constants and variables alike; Int64 arithmetic keeps its sign in div,
  mod and the shifts. }
const
  Folded = Byte(300) + Word(-1) + ShortInt(255);
  Letter = Char(65601);
var
  q: Int64;
  i: Integer;
  c: Cardinal;
begin
  q := 5000000000;
  i := -1;
  Writeln(IntToStr(Folded) + ' ' + Letter + ' ' + IntToStr(Cardinal(-2)) + ' ' + IntToStr(Integer(4294967295)));
  Writeln(IntToStr(Integer(q)) + ' ' + IntToStr(Byte(300 + i)) + ' ' + IntToStr(Cardinal(i)) + ' ' + IntToStr(Word(q)) + ' ' + IntToStr(ShortInt(200 + i)) + ' ' + IntToStr(Int64(i)));
  Writeln(IntToStr(High(Int64)) + ' ' + IntToStr(Low(Int64)) + ' ' + IntToStr(High(Cardinal)) + ' ' + IntToStr(Low(ShortInt)) + ' ' + IntToStr(High(SmallInt)) + ' ' + IntToStr(High(Word)));
  Writeln(IntToStr(Max(q, i)) + ' ' + IntToStr(Min(q, i)) + ' ' + IntToStr(Ord(q)) + ' ' + IntToStr(Abs(Low(Int64) + 1)));
  c := 10;
  Writeln(IntToStr(Max(c, i)) + ' ' + IntToStr(Min(c, 3)));
  Writeln(IntToStr(Integer(Byte(-1))) + ' ' + IntToStr(Byte(Integer(511))) + ' ' + Chr(Byte(321)));
  q := -7;
  Writeln(IntToStr(q div 2) + ' ' + IntToStr(q mod 2) + ' ' + IntToStr(q div 4) + ' ' + IntToStr(q mod 4) + ' ' + IntToStr(q shr 62) + ' ' + IntToStr(q shl 62));
  i := -7;
  Writeln(IntToStr(i div 4) + ' ' + IntToStr(i mod 4) + ' ' + IntToStr(i div 8) + ' ' + IntToStr(i mod 8) + ' ' + IntToStr(i mod 1));
end.
