// Errors: catch them, clean up, raise your own.
var
  Zero, n: Integer;

procedure Check(const Value: string);
begin
  if Value = '' then
    raise Exception.Create('a value is needed');
end;

procedure Note(const Step: string);
begin
  try
    Check(Step);
  except
    Writeln('noting the error, then passing it on');
    raise;                               // the same error goes on to the caller
  end;
end;

begin
  try
    Check('');
    Writeln('not reached');
  except
    Writeln('caught: ' + ExceptionParam);
  end;

  try
    Note('');
  except
    Writeln('caught again: ' + ExceptionParam);
  end;

  try
    RaiseException(erCustomError, 'raised the older way');
  except
    Writeln(ExceptionParam);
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
