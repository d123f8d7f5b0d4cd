program OperandForms;
{ Comparisons and arithmetic with locals, globals, constants and calls on
  either side, tested by if, while and repeat and stored in locals, globals
  and Result, in 32 and 64 bits. }
var
  g, h: Integer;
  wide: Int64;
  count: Integer;
  line: string;

function Twice(n: Integer): Integer;
begin
  count := count + 1;
  Result := n * 2;
end;

function Countdown(n: Integer): Integer;
begin
  if n = 0 then
    Result := 0
  else
    Result := Countdown(n - 1);
end;

function Wrapped(a, b: Integer): Integer;
var
  product: Integer;
begin
  product := a * b;
  Result := product + 1;
end;

function Sum(n: Int64): Int64;
var
  i: Int64;
begin
  Result := 0;
  i := n;
  while 0 < i do
  begin
    Result := Result + i;
    i := i - 1;
  end;
end;

procedure Compare(a: Integer);
var
  s: string;
begin
  s := '';
  if 3 < a then s := s + '<';
  if 3 <= a then s := s + '<=';
  if 3 > a then s := s + '>';
  if 3 >= a then s := s + '>=';
  if 3 = a then s := s + '=';
  if 3 <> a then s := s + '<>';
  if a < g then s := s + ' a<g';
  if g >= a then s := s + ' g>=a';
  if Twice(a) > a + 2 then s := s + ' twice';
  if -a < 0 then s := s + ' negative';
  Writeln(IntToStr(a) + ': ' + s);
end;

procedure Arithmetic(a: Integer);
var
  x: Integer;
  y: Int64;
begin
  x := 3 * a + 1;
  y := 3 * Int64(a) + 1;
  Writeln(IntToStr(x) + ' ' + IntToStr(y));
  x := 7 + a;
  g := a - 7;
  h := 5 * g;
  wide := 2 * wide;
  Writeln(IntToStr(x) + ' ' + IntToStr(g) + ' ' + IntToStr(h) + ' ' + IntToStr(wide));
  x := a div 2;
  g := a mod 2;
  y := Int64(a) mod 4;
  wide := wide div 8;
  Writeln(IntToStr(x) + ' ' + IntToStr(g) + ' ' + IntToStr(y) + ' ' + IntToStr(wide));
end;

var
  i, steps: Integer;
  x: Int64;
begin
  g := 3;
  count := 0;
  Compare(2);
  Compare(3);
  Compare(4);
  Compare(-5);
  Writeln('calls of Twice: ' + IntToStr(count));

  wide := 1000000007;
  Arithmetic(5);
  Arithmetic(-9);
  Arithmetic(2147483647);

  Writeln(IntToStr(Countdown(10000)));
  Writeln(IntToStr(Wrapped(65536, 65536)) + ' ' + IntToStr(Wrapped(-2147483647, 3)));
  Writeln(IntToStr(Sum(100000)));

  { 3n + 1 steps, with the loop's test on a global and an operator. }
  x := 27;
  steps := 0;
  while x <> 1 do
  begin
    if x mod 2 = 0 then
      x := x div 2
    else
      x := 3 * x + 1;
    steps := steps + 1;
  end;
  Writeln('27 takes ' + IntToStr(steps) + ' steps');

  i := 10;
  line := '';
  repeat
    i := i - 3;
    line := line + IntToStr(i) + ' ';
  until 0 > i;
  Writeln(line);
  i := 0;
  while Twice(i) < 7 do
    i := i + 1;
  Writeln('first with twice >= 7: ' + IntToStr(i));
end.
