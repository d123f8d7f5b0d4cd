program ArrayCopyRoutine;
{ Copy of a dynamic array: the whole array or a slice, clamped to the array,
  and always a new array of its own. }
type
  TPoint = record
    x, y: Integer;
  end;

var
  a, b: array of Integer;
  points, copied: array of TPoint;
  words: array of string;
  i: Integer;

function Show(const v: array of Integer): string;
var
  k: Integer;
begin
  Result := IntToStr(Length(v)) + ':';
  for k := 0 to High(v) do
    Result := Result + ' ' + IntToStr(v[k]);
end;

begin
  SetLength(a, 5);
  for i := 0 to 4 do
    a[i] := (i + 1) * 10;
  b := Copy(a);
  b[0] := -1;
  Writeln(Show(a) + ' | ' + Show(b));
  Writeln(Show(Copy(a, 1, 2)) + ' | ' + Show(Copy(a, 3, 10)) + ' | ' + Show(Copy(a, -2, 2)) + ' | '
    + Show(Copy(a, -1, 3)) + ' | ' + Show(Copy(a, 5, 1)) + ' | ' + Show(Copy(a, 1, 0)) + ' | ' + Show(Copy(a, 1, -3)));
  b := nil;
  Writeln(Show(Copy(b)) + ' | ' + Show(Copy(b, 0, 3)));

  SetLength(points, 2);
  points[0].x := 1;
  points[1].x := 2;
  copied := Copy(points, 1, 1);
  copied[0].x := 99;
  Writeln(IntToStr(points[1].x) + ' ' + IntToStr(copied[0].x) + ' ' + IntToStr(Length(copied)));

  SetLength(words, 3);
  words[0] := 'a';
  words[1] := 'b';
  words[2] := 'c';
  words := Copy(words, 1, 2);
  Writeln(words[0] + words[1] + ' ' + IntToStr(Length(words)));
end.
