function Other: Integer;
begin
  Result := 1;
end;

function Outer: Integer;

  procedure Inner;
  begin
    Other := 2;
  end;

begin
  Inner;
  Result := 0;
end;

begin
  Writeln(IntToStr(Outer));
end.
