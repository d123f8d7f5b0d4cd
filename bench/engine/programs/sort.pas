var
  a: array of Integer;
  i, seed: Integer;
  sorted: Boolean;

procedure QuickSort(var a: array of Integer; lo, hi: Integer);
var
  i, j, pivot, t: Integer;
begin
  i := lo;
  j := hi;
  pivot := a[(lo + hi) div 2];
  while i <= j do
  begin
    while a[i] < pivot do
      i := i + 1;
    while a[j] > pivot do
      j := j - 1;
    if i <= j then
    begin
      t := a[i];
      a[i] := a[j];
      a[j] := t;
      i := i + 1;
      j := j - 1;
    end;
  end;
  if lo < j then
    QuickSort(a, lo, j);
  if i < hi then
    QuickSort(a, i, hi);
end;

begin
  SetLength(a, 100000);
  seed := 12345;
  for i := 0 to 99999 do
  begin
    seed := (seed * 1103 + 12345) mod 1000003;
    a[i] := seed;
  end;
  QuickSort(a, 0, 99999);
  sorted := True;
  for i := 1 to 99999 do
    if a[i - 1] > a[i] then
      sorted := False;
  if sorted then
    Writeln('sorted ' + IntToStr(a[0]) + ' ' + IntToStr(a[99999]));
end.
