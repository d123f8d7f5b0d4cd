program Unicode;
{ One Char per character, whatever the letter. }
var
  s: string;
  i: Integer;
  r: string;
begin
  s := 'Grüße, Zoë';
  Writeln(IntToStr(Length(s)));
  Writeln(Copy(s, 3, 3));
  Writeln(s[3] + s[10]);
  r := '';
  for i := Length(s) downto 1 do
    r := r + s[i];
  Writeln(r);
  Writeln(AnsiUpperCase(s));
  Writeln(AnsiLowerCase('ÀÉÎÕÜ'));
  Writeln(UpperCase('aäb'));
  Writeln(IntToStr(Pos('ß', s)));
  s[3] := 'u';
  Writeln(s);
end.
