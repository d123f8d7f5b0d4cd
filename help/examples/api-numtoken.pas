// NumToken(s, c): how many pieces the separator c cuts s into.
begin
  Writeln(IntToStr(NumToken(GetControl(2).ItemList, ',')));
  Writeln(IntToStr(NumToken('a,,b', ',')) + ' ' + IntToStr(NumToken('', ',')));
end.
