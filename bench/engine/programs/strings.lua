-- Lua strings are immutable; a table of pieces is how Lua builds one.
local parts = {}
for i = 1, 300000 do
  parts[#parts + 1] = tostring(i % 100)
  parts[#parts + 1] = ","
end
local s = table.concat(parts)
print(#s)
