begin
  Writeln('a', 'b');
end.
