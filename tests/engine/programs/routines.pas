program Routines;
{ Parameters of every kind, Result, forward declarations, recursion. }
type
  TPair = record
    a, b: Integer;
  end;

var
  x, y: Integer;
  p: TPair;
  s: string;

procedure Swap(var a, b: Integer);
var
  t: Integer;
begin
  t := a;
  a := b;
  b := t;
end;

procedure TryChange(a: Integer; const b: Integer);
begin
  a := a + b;
end;

procedure Fill(out v: Integer);
begin
  v := 42;
end;

function Local: string;
var
  text: string;
begin
  text := text + 'x';
  Result := text;
end;

function Fact(n: Integer): Int64;
begin
  if n <= 1 then
    Fact := 1
  else
    Fact := n * Fact(n - 1);
end;

function IsOdd(n: Integer): Boolean; forward;

function IsEven(n: Integer): Boolean;
begin
  if n = 0 then
    Result := True
  else
    Result := IsOdd(n - 1);
end;

function IsOdd(n: Integer): Boolean;
begin
  if n = 0 then
    Result := False
  else
    Result := IsEven(n - 1);
end;

function Twice(p: TPair): TPair;
begin
  p.a := p.a * 2;
  p.b := p.b * 2;
  Result := p;
end;

procedure Bump(var p: TPair);
begin
  Inc(p.a);
end;

function EarlyExit(n: Integer): string;
begin
  Result := 'small';
  if n < 10 then
    Exit;
  Result := 'large';
end;

function WithExitValue(n: Integer): Integer;
begin
  if n > 0 then
    Exit(n * 10);
  Result := -1;
end;

function NoArguments: string;
begin
  Result := 'called';
end;

begin
  x := 1;
  y := 2;
  Swap(x, y);
  Writeln(IntToStr(x) + IntToStr(y));
  TryChange(x, y);
  Writeln(IntToStr(x));
  Fill(x);
  Writeln(IntToStr(x));
  Writeln(Local + Local);
  Writeln(IntToStr(Fact(20)));
  if IsEven(10) and IsOdd(7) and not IsOdd(4) then
    Writeln('mutual recursion works');
  p.a := 3;
  p.b := 4;
  Writeln(IntToStr(Twice(p).a) + ' ' + IntToStr(p.a));
  Bump(p);
  Writeln(IntToStr(p.a));
  Writeln(EarlyExit(3) + ' ' + EarlyExit(30));
  Writeln(IntToStr(WithExitValue(4)) + ' ' + IntToStr(WithExitValue(0)));
  s := NoArguments;
  Writeln(s + ' ' + NoArguments());
end.
