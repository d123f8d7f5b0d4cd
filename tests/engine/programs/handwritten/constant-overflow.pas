{ Constant arithmetic works in 64 bits; a result beyond them is refused
  rather than wrapped. }
const
  Big = 9223372036854775807;
  Fine = Big - 1 + 1;
begin
  Writeln(IntToStr(Fine));
  Writeln(IntToStr(Big * 2));
end.
