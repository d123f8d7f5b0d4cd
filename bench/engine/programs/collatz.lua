local longest, longestStart = 0, 0
local n = 1
while n <= 300000 do
  local x = n
  local steps = 0
  while x ~= 1 do
    if x % 2 == 0 then
      x = x // 2
    else
      x = 3 * x + 1
    end
    steps = steps + 1
  end
  if steps > longest then
    longest = steps
    longestStart = n
  end
  n = n + 1
end
print(longestStart .. " " .. longest)
