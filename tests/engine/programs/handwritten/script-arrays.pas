program ScriptArrays;
{ The array routines of the script dialect, char sets and Assigned. }
var
  a, b: array of string;
  vowels: set of Char;
  s, found: string;
  i: Integer;
begin
  Writeln(IntToStr(Ord(Assigned(a))));
  SetArrayLength(a, 2);
  a[0] := 'x';
  a[1] := 'y';
  b := a;
  b[1] := 'shared';
  Writeln(IntToStr(GetArrayLength(a)) + ' ' + a[1] + ' ' + IntToStr(Ord(Assigned(a))));
  vowels := ['a', 'e', 'i', 'o', 'u'];
  s := 'programming language';
  found := '';
  for i := 1 to Length(s) do
    if s[i] in vowels then
      found := found + s[i];
  Writeln(found);
  Writeln(Format('%e', [1234.5]));
end.
