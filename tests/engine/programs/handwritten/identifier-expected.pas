var
  : Integer;
begin
end.
