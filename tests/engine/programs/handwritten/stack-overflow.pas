function Deeper(n: Integer): Integer;
begin
  Result := Deeper(n + 1);
end;

begin
  Writeln(IntToStr(Deeper(0)));
end.
