var
  first: Integer;

procedure Routine;
var
  local: Integer;
begin
end;

var
  last: Integer;
begin
  Routine;
  Writeln('ran');
end.
