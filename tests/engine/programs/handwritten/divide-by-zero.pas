var
  a, b: Integer;
begin
  a := 10;
  Writeln('before');
  a := a div b;
  Writeln('after');
end.
