program ExceptionHandlers;
{ try ... except with on handlers: the first that matches the exception's
  class or an ancestor runs, else the else part; none passes it on. }
var
  zero, n: Integer;
  x, fzero: Double;
  log: string;

procedure Classify(what: Integer);
begin
  try
    case what of
      0: n := StrToInt('zz');
      1: n := 10 div zero;
      2: x := 1 / fzero;
      3: raise Exception.Create('plain');
      4: n := StrToInt(' 12x');
      5: x := StrToFloat('1.5.5');
    end;
    Writeln('no exception');
  except
    on E: EConvertError do
      Writeln('convert (', E.ClassName, ')');
    on E: EDivByZero do
      Writeln('integer division: ', E.Message, ' (', E.ClassName, ')');
    on E: EMathError do
      Writeln('math: ', E.Message, ' (', E.ClassName, ')');
    else
      Writeln('something else: ', ExceptionParam);
  end;
end;

procedure PassOn;
begin
  try
    n := 1 div zero;
  except
    on EConvertError do
      Writeln('not reached');
  end;
end;

function Nested: string;
begin
  Result := '';
  try
    try
      raise Exception.Create('inner');
    except
      on E: Exception do
      begin
        Result := Result + 'handled ' + E.Message + ';';
        raise;
      end;
    end;
  except
    on E: Exception do
      Result := Result + ' again ' + E.Message + ' ' + E.ClassName;
  end;
end;

var
  what: Integer;
begin
  zero := 0;
  fzero := 0;
  for what := 0 to 5 do
    Classify(what);
  try
    PassOn;
  except
    on E: EIntError do
      Writeln('outer caught ', E.ClassName);
  end;
  Writeln(Nested);
  log := '';
  try
    raise Exception.Create('outer');
  except
    on E: Exception do
    begin
      try
        n := StrToInt('q');
      except
        on Inner: EConvertError do
          log := Inner.ClassName + ' inside, ';
      end;
      log := log + 'still ' + E.Message + ' ' + E.ClassName;
    end;
  end;
  Writeln(log);
  try
    n := 7 mod zero;
  except
    on Exception do
      Writeln('mod by zero caught without a name');
  end;
  try
    Writeln('nothing raised');
  except
    on E: Exception do
      Writeln('not reached');
  end;
end.
