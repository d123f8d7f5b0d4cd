local x, y = 0.0, 1.0
for i = 1, 20000000 do
  x = x * 0.5 + y
end
print(string.format("%.15g", x))
