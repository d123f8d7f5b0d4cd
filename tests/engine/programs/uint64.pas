program UInt64s;
{ UInt64 and QWord: all 64 bits unsigned, arithmetic wrapping modulo 2^64,
  div, mod and comparisons unsigned; mixed with Int64 the expression is an
  Int64, with the other integer types a UInt64. }
var
  q, r: UInt64;
  w: QWord;
  i: Integer;
  l: Int64;
  c: Cardinal;
  d: Double;
  s: string;
begin
  Writeln(High(UInt64), ' ', Low(UInt64), ' ', SizeOf(UInt64), ' ', SizeOf(QWord));
  q := High(UInt64);
  w := 9223372036854775808;
  Writeln(q, ' ', w, ' ', 18446744073709551615);
  Writeln(IntToStr(q), ' ', IntToStr(w), ' ', UIntToStr(w));
  Writeln(Format('%d %u %x', [q, w, q]));
  Writeln(q + 1, ' ', q * 2, ' ', w + w, ' ', 0 - q);
  r := 1;
  Writeln(r - 2);
  Writeln(q div 3, ' ', q mod 7, ' ', w div 2, ' ', q div w, ' ', q mod w);
  Writeln(9223372036854775808 div 2, ' ', 18446744073709551615 mod 10);
  Writeln(q > 5, ' ', w > r, ' ', q - 5 > q, ' ', w >= 9223372036854775807, ' ', r < w);
  if q > w then
    Writeln('unsigned order');
  i := -1;
  l := -2;
  c := 5;
  Writeln(q + i, ' ', q + l, ' ', q + c, ' ', w + c);
  Writeln(q and 255, ' ', not q, ' ', not r, ' ', w or 1, ' ', w shr 62, ' ', r shl 63);
  Inc(q);
  Writeln(q);
  Dec(q);
  Writeln(q);
  Inc(q, 10);
  Writeln(q);
  Dec(r, 3);
  Writeln(r);
  d := w;
  Writeln(d);
  d := High(UInt64);
  Writeln(d);
  l := q;
  Writeln(l);
  q := i;
  Writeln(q);
  i := w + 7;
  Writeln(i);
  s := IntToStr(High(QWord) div 10);
  Writeln(s, ' ', q:25, ' ', r:3);
  Write(q, ' ', w);
  Writeln;
end.
