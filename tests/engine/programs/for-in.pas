program ForIn;
{ for ... in over static and dynamic arrays, strings and sets, with break
  and continue, inside a routine and in the main block. }
type
  TColour = (Red, Green, Blue, Yellow);
  TColours = set of TColour;
  TPoint = record
    X, Y: Integer;
  end;
var
  fixed: array[1..4] of Integer;
  list: array of string;
  points: array[0..1] of TPoint;
  p: TPoint;
  colours: TColours;
  colour: TColour;
  digits: set of Byte;
  d: Byte;
  c: Char;
  s, line: string;
  n, total: Integer;

function Sum(const values: array of Integer): Integer;
var
  v: Integer;
begin
  Result := 0;
  for v in values do
    Result := Result + v;
end;

procedure ShowCorners;
var
  corners: array[1..2] of TPoint;
  corner: TPoint;
begin
  corners[1].X := 10;
  corners[1].Y := 15;
  corners[2].X := 5;
  corners[2].Y := 20;
  for corner in corners do
    Writeln('corner ' + IntToStr(corner.X) + ',' + IntToStr(corner.Y));
end;

begin
  ShowCorners;
  fixed[1] := 3;
  fixed[2] := 5;
  fixed[3] := 7;
  fixed[4] := 11;
  total := 0;
  for n in fixed do
  begin
    if n = 5 then
      Continue;
    total := total + n;
  end;
  Writeln('static: ' + IntToStr(total) + ' ' + IntToStr(Sum(fixed)) + ' ' + IntToStr(Sum([1, 2, 3])));

  SetLength(list, 3);
  list[0] := 'one';
  list[1] := 'two';
  list[2] := 'three';
  line := '';
  for s in list do
  begin
    if s = 'three' then
      Break;
    line := line + s + ';';
  end;
  Writeln('dynamic: ' + line);
  SetLength(list, 0);
  for s in list do
    Writeln('never');

  points[0].X := 1;
  points[0].Y := 2;
  points[1].X := 3;
  points[1].Y := 4;
  for p in points do
    Writeln('point ' + IntToStr(p.X) + ',' + IntToStr(p.Y));

  line := '';
  for c in 'héllo' do
    line := line + UpperCase(c) + '.';
  Writeln('string: ' + line);

  colours := [Blue, Red, Yellow];
  line := '';
  for colour in colours do
    line := line + IntToStr(Ord(colour)) + ' ';
  Writeln('set: ' + line);
  digits := [9, 0, 200, 42];
  line := '';
  for d in digits do
    line := line + IntToStr(d) + ' ';
  Writeln('bytes: ' + line);
end.
