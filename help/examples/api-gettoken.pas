// GetToken(s, c, n): piece n of s, counted from 1; empty beyond the last.
var
  Choices: string;
  i: Integer;
begin
  Choices := GetControl(2).ItemList;
  for i := 1 to NumToken(Choices, ',') do
    Writeln('append("' + GetToken(Choices, ',', i) + '", null);');
  Writeln('[' + GetToken(Choices, ',', 9) + ']');
end.
