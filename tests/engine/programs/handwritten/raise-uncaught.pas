procedure Check(n: Integer);
begin
  if n > 2 then
    raise Exception.Create('too big: ' + IntToStr(n));
end;

begin
  Check(1);
  Writeln('checked 1');
  try
    Check(3);
  except
    Writeln('handled: ' + ExceptionParam);
    raise;
  end;
end.
