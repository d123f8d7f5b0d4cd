// Splits a generated text of 200,000 words into words, then counts each
// distinct word in dynamic arrays kept sorted, found by binary search with
// string comparisons.
const
  Syllables: array[0..7] of string = ('ka', 'lo', 'mi', 'ne', 'ru', 'sa', 'to', 'vi');

var
  text, word: string;
  words: array of string;
  counts: array of Integer;
  distinct, i, j, lo, hi, middle, seed, start, total: Integer;
  found: Boolean;

begin
  seed := 42;
  text := '';
  for i := 1 to 200000 do
  begin
    seed := (seed * 1103 + 12345) mod 1000003;
    text := text + Syllables[seed mod 8] + Syllables[(seed div 8) mod 8];
    if seed mod 3 = 0 then
      text := text + Syllables[(seed div 64) mod 8];
    text := text + ' ';
  end;

  SetLength(words, 16);
  SetLength(counts, 16);
  distinct := 0;
  start := 1;
  for i := 1 to Length(text) do
    if text[i] = ' ' then
    begin
      word := Copy(text, start, i - start);
      start := i + 1;
      lo := 0;
      hi := distinct - 1;
      found := False;
      while (lo <= hi) and not found do
      begin
        middle := (lo + hi) div 2;
        if words[middle] = word then
          found := True
        else if words[middle] < word then
          lo := middle + 1
        else
          hi := middle - 1;
      end;
      if found then
        counts[middle] := counts[middle] + 1
      else
      begin
        if distinct = Length(words) then
        begin
          SetLength(words, distinct * 2);
          SetLength(counts, distinct * 2);
        end;
        for j := distinct downto lo + 1 do
        begin
          words[j] := words[j - 1];
          counts[j] := counts[j - 1];
        end;
        words[lo] := word;
        counts[lo] := 1;
        distinct := distinct + 1;
      end;
    end;

  total := 0;
  for i := 0 to distinct - 1 do
    total := total + counts[i];
  Writeln(IntToStr(distinct) + ' ' + IntToStr(total) + ' ' + words[0] + ' ' + IntToStr(counts[0]));
end.
