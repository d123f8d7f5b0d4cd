// Counts the points of a 300 x 200 grid inside the Mandelbrot set: a float
// loop with multiplications, additions and a comparison per step.
var
  px, py, iteration, inside: Integer;
  x0, y0, x, y, xx, yy: Double;
begin
  inside := 0;
  for py := 0 to 199 do
    for px := 0 to 299 do
    begin
      x0 := px / 100.0 - 2.0;
      y0 := py / 100.0 - 1.0;
      x := 0.0;
      y := 0.0;
      xx := 0.0;
      yy := 0.0;
      iteration := 0;
      while (xx + yy <= 4.0) and (iteration < 200) do
      begin
        y := 2.0 * x * y + y0;
        x := xx - yy + x0;
        xx := x * x;
        yy := y * y;
        iteration := iteration + 1;
      end;
      if iteration = 200 then
        inside := inside + 1;
    end;
  Writeln(IntToStr(inside));
end.
