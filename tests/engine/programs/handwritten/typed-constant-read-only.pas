const
  Limits: array[0..1] of Integer = (5, 10);
begin
  Writeln(IntToStr(Limits[1]));
  Limits[0] := 6;
end.
