var
  n: Integer;
begin
  n := nil;
end.
