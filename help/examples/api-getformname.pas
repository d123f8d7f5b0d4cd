// GetFormName: the form's name, the usual start of a class name.
begin
  Writeln('public class ' + GetFormName + 'Form extends Form {');
end.
