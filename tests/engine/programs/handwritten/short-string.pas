type
  TName = string[10];
begin
end.
