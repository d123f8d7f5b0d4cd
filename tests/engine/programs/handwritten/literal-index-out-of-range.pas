{ A variable index into a literal is checked when it runs. }
var
  i: Integer;
begin
  Writeln('abc'[3]);
  i := 4;
  Writeln('abc'[i]);
end.
