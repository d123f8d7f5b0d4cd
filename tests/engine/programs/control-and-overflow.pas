program ControlAndOverflow;
{ Exit, Break and Continue leave through finally blocks; a float result
  beyond Double stops with an error instead of becoming infinite. }

function Guarded(n: Integer): string;
begin
  Result := 'start';
  try
    if n = 1 then
      Exit;
    Result := Result + ' body';
  finally
    Result := Result + ' finally';
  end;
  Result := Result + ' end';
end;

function Search(limit: Integer): Integer;
var
  i, j: Integer;
begin
  Result := 0;
  for i := 1 to limit do
  begin
    for j := 1 to limit do
    begin
      if j > i then
        Break;
      if (i + j) mod 3 = 0 then
        Continue;
      Result := Result + i * j;
    end;
    if Result > 200 then
      Exit;
  end;
end;

var
  i, n: Integer;
  log: string;
  d: Double;
begin
  Writeln(Guarded(1) + ' / ' + Guarded(2));
  Writeln(IntToStr(Search(5)) + ' ' + IntToStr(Search(50)));
  log := '';
  for i := 1 to 5 do
  begin
    try
      if i = 2 then
        Continue;
      if i = 4 then
        Break;
      log := log + IntToStr(i);
    finally
      log := log + 'f';
    end;
  end;
  Writeln(log);
  n := 0;
  repeat
    Inc(n);
    if n = 2 then
      Continue;
    if n > 4 then
      Break;
  until n >= 10;
  Writeln(IntToStr(n));
  i := 10;
  while i > 0 do
  begin
    i := i - 3;
    if i = 4 then
      Continue;
  end;
  Writeln(IntToStr(i));
  d := 1e308;
  try
    d := d * 10;
    Writeln('no overflow ' + FloatToStr(d));
  except
    Writeln('overflow');
  end;
  d := -1;
  try
    d := Sqrt(d);
    Writeln('sqrt ' + FloatToStr(d));
  except
    Writeln('sqrt refused');
  end;
  d := 1e20;
  try
    Writeln(IntToStr(Round(d)));
  except
    Writeln('round refused');
  end;
  d := 0;
  try
    d := 1 / d;
    Writeln('inf ' + FloatToStr(d));
  except
    Writeln('float division refused');
  end;
end.
