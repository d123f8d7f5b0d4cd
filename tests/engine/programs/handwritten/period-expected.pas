begin
  Writeln('no period')
end
