var
  s: string;
  code: Integer;
begin
  Val('12', s, code);
end.
