program NestedRoutines;
{ Nested routines reaching into the routines around them: their results
  (by name and through Result), their parameters and locals, by value and as
  var parameters, and recursion at each level. }

function Doubled(x: Integer): Integer;
  procedure Store;
  begin
    Doubled := x * 2;
  end;
begin
  Store;
end;

function ThroughResult(x: Integer): Integer;
  procedure Store;
  begin
    Result := x + 100;
  end;
begin
  Result := 0;
  Store;
end;

function Repeated(s: string): string;
  function Piece: string;
  begin
    Repeated := s + s;
    Piece := '<' + s + '>';
  end;
begin
  Writeln('piece ' + Piece);
end;

function Factorial(n: Integer): Integer;
  procedure Step;
  begin
    if n <= 1 then
      Factorial := 1
    else
      Factorial := n * Factorial(n - 1);
  end;
begin
  Step;
end;

function Depths(n: Integer): string;
  function Middle: Integer;
    procedure Deepest;
    begin
      Depths := 'outer ' + IntToStr(n);
      Middle := n + 1;
    end;
  begin
    Deepest;
  end;
begin
  Writeln('middle ' + IntToStr(Middle));
end;

procedure Swap(var a, b: Integer);
var
  t: Integer;
begin
  t := a;
  a := b;
  b := t;
end;

function SortedText(a, b, c: Integer): string;
var
  items: array[0..2] of Integer;

  procedure Order(i, j: Integer);
  begin
    if items[i] > items[j] then
      Swap(items[i], items[j]);
  end;

begin
  items[0] := a;
  items[1] := b;
  items[2] := c;
  Order(0, 1);
  Order(1, 2);
  Order(0, 1);
  Result := IntToStr(items[0]) + ' ' + IntToStr(items[1]) + ' ' + IntToStr(items[2]);
end;

function SumTo(limit: Integer): Int64;
var
  total: Int64;

  procedure Walk(k: Integer);
  begin
    if k > limit then
      Exit;
    total := total + k;
    Walk(k + 1);
  end;

begin
  total := 0;
  Walk(1);
  Result := total;
end;

procedure Counting(var calls: Integer);
  procedure Bump(var c: Integer);
  begin
    Inc(c);
    Inc(calls);
  end;
var
  own: Integer;
begin
  own := 10;
  Bump(own);
  Bump(calls);
  Writeln('own ' + IntToStr(own) + ' calls ' + IntToStr(calls));
end;

var
  calls: Integer;

begin
  Writeln(IntToStr(Doubled(21)) + ' ' + IntToStr(ThroughResult(5)));
  Writeln(Repeated('ab'));
  Writeln(IntToStr(Factorial(10)));
  Writeln(Depths(7));
  Writeln(SortedText(3, 1, 2) + ' / ' + SortedText(9, 8, 7));
  Writeln(IntToStr(SumTo(10000)));
  calls := 0;
  Counting(calls);
end.
