{ Val refuses a decimal number its variable cannot hold, at the digit that
  takes it out of range, instead of wrapping it. }
var
  n: Integer;
  w: Word;
  code: Integer;
begin
  Val('2147483648', n, code);
  Writeln(IntToStr(n) + ' ' + IntToStr(code));
  Val('-2147483649', n, code);
  Writeln(IntToStr(n) + ' ' + IntToStr(code));
  Val('65536', w, code);
  Writeln(IntToStr(w) + ' ' + IntToStr(code));
  Val('-1', w, code);
  Writeln(IntToStr(w) + ' ' + IntToStr(code));
  Val('$10000', w, code);
  Writeln(IntToStr(w) + ' ' + IntToStr(code));
  Writeln(IntToStr(StrToIntDef('2147483648', -1)));
end.
