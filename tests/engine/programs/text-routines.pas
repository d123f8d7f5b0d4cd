program TextRoutines;
{ Pos with an offset, PosEx and the StrUtils text routines, at their edges:
  empty texts, offsets and counts outside the text, case. }

function B(value: Boolean): string;
begin
  if value then Result := 'T' else Result := 'F';
end;

var
  offset: Integer;
  line: string;
begin
  line := '';
  for offset := -1 to 8 do
    line := line + IntToStr(Pos('ab', 'abcabcab', offset)) + ' ';
  Writeln(line);
  line := '';
  for offset := -1 to 8 do
    line := line + IntToStr(PosEx('ab', 'abcabcab', offset)) + ' ';
  Writeln(line);
  Writeln(IntToStr(PosEx('ca', 'abcabc')) + ' ' + IntToStr(PosEx('', 'abc', 1)) + ' ' + IntToStr(Pos('', 'abc', 2))
    + ' ' + IntToStr(Pos('abc', '')) + ' ' + IntToStr(Pos('aab', 'aaaab', 2)) + ' ' + IntToStr(Pos('b', 'ab', 3)));
  Writeln(IntToStr(Pos('c', 'abc' + 'abc', 4)) + ' ' + IntToStr(Pos('é', 'aébé', 3)));

  Writeln(B(ContainsStr('Hello', 'ell')) + B(ContainsStr('Hello', 'ELL')) + B(ContainsStr('Hello', ''))
    + B(ContainsStr('', '')) + B(ContainsStr('', 'a')));
  Writeln(B(ContainsText('Hello', 'ELL')) + B(ContainsText('Hello', 'xl')) + B(ContainsText('Hello', ''))
    + B(ContainsText('', '')));
  Writeln(B(StartsStr('He', 'Hello')) + B(StartsStr('he', 'Hello')) + B(StartsStr('', 'Hello'))
    + B(StartsStr('Hello!', 'Hello')) + B(StartsStr('', '')));
  Writeln(B(StartsText('hE', 'Hello')) + B(StartsText('lo', 'Hello')) + B(StartsText('', 'Hello'))
    + B(StartsText('Hello!', 'Hello')));
  Writeln(B(EndsStr('lo', 'Hello')) + B(EndsStr('LO', 'Hello')) + B(EndsStr('', 'Hello'))
    + B(EndsStr('xHello', 'Hello')));
  Writeln(B(EndsText('LO', 'Hello')) + B(EndsText('he', 'Hello')) + B(EndsText('', 'Hello'))
    + B(EndsText('xHello', 'Hello')));
  Writeln(B(SameText('Hello', 'hELLO')) + B(SameText('Hello', 'Hell')) + B(SameText('', ''))
    + B(SameText('a1_', 'A1_')));

  Writeln(ReplaceStr('one two one', 'one', '1') + '|' + ReplaceStr('aaa', 'aa', 'b') + '|'
    + ReplaceStr('abc', '', 'x') + '|' + ReplaceStr('', 'a', 'x') + '|' + ReplaceStr('Abab', 'a', 'x'));
  Writeln(ReplaceText('One one ONE', 'one', '1') + '|' + ReplaceText('abab', 'B', 'bb') + '|'
    + ReplaceText('xYz', 'y', ''));

  Writeln('[' + DupeString('ab', 3) + '][' + DupeString('ab', 0) + '][' + DupeString('ab', -2) + ']['
    + DupeString('', 5) + ']');
  Writeln('[' + LeftStr('Hello', 2) + '][' + LeftStr('Hello', 0) + '][' + LeftStr('Hello', -1) + ']['
    + LeftStr('Hello', 9) + ']');
  Writeln('[' + RightStr('Hello', 2) + '][' + RightStr('Hello', 0) + '][' + RightStr('Hello', -1) + ']['
    + RightStr('Hello', 9) + ']');
  Writeln('[' + MidStr('Hello', 2, 3) + '][' + MidStr('Hello', 0, 2) + '][' + MidStr('Hello', 4, 9) + ']['
    + MidStr('Hello', 6, 1) + '][' + MidStr('Hello', 2, 0) + '][' + MidStr('Hello', 2, -1) + ']');
  Writeln('[' + ReverseString('Hello') + '][' + ReverseString('') + '][' + ReverseString('ab c') + ']');
end.
