begin
  Writeln('unterminated);
end.
