program NoBegin;
  Writeln('x');
end.
