// A plain float recurrence: one multiplication and one addition a step.
var
  i: Integer;
  x, y: Double;
begin
  x := 0.0;
  y := 1.0;
  for i := 1 to 20000000 do
    x := x * 0.5 + y;
  Writeln(FloatToStr(x));
end.
