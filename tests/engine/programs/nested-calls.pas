program NestedCalls;
{ Calls whose arguments are calls: results, and frames given back when an
  inner call fails. }
var
  depth: Integer;

function Checked(n: Integer): Integer;
begin
  depth := depth + 1;
  if n > 3 then
    raise Exception.Create('too big: ' + IntToStr(n));
  Result := n * 10;
  depth := depth - 1;
end;

function Pair(a, b: Integer): Integer;
var
  local: Integer;
begin
  local := a * 100;
  Result := local + b;
end;

function Outer(n: Integer): Integer;
var
  x: Integer;
begin
  x := Pair(Checked(n), Checked(n + 1));
  Result := x;
end;

function Labelled(const s: string; n: Integer): string;
begin
  Result := s + IntToStr(n);
end;

var
  i, r: Integer;
begin
  for i := 1 to 4 do
  begin
    depth := 0;
    try
      r := Outer(i);
      Writeln(IntToStr(i) + ' -> ' + IntToStr(r));
    except
      Writeln(IntToStr(i) + ' failed at depth ' + IntToStr(depth));
    end;
  end;
  r := Pair(Pair(1, 2), Pair(Pair(0, 3), Checked(2)));
  Writeln(IntToStr(r));
  Writeln(Labelled('n=', Pair(Checked(0), 5)));
end.
