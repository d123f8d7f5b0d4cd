begin
  try
    Writeln('x');
  end;
end.
