begin
  if 1 < 2 Writeln('x');
end.
