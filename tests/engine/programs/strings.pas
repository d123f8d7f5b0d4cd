program Strings;
{ Strings and characters: operators, indexing and the string routines. }
var
  s, t: string;
  c, d: Char;
  i: Integer;
begin
  s := 'Hello';
  c := 'a';
  d := 'b';
  t := c + d;
  Writeln(t + ' ' + s + c + ' ' + c + s);
  Writeln('it''s' + #65 + #$42 + '!' + #39);
  Writeln(IntToStr(Length(s)) + ' ' + s[1] + s[Length(s)]);
  s[1] := 'J';
  Writeln(s);
  t := s;
  t[2] := 'E';
  Writeln(s + ' ' + t);
  Writeln(Copy('abcdef', 2, 3) + '|' + Copy('abcdef', 0, 2) + '|' + Copy('abcdef', 5, 10) + '|' + Copy('abcdef', 7, 1) + '|' + Copy('abcdef', 3, -1) + '|');
  Writeln(IntToStr(Pos('cd', 'abcdcd')) + ' ' + IntToStr(Pos('x', 'abc')) + ' ' + IntToStr(Pos('', 'abc')));
  s := 'abcdef';
  Delete(s, 2, 2);
  Writeln(s);
  Delete(s, 10, 1);
  Delete(s, 3, 100);
  Writeln(s);
  Insert('XY', s, 2);
  Writeln(s);
  Insert('!', s, 100);
  Writeln(s);
  Writeln(UpperCase('MiXeD 1') + ' ' + LowerCase('MiXeD 1'));
  Writeln('[' + Trim('  a b  ') + '][' + TrimLeft('  a ') + '][' + TrimRight('  a ') + ']');
  Writeln('[' + PadL('ab', 5) + '][' + PadR('ab', 5) + '][' + PadZ('42', 5) + '][' + PadL('toolong', 3) + ']');
  Writeln(Replicate('x', 3) + StringOfChar('-', 4) + Replicate('y', 0));
  Writeln(IntToHex(255, 4) + ' ' + IntToHex(4096, 1) + ' ' + IntToHex(0, 2));
  if ('abc' < 'abd') and ('ab' < 'abc') and ('B' < 'a') and ('abc' = 'abc') and ('x' > 'abc') then
    Writeln('string comparisons hold');
  if (c < d) and (c = 'a') and ('a' + 'b' = t) then
    Writeln('char comparisons hold');
  SetLength(s, 2);
  Writeln(s + '|' + IntToStr(Length(s)));
  s := '';
  for i := 1 to 5 do
    s := s + IntToStr(i) + ',';
  Writeln(s);
  s := '';
  for i := 0 to 25 do
    s := s + Chr(65 + i);
  Writeln(s);
  Writeln(IntToStr(Ord('A')) + ' ' + Chr(Ord('a') + 2) + ' ' + IntToStr(Ord(s[26])));
end.
