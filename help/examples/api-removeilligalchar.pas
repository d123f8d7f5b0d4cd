// removeIlligalChar(s): every character but A-Z, a-z and 0-9 becomes "_".
begin
  Writeln(removeIlligalChar('Form-1.java'));
  Writeln(removeIlligalChar(GetControl(1).LabelM) + 'Field');
end.
