program Exceptions;
{ try/except, try/finally and the script exception routines. }
var
  log: string;
  i, zero: Integer;

procedure Fail(const why: string);
begin
  RaiseException(erCustomError, why);
end;

function Guarded(n: Integer): string;
begin
  Result := 'start';
  try
    if n = 0 then
      Fail('zero');
    Result := Result + ' ok';
  except
    Result := Result + ' caught ' + ExceptionParam;
  end;
end;

procedure Cleanup;
begin
  try
    log := log + 'a';
    Exit;
  finally
    log := log + 'f';
  end;
  log := log + 'never';
end;

begin
  Writeln(Guarded(1) + '|' + Guarded(0));
  try
    Fail('boom');
  except
    if ExceptionType = erCustomError then
      Writeln('custom: ' + ExceptionParam + ' / ' + ExceptionToString(ExceptionType, ExceptionParam));
  end;
  zero := 0;
  try
    i := 10 div zero;
    Writeln('not reached ' + IntToStr(i));
  except
    if ExceptionType = erDivideByZero then
      Writeln('division by zero caught');
  end;
  log := '';
  try
    try
      log := log + '1';
      Fail('inner');
      log := log + 'x';
    finally
      log := log + '2';
    end;
  except
    log := log + '3' + ExceptionParam;
  end;
  Writeln(log);
  log := '';
  Cleanup;
  Writeln(log);
  log := '';
  for i := 1 to 3 do
  begin
    try
      if i = 2 then
        Continue;
      log := log + IntToStr(i);
    finally
      log := log + 'f';
    end;
  end;
  Writeln(log);
  try
    try
      Fail('first');
    except
      Fail('second');
    end;
  except
    Writeln('rethrown: ' + ExceptionParam);
  end;
  try
    Fail('outer');
  except
    try
      Fail('inner');
    except
      Writeln('handling ' + ExceptionParam);
    end;
    Writeln('back to ' + ExceptionParam);
  end;
end.
