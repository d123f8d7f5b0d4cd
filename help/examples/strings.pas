// The text routines.
var
  s: string;
begin
  s := '  Sign in  ';
  s := Trim(s);
  Writeln('[' + s + '] ' + IntToStr(Length(s)));
  Writeln(UpperCase(s) + ' ' + LowerCase(s));
  Writeln(Copy(s, 1, 4) + '|' + IntToStr(Pos('in', s)) + '|' + IntToStr(Pos('out', s)));
  Delete(s, 1, 5);                       // removes "Sign "
  Insert('log ', s, 1);
  Writeln(s);
  Writeln(StringOfChar('-', 10));
  Writeln('It''s ' + #65 + #66 + 'C');   // '' inside quotes; #n is the character with code n
  Writeln(PadL('7', 3) + '|' + PadR('ab', 4) + '|' + PadZ('7', 3));
end.
