begin
  try
    raise Exception.Create('x');
  except
    on E: Exception do
      Writeln(E.Message);
  end;
  Writeln(E.Message);
end.
