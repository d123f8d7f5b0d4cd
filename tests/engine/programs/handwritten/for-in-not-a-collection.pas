var
  n, i: Integer;
begin
  n := 5;
  for i in n do
    Writeln('never');
end.
