program InitialisedVariables;
{ Globals that start with a value: simple types, a static array and a
  record, each a variable of its own that the program may change. }
type
  TPoint = record
    X, Y: Integer;
  end;
var
  count: Integer = 5;
  ratio: Double = 1.5;
  name: string = 'start';
  flag: Boolean = True;
  letter: Char = 'q';
  primes: array[0..2] of Integer = (2, 3, 5);
  origin: TPoint = (X: 1; Y: 2);
  plain: Integer;

procedure Bump;
begin
  count := count + 1;
  primes[1] := primes[1] * 10;
  origin.Y := origin.Y + 100;
end;

begin
  plain := 7;
  Writeln(IntToStr(count) + ' ' + FloatToStr(ratio) + ' ' + name + ' ' + letter);
  if flag then
    Writeln('flag set');
  Writeln(IntToStr(primes[0] + primes[1] + primes[2]) + ' ' + IntToStr(origin.X) + ',' + IntToStr(origin.Y));
  Bump;
  Bump;
  name := name + 'ed';
  Writeln(IntToStr(count) + ' ' + name + ' ' + IntToStr(primes[1]) + ' ' + IntToStr(origin.Y) + ' ' + IntToStr(plain));
end.
