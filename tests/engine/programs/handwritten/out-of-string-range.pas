var
  s: string;
begin
  s := 'abc';
  Writeln(s[4]);
end.
