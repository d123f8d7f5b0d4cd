program FormatConversions;
{ Six hundred pseudo-random Format conversions: flags, widths and
  precisions on integers of both widths, texts and floats, as Free Pascal
  formats them. }
const
  Conversions: array[0..11] of string = ('d', 'x', 'u', 's', 'f', 'n', 'e', 'g', 'm', 'D', 'X', 'S');
var
  seed: Int64;
  i, w, p, k, n: Integer;
  pattern, line: string;
  d: Double;
  q: Int64;

function NextRandom(limit: Integer): Integer;
begin
  seed := (seed * 6364136223846793005 + 1442695040888963407) and $7FFFFFFFFFFFFFFF;
  Result := (seed shr 33) mod limit;
end;

begin
  seed := 4242;
  for i := 1 to 600 do
  begin
    k := NextRandom(12);
    pattern := '%';
    if NextRandom(3) = 0 then pattern := pattern + '-';
    w := NextRandom(12) - 2;
    if w >= 0 then pattern := pattern + IntToStr(w);
    p := NextRandom(12) - 2;
    if p >= 0 then pattern := pattern + '.' + IntToStr(p);
    pattern := pattern + Conversions[k];
    n := NextRandom(2000000) - 1000000;
    q := n;
    q := q * NextRandom(100000);
    d := n / (NextRandom(1000) + 1);
    try
      case k of
        0, 1, 2, 9, 10: line := Format(pattern + '|' + pattern, [n, q]);
        3, 11: line := Format(pattern, ['abcdef' + IntToStr(n)]);
      else
        line := Format(pattern, [d]);
      end;
    except
      line := 'error';
    end;
    Writeln(pattern + ' => [' + line + ']');
  end;
end.
