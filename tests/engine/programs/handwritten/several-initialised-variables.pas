var
  a, b: Integer = 4;
begin
end.
