const
  Limits: array[0..2] of Integer = (5, 10);
begin
end.
