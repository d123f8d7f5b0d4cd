type
  TBig = record
    a, b, c, d, e, f, g, h: Integer;
  end;
var
  a: array of TBig;
begin
  SetLength(a, 1000);
  Writeln(IntToStr(Length(a)));
  SetLength(a, 2000000);
end.
