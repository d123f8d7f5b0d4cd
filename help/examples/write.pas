var
  Price: Double;
  Count: Integer;
begin
  Price := 2.5;
  Count := 3;
  Write('total: ');
  Writeln(Count, ' x ', Price:0:2, ' =', Count * Price:8:2);
  Writeln('[', Count:4, '|', 'ab':-4, '|', Count > 2, ']');
end.
