var
  i: Integer;
begin
  i := 3;
  Writeln('ok');
  Writeln(i:6:2);
end.
