begin
  Writeln(IntToStr(StrToInt('12a')));
end.
