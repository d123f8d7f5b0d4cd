local entries = {}
local seed = 12345
for i = 0, 99999 do
  seed = (seed * 1103 + 12345) % 1000003
  entries[i] = {key = "k" .. seed, value = i}
end
local function sort(lo, hi)
  local i, j = lo, hi
  local pivot = entries[(lo + hi) // 2].key
  repeat
    while entries[i].key < pivot do i = i + 1 end
    while entries[j].key > pivot do j = j - 1 end
    if i <= j then
      entries[i], entries[j] = entries[j], entries[i]
      i = i + 1
      j = j - 1
    end
  until i > j
  if lo < j then sort(lo, j) end
  if i < hi then sort(i, hi) end
end
sort(0, 99999)
local checksum = 0
for i = 0, 99999 do
  checksum = (checksum * 31 + entries[i].value) % 1000003
end
print(entries[0].key .. " " .. entries[99999].key .. " " .. checksum)
