// Errors: catch them, clean up, raise your own.
var
  Zero, n: Integer;

procedure Check(const Value: string);
begin
  if Value = '' then
    RaiseException(erCustomError, 'a value is needed');
end;

begin
  try
    Check('');
    Writeln('not reached');
  except
    Writeln('caught: ' + ExceptionParam);
  end;

  Zero := 0;
  try
    n := 10 div Zero;
    Writeln(IntToStr(n));
  except
    if ExceptionType = erDivideByZero then
      Writeln('division by zero');
  end;

  try
    try
      Writeln('working');
      StrToInt('twelve');
    finally
      Writeln('cleaned up');             // runs whether or not an error happened
    end;
  except
    Writeln('and caught: ' + ExceptionToString(ExceptionType, ExceptionParam));
  end;
end.
