{ Indexed literals that Free Pascal refuses and we allow: one of a single
  character, and one in a constant declaration, which folds. }
const
  Second = 'abc'[2];
  Digit = '0123456789'[3 + 4];
begin
  Writeln('x'[1] + Second + Digit);
  case 'q' of
    Second: Writeln('no');
    'q'[1]: Writeln('yes');
  end;
end.
