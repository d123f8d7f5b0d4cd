program OutParameters;
{ An out parameter of a managed type, a string or a dynamic array, starts
  empty whatever the caller's variable held. }
type
  TNumbers = array of Integer;
var
  s: string;
  a: TNumbers;
  n: Integer;

procedure Fill(out text: string);
begin
  Writeln('[' + text + '] ' + IntToStr(Length(text)));
  text := text + 'filled';
end;

procedure Grow(out items: TNumbers);
begin
  Writeln(IntToStr(Length(items)));
  SetLength(items, Length(items) + 1);
  items[High(items)] := 7;
end;

procedure Count(out value: Integer);
begin
  value := 3;
end;

procedure Nested(out text: string);
begin
  Fill(text);
  text := text + '!';
end;

begin
  s := 'old text';
  Fill(s);
  Writeln(s);
  Fill(s);
  Writeln(s);
  Nested(s);
  Writeln(s);
  SetLength(a, 3);
  Grow(a);
  Writeln(IntToStr(Length(a)) + ' ' + IntToStr(a[0]));
  Count(n);
  Writeln(IntToStr(n));
end.
