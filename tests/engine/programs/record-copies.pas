program RecordCopies;
{ A record assigned over another one that nothing else holds is copied into
  that record's own cells; every copy stays a value of its own. }
type
  TInner = record
    n: Integer;
    tags: array[1..2] of string;
  end;
  TEntry = record
    key: string;
    inner: TInner;
    list: array of Integer;
  end;

var
  a, b: TEntry;
  entries, alias: array of TEntry;
  i: Integer;

function Show(const e: TEntry): string;
begin
  Result := e.key + ':' + IntToStr(e.inner.n) + ':' + e.inner.tags[1] + e.inner.tags[2] + ':' +
    IntToStr(Length(e.list));
  if Length(e.list) > 0 then
    Result := Result + '/' + IntToStr(e.list[0]);
end;

procedure CopyOver(var target: TEntry; const source: TEntry);
begin
  target := source;
  target.key := target.key + '!';
end;

begin
  b.key := 'b';
  b.inner.n := 1;
  b.inner.tags[1] := 'x';
  SetLength(b.list, 1);
  b.list[0] := 7;
  a := b;
  a := b; { a second time, into a's own cells }
  b.key := 'b2';
  b.inner.n := 2;
  b.inner.tags[2] := 'y';
  Writeln(Show(a) + ' ' + Show(b));
  { The dynamic array inside is shared, as Delphi shares it. }
  b.list[0] := 8;
  Writeln(Show(a) + ' ' + Show(b));

  a := a;
  Writeln(Show(a));

  SetLength(entries, 3);
  for i := 0 to 2 do
  begin
    entries[i].key := 'e' + IntToStr(i);
    entries[i].inner.n := i * 10;
  end;
  { A swap through a temporary, as sorting does. }
  a := entries[0];
  entries[0] := entries[2];
  entries[2] := a;
  entries[0].key := entries[0].key + '*';
  a.inner.n := -1;
  Writeln(Show(entries[0]) + ' ' + Show(entries[1]) + ' ' + Show(entries[2]) + ' ' + Show(a));

  { Elements of a shared dynamic array are seen through both names. }
  alias := entries;
  entries[1] := b;
  Writeln(Show(alias[1]));
  b.key := 'changed';
  Writeln(Show(alias[1]));

  { The same record on both sides of a routine's assignment. }
  CopyOver(a, a);
  Writeln(Show(a));
  CopyOver(entries[1], entries[2]);
  Writeln(Show(entries[1]) + ' ' + Show(entries[2]));

  with entries[2] do
  begin
    entries[2] := entries[0];
    Writeln(key + ' ' + IntToStr(inner.n));
  end;
  Writeln(Show(entries[2]));
end.
