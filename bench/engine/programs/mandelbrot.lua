local inside = 0
for py = 0, 199 do
  for px = 0, 299 do
    local x0 = px / 100.0 - 2.0
    local y0 = py / 100.0 - 1.0
    local x, y, xx, yy = 0.0, 0.0, 0.0, 0.0
    local iteration = 0
    while xx + yy <= 4.0 and iteration < 200 do
      y = 2.0 * x * y + y0
      x = xx - yy + x0
      xx = x * x
      yy = y * y
      iteration = iteration + 1
    end
    if iteration == 200 then inside = inside + 1 end
  end
end
print(inside)
