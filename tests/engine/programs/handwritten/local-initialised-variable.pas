procedure Count;
var
  n: Integer = 3;
begin
  n := n + 1;
end;

begin
  Count;
end.
