program Utf16WhereFpcDiffers;
{ UTF-16 strings as in Delphi, where Free Pascal's -Mdelphiunicode does
  otherwise:
  - Chr keeps the low 16 bits of its argument, as Delphi's Chr of a
    variable: Chr($263A) is the smiley, Chr($1F600) is #$F600. fpc's Chr
    keeps the low 8 bits (':' and #0).
  - Format counts widths and precisions in Chars, UTF-16 code units; fpc
    counts the bytes of the text in UTF-8.
  - AnsiUpperCase keeps the length in Chars (fpc's returns UTF-8 bytes)
    and leaves half a surrogate pair as it is.
  - A surrogate without its partner leaves the script as U+FFFD; fpc
    writes the bytes of half a character. }
var
  i: Integer;
  s: string;
begin
  i := $263A;
  Writeln(Chr(i) + ' ' + IntToHex(Ord(Chr(i)), 4));
  i := $1F600;
  Writeln(IntToHex(Ord(Chr(i)), 4) + ' ' + IntToHex(Ord(Chr($1F641)), 4));
  s := Chr($D83D) + Chr($DE00);
  Writeln(s + ' ' + IntToStr(Length(s)));
  Writeln('[' + Format('%5s', ['😀']) + '] [' + Format('%-4s', ['😀']) + '] [' + Format('%.2s', ['😀xy']) + ']');
  Writeln('[' + Format('%3s|%-3s|%4s', ['a😀', '😀', 'é']) + ']');
  Writeln(IntToStr(Length(AnsiUpperCase('𐐨x'))) + ' ' + IntToStr(Length(AnsiLowerCase('𐐀X'))));
  Writeln('[' + Copy('😀', 1, 1) + '] [' + Copy('😀', 2, 1) + '] [' + Copy('😀', 2, 1) + Copy('😀', 1, 1) + ']');
  Writeln(IntToHex(Ord(AnsiUpperCase(Copy('𐐨', 1, 1))[1]), 4) + ' ' + IntToHex(Ord(AnsiLowerCase('𐐀')[2]), 4));
end.
