program ZeroInitialised;
{ Every call starts with zero, empty and false locals. }
type
  TPoint = record
    x, y: Integer;
  end;

function Counter: Integer;
var
  calls: Integer;
  seen: Boolean;
  p: TPoint;
  text: string;
begin
  calls := calls + 1;
  p.x := p.x + 1;
  text := text + 'x';
  if seen then
    calls := 100;
  seen := True;
  Result := calls * 100 + p.x * 10 + Length(text);
end;

begin
  Writeln(IntToStr(Counter) + ' ' + IntToStr(Counter));
end.
