var
  a: array of Integer;
  i: Integer;
begin
  SetLength(a, 3);
  for i := 0 to 3 do
    a[i] := i;
end.
