// GetCommand(i): a copy of command i, counted from 1.
var
  i: Integer;
  c: TCommand;
begin
  for i := 1 to GetCommandsCount do
  begin
    c := GetCommand(i);
    Writeln(c.caption + ' (' + c.ctype + ', priority ' + c.priority + ')');
  end;
  Writeln('[' + GetCommand(0).caption + ']');   // outside 1 to 32
end.
