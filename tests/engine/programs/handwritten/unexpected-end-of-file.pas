begin
  Writeln('x');
