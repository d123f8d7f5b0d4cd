local points = {}
for i = 0, 999 do
  points[i] = {x = i, y = i * 2, z = i % 7}
end
local sum = 0
for round = 1, 2000 do
  for i = 0, 999 do
    sum = (sum + points[i].x + points[i].y - points[i].z) % 1000003
  end
end
print(sum)
