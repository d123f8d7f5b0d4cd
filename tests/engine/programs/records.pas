program Records;
{ Records are values: assignment copies, with reaches the fields. }
type
  TPoint = record
    x, y: Integer;
  end;
  TShape = record
    name: string;
    origin: TPoint;
    corners: array[1..2] of TPoint;
    visible: Boolean;
  end;

var
  a, b: TPoint;
  s, t: TShape;
  list: array[0..2] of TShape;
  i: Integer;

function MakePoint(x, y: Integer): TPoint;
begin
  Result.x := x;
  Result.y := y;
end;

function Describe(const p: TPoint): string;
begin
  Result := '(' + IntToStr(p.x) + ',' + IntToStr(p.y) + ')';
end;

begin
  Writeln(Describe(a) + ' ' + s.name + '|' + IntToStr(Ord(s.visible)));
  a.x := 1;
  a.y := 2;
  b := a;
  b.x := 10;
  Writeln(Describe(a) + ' ' + Describe(b));
  s.name := 'box';
  s.origin := MakePoint(5, 6);
  s.corners[1] := a;
  s.corners[2] := MakePoint(7, 8);
  t := s;
  t.origin.x := 99;
  t.corners[2].y := 0;
  t.name := t.name + '2';
  Writeln(s.name + Describe(s.origin) + Describe(s.corners[2]));
  Writeln(t.name + Describe(t.origin) + Describe(t.corners[2]));
  with s do
  begin
    name := 'renamed';
    origin.y := -1;
    visible := True;
  end;
  with s.origin do
    x := x + 100;
  Writeln(s.name + Describe(s.origin) + ' ' + IntToStr(Ord(s.visible)));
  for i := 0 to 2 do
  begin
    list[i] := s;
    list[i].origin.x := i;
  end;
  Writeln(Describe(list[0].origin) + Describe(list[2].origin) + Describe(s.origin));
  Writeln(Describe(MakePoint(3, 4)) + IntToStr(MakePoint(3, 4).y));
  with a, t do
  begin
    x := 7;
    name := 'both';
  end;
  Writeln(Describe(a) + ' ' + t.name);
end.
