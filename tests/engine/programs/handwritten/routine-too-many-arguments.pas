procedure Show(s: string);
begin
  Writeln(s);
end;

begin
  Show('a', 'b');
end.
