program FloatOperands;
{ Double operators and comparisons with each kind of operand on each side:
  globals, locals, constants and other expressions. }
var
  g, h: Double;
  n: Integer;

procedure Show(const caption: string; x: Double);
begin
  Writeln(caption + ' ' + FloatToStr(x));
end;

function Yes(b: Boolean): string;
begin
  if b then
    Result := 'True'
  else
    Result := 'False';
end;

procedure Locals;
var
  a, b: Double;
begin
  a := 7.5;
  b := -2;
  Show('l+l', a + b);
  Show('l-g', a - g);
  Show('c-l', 10 - a);
  Show('c/l', 3 / b);
  Show('l*c', a * 2);
  Show('c*l', 0.5 * a);
  Show('n+l', n + a);
  Show('e*e', (a + b) * (a - b));
  a := a * 0.5 + b;
  Show('a', a);
  b := 1 - b / 4;
  Show('b', b);
  Writeln(Yes(a < b) + ' ' + Yes(2.0 < a) + ' ' + Yes(1.75 >= a) + ' ' +
    Yes(a = 1.75) + ' ' + Yes(g <> a) + ' ' + Yes(a + 1 > g * 2));
end;

begin
  g := 1.25;
  h := 4;
  n := 3;
  Show('g+h', g + h);
  Show('g-c', g - 0.25);
  Show('c-g', 0.25 - g);
  Show('h/g', h / g);
  Show('c/h', 1 / h);
  g := g * h - g;
  Show('g', g);
  h := 2 * h;
  Show('h', h);
  Locals;
  if h > 7.5 then
    Writeln('h > 7.5');
  if 7.5 < h then
    Writeln('7.5 < h');
  while h >= 1 do
    h := h / 2;
  Show('h', h);
end.
