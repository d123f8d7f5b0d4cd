begin
  try
    RaiseException(erException, 'from the host');
  except
    Writeln(ExceptionToString(ExceptionType, ExceptionParam));
  end;
  RaiseException(erException, 'unhandled');
end.
