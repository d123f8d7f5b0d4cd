var
  c: Char;
  s: string;
begin
  s := 'abc';
  for c in s do
    Writeln(c);
end.
