local function quicksort(a, lo, hi)
  local i, j = lo, hi
  local pivot = a[(lo + hi) // 2]
  while i <= j do
    while a[i] < pivot do i = i + 1 end
    while a[j] > pivot do j = j - 1 end
    if i <= j then
      a[i], a[j] = a[j], a[i]
      i = i + 1
      j = j - 1
    end
  end
  if lo < j then quicksort(a, lo, j) end
  if i < hi then quicksort(a, i, hi) end
end

local a = {}
local seed = 12345
for i = 0, 99999 do
  seed = (seed * 1103 + 12345) % 1000003
  a[i] = seed
end
quicksort(a, 0, 99999)
local sorted = true
for i = 1, 99999 do
  if a[i - 1] > a[i] then sorted = false end
end
if sorted then print("sorted " .. a[0] .. " " .. a[99999]) end
