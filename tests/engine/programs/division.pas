program Division;
{ div and mod round toward zero, by constants and by variables alike. }
var
  values: array[0..7] of Int64;
  i: Integer;
  x, d: Int64;
  n: Integer;
  line: string;
begin
  values[0] := 7;
  values[1] := -7;
  values[2] := -8;
  values[3] := -1;
  values[4] := 0;
  values[5] := 9223372036854775807;
  values[6] := -9223372036854775807 - 1;
  values[7] := -1000001;
  for i := 0 to 7 do
  begin
    x := values[i];
    d := 8;
    line := IntToStr(x div 2) + ' ' + IntToStr(x mod 2) + ' ' + IntToStr(x div 8) + ' ' + IntToStr(x mod 8);
    line := line + ' ' + IntToStr(x div d) + ' ' + IntToStr(x mod d) + ' ' + IntToStr(x div 1024) + ' ' + IntToStr(x mod 4096);
    Writeln(line);
  end;
  for i := -5 to 5 do
  begin
    n := i * 3;
    Writeln(IntToStr(n div 4) + ' ' + IntToStr(n mod 4) + ' ' + IntToStr(n div 1) + ' ' + IntToStr(n mod 1));
  end;
end.
