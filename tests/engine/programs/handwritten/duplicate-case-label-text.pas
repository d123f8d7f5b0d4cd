var
  s: string;
begin
  s := 'b';
  case s of
    'a': Writeln('a');
    'b', 'c': Writeln('b or c');
    'c': Writeln('again');
  end;
end.
