var
  i: Integer;
  s: string;
begin
  s := '';
  for i := 1 to 100000 do
    s := 'x' + s;
  Writeln(IntToStr(Length(s)));
end.
