program AppendInPlace;
{ s := s + ... grows s in place, yet reads s before the pieces run. }
var
  s, t: string;
  i: Integer;

function Sneaky: string;
begin
  s := 'changed';
  Result := 'c';
end;

begin
  s := 'ab';
  s := s + Sneaky + '!';
  Writeln(s);
  t := s;
  s := s + 'd';
  Writeln(s + ' ' + t);
  s := '';
  for i := 1 to 3 do
    s := s + IntToStr(i) + s;
  Writeln(s);
end.
