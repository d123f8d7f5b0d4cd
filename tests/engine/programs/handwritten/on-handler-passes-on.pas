var
  zero: Integer;
begin
  try
    Writeln(IntToStr(1 div zero));
  except
    on E: EConvertError do
      Writeln('not reached');
    on EMathError do
      Writeln('not reached either');
  end;
  Writeln('not reached at all');
end.
