program Hello;
{ The smallest generator: one line of output. }
var
  Greeting: string;
begin
  Greeting := 'Hello';
  Writeln(Greeting + ', ' + GetFormName + '!');
end.
