type
  TName = string[256];
begin
end.
