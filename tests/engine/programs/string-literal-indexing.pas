program StringLiteralIndexing;
{ A string literal indexes like a string variable. }
const
  Digits = '0123456789ABCDEF';
var
  n, i: Integer;
  s: string;
  c: Char;

function Hex(value: Integer): string;
begin
  Result := '';
  repeat
    Result := '0123456789ABCDEF'[value mod 16 + 1] + Result;
    value := value div 16;
  until value = 0;
end;

procedure Show(c: Char; const s: string);
begin
  Writeln(c + '|' + s);
end;

begin
  n := 10;
  Writeln('0123456789ABCDEF'[n + 1]);
  Writeln(Hex(48879) + ' ' + Hex(0));
  c := 'xyz'[2];
  Writeln(c + 'abc'[3] + 'abc'[1]);
  Show('pqr'[3], 'pqr'[1] + 'pqr'[2]);
  Writeln(IntToStr(Ord('ABC'[2])) + ' ' + IntToStr(Ord('ABC'[n - 7])));
  for i := 1 to 3 do
    case 'abc'[i] of
      'a': Writeln('first');
      'b': Writeln('second');
    else
      Writeln('other');
    end;
  case 'abc'[2] of
    'b': Writeln('constant b');
  end;
  if 'abc'[2] = 'b' then
    Writeln('equal');
  s := '';
  for i := 1 to 4 do
    s := s + Digits[5 - i] + 'xyz'[i mod 3 + 1];
  Writeln(s);
  Writeln(IntToStr(Ord('😀'[1])) + ' ' + IntToStr(Ord('a😀'[3])));
  Writeln(('ab' + 'cd')[3]);
end.
