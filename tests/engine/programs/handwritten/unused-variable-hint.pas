program Hints;
var
  used, spare: Integer;

procedure Work;
var
  idle: string;
begin
  used := used + 1;
end;

begin
  Work;
  Writeln('compiled and ran with ' + IntToStr(used));
end.
