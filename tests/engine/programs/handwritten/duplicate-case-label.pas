var
  n: Integer;
begin
  n := 4;
  case n of
    1, 2: Writeln('low');
    5..9: Writeln('middle');
    3, 7: Writeln('clash');
  end;
end.
