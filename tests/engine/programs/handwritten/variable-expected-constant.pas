const
  Limit = 5;
begin
  Writeln('never runs');
    Limit := 6;
end.
