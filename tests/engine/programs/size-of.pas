program SizeOfTypes;
{ SizeOf of types and of variables, as 64-bit Free Pascal lays them out:
  strings and dynamic arrays are pointers, record fields are aligned. }
type
  TColour = (Red, Green, Blue);
  TSmall = 1..10;
  TPoint = record
    X, Y: Integer;
  end;
  TMixed = record
    B: Byte;
    I: Int64;
    C: Char;
  end;
  TPair = record
    C: Char;
    B: Boolean;
  end;
const
  PointBytes = SizeOf(TPoint);
var
  i: Integer;
  d: Double;
  s: string;
  row: array[1..5] of Word;
  points: array[0..2] of TPoint;
  list: array of Integer;
begin
  Writeln(IntToStr(SizeOf(Byte)) + ' ' + IntToStr(SizeOf(ShortInt)) + ' ' + IntToStr(SizeOf(Word)) + ' ' +
    IntToStr(SizeOf(SmallInt)) + ' ' + IntToStr(SizeOf(Integer)) + ' ' + IntToStr(SizeOf(Cardinal)) + ' ' +
    IntToStr(SizeOf(Int64)));
  Writeln(IntToStr(SizeOf(Double)) + ' ' + IntToStr(SizeOf(Char)) + ' ' + IntToStr(SizeOf(Boolean)) + ' ' +
    IntToStr(SizeOf(string)) + ' ' + IntToStr(SizeOf(TColour)) + ' ' + IntToStr(SizeOf(TSmall)));
  Writeln(IntToStr(PointBytes) + ' ' + IntToStr(SizeOf(TMixed)) + ' ' + IntToStr(SizeOf(TPair)));
  i := 1;
  d := 2;
  s := 'a long text that is still one pointer';
  SetLength(list, 100);
  Writeln(IntToStr(SizeOf(i)) + ' ' + IntToStr(SizeOf(d)) + ' ' + IntToStr(SizeOf(s)) + ' ' +
    IntToStr(SizeOf(row)) + ' ' + IntToStr(SizeOf(points)) + ' ' + IntToStr(SizeOf(list)) + ' ' +
    IntToStr(SizeOf(points[1])) + ' ' + IntToStr(SizeOf(i + d)));
end.
