begin
  try
    RaiseException(erCustomError, 'boom');
  except
    on E: EFileNotFound do
      Writeln(E.Message);
  end;
end.
