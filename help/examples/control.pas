// Branches and loops.
var
  i, Total: Integer;
  Kind, Line: string;
begin
  for i := 1 to 3 do
    if i = 2 then
      Writeln(IntToStr(i) + ' is two')
    else
      Writeln(IntToStr(i));

  Line := '';
  for i := 5 downto 1 do
    Line := Line + IntToStr(i);
  Writeln(Line);

  Total := 0;
  i := 0;
  while True do
  begin
    Inc(i);
    if i mod 2 = 0 then
      Continue;                      // skip even numbers
    if i > 9 then
      Break;                         // leave the loop
    Total := Total + i;
  end;
  Writeln('odd sum ' + IntToStr(Total));

  i := 0;
  repeat
    i := i + 4;
  until i > 10;
  Writeln('repeat ended at ' + IntToStr(i));

  case Total of
    0: Writeln('nothing');
    1..9: Writeln('a little');
  else
    Writeln('a lot');
  end;

  Kind := 'TextField';
  case Kind of
    'StringItem': Writeln('shows text');
    'TextField', 'DateField': Writeln('takes input');
  else
    Writeln('something else');
  end;
end.
