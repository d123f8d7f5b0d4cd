// TCommand: the record GetCommand returns.
var
  Cmd: TCommand;
begin
  Cmd := GetCommand(2);
  Writeln('new Command("' + Cmd.caption + '", Command.' + Cmd.ctype + ', ' + Cmd.priority + ');');
end.
