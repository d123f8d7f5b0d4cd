procedure Pass;
begin
  raise;
end;

begin
  Pass;
end.
