program FloatErrors;
{ Float results beyond Double, square roots of negatives, rounding past
  Int64 and division by zero stop with an error the script can catch;
  no infinity gets through. }
var
  values: array[0..2] of Double;
  d: Double;
  i: Integer;
begin
  values[0] := 1e308;
  values[1] := -1e308;
  values[2] := 1e-308;
  for i := 0 to High(values) do
  begin
    d := values[i];
    try
      d := d * 10;
      Writeln('product ' + FloatToStr(d));
    except
      Writeln('product overflows');
    end;
    try
      d := values[i] + values[i] * 0.9;
      Writeln('sum ' + FloatToStr(d));
    except
      Writeln('sum overflows');
    end;
    try
      d := 1 / values[i] / values[i];
      Writeln('quotient ' + FloatToStr(d));
    except
      Writeln('quotient overflows');
    end;
  end;
  d := -1;
  try
    d := Sqrt(d);
    Writeln('sqrt ' + FloatToStr(d));
  except
    Writeln('sqrt refused');
  end;
  d := 1e20;
  try
    Writeln(IntToStr(Round(d)));
  except
    Writeln('round refused');
  end;
  d := 0;
  try
    d := 1 / d;
    Writeln('inf ' + FloatToStr(d));
  except
    Writeln('float division refused');
  end;
end.
