begin
  Writeln('raising');
  RaiseException(erCustomError, 'Something went wrong');
end.
