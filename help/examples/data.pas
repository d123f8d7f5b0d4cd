// Constants, enumerations, sets, records and arrays.
const
  Prefix = 'cmd';
  Slots = 3;

type
  TKind = (Screen, Back, Exit);
  TKinds = set of TKind;
  TPriority = 0..100;                    // a subrange: Low and High are 0 and 100
  TEntry = record
    Caption: string;
    Kind: TKind;
  end;

const
  KindNames: array[TKind] of string = ('SCREEN', 'BACK', 'EXIT');   // a typed constant

var
  Entries: array[1..Slots] of TEntry;
  Names: array of string;
  Leaving: TKinds;
  Copy1: TEntry;
  i: Integer;

begin
  Entries[1].Caption := 'Next';
  Entries[1].Kind := Screen;
  Entries[2].Caption := 'Back';
  Entries[2].Kind := Back;
  with Entries[3] do
  begin
    Caption := 'Exit';
    Kind := Exit;
  end;

  Leaving := [Back, Exit];
  for i := Low(Entries) to High(Entries) do
    if Entries[i].Kind in Leaving then
      Writeln(Prefix + Entries[i].Caption + ' leaves the screen')
    else
      Writeln(Prefix + Entries[i].Caption + ' stays, kind ' + KindNames[Entries[i].Kind]);

  Copy1 := Entries[1];                   // records are copied on assignment
  Copy1.Caption := 'Changed';
  Writeln(Entries[1].Caption + ' ' + Copy1.Caption);

  SetLength(Names, 2);                   // dynamic arrays grow and shrink
  Names[0] := 'first';
  Names[1] := 'second';
  SetLength(Names, 3);
  Names[2] := 'third';
  Writeln(IntToStr(Length(Names)) + ' names, the last is ' + Names[High(Names)]);
  Writeln('priorities ' + IntToStr(Low(TPriority)) + ' to ' + IntToStr(High(TPriority)));
end.
