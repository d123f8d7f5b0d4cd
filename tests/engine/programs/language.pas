program Language;
{ Delphi forms that scripts use: typed constants, subrange types, nested
  routines, nil for an empty array, SetLength with several lengths, raise,
  Format with "*" and an index. }
type
  TSmall = 1..10;
  TLetter = 'a'..'z';
  TDay = (Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday);
  TWorkDay = Monday..Friday;
  TPoint = record
    x, y: Integer;
  end;
  TGrid = array of array of Integer;

const
  Limit: Integer = 5;
  Greeting: string = 'hello';
  Primes: array[0..4] of Integer = (2, 3, 5, 7, 11);
  Origin: TPoint = (x: 3; y: -4);
  Corners: array[1..2] of TPoint = ((x: 0; y: 0), (x: 9; y: 9));
  Vowels: set of TLetter = ['a', 'e', 'i', 'o', 'u'];

var
  small: TSmall;
  letter: TLetter;
  day: TWorkDay;
  grid: TGrid;
  list: array of Integer;
  counts: array[TSmall] of Integer;
  i, j, total: Integer;
  log: string;

function Counter: Integer;
const
  calls: Integer = 0;
begin
  Result := calls + Limit;
end;

procedure Outer(start: Integer; var sum: Integer);
var
  depth: Integer;

  procedure Add(n: Integer);
  begin
    sum := sum + n;
    depth := depth + 1;
  end;

  function Twice(n: Integer): Integer;

    function Inner: Integer;
    begin
      Result := n + start + depth;
    end;

  begin
    Add(n);
    Result := Inner * 2;
  end;

begin
  depth := 0;
  Add(start);
  Writeln('twice ' + IntToStr(Twice(10)) + ' depth ' + IntToStr(depth) + ' sum ' + IntToStr(sum));
end;

function Factorial(n: Integer): Integer;

  function Step(k: Integer): Integer;
  begin
    if k <= 1 then
      Result := 1
    else
      Result := k * Step(k - 1);
  end;

begin
  Result := Step(n);
end;

procedure Fail(const why: string);
begin
  raise Exception.Create('failed: ' + why);
end;

procedure Clean(const a: array of Integer);
begin
  Writeln('open array of ' + IntToStr(Length(a)));
end;

begin
  Writeln(IntToStr(Limit) + ' ' + Greeting + ' ' + IntToStr(Primes[4]) + ' ' + IntToStr(Origin.x + Origin.y) +
    ' ' + IntToStr(Corners[2].y) + ' ' + IntToStr(Counter));
  if 'e' in Vowels then
    Writeln('e is a vowel');

  small := 3;
  Inc(small);
  letter := 'q';
  day := Wednesday;
  Writeln(IntToStr(small) + ' ' + IntToStr(High(TSmall)) + ' ' + IntToStr(Low(small)) + ' ' + letter + ' ' +
    High(letter) + ' ' + IntToStr(Ord(day)) + ' ' + IntToStr(Ord(High(TWorkDay))));
  if day < Friday then
    Writeln('before Friday');
  for small := Low(TSmall) to High(TSmall) do
    counts[small] := small * small;
  Writeln(IntToStr(counts[10]) + ' of ' + IntToStr(Length(counts)));
  case day of
    Monday..Tuesday: Writeln('early');
    Wednesday: Writeln('middle');
  else
    Writeln('late');
  end;

  total := 1;
  Outer(2, total);
  Writeln('factorial ' + IntToStr(Factorial(6)));

  SetLength(grid, 3, 4);
  for i := 0 to High(grid) do
    for j := 0 to High(grid[i]) do
      grid[i][j] := i * 10 + j;
  Writeln(IntToStr(Length(grid)) + 'x' + IntToStr(Length(grid[2])) + ' ' + IntToStr(grid[2, 3]));
  SetLength(grid, 2, 1);
  Writeln(IntToStr(Length(grid)) + 'x' + IntToStr(Length(grid[1])) + ' ' + IntToStr(grid[1][0]));

  list := nil;
  if list = nil then
    Writeln('empty at first');
  SetLength(list, 2);
  if list <> nil then
    Writeln('two items');
  list := nil;
  Writeln('length ' + IntToStr(Length(list)));
  Clean(list);

  log := '';
  try
    Fail('one');
  except
    log := log + ExceptionParam;
  end;
  try
    try
      raise Exception.Create('inner');
    except
      log := log + ' / re-raised';
      raise;
    end;
  except
    log := log + ' / ' + ExceptionParam;
  end;
  Writeln(log);

  Writeln(Format('[%*d] [%-*d] [%0:d] [%2:d] [%d]', [5, 42, 4, 7]) + Format('[%s %0:s %s]', ['a', 'b']));
  Writeln(Format('%.*f|%*.*f', [2, 3.14159, 8, 3, 2.5]));
end.
