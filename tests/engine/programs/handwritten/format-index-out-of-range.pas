begin
  Writeln(Format('%d %1:d', [1, 2]));
  Writeln(Format('%2:d', [1, 2]));
end.
