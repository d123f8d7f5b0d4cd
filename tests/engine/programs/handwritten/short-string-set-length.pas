{ SetLength on a string[N] stops at N characters; Free Pascal would set a
  length byte past the characters the variable holds. }
var
  s: string[4];
begin
  s := 'ab';
  SetLength(s, 10);
  Writeln('[', s, '] ', Length(s));
  SetLength(s, 1);
  Writeln('[', s, '] ', Length(s));
end.
