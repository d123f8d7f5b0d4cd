program ReadLines;
var
  name, age: string;
begin
  name := Readln('Your name?');
  age := Readln('Your age?');
  Writeln('Hello ' + name + ', ' + IntToStr(StrToIntDef(age, 0) + 1) + ' next year');
  Writeln('[' + Readln('more?') + ']');
end.
