type
  TBackwards = 10..1;
begin
end.
