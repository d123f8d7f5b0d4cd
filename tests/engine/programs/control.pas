program Control;
{ Branches and loops, break/continue/exit, case on ordinals. }
var
  i, j, n, total: Integer;
  s: string;
  c: Char;

function Classify(k: Integer): string;
begin
  case k of
    0: Result := 'zero';
    1, 2, 3: Result := 'small';
    4..9: Result := 'medium';
    -5..-1: Result := 'negative';
  else
    Result := 'large';
  end;
end;

function FirstOver(limit: Integer): Integer;
var
  k: Integer;
begin
  Result := -1;
  for k := 1 to 100 do
    if k * k > limit then
    begin
      Result := k;
      Exit;
    end;
end;

begin
  s := '';
  for i := -6 to 11 do
    s := s + Classify(i) + ' ';
  Writeln(s);
  Writeln(IntToStr(FirstOver(50)));
  total := 0;
  for i := 1 to 10 do
  begin
    if i mod 2 = 0 then
      Continue;
    if i > 7 then
      Break;
    total := total + i;
  end;
  Writeln(IntToStr(total));
  s := '';
  for i := 5 downto 1 do
    s := s + IntToStr(i);
  Writeln(s);
  n := 3;
  s := '';
  for i := 1 to n do
  begin
    n := 10;
    s := s + IntToStr(i);
  end;
  Writeln(s);
  for i := 3 to 1 do
    Writeln('never');
  i := 0;
  while i < 100 do
  begin
    i := i + 7;
    if i = 21 then
      Break;
  end;
  Writeln(IntToStr(i));
  i := 0;
  repeat
    i := i + 1;
    if i = 2 then
      Continue;
  until i >= 5;
  Writeln(IntToStr(i));
  total := 0;
  for i := 1 to 4 do
    for j := 1 to 4 do
    begin
      if j > i then
        Break;
      total := total + j;
    end;
  Writeln(IntToStr(total));
  c := 'q';
  case c of
    'a'..'m': Writeln('first half');
    'n'..'z': Writeln('second half');
  end;
  if total > 100 then
    Writeln('big')
  else if total > 10 then
    Writeln('medium')
  else
    Writeln('small');
  s := '';
  for c := 'a' to 'e' do
    s := s + c;
  Writeln(s);
end.
