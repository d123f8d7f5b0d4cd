program IntegerTypes;
{ Integer intrinsics and operators keep their operand's type and wrap as
  compiled code without overflow checks does; constant expressions are
  worked out in 64 bits. }
var
  i: Integer;
  c: Cardinal;
  w: Word;
  b: Byte;
  s: ShortInt;
  big: Int64;

procedure Show(const what: string; value: Int64);
begin
  Writeln(what + ' = ' + IntToStr(value));
end;

begin
  i := MaxInt;
  Inc(i);
  Show('Inc(MaxInt)', i);
  Dec(i);
  Show('Dec(Low(Integer))', i);
  c := 0;
  Dec(c);
  Show('Dec(Cardinal 0)', c);
  w := 0;
  Dec(w);
  Show('Dec(Word 0)', w);
  b := 255;
  Inc(b);
  Show('Inc(Byte 255)', b);
  b := 250;
  Inc(b, 10);
  Show('Inc(Byte 250, 10)', b);
  s := 127;
  Inc(s);
  Show('Inc(ShortInt 127)', s);

  i := MaxInt;
  Show('Succ(MaxInt)', Succ(i));
  i := -2147483647 - 1;
  Show('Pred(Low(Integer))', Pred(i));
  Show('Abs(Low(Integer))', Abs(i));
  c := 0;
  Show('Pred(Cardinal 0)', Pred(c));
  w := 65535;
  Show('Succ(Word 65535)', Succ(w));
  b := 0;
  Show('Pred(Byte 0)', Pred(b));
  c := 5;
  Show('Abs(Cardinal 5)', Abs(c));
  Show('-Cardinal 5', -c);

  i := 1;
  Show('1 shl 33', i shl 33);
  Show('1 shl 32', i shl 32);
  Show('1 shl -1', i shl -1);
  i := 3;
  Show('3 shl 31', i shl 31);
  i := -8;
  Show('-8 shr 1', i shr 1);
  Show('-8 shr 33', i shr 33);
  i := -1;
  Show('-1 shr 28', i shr 28);
  c := 1;
  Show('Cardinal 1 shl 33', c shl 33);
  c := 3;
  Show('Cardinal 3 shl 31', c shl 31);
  c := $80000000;
  Show('Cardinal $80000000 shr 33', c shr 33);
  w := 1;
  Show('Word 1 shl 17', w shl 17);
  b := 200;
  Show('Byte 200 shr 33', b shr 33);
  big := 1;
  Show('Int64 1 shl 65', big shl 65);
  big := -1;
  Show('Int64 -1 shr 60', big shr 60);

  Show('2147483647 + 1', 2147483647 + 1);
  Show('MaxInt + 1', MaxInt + 1);
  Show('MaxInt * 2', MaxInt * 2);
  Show('MaxInt * MaxInt', MaxInt * MaxInt);
  Show('-MaxInt - 2', -MaxInt - 2);
  Show('High(Integer) + 1', High(Integer) + 1);
  Show('1 shl 33 (constant)', 1 shl 33);
  Show('Succ(MaxInt) (constant)', Succ(MaxInt));
  Show('$FFFFFFFF', $FFFFFFFF);
  big := MaxInt + 1;
  Show('Int64 := MaxInt + 1', big);
  i := 2147483647 + 1;
  Show('Integer := 2147483647 + 1', i);

  c := 4000000000;
  Show('Cardinal + Cardinal', c + c);
  c := 1;
  i := -1;
  Show('Cardinal + Integer', c + i);
  w := 65535;
  Show('Word + 1', w + 1);
  b := 255;
  Show('Byte + 1', b + 1);
  c := 0;
  Show('not Cardinal 0', not c);
  Show('not 0', not 0);

  i := -1;
  Writeln('IntToHex(Integer -1) = ' + IntToHex(i, 1));
  Writeln('IntToHex(-255) = ' + IntToHex(-255, 1));
  big := -1;
  Writeln('IntToHex(Int64 -1) = ' + IntToHex(big, 1));
  i := 255;
  Writeln('IntToHex(255, 4) = ' + IntToHex(i, 4));
  i := 7;
  Writeln('IntToHex(7 shl 29) = ' + IntToHex(i shl 29, 1));
  i := -1;
  Writeln(Format('%x %x %u %d %.4x', [i, big, i, i, 255]));
end.
