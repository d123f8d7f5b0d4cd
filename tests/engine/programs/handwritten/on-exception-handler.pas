begin
  try
    RaiseException(erCustomError, 'boom');
  except
    on E: Exception do
      Writeln(E.Message);
  end;
end.
