program Arrays;
{ Static arrays are values, dynamic arrays are shared; open-array parameters. }
type
  TRow = array[1..3] of Integer;
  TGrid = array[0..1, 0..2] of Integer;
  TNames = array of string;

var
  a, b: TRow;
  g: TGrid;
  d, e: array of Integer;
  names: TNames;
  i, j: Integer;
  s: string;
  letters: array['a'..'c'] of Integer;

function Sum(const values: array of Integer): Integer;
var
  k: Integer;
begin
  Result := 0;
  for k := Low(values) to High(values) do
    Result := Result + values[k];
end;

function Joined(items: array of string): string;
var
  k: Integer;
begin
  Result := '';
  for k := 0 to Length(items) - 1 do
    Result := Result + items[k] + ';';
end;

procedure Clear(var values: array of Integer);
var
  k: Integer;
begin
  for k := 0 to High(values) do
    values[k] := 0;
end;

function FirstDoubled(values: array of Integer): Integer;
begin
  values[0] := values[0] * 2;
  Result := values[0];
end;

function Doubled(row: TRow): Integer;
begin
  row[1] := row[1] * 2;
  Result := row[1];
end;

procedure Grow(var values: TNames);
begin
  SetLength(values, Length(values) + 1);
  values[High(values)] := 'new';
end;

begin
  for i := 1 to 3 do
    a[i] := i * 10;
  b := a;
  b[2] := 0;
  Writeln(IntToStr(a[2]) + ' ' + IntToStr(b[2]) + ' ' + IntToStr(Low(a)) + ' ' + IntToStr(High(a)) + ' ' + IntToStr(Length(a)));
  for i := 0 to 1 do
    for j := 0 to 2 do
      g[i, j] := i * 10 + j;
  Writeln(IntToStr(g[1, 2]) + ' ' + IntToStr(g[0][1]));
  SetLength(d, 4);
  Writeln(IntToStr(Length(d)) + ' ' + IntToStr(d[3]) + ' ' + IntToStr(High(d)));
  for i := 0 to High(d) do
    d[i] := i + 1;
  e := d;
  e[0] := 100;
  Writeln(IntToStr(d[0]) + ' ' + IntToStr(Sum(d)) + ' ' + IntToStr(Sum(a)) + ' ' + IntToStr(Sum([1, 2, 3])));
  SetLength(d, 2);
  Writeln(IntToStr(Length(d)) + ' ' + IntToStr(d[1]));
  SetLength(d, 3);
  Writeln(IntToStr(d[2]));
  Writeln(Joined(['x', 'y']) + ' ' + Joined([]));
  Writeln(IntToStr(Doubled(a)) + ' ' + IntToStr(a[1]));
  Writeln(IntToStr(FirstDoubled(d)) + ' ' + IntToStr(d[0]));
  Clear(a);
  Writeln(IntToStr(Sum(a)) + ' ' + IntToStr(b[1]));
  Grow(names);
  Grow(names);
  Writeln(IntToStr(Length(names)) + names[1]);
  s := '';
  letters['b'] := 5;
  for i := Ord(Low(letters)) to Ord(High(letters)) do
    s := s + IntToStr(letters[Chr(i)]);
  Writeln(s);
end.
