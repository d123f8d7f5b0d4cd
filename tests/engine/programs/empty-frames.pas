program EmptyFrames;
{ Routines without parameters or locals are the first calls a program
  makes, before any other call has taken room on the value stack; one of
  them ends in an exception. }

procedure Greet;
begin
  Writeln('hello');
end;

procedure Fail;
begin
  raise Exception.Create('failed');
end;

procedure Nothing;
begin
end;

begin
  Greet;
  Nothing;
  Writeln('after ' + 'greeting');
  try
    Fail;
  except
    Writeln('caught ' + ExceptionParam);
  end;
  Nothing;
  Greet;
end.
