local syllables = {[0] = "ka", "lo", "mi", "ne", "ru", "sa", "to", "vi"}
local seed = 42
local parts = {}
for i = 1, 200000 do
  seed = (seed * 1103 + 12345) % 1000003
  local w = syllables[seed % 8] .. syllables[(seed // 8) % 8]
  if seed % 3 == 0 then w = w .. syllables[(seed // 64) % 8] end
  parts[#parts + 1] = w .. " "
end
local text = table.concat(parts)

local words, counts = {}, {}
local distinct = 0
local start = 1
for i = 1, #text do
  if string.byte(text, i) == 32 then
    local word = string.sub(text, start, i - 1)
    start = i + 1
    local lo, hi = 0, distinct - 1
    local found, middle = false, 0
    while lo <= hi and not found do
      middle = (lo + hi) // 2
      if words[middle] == word then
        found = true
      elseif words[middle] < word then
        lo = middle + 1
      else
        hi = middle - 1
      end
    end
    if found then
      counts[middle] = counts[middle] + 1
    else
      for j = distinct, lo + 1, -1 do
        words[j] = words[j - 1]
        counts[j] = counts[j - 1]
      end
      words[lo] = word
      counts[lo] = 1
      distinct = distinct + 1
    end
  end
end
local total = 0
for i = 0, distinct - 1 do total = total + counts[i] end
print(distinct .. " " .. total .. " " .. words[0] .. " " .. counts[0])
