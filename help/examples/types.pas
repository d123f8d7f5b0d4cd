// Numbers, truth values, characters and text.
var
  Count: Integer;
  Big: Int64;
  Ratio: Double;
  Ready: Boolean;
  Letter: Char;
  Name: string;
begin
  Count := 7 div 2;                      // 3: div and mod work on whole numbers
  Big := 3000000000;
  Ratio := 7 / 2;                        // 3.5: "/" always gives a floating-point number
  Ready := (Count > 2) and not (Ratio < 1);
  Letter := 'A';
  Name := 'Lumora';
  Writeln(IntToStr(Count) + ' ' + IntToStr(7 mod 2) + ' ' + IntToStr(Big * 2));
  Writeln(FloatToStr(Ratio) + ' ' + IntToStr(Round(Ratio)) + ' ' + IntToStr(Trunc(Ratio)));
  if Ready then
    Writeln('ready');
  Writeln(Letter + Chr(Ord(Letter) + 1) + ' ' + Name[1] + ' ' + IntToStr(Length(Name)));
  Writeln(Format('%s has %d letters, %.2f%%', [Name, Length(Name), 12.5]));
  Writeln(IntToStr(StrToInt('42') + StrToIntDef('x', -1)) + ' ' + IntToHex(255, 4));
end.
