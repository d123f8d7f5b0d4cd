var
  i: Integer;
  s: string;
begin
  s := '';
  for i := 1 to 300000 do
    s := s + IntToStr(i mod 100) + ',';
  Writeln(IntToStr(Length(s)));
end.
