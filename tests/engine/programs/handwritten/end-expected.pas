var
  i: Integer;
begin
  for i := 1 to 2 do
    Writeln('x');
  until i > 2;
end.
