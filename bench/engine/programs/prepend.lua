local s = ""
for i = 1, 100000 do
  s = "x" .. s
end
print(#s)
