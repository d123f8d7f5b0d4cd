{ Form labels

  Writes the texts of the form as a Java properties file, one key per
  text, so that the application can load them from a resource and a
  translator can work on them without touching the code. }
program FormLabels;

const
  Separator = '.';

var
  Form, Key: string;
  i: Integer;
  Item: TMIDPComponent;

{ The value as a properties file wants it: backslashes doubled, and
  characters beyond ASCII written as \uXXXX. }
function Escaped(const s: string): string;
var
  k: Integer;
begin
  Result := '';
  for k := 1 to Length(s) do
    if s[k] = '\' then
      Result := Result + '\\'
    else if Ord(s[k]) > 127 then
      Result := Result + '\u' + IntToHex(Ord(s[k]), 4)
    else
      Result := Result + s[k];
end;

procedure WriteKey(const Name, Value: string);
begin
  Writeln(Name + '=' + Escaped(Value));
end;

begin
  Form := removeIlligalChar(GetFormName);
  Writeln('# Texts of the form ' + GetFormName);
  WriteKey(Form + Separator + 'title', GetFormLabel);
  if GetFormTickerText <> '' then
    WriteKey(Form + Separator + 'ticker', GetFormTickerText);
  for i := 0 to GetControlsCount - 1 do
  begin
    Item := GetControl(i);
    Key := Form + Separator + Item.Name;
    WriteKey(Key + Separator + 'label', Item.LabelM);
    if Item.Typ = 'StringItem' then
      WriteKey(Key + Separator + 'text', Item.Text);
    if Item.Typ = 'ChoiceGroup' then
      WriteKey(Key + Separator + 'choices', Item.ItemList);
  end;
  for i := 1 to GetCommandsCount do
    WriteKey(Form + Separator + 'command' + IntToStr(i), GetCommand(i).caption);
  SystemOut('Generated ' + IntToStr(GetControlsCount + GetCommandsCount) + ' texts (' + Form + '.properties)');
end.
