program Sets;
{ Enumerations and sets. }
type
  TColor = (Red, Green, Blue, Yellow);
  TColors = set of TColor;
  TDigits = set of Byte;

var
  c: TColor;
  cs, other: TColors;
  digits: TDigits;
  s: string;
  i: Integer;

function Name(c: TColor): string;
begin
  case c of
    Red: Result := 'red';
    Green: Result := 'green';
    Blue: Result := 'blue';
  else
    Result := 'yellow';
  end;
end;

begin
  c := Green;
  Writeln(Name(c) + ' ' + IntToStr(Ord(c)) + ' ' + Name(Succ(c)) + ' ' + Name(Pred(c)));
  Writeln(Name(Low(TColor)) + ' ' + Name(High(TColor)) + ' ' + IntToStr(Ord(High(TColor))));
  if (c > Red) and (c < Yellow) and (c <> Blue) then
    Writeln('enum comparisons hold');
  cs := [Red, Blue];
  Include(cs, Yellow);
  Exclude(cs, Red);
  s := '';
  for c := Low(TColor) to High(TColor) do
    if c in cs then
      s := s + Name(c) + ' ';
  Writeln(s);
  other := [Green..Yellow];
  if (cs <= other) and not (other <= cs) and (cs * other = cs) and (other - cs = [Green]) then
    Writeln('set relations hold');
  if (cs + [Red] = [Red, Blue, Yellow]) and (cs <> other) and ([] = cs - cs) then
    Writeln('set arithmetic holds');
  digits := [];
  for i := 0 to 20 do
    if i mod 3 = 0 then
      Include(digits, i);
  s := '';
  for i := 0 to 20 do
    if i in digits then
      s := s + IntToStr(i) + ',';
  Writeln(s);
  if (5 in [1..10]) and not (11 in [1..10]) and (Ord('b') in [97..99]) then
    Writeln('set constructors hold');
  c := TColor(2);
  Writeln(Name(c) + ' ' + IntToStr(Integer(Yellow)));
end.
