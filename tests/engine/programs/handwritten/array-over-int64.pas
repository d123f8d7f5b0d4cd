{ An array over all of Int64 is refused, not sized by an overflowing
  subtraction. }
var
  a: array[Int64] of Integer;
begin
end.
