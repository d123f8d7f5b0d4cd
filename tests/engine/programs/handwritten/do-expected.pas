var
  i: Integer;
begin
  for i := 1 to 3 Writeln('x');
end.
