program RoutineEdges;
{ Edges of the string and number routines: positions out of range clamp,
  Trim drops control characters, Round takes half to even, div and mod
  truncate toward zero. }
var
  s, t: string;
  c: Char;
  i: Integer;
begin
  s := 'aé€b';
  Writeln(IntToStr(Length(s)) + ' ' + Copy(s, 3, 2) + ' ' + IntToStr(Pos('b', s)) + ' ' + IntToStr(Ord(s[3])));
  c := s[2];
  Writeln(c + ' ' + IntToStr(Ord(c)) + ' ' + Chr(200) + ' ' + IntToStr(Ord(Chr(65))));
  t := 'hello world';
  Delete(t, 0, 3); Writeln(t);
  Delete(t, 6, 100); Writeln(t);
  Insert('XX', t, 100); Writeln(t);
  Insert('YY', t, -5); Writeln(t);
  Writeln(Copy(t, -1, 3) + '|' + Copy(t, 3, -1) + '|' + Copy(t, 100, 2) + '|' + Copy(t, 2, MaxInt));
  Writeln('[' + Trim(#0' x '#9) + '] [' + TrimLeft('  a ') + '] [' + TrimRight(' a  ') + ']');
  Writeln(StringOfChar('-', 5) + StringOfChar('x', 0) + StringOfChar('y', -3) + '|');
  Writeln(IntToStr(Pos('', 'abc')) + ' ' + IntToStr(Pos('abc', '')) + ' ' + IntToStr(Pos('c', 'abcabc')));
  s := 'abc';
  s[2] := 'X';
  Writeln(s + ' ' + UpperCase(s) + LowerCase('ÀB'));
  Writeln(IntToStr(Ord('A') + 1) + ' ' + Chr(Ord('a') + 2) + ' ' + IntToStr(Ord(High(Char))) + ' ' + IntToStr(Ord(Low(Char))));
  i := 0;
  for c := 'a' to 'e' do Inc(i, Ord(c));
  Writeln(IntToStr(i));
  Writeln(IntToStr(Length(IntToStr(-123))) + ' ' + IntToStr(StrToInt('-0')) + ' ' + IntToStr(Int64(1) shl 40) + ' ' + Int64ToStr(-9223372036854775807 - 1));
  Writeln(FloatToStr(0.1 + 0.2) + ' ' + FloatToStr(1e100) + ' ' + FloatToStr(-1.5e-10) + ' ' + FloatToStr(123456789012345.0) + ' ' + FloatToStr(1234567890123456.0));
  Writeln(IntToStr(Round(2.5)) + ' ' + IntToStr(Round(3.5)) + ' ' + IntToStr(Round(-2.5)) + ' ' + IntToStr(Trunc(-2.7)) + ' ' + FloatToStr(Int(-2.7)) + ' ' + IntToStr(Round(0.49999999999999994)));
  Writeln(FloatToStr(Sqrt(2)) + ' ' + FloatToStr(Sin(0)) + ' ' + FloatToStr(Cos(0)) + ' ' + FloatToStr(Pi));
  Writeln(IntToStr(7 div -2) + ' ' + IntToStr(7 mod -2) + ' ' + IntToStr(-7 div 2) + ' ' + IntToStr(-7 mod 2) + ' ' + FloatToStr(7 / 2));
  Writeln(IntToStr(Max(3, 7)) + ' ' + IntToStr(Min(-3, 7)) + ' ' + FloatToStr(Max(2.5, 1)) + ' ' + FloatToStr(Min(2.5, 1)));
end.
