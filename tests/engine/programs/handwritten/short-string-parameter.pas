procedure Show(s: string[4]);
begin
end;

begin
end.
