type
  TPoint = record x, y: Integer; end;
var
  p: TPoint;
begin
  Writeln('p = ', p);
end.
