begin
  Writeln(IntToStr(1, 2));
end.
