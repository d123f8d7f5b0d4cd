// Writeln(s): one line of generated source.
begin
  Writeln('// generated from ' + GetFormName);
  Writeln('');                                  // an empty line
  Writeln('import javax.microedition.lcdui.*;');
end.
