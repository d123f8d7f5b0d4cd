procedure Change(const x: Integer);
begin
  x := 1;
end;

begin
  Change(1);
end.
