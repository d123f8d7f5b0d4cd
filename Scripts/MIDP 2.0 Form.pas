{ MIDP 2.0 Form

  Turns the open form into a Java class for MIDP 2.0 phones: a subclass of
  javax.microedition.lcdui.Form named after the form, with a field for every
  item and every command, a constructor that builds them all with their
  properties and loads each picture once, and handlers for commands and item
  changes. A command of type EXIT ends the application; what the other
  commands do and what follows an item's change go into the methods
  commandChosen and itemStateChanged, the one place marked for your code. The
  constructor takes the MIDlet whose application the form belongs to, so any
  MIDlet can show the form with "new <class name>(this)". Save the output as
  <class name>.java; "MIDP 2.0 MIDlet.pas" writes the MIDlet that shows it
  and "MIDP 2.0 Manifest.pas" the manifest of the application's JAR.

  A phone refuses some values the property sheet accepts (a text that does
  not fit its constraints or its maximum size, a maximum size below 1, an
  interactive gauge without a positive maximum, an IMPLICIT choice group, a
  layout that both shrinks and expands, unknown names, numbers that are no
  numbers). The class gets a legal value
  instead, a comment says which, and the output list a warning naming the
  item and the property. An empty value takes the default without a word.

  Writing your own generator: copy this file into the Scripts folder under a
  new name. A script reads the form with GetFormName, GetFormLabel,
  GetFormTickerText, GetControlsCount, GetControl(i) (items, counted from 0),
  GetCommandsCount and GetCommand(i) (commands, counted from 1), writes the
  source line by line with Writeln and reports to the output list with
  SystemOut. Every property arrives as the text the user typed, so check
  numbers and names before they go into source code, as this script does. }

program MidpForm;

const
  // Class name used when the form's name gives none (empty, or starting with a digit).
  DefaultFormClass = 'GeneratedForm';
  // Used when the property is empty or refused.
  DefaultMaxSize = 100;
  DefaultGaugeMaximum = 100;
  DefaultPriority = 1;
  // The maximum of a non-interactive gauge whose range is indefinite.
  IndefiniteGauge = -1;

  // Words no generated identifier may be: Java's keywords and literals, and the
  // library classes the generated code names, which a field or a class of the
  // same name would hide. "MIDP 2.0 MIDlet.pas" and "MIDP 2.0 Manifest.pas"
  // keep the same list.
  ReservedWords = ' abstract assert boolean break byte case catch char class const continue default do double'
    + ' else enum extends final finally float for goto if implements import instanceof int interface long native'
    + ' new package private protected public return short static strictfp super switch synchronized this throw'
    + ' throws transient try void volatile while true false null _'
    + ' Choice ChoiceGroup Command CommandListener DateField Display Displayable Form Gauge IOException Image'
    + ' ImageItem Item ItemStateListener MIDlet String StringItem TextField Ticker TimeZone ';

  // The ASCII letter of each character from U+00C0 to U+017F, the accented
  // Latin letters: the letter without its accent, "_" for the two that are no
  // letters and for those AsciiLetters writes with two. "MIDP 2.0 MIDlet.pas"
  // and "MIDP 2.0 Manifest.pas" keep the same table.
  LatinLetters = 'AAAA_A_CEEEEIIIIDNOOOO__OUUU_Y__aaaa_a_ceeeeiiiidnoooo__ouuu_y_y'
    + 'AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi__JjKkqLlLlLlLlLlNnNnNnnNnOoOoOo__RrRrRrSsSsSsSsTtTtTt'
    + 'UuUuUuUuUuUuWwYyYZzZzZzs';

  // The constant names each property may hold, without their class prefix.
  // A TextField takes one input mode and any number of modifiers.
  TextFieldModes = ' ANY EMAILADDR NUMERIC PHONENUMBER URL DECIMAL ';
  TextFieldModifiers = ' PASSWORD UNEDITABLE SENSITIVE NON_PREDICTIVE INITIAL_CAPS_WORD INITIAL_CAPS_SENTENCE ';
  DateFieldModes = ' DATE TIME DATE_TIME ';
  ChoiceGroupTypes = ' EXCLUSIVE MULTIPLE POPUP ';
  ItemLayouts = ' LAYOUT_DEFAULT LAYOUT_LEFT LAYOUT_RIGHT LAYOUT_CENTER LAYOUT_TOP LAYOUT_BOTTOM LAYOUT_VCENTER'
    + ' LAYOUT_NEWLINE_BEFORE LAYOUT_NEWLINE_AFTER LAYOUT_SHRINK LAYOUT_VSHRINK LAYOUT_EXPAND LAYOUT_VEXPAND'
    + ' LAYOUT_2 ';
  CommandTypes = ' SCREEN BACK CANCEL OK HELP STOP EXIT ITEM ';

  // What every phone takes as the text of a PHONENUMBER field: digits with
  // one optional leading "+". Some refuse the field when it holds anything
  // else, "*" and "#" among them, and the MIDlet never starts.
  PhoneDigits = '0123456789';

var
  // Every identifier handed out so far, between blanks, so that none is used twice.
  UsedIdentifiers: string;
  FormClass: string;
  // The Java field of each item and each command, by the same numbers as GetControl and GetCommand.
  ItemFields: array of string;
  CommandFields: array of string;
  // The pictures the form shows, each once, as the script reads their names,
  // and the variable the constructor loads each into.
  PictureNames: array of string;
  PictureVariables: array of string;
  // What the form uses beyond the basics, each needing an import or a method.
  HasTimeZone, HasItemListener: Boolean;
  // The warnings about the item or command being written, as comment lines for the code.
  Notes: array of string;

{ ---- Java text ---- }

{ \uXXXX for a Char. Strings are UTF-16 here as in Java, so a character
  beyond the first 65536 comes as its two surrogates, each escaped. }
function UnicodeEscape(Code: Integer): string;
begin
  Result := '\u' + IntToHex(Code, 4);
end;

{ Text for Java source: the Java compiler reads \uXXXX escapes before
  anything else, so only printable ASCII is written as it is; line breaks
  become \n and \r, because an escaped line break would end the line, and
  a backslash is doubled. Quotes are escaped when EscapeQuotes is set. The
  result is safe inside a string literal (with quotes escaped) and inside a
  // comment. }
function JavaText(const s: string; EscapeQuotes: Boolean): string;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to Length(s) do
    case Ord(s[i]) of
      8: Result := Result + '\b';
      9: Result := Result + '\t';
      10: Result := Result + '\n';
      12: Result := Result + '\f';
      13: Result := Result + '\r';
      34:
        if EscapeQuotes then
          Result := Result + '\"'
        else
          Result := Result + s[i];
      92: Result := Result + '\\';
      32..33, 35..91, 93..126: Result := Result + s[i];
    else
      Result := Result + UnicodeEscape(Ord(s[i]));
    end;
end;

{ Any text as a Java string literal, quotes included. }
function JavaString(const s: string): string;
begin
  Result := '"' + JavaText(s, True) + '"';
end;

{ Whether Word is one of the words of List, which are separated by blanks
  and have a blank before the first and after the last. }
function InList(const Word, List: string): Boolean;
begin
  Result := (Word <> '') and (Pos(' ', Word) = 0) and (Pos(' ' + Word + ' ', List) > 0);
end;

{ Whether every character of s is one of Allowed. }
function OnlyOf(const s, Allowed: string): Boolean;
var
  i: Integer;
begin
  Result := True;
  for i := 1 to Length(s) do
    if Pos(s[i], Allowed) = 0 then
      Result := False;
end;

{ s with its accented Latin letters written in ASCII as a reader of the
  language writes them without accents: the umlauts of German and the
  letters that stand for two as two (Zurueck for Zur\u00FCck, Groesse for
  Gr\u00F6\u00DFe), every other letter of LatinLetters without its accent
  (Cafe). Other characters stay as they are. "MIDP 2.0 MIDlet.pas" and
  "MIDP 2.0 Manifest.pas" keep the same function. }
function AsciiLetters(const s: string): string;
var
  i, Code: Integer;
begin
  Result := '';
  for i := 1 to Length(s) do
  begin
    Code := Ord(s[i]);
    case Code of
      $C4, $C6: Result := Result + 'Ae';
      $D6, $152: Result := Result + 'Oe';
      $DC: Result := Result + 'Ue';
      $E4, $E6: Result := Result + 'ae';
      $F6, $153: Result := Result + 'oe';
      $FC: Result := Result + 'ue';
      $DF: Result := Result + 'ss';
      $DE: Result := Result + 'Th';
      $FE: Result := Result + 'th';
      $132: Result := Result + 'IJ';
      $133: Result := Result + 'ij';
      $C0..$C3, $C5, $C7..$D5, $D7..$DB, $DD, $E0..$E3, $E5, $E7..$F5, $F7..$FB, $FD, $FF..$131, $134..$151,
      $154..$17F:
        Result := Result + Copy(LatinLetters, Code - $BF, 1);
    else
      Result := Result + s[i];
    end;
  end;
end;

{ A Java identifier in lower camel case made from the words of a name:
  AsciiLetters keeps the meaning of accented letters, removeIlligalChar keeps
  ASCII letters and digits and turns everything else into "_", which
  separates the words; the first word starts with a small letter, every
  later one with a capital. Prefix goes in front when the name starts with a
  digit and stands alone when no letter or digit is left; a reserved word
  gets a trailing "_". }
function FieldIdentifier(const Name, Prefix: string): string;
var
  i: Integer;
  Words, Word: string;
begin
  Words := removeIlligalChar(AsciiLetters(Name));
  if (Words = '') or (Pos(Copy(Words, 1, 1), '0123456789') > 0) then
    Words := Prefix + '_' + Words;
  Result := '';
  for i := 1 to NumToken(Words, '_') do
  begin
    Word := GetToken(Words, '_', i);
    if Word <> '' then
      if Result = '' then
        Result := LowerCase(Copy(Word, 1, 1)) + Copy(Word, 2, Length(Word))
      else
        Result := Result + UpperCase(Copy(Word, 1, 1)) + Copy(Word, 2, Length(Word));
  end;
  if Result = '' then
    Result := Prefix;
  if InList(Result, ReservedWords) then
    Result := Result + '_';
end;

{ The class name: the form's name with its accented letters in ASCII and
  every other character but ASCII letters and digits turned into "_",
  DefaultFormClass in front when nothing is left or it starts with a digit,
  and a trailing "_" for a reserved word. }
function ClassIdentifier(const Name: string): string;
begin
  Result := removeIlligalChar(AsciiLetters(Name));
  if (Result = '') or (Pos(Copy(Result, 1, 1), '0123456789') > 0) then
    Result := DefaultFormClass + Result;
  if InList(Result, ReservedWords) then
    Result := Result + '_';
end;

{ Candidate itself, or with _2, _3, ... when an earlier field has it already
  (different names may convert alike). }
function UniqueIdentifier(const Candidate: string): string;
var
  n: Integer;
begin
  Result := Candidate;
  n := 1;
  while InList(Result, UsedIdentifiers) do
  begin
    n := n + 1;
    Result := Candidate + '_' + IntToStr(n);
  end;
  UsedIdentifiers := UsedIdentifiers + Result + ' ';
end;

{ ---- Warnings ---- }

{ Reports that the value of Owner's Prop could not be written as it is and
  why, to the output list and as a comment above Owner's lines in the code. }
procedure Warn(const Owner, Prop, Value, Reason, Written: string);
begin
  SystemOut('Warning: ' + Owner + ', ' + Prop + ' "' + Value + '": ' + Reason + '; ' + Written + ' written instead');
  SetLength(Notes, Length(Notes) + 1);
  Notes[High(Notes)] := JavaText(Prop + ' "' + Value + '": ' + Reason + '; ' + Written + ' written instead.', False);
end;

procedure WriteNotes;
var
  i: Integer;
begin
  for i := 0 to High(Notes) do
    Writeln('        // ' + Notes[i]);
  SetLength(Notes, 0);
end;

{ ---- Property values ---- }

{ Whether Text is written as a whole number: an optional sign and decimal
  digits, nothing else. }
function IsWholeNumber(const Text: string): Boolean;
var
  Digits: string;
begin
  Digits := Text;
  if (Copy(Digits, 1, 1) = '-') or (Copy(Digits, 1, 1) = '+') then
    Digits := Copy(Digits, 2, Length(Digits));
  Result := (Digits <> '') and OnlyOf(Digits, '0123456789');
end;

{ Whether Text is a whole number that a Java int holds. }
function IsJavaInt(const Text: string): Boolean;
begin
  Result := IsWholeNumber(Text) and (StrToIntDef(Text, 0) = StrToIntDef(Text, 1));
end;

{ The whole number in Value; Default for an empty value, and for one that is
  no number or too large for Java with a warning. }
function WholeNumber(const Value, Owner, Prop: string; Default: Integer): Integer;
begin
  Result := Default;
  if IsJavaInt(Trim(Value)) then
    Result := StrToInt(Trim(Value))
  else if IsWholeNumber(Trim(Value)) then
    Warn(Owner, Prop, Value, 'too large for a Java int', IntToStr(Default))
  else if Trim(Value) <> '' then
    Warn(Owner, Prop, Value, 'not a whole number', IntToStr(Default));
end;

{ Value as JavaClass.CONSTANT when it is one of the names in Allowed (letter
  case does not matter), otherwise JavaClass.Default, with a warning unless
  the value is empty. }
function JavaConstant(const Value, JavaClass, Allowed, Default, Owner, Prop: string): string;
var
  Name: string;
begin
  Name := UpperCase(Trim(Value));
  Result := JavaClass + '.' + Default;
  if InList(Name, Allowed) then
    Result := JavaClass + '.' + Name
  else if Name <> '' then
    Warn(Owner, Prop, Value, 'unknown name ' + Trim(Value), Result);
end;

{ The layout of an ImageItem, names joined by "|" such as
  "LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER", as the Java expression that ors them;
  unknown names are left out with a warning, and LAYOUT_DEFAULT stands for an
  empty result. A phone refuses an item that is to shrink and to expand at
  once (IllegalArgumentException, and the MIDlet never starts): of
  LAYOUT_SHRINK and LAYOUT_EXPAND the first one named is kept and the other
  left out, with a warning. }
function ItemLayout(const Item: TMIDPComponent): string;
var
  i: Integer;
  Name, Unknown: string;
  Shrinks, Expands, LeftOut: Boolean;
begin
  Result := '';
  Unknown := '';
  Shrinks := False;
  Expands := False;
  LeftOut := False;
  for i := 1 to NumToken(Item.Layout, '|') do
  begin
    Name := UpperCase(Trim(GetToken(Item.Layout, '|', i)));
    if not InList(Name, ItemLayouts) then
    begin
      if Unknown = '' then
        Unknown := Trim(GetToken(Item.Layout, '|', i));
    end
    else if ((Name = 'LAYOUT_SHRINK') and Expands) or ((Name = 'LAYOUT_EXPAND') and Shrinks) then
      LeftOut := True
    else
    begin
      if Name = 'LAYOUT_SHRINK' then
        Shrinks := True;
      if Name = 'LAYOUT_EXPAND' then
        Expands := True;
      if Result <> '' then
        Result := Result + ' | ';
      Result := Result + 'Item.' + Name;
    end;
  end;
  if Result = '' then
    Result := 'Item.LAYOUT_DEFAULT';
  if Unknown <> '' then
    Warn(Item.Name, 'Layout', Item.Layout, 'unknown name ' + Unknown, Result);
  if LeftOut then
    Warn(Item.Name, 'Layout', Item.Layout, 'LAYOUT_SHRINK and LAYOUT_EXPAND together, which a phone refuses', Result);
end;

{ ---- One constructor call per item type ---- }

function NewStringItem(const Item: TMIDPComponent): string;
begin
  Result := 'new StringItem(' + JavaString(Item.LabelM) + ', ' + JavaString(Item.Text) + ')';
end;

{ The input mode of a TextField's constraints (ANY when none is given) and
  the Java expression of the whole constraints. A second mode, which would
  mix with the first into a third, and unknown names are left out. }
procedure TextFieldConstraints(const Item: TMIDPComponent; var Mode, Expression: string);
var
  i: Integer;
  Name, Modifiers, Refused, Reason: string;
begin
  Mode := '';
  Modifiers := '';
  Refused := '';
  for i := 1 to NumToken(Item.Constraints, '|') do
  begin
    Name := UpperCase(Trim(GetToken(Item.Constraints, '|', i)));
    if InList(Name, TextFieldModifiers) then
      Modifiers := Modifiers + ' | TextField.' + Name
    else if InList(Name, TextFieldModes) and (Mode = '') then
      Mode := Name
    else if (Refused = '') and (Name <> '') then
    begin
      Refused := Trim(GetToken(Item.Constraints, '|', i));
      if InList(Name, TextFieldModes) then
        Reason := 'a second input mode ' + Refused
      else
        Reason := 'unknown name ' + Refused;
    end;
  end;
  if (Mode = '') and (Modifiers <> '') and (Refused = '') then
    Expression := Copy(Modifiers, 4, Length(Modifiers))
  else
  begin
    if Mode = '' then
      Mode := 'ANY';
    Expression := 'TextField.' + Mode + Modifiers;
  end;
  if Refused <> '' then
    Warn(Item.Name, 'Constraints', Item.Constraints, Reason, Expression);
end;

{ Whether a TextField of the input mode Mode accepts Text as its content:
  NUMERIC holds a Java int, DECIMAL a number with an optional fraction,
  PHONENUMBER digits with an optional leading "+"; the empty text fits every
  mode. }
function FitsMode(const Text, Mode: string): Boolean;
var
  Digits: string;
begin
  Result := True;
  if Text = '' then
    Exit;
  if Mode = 'NUMERIC' then
    Result := IsJavaInt(Text) and (Copy(Text, 1, 1) <> '+')
  else if Mode = 'DECIMAL' then
  begin
    Digits := Text;
    if Copy(Digits, 1, 1) = '-' then
      Digits := Copy(Digits, 2, Length(Digits));
    Result := OnlyOf(Digits, '0123456789.') and (NumToken(Digits, '.') <= 2)
      and (StringReplace(Digits, '.', '') <> '');
  end
  else if Mode = 'PHONENUMBER' then
  begin
    Digits := Text;
    if Copy(Digits, 1, 1) = '+' then
      Digits := Copy(Digits, 2, Length(Digits));
    Result := (Digits <> '') and OnlyOf(Digits, PhoneDigits);
  end;
end;

function NewTextField(const Item: TMIDPComponent): string;
var
  MaxSize: Integer;
  Text, Mode, Constraints: string;
begin
  TextFieldConstraints(Item, Mode, Constraints);
  Text := Item.Text;
  if not FitsMode(Text, Mode) then
  begin
    Warn(Item.Name, 'Text', Text, 'does not fit ' + Mode, '""');
    Text := '';
  end;
  MaxSize := WholeNumber(Item.MaxSize, Item.Name, 'MaxSize', DefaultMaxSize);
  if MaxSize < 1 then
  begin
    Warn(Item.Name, 'MaxSize', Item.MaxSize, 'not positive', IntToStr(DefaultMaxSize));
    MaxSize := DefaultMaxSize;
  end;
  // The text is kept; the field grows to hold it. Length counts UTF-16
  // code units, as Java does.
  if MaxSize < Length(Text) then
  begin
    Warn(Item.Name, 'MaxSize', Item.MaxSize, 'less than the length of the text', IntToStr(Length(Text)));
    MaxSize := Length(Text);
  end;
  Result := 'new TextField(' + JavaString(Item.LabelM) + ', ' + JavaString(Text) + ', '
    + IntToStr(MaxSize) + ', ' + Constraints + ')';
end;

function NewDateField(const Item: TMIDPComponent): string;
begin
  Result := 'new DateField(' + JavaString(Item.LabelM) + ', '
    + JavaConstant(Item.Mode, 'DateField', DateFieldModes, 'DATE_TIME', Item.Name, 'Mode');
  if Trim(Item.TimeZone) <> '' then
    Result := Result + ', TimeZone.getTimeZone(' + JavaString(Trim(Item.TimeZone)) + ')';
  Result := Result + ')';
end;

function ChoiceGroupType(const Item: TMIDPComponent): string;
begin
  // IMPLICIT is a type of List: a ChoiceGroup refuses it.
  if UpperCase(Trim(Item.ChoiceType)) = 'IMPLICIT' then
  begin
    Result := 'Choice.EXCLUSIVE';
    Warn(Item.Name, 'ChoiceType', Item.ChoiceType, 'a List type, not one of a ChoiceGroup', Result);
  end
  else
    Result := JavaConstant(Item.ChoiceType, 'Choice', ChoiceGroupTypes, 'EXCLUSIVE', Item.Name, 'ChoiceType');
end;

{ The variable the constructor loads the picture FileName into; null for a
  picture the form does not show. }
function PictureExpression(const FileName: string): string;
var
  i: Integer;
begin
  Result := 'null';
  for i := 0 to High(PictureNames) do
    if PictureNames[i] = FileName then
      Result := PictureVariables[i];
end;

{ The pictures of the choices, named in the image list by the same order and
  separator as the choices: null when there are none, else an array as long
  as the list of choices, with null where no picture is named. }
function ChoicePictures(const Item: TMIDPComponent): string;
var
  i, Choices, Pictures: Integer;
  Picture, Kept: string;
begin
  Choices := NumToken(Item.ItemList, ',');
  Pictures := NumToken(Item.imageList, ',');
  if Trim(Item.imageList) = '' then
  begin
    Result := 'null';
    Exit;
  end;
  Result := '';
  Kept := '';
  for i := 1 to Choices do
  begin
    if i > 1 then
    begin
      Result := Result + ', ';
      Kept := Kept + ',';
    end;
    Picture := Trim(GetToken(Item.imageList, ',', i));
    Kept := Kept + Picture;
    if Picture = '' then
      Result := Result + 'null'
    else
      Result := Result + PictureExpression(Picture);
  end;
  Result := 'new Image[] {' + Result + '}';
  if Pictures > Choices then
    Warn(Item.Name, 'ImageList', Item.imageList, IntToStr(Pictures) + ' pictures for '
      + IntToStr(Choices) + ' choices', Kept);
end;

function NewChoiceGroup(const Item: TMIDPComponent): string;
var
  i: Integer;
  Choices: string;
begin
  Result := 'new ChoiceGroup(' + JavaString(Item.LabelM) + ', ' + ChoiceGroupType(Item);
  // The choices are one text, separated by commas.
  if NumToken(Item.ItemList, ',') > 0 then
  begin
    Choices := '';
    for i := 1 to NumToken(Item.ItemList, ',') do
    begin
      if i > 1 then
        Choices := Choices + ', ';
      Choices := Choices + JavaString(GetToken(Item.ItemList, ',', i));
    end;
    Result := Result + ', new String[] {' + Choices + '}, ' + ChoicePictures(Item);
  end
  else if Trim(Item.imageList) <> '' then
    Warn(Item.Name, 'ImageList', Item.imageList, 'pictures without choices', 'none');
  Result := Result + ')';
end;

function NewGauge(const Item: TMIDPComponent): string;
var
  Maximum, Initial: Integer;
  Interactive, MaximumText, InitialText: string;
begin
  Interactive := LowerCase(Trim(Item.Interactive));
  if (Interactive <> 'true') and (Interactive <> 'false') then
  begin
    if Interactive <> '' then
      Warn(Item.Name, 'Interactive', Item.Interactive, 'neither True nor False', 'false');
    Interactive := 'false';
  end;

  Maximum := WholeNumber(Item.maxValue, Item.Name, 'MaxValue', DefaultGaugeMaximum);
  if (Interactive = 'false') and (Maximum = IndefiniteGauge) then
    MaximumText := 'Gauge.INDEFINITE'
  else
  begin
    if Maximum < 1 then
    begin
      if Interactive = 'true' then
        Warn(Item.Name, 'MaxValue', Item.maxValue, 'not positive for an interactive gauge', IntToStr(DefaultGaugeMaximum))
      else
        Warn(Item.Name, 'MaxValue', Item.maxValue, 'neither positive nor -1 (indefinite)', IntToStr(DefaultGaugeMaximum));
      Maximum := DefaultGaugeMaximum;
    end;
    MaximumText := IntToStr(Maximum);
  end;

  Initial := WholeNumber(Item.initValue, Item.Name, 'InitValue', 0);
  InitialText := IntToStr(Initial);
  if MaximumText = 'Gauge.INDEFINITE' then
  begin
    // The value of an indefinite gauge is one of its four states, 0 to 3.
    if (Initial < 0) or (Initial > 3) then
    begin
      InitialText := 'Gauge.CONTINUOUS_IDLE';
      Warn(Item.Name, 'InitValue', Item.initValue, 'not a state of an indefinite gauge (0 to 3)', InitialText);
    end;
  end
  else if Initial < 0 then
  begin
    InitialText := '0';
    Warn(Item.Name, 'InitValue', Item.initValue, 'negative', InitialText);
  end
  else if Initial > Maximum then
  begin
    InitialText := IntToStr(Maximum);
    Warn(Item.Name, 'InitValue', Item.initValue, 'more than MaxValue ' + IntToStr(Maximum), InitialText);
  end;
  Result := 'new Gauge(' + JavaString(Item.LabelM) + ', ' + Interactive + ', '
    + MaximumText + ', ' + InitialText + ')';
end;

function NewImageItem(const Item: TMIDPComponent): string;
var
  Image: string;
begin
  if Trim(Item.Image) = '' then
    Image := 'null'
  else
    Image := PictureExpression(Trim(Item.Image));
  Result := 'new ImageItem(' + JavaString(Item.LabelM) + ', ' + Image + ', '
    + ItemLayout(Item) + ', '
    + JavaString(Item.AlternText) + ')';
end;

function NewItem(const Item: TMIDPComponent): string;
begin
  case Item.Typ of
    'StringItem': Result := NewStringItem(Item);
    'TextField': Result := NewTextField(Item);
    'DateField': Result := NewDateField(Item);
    'ChoiceGroup': Result := NewChoiceGroup(Item);
    'Gauge': Result := NewGauge(Item);
    'ImageItem': Result := NewImageItem(Item);
  end;
end;

function NewCommand(Number: Integer): string;
var
  Command: TCommand;
  Owner: string;
begin
  Command := GetCommand(Number);
  Owner := 'command ' + IntToStr(Number) + ' "' + Command.caption + '"';
  Result := 'new Command(' + JavaString(Command.caption) + ', '
    + JavaConstant(Command.ctype, 'Command', CommandTypes, 'SCREEN', Owner, 'Type') + ', '
    + IntToStr(WholeNumber(Command.priority, Owner, 'Priority', DefaultPriority)) + ')';
end;

{ ---- What the form needs ---- }

{ Notes a picture the form shows, unless it is noted already, with the
  variable it is loaded into. }
procedure NotePicture(const FileName: string);
var
  Base: string;
begin
  if (FileName = '') or (PictureExpression(FileName) <> 'null') then
    Exit;
  Base := FileName;
  if LowerCase(Copy(Base, Length(Base) - 3, 4)) = '.png' then
    Base := Copy(Base, 1, Length(Base) - 4);
  SetLength(PictureNames, Length(PictureNames) + 1);
  SetLength(PictureVariables, Length(PictureVariables) + 1);
  PictureNames[High(PictureNames)] := FileName;
  PictureVariables[High(PictureVariables)] := UniqueIdentifier(FieldIdentifier(Base + '_picture', 'picture'));
end;

{ Decides every name and notes what the form uses, before the first line is written. }
procedure ExamineForm;
var
  i, j: Integer;
  Item: TMIDPComponent;
begin
  // The constructor's and the handlers' parameters must not hide a field.
  UsedIdentifiers := ' midlet command displayable item ';
  FormClass := ClassIdentifier(GetFormName);
  SetLength(ItemFields, GetControlsCount);
  for i := 0 to GetControlsCount - 1 do
  begin
    Item := GetControl(i);
    ItemFields[i] := UniqueIdentifier(FieldIdentifier(Item.Name, 'item'));
    if (Item.Typ = 'DateField') and (Trim(Item.TimeZone) <> '') then
      HasTimeZone := True;
    if Item.ItemStateChangedListener then
      HasItemListener := True;
  end;
  SetLength(CommandFields, GetCommandsCount);
  for i := 1 to GetCommandsCount do
    CommandFields[i - 1] := UniqueIdentifier(FieldIdentifier('cmd_' + GetCommand(i).caption, 'cmd'));
  // The pictures' variables come last, so that the fields keep their names
  // whatever the pictures are called.
  for i := 0 to GetControlsCount - 1 do
  begin
    Item := GetControl(i);
    if Item.Typ = 'ImageItem' then
      NotePicture(Trim(Item.Image));
    // Pictures beyond the last choice are left out.
    if (Item.Typ = 'ChoiceGroup') and (Trim(Item.imageList) <> '') then
      for j := 1 to NumToken(Item.ItemList, ',') do
        NotePicture(Trim(GetToken(Item.imageList, ',', j)));
  end;
end;

{ Whether command slot Number holds an EXIT command, which commandAction handles itself. }
function IsExitCommand(Number: Integer): Boolean;
begin
  Result := UpperCase(Trim(GetCommand(Number).ctype)) = 'EXIT';
end;

{ ---- The class, part by part ---- }

procedure WriteHeader;
var
  Interfaces: string;
begin
  Writeln('// ' + FormClass + '.java');
  Writeln('// Generated by Lumora from the form ' + JavaString(GetFormName)
    + ', titled ' + JavaString(GetFormLabel) + '.');
  Writeln('');
  if Length(PictureNames) > 0 then
    Writeln('import java.io.IOException;');
  if HasTimeZone then
    Writeln('import java.util.TimeZone;');
  Writeln('import javax.microedition.lcdui.*;');
  Writeln('import javax.microedition.midlet.MIDlet;');
  Writeln('');
  Interfaces := '';
  if GetCommandsCount > 0 then
    Interfaces := ', CommandListener';
  if HasItemListener then
    Interfaces := Interfaces + ', ItemStateListener';
  if Interfaces <> '' then
    Interfaces := ' implements ' + Copy(Interfaces, 3, Length(Interfaces));
  Writeln('public class ' + FormClass + ' extends Form' + Interfaces + ' {');
end;

procedure WriteFields;
var
  i: Integer;
begin
  // Only the handler of the commands needs the MIDlet.
  if GetCommandsCount > 0 then
  begin
    Writeln('');
    Writeln('    // The application the form belongs to; an EXIT command ends it.');
    Writeln('    private final MIDlet midlet;');
  end;
  if GetControlsCount > 0 then
  begin
    Writeln('');
    Writeln('    // Items, top to bottom.');
    for i := 0 to GetControlsCount - 1 do
      Writeln('    private final ' + GetControl(i).Typ + ' ' + ItemFields[i] + ';');
  end;
  if GetCommandsCount > 0 then
  begin
    Writeln('');
    Writeln('    // Commands.');
    for i := 1 to GetCommandsCount do
      Writeln('    private final Command ' + CommandFields[i - 1] + ';');
  end;
end;

procedure WriteConstructor;
var
  i: Integer;
  Statement: string;
begin
  Writeln('');
  Writeln('    public ' + FormClass + '(MIDlet midlet) {');
  Writeln('        super(' + JavaString(GetFormLabel) + ');');
  if GetCommandsCount > 0 then
    Writeln('        this.midlet = midlet;');
  if GetFormTickerText <> '' then
    Writeln('        setTicker(new Ticker(' + JavaString(GetFormTickerText) + '));');
  // Each picture is loaded once, however many items and choices show it.
  if Length(PictureNames) > 0 then
    Writeln('');
  for i := 0 to High(PictureNames) do
    Writeln('        Image ' + PictureVariables[i] + ' = loadImage(' + JavaString('/' + PictureNames[i]) + ');');
  for i := 0 to GetControlsCount - 1 do
  begin
    Writeln('');
    Statement := ItemFields[i] + ' = ' + NewItem(GetControl(i)) + ';';
    WriteNotes;
    Writeln('        ' + Statement);
    Writeln('        append(' + ItemFields[i] + ');');
  end;
  if GetCommandsCount > 0 then
    Writeln('');
  for i := 1 to GetCommandsCount do
  begin
    Statement := CommandFields[i - 1] + ' = ' + NewCommand(i) + ';';
    WriteNotes;
    Writeln('        ' + Statement);
    Writeln('        addCommand(' + CommandFields[i - 1] + ');');
  end;
  if (GetCommandsCount > 0) or HasItemListener then
    Writeln('');
  if GetCommandsCount > 0 then
    Writeln('        setCommandListener(this);');
  if HasItemListener then
    Writeln('        setItemStateListener(this);');
  Writeln('    }');
end;

procedure WriteCommandAction;
begin
  Writeln('');
  Writeln('    public void commandAction(Command command, Displayable displayable) {');
  Writeln('        if (command.getCommandType() == Command.EXIT) {');
  Writeln('            // The phone calls no destroyApp after this: release what the');
  Writeln('            // application holds before it.');
  Writeln('            midlet.notifyDestroyed();');
  Writeln('        } else {');
  Writeln('            commandChosen(command);');
  Writeln('        }');
  Writeln('    }');
end;

{ Pictures lie at the root of the application's JAR, as the project's res
  folder holds them. }
procedure WriteLoadImage;
begin
  Writeln('');
  Writeln('    // A missing or broken picture leaves its items and choices without one;');
  Writeln('    // the console says which and why.');
  Writeln('    private static Image loadImage(String name) {');
  Writeln('        try {');
  Writeln('            return Image.createImage(name);');
  Writeln('        } catch (IOException e) {');
  Writeln('            System.err.println("Cannot load the picture " + name + ": " + e.getMessage());');
  Writeln('            return null;');
  Writeln('        }');
  Writeln('    }');
end;

{ The heading of the one place for the user's code, which holds the methods
  below: what the form's handlers leave to the user. }
procedure WriteYourCodeHeading;
var
  What: string;
begin
  if GetCommandsCount > 0 then
    What := 'what each command but EXIT does';
  if (GetCommandsCount > 0) and HasItemListener then
    What := What + ', and ';
  if HasItemListener then
    What := What + 'what follows a change of an item';
  Writeln('');
  Writeln('    // ---- Your code: ' + What + '. ----');
end;

procedure WriteCommandChosen;
var
  i: Integer;
  Keyword: string;
begin
  Writeln('    private void commandChosen(Command command) {');
  Keyword := 'if';
  for i := 1 to GetCommandsCount do
    if not IsExitCommand(i) then
    begin
      Writeln('        ' + Keyword + ' (command == ' + CommandFields[i - 1] + ') {');
      Writeln('            // TODO: the user chose ' + JavaString(GetCommand(i).caption) + '.');
      Keyword := '} else if';
    end;
  if Keyword = 'if' then
    Writeln('        // The form has no commands besides EXIT yet.')
  else
    Writeln('        }');
  Writeln('    }');
end;

procedure WriteItemStateChanged;
var
  i: Integer;
  Keyword: string;
begin
  Writeln('    public void itemStateChanged(Item item) {');
  Keyword := 'if';
  for i := 0 to GetControlsCount - 1 do
    if GetControl(i).ItemStateChangedListener then
    begin
      Writeln('        ' + Keyword + ' (item == ' + ItemFields[i] + ') {');
      Writeln('            // TODO: the user changed ' + ItemFields[i] + '.');
      Keyword := '} else if';
    end;
  Writeln('        }');
  Writeln('    }');
end;

begin
  ExamineForm;
  WriteHeader;
  WriteFields;
  WriteConstructor;
  if GetCommandsCount > 0 then
    WriteCommandAction;
  if Length(PictureNames) > 0 then
    WriteLoadImage;
  if (GetCommandsCount > 0) or HasItemListener then
    WriteYourCodeHeading;
  if GetCommandsCount > 0 then
    WriteCommandChosen;
  if (GetCommandsCount > 0) and HasItemListener then
    Writeln('');
  if HasItemListener then
    WriteItemStateChanged;
  Writeln('}');
  SystemOut('Generated class ' + FormClass + ' (' + FormClass + '.java)');
end.
