{ A var parameter of type string[N] takes a variable of exactly that type,
  as in Free Pascal: a String or a string[M] would be written past N. }
type
  TCode = string[3];

procedure Stamp(var code: TCode);
begin
  code := code + '*';
end;

var
  name: string[5];
begin
  Stamp(name);
end.
