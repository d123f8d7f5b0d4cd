// Sorts 100,000 records by their string key with a recursive quicksort,
// swapping whole records.
type
  TEntry = record
    key: string;
    value: Integer;
  end;

var
  entries: array of TEntry;
  i, seed, checksum: Integer;

procedure Sort(lo, hi: Integer);
var
  i, j: Integer;
  pivot: string;
  t: TEntry;
begin
  i := lo;
  j := hi;
  pivot := entries[(lo + hi) div 2].key;
  repeat
    while entries[i].key < pivot do
      i := i + 1;
    while entries[j].key > pivot do
      j := j - 1;
    if i <= j then
    begin
      t := entries[i];
      entries[i] := entries[j];
      entries[j] := t;
      i := i + 1;
      j := j - 1;
    end;
  until i > j;
  if lo < j then
    Sort(lo, j);
  if i < hi then
    Sort(i, hi);
end;

begin
  SetLength(entries, 100000);
  seed := 12345;
  for i := 0 to High(entries) do
  begin
    seed := (seed * 1103 + 12345) mod 1000003;
    entries[i].key := 'k' + IntToStr(seed);
    entries[i].value := i;
  end;
  Sort(0, High(entries));
  checksum := 0;
  for i := 0 to High(entries) do
    checksum := (checksum * 31 + entries[i].value) mod 1000003;
  Writeln(entries[0].key + ' ' + entries[High(entries)].key + ' ' + IntToStr(checksum));
end.
