program ArrayCopies;
{ SetLength gives a shared dynamic array a copy of its own; the records in
  that copy are values of their own too, not shared with the old array. }
type
  TItem = record
    x: Integer;
    name: string;
  end;

var
  a, b: array of TItem;
  n, m: array of Integer;

begin
  SetLength(b, 1);
  b[0].x := 1;
  b[0].name := 'one';
  a := b;
  a[0].x := 2;
  Writeln(IntToStr(b[0].x));
  SetLength(a, 2);
  a[0].x := 5;
  a[0].name := 'five';
  Writeln(IntToStr(b[0].x) + ' ' + b[0].name);
  Writeln(IntToStr(a[0].x) + ' ' + a[0].name + ' ' + IntToStr(Length(a)) + ' ' + IntToStr(Length(b)));

  SetLength(m, 2);
  m[0] := 7;
  n := m;
  SetLength(n, 3);
  n[0] := 8;
  Writeln(IntToStr(m[0]) + ' ' + IntToStr(n[0]));
end.
