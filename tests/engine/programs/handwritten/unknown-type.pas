var
  list: TStringList;
begin
end.
