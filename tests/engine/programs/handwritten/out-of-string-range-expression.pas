var
  s: string;
begin
  s := 'abc';
  Writeln((s + 'd')[5]);
end.
