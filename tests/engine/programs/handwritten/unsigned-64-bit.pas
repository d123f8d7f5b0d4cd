var
  big: UInt64;
begin
  big := 1;
end.
