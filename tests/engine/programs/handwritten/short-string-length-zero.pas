procedure Show(s: string[0]);
begin
end;

begin
end.
