program Recursion;
{ Recursion as deep as compiled code goes: two hundred thousand nested calls. }

function Sum(n: Integer): Int64;
begin
  if n = 0 then
    Result := 0
  else
    Result := n + Sum(n - 1);
end;

function Ackermann(m, n: Integer): Integer;
begin
  if m = 0 then
    Result := n + 1
  else if n = 0 then
    Result := Ackermann(m - 1, 1)
  else
    Result := Ackermann(m - 1, Ackermann(m, n - 1));
end;

function Depth(const s: string; n: Integer): Integer;
begin
  if n = 0 then
    Result := Length(s)
  else
    Result := Depth(s + 'x', n - 1) - 1;
end;

begin
  Writeln(IntToStr(Sum(200000)));
  Writeln(IntToStr(Ackermann(2, 500)));
  Writeln(IntToStr(Depth('', 1000)));
end.
