program StringCase;
{ case on strings, with lists, ranges and else. }
function Kind(const name: string): Integer;
begin
  case name of
    'apple', 'pear': Result := 1;
    'carrot': Result := 2;
    'x'..'z': Result := 3;
  else
    Result := 0;
  end;
end;

begin
  Writeln(IntToStr(Kind('pear')) + IntToStr(Kind('carrot')) + IntToStr(Kind('stone')) + IntToStr(Kind('xylophone')) + IntToStr(Kind('Apple')));
end.
