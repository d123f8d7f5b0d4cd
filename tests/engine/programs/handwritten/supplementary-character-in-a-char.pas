{ #$1F600 is two Chars, a surrogate pair: no Char holds it. }
var
  c: Char;
begin
  c := #$1F600;
end.
