{ A constant index past a literal's end cannot fold; it fails when it runs,
  as 1 div 0 does. }
begin
  Writeln('before');
  Writeln('abc'[0]);
end.
