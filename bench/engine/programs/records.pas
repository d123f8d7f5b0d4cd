type
  TPoint = record
    x, y, z: Integer;
  end;

var
  points: array[0..999] of TPoint;
  i, round, sum: Integer;
begin
  for i := 0 to 999 do
  begin
    points[i].x := i;
    points[i].y := i * 2;
    points[i].z := i mod 7;
  end;
  sum := 0;
  for round := 1 to 2000 do
    for i := 0 to 999 do
      sum := (sum + points[i].x + points[i].y - points[i].z) mod 1000003;
  Writeln(IntToStr(sum));
end.
