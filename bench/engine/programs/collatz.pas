var
  n, x, steps, longest, longestStart: Int64;
begin
  longest := 0;
  longestStart := 0;
  n := 1;
  while n <= 300000 do
  begin
    x := n;
    steps := 0;
    while x <> 1 do
    begin
      if x mod 2 = 0 then
        x := x div 2
      else
        x := 3 * x + 1;
      steps := steps + 1;
    end;
    if steps > longest then
    begin
      longest := steps;
      longestStart := n;
    end;
    n := n + 1;
  end;
  Writeln(IntToStr(longestStart) + ' ' + IntToStr(longest));
end.
