// Procedures and functions.
var
  a, b: Integer;

procedure Swap(var x, y: Integer);     // var: the caller's variables change
var
  t: Integer;
begin
  t := x;
  x := y;
  y := t;
end;

function Quoted(const s: string): string;
begin
  Result := '"' + s + '"';
end;

function Sign(n: Integer): string;
begin
  Result := 'zero';
  if n = 0 then
    Exit;                              // Result keeps 'zero'
  if n > 0 then
    Exit('plus');                      // Exit with the result
  Result := 'minus';
end;

function Factorial(n: Integer): Integer;
begin
  if n <= 1 then
    Result := 1
  else
    Result := n * Factorial(n - 1);   // routines may call themselves
end;

function JavaList(const Items: string): string;
var
  Count: Integer;

  procedure Add(const Item: string);  // a nested routine sees Result and Count
  begin
    if Count > 0 then
      Result := Result + ', ';
    Result := Result + '"' + Item + '"';
    Inc(Count);
  end;

var
  i: Integer;
begin
  Result := '';
  Count := 0;
  for i := 1 to NumToken(Items, ',') do
    Add(GetToken(Items, ',', i));
  Result := '{' + Result + '}';
end;

function IsEven(n: Integer): Boolean; forward;   // declared now, defined below

function IsOdd(n: Integer): Boolean;
begin
  Result := (n <> 0) and IsEven(n - 1);
end;

function IsEven(n: Integer): Boolean;
begin
  Result := (n = 0) or IsOdd(n - 1);
end;

begin
  a := 1;
  b := 2;
  Swap(a, b);
  Writeln(IntToStr(a) + IntToStr(b));
  Writeln(Quoted('MIDP'));
  Writeln(Sign(0) + ' ' + Sign(5) + ' ' + Sign(-5));
  Writeln(IntToStr(Factorial(5)));
  if IsEven(10) and IsOdd(7) then
    Writeln('even and odd');
  Writeln(JavaList('Free,Basic,Pro'));
end.
