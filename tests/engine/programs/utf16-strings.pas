program Utf16Strings;
{ Strings are UTF-16 as in Delphi: a character beyond U+FFFF is a
  surrogate pair, two Chars. }
var
  s, t: string;
  i: Integer;
  c: Char;

function Hex4(c: Char): string;
begin
  Result := IntToHex(Ord(c), 4);
end;

{ The usual Java escaper: every Char outside printable ASCII as \uXXXX. }
function JavaEscaped(const s: string): string;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to Length(s) do
    if (Ord(s[i]) < 32) or (Ord(s[i]) > 126) then
      Result := Result + '\u' + LowerCase(IntToHex(Ord(s[i]), 4))
    else
      Result := Result + s[i];
end;

begin
  s := 'a😀b';
  Writeln(IntToStr(Length(s)) + ' ' + IntToStr(Length('😀')) + ' ' + IntToStr(Length('𐐀')));
  Writeln(Hex4(s[1]) + ' ' + Hex4(s[2]) + ' ' + Hex4(s[3]) + ' ' + Hex4(s[4]));
  Writeln(IntToStr(Ord(s[2])) + ' ' + IntToStr(Ord(s[3])));
  Writeln(Copy(s, 2, 2) + '|' + Copy(s, 4, 1) + '|' + Copy(s, 1, 1));
  Writeln(IntToStr(Pos('b', s)) + ' ' + IntToStr(Pos('😀', s)) + ' ' + IntToStr(Pos('😀b', 'x😀😀b')));
  t := s[2] + s[3];
  Writeln(t + ' ' + IntToStr(Length(t)));
  t := '';
  for i := Length(s) downto 1 do
    if (Ord(s[i]) >= $DC00) and (Ord(s[i]) <= $DFFF) then
      t := t + s[i - 1] + s[i]
    else if (Ord(s[i]) < $D800) or (Ord(s[i]) > $DBFF) then
      t := t + s[i];
  Writeln(t);
  t := #$1F600;
  Writeln(t + ' ' + IntToStr(Length(t)) + ' ' + Hex4(t[1]) + Hex4(t[2]));
  t := #55357#56832'!';
  Writeln(t + ' ' + IntToStr(Length(t)));
  Writeln(JavaEscaped('Hi 😀 é'));
  c := t[1];
  t := c + t[2];
  if t = '😀' then
    Writeln(t + ' rebuilt from its halves');
  Writeln(AnsiUpperCase('𐐨𐐩 ab ü') + ' ' + AnsiLowerCase('𐐀𐐁 AB Ü'));
  Writeln(UpperCase('𐐨a') + ' ' + IntToStr(Ord(SameText('𐐨', '𐐀'))) + ' ' + IntToStr(Pos('𐐀', AnsiUpperCase('a𐐨'))));
  Writeln(IntToStr(Ord(ContainsText('x𐐨y', '𐐀Y'))) + ' ' + ReplaceText('𐐨a𐐀', '𐐀', '-'));
  s := '😀😀';
  Delete(s, 1, 2);
  Insert('x', s, 3);
  Writeln(s + ' ' + IntToStr(Length(s)));
  Writeln(StringOfChar('-', 3) + ReverseString('ab') + ' ' + ReplaceStr('😀a😀', 'a', '.'));
  Writeln(IntToStr(PosEx('😀', 'a😀b😀', 3)) + ' ' + LeftStr('😀ab', 2) + ' ' + RightStr('ab😀', 3) + ' ' + MidStr('a😀b', 2, 2));
  i := 0;
  for c in '😀x' do
    Inc(i);
  Writeln(IntToStr(i));
end.
