var
  count: Integer;
  Count: string;
begin
end.
