program ShortStrings;
{ string[N]: every store keeps at most N characters; reading is a String's. }
type
  TCode = string[3];
  TEntry = record
    Code: TCode;
    Name: string[5];
    Count: Integer;
  end;

const
  Prefix: string[2] = 'ABCD';
  Entries: array[0..1] of TEntry = ((Code: 'ONE1'; Name: 'first entry'; Count: 1),
                                    (Code: 'TW'; Name: 'two'; Count: 2));

var
  Greeting: string[8] = 'Hello, world';
  s: string[5];
  code: TCode;
  long: string;
  e, f: TEntry;
  list: array[0..2] of TCode;
  i: Integer;
  c: Char;

function Shout(t: String): String;
begin
  Result := UpperCase(t) + '!';
end;

function Label3(t: TCode): String;
begin
  Result := '[' + t + ']';
end;

function Initials(const first, last: String): TCode;
begin
  Result := first + ' ' + last;
end;

procedure Stamp(var t: TCode);
begin
  t := t + '*****';
end;

begin
  s := 'abcdefgh';
  Writeln(s, ' ', Length(s));
  long := 'xyz' + s + 'uvw';
  Writeln(long, ' ', Length(long));
  s := 'ab';
  s := s + 'cd' + 'efg';
  Writeln(s);
  s := 'a';
  for i := 1 to 10 do
    s := s + Chr(Ord('a') + i);
  Writeln(s);
  c := 'Q';
  s := c;
  Writeln(s, Length(s));
  code := 'xy';
  s := 'LMNOP';
  code := s;
  Writeln(code, ' ', s);
  s := code;
  Writeln(s, ' ', Length(s));

  Writeln(Prefix, ' ', Greeting, ' ', Length(Greeting));
  Greeting := Greeting + '?';
  Writeln(Greeting);

  Writeln(Label3('abcdef'), ' ', Label3(s), ' ', Initials('Ada', 'Lovelace'));
  Writeln(Shout(s), ' ', Length(Shout(code)));
  Stamp(code);
  Writeln(code);

  s := 'hello';
  Writeln(s[1], s[5], ' ', Copy(s, 2, 3), ' ', Pos('ll', s));
  s[1] := 'J';
  Writeln(s);
  Writeln(s = 'Jello', ' ', s < 'K', ' ', s > code, ' ', s = 'Jello world');
  code := s;
  Writeln(code = 'Jel', ' ', code + '|' + s);

  e := Entries[0];
  Writeln(e.Code, ' ', e.Name, ' ', e.Count);
  Writeln(Entries[1].Code, ' ', Entries[1].Name);
  e.Name := 'a longer name';
  e.Code := e.Name;
  f := e;
  f.Code := f.Code + 'zz';
  Writeln(e.Code, ' ', e.Name, ' ', f.Code);

  for i := 0 to High(list) do
    list[i] := IntToStr(i * 12345);
  Writeln(list[0], ' ', list[1], ' ', list[2]);

  Writeln(SizeOf(TCode), ' ', SizeOf(s), ' ', SizeOf(string[255]));
  Writeln(High(s), ' ', High(TCode), ' ', Low(s));
end.
