program LetterCase;
{ AnsiUpperCase and AnsiLowerCase map every cased letter; UpperCase and
  LowerCase only ASCII. }
var
  s: string;
begin
  s := 'àéîõüÿ ąčęłńśźż ǆǅǄ αβγδεζηθςσ абвгдёжзя ґєії ⅰⅱ ⓐⓑ ａｂｃ ǳ ŉ ß ı';
  Writeln(AnsiUpperCase(s));
  Writeln(AnsiLowerCase(AnsiUpperCase(s)));
  s := 'ÀÉÎÕÜŸ ĄČĘŁŃŚŹŻ ΑΒΓΔΣΏ АБВГДЁЖЗЯ ҐЄІЇ ⅠⅡ ⒶⒷ ＡＢＣ İ Ω K Å ẞ';
  Writeln(AnsiLowerCase(s));
  Writeln(AnsiUpperCase(AnsiLowerCase(s)));
  Writeln(UpperCase('aäb ÿ') + ' ' + LowerCase('AÄB Ÿ'));
end.
