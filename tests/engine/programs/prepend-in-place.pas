program PrependInPlace;
{ s := x + s grows s at its front, reading s after x has been worked out. }
var
  s, t: string;
  i: Integer;

function Sneaky: string;
begin
  s := 'changed';
  Result := 'c';
end;

procedure Build(var target: string);
var
  k: Integer;
begin
  for k := 1 to 3 do
    target := IntToStr(k) + '-' + target;
end;

begin
  s := 'ab';
  s := Sneaky + s;
  Writeln(s);
  t := s;
  s := 'x' + s;
  Writeln(s + ' ' + t);
  s := 'q';
  s := s + s;
  s := s + 'w' + s;
  Writeln(s);
  s := '';
  for i := 1 to 5 do
    s := IntToStr(i) + s;
  Writeln(s);
  s := 'end';
  Build(s);
  Writeln(s);
  s := '';
  for i := 1 to 1000 do
    s := Chr(65 + i mod 26) + s;
  Writeln(IntToStr(Length(s)) + ' ' + Copy(s, 1, 5) + ' ' + Copy(s, 996, 5));
end.
