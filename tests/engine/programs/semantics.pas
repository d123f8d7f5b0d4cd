program Semantics;
{ Short-circuit boolean operators; comments of all kinds; case-insensitive names. }
var
  calls: Integer;
  Flag: Boolean;

function Touch(result_: Boolean): Boolean;
begin
  calls := calls + 1;
  Result := result_;
end;

(* a (* style comment *)
// a line comment
{ a brace comment
  over two lines }
begin
  calls := 0;
  if Touch(False) and Touch(True) then
    Writeln('wrong');
  if Touch(True) or Touch(True) then
    Writeln('calls after or: ' + IntToStr(calls));
  FLAG := TRUE;
  if flag xor False then
    WRITELN('names ignore case');
  if (True > False) and (False < True) and (Flag = True) then
    Writeln('booleans compare');
  if not flag or (calls > 0) then
    Writeln('not binds tighter than or')
end.
This text after the final end is ignored.
