// StringReplace(s, find, replacement): every occurrence replaced, case-sensitive.
begin
  Writeln(StringReplace('Say "hi"', '"', '\"'));
  Writeln(StringReplace('aaa', 'aa', 'b') + ' ' + StringReplace('Abc', 'a', 'x'));
end.
