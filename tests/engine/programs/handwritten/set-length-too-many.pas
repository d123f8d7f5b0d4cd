var
  a: array of Integer;
begin
  SetLength(a, 2, 3);
end.
