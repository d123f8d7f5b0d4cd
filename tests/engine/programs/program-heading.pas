program ProgramHeading(input, output);
{ A heading with the file parameters of standard Pascal: accepted, and the
  parameters have no further meaning. }
var
  n: Integer;
begin
  n := 3;
  Writeln('heading with parameters: ' + IntToStr(n));
end.
