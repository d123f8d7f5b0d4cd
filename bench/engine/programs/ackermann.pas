function Ackermann(m, n: Integer): Integer;
begin
  if m = 0 then
    Result := n + 1
  else if n = 0 then
    Result := Ackermann(m - 1, 1)
  else
    Result := Ackermann(m - 1, Ackermann(m, n - 1));
end;

var
  i, total: Integer;
begin
  total := 0;
  for i := 1 to 20 do
    total := total + Ackermann(2, 500);
  Writeln(IntToStr(total));
end.
