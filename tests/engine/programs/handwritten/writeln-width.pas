begin
  Writeln(IntToStr(42:6));
end.
