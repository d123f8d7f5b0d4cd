program Conversions;
{ Number and text conversions and Format. }
var
  i: Integer;
  big: Int64;
begin
  Writeln(IntToStr(StrToInt('123') + 1) + ' ' + IntToStr(StrToInt('-45')) + ' ' + IntToStr(StrToInt('$1F')));
  Writeln(IntToStr(StrToIntDef('12x', -1)) + ' ' + IntToStr(StrToIntDef('', 7)) + ' ' + IntToStr(StrToIntDef('99', 0)));
  big := StrToInt64('9000000000');
  Writeln(IntToStr(big) + ' ' + Int64ToStr(big * 2) + ' ' + IntToStr(StrToInt64Def('abc', 5)));
  Writeln(Format('%d|%5d|%-5d|%.3d|%x|%4x|%s|%6s|%-6s|%%', [42, 42, 42, 7, 255, 255, 'ab', 'ab', 'ab']));
  Writeln(Format('%f|%.1f|%8.3f|%.0f|%.2f|%.3f', [3.14159, 2.25, -1.5, 2.5, 0.125, 1234.5678]));
  Writeln(Format('%s has %d items costing %.2f', ['cart', 3, 9.5]));
  Writeln(Format('no arguments', []));
  i := 65;
  Writeln(Chr(i) + Chr(i + 1) + ' ' + IntToStr(Ord('z')) + ' ' + IntToStr(Ord(True)) + IntToStr(Ord(False)));
  i := 5;
  Inc(i);
  Inc(i, 10);
  Dec(i);
  Dec(i, 2);
  Writeln(IntToStr(i));
end.
