{ MIDP 2.0 Form

  Turns the open form into a Java class for MIDP 2.0 phones: a subclass of
  javax.microedition.lcdui.Form named after the form, with a field for every
  item and every command, a constructor that builds them all with their
  properties, and empty handlers for commands and item changes to fill in.
  Save the output as <class name>.java; "MIDP 2.0 MIDlet.pas" writes the
  MIDlet that shows it.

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
  // A TextField needs a positive maximum size; this one is used when MaxSize is not a number.
  DefaultMaxSize = 100;
  DefaultGaugeMaximum = 100;
  DefaultPriority = 1;

  // Words no generated identifier may be: Java's keywords and literals, and the
  // library classes the generated code names, which a field or a class of the
  // same name would hide. "MIDP 2.0 MIDlet.pas" keeps the same list.
  ReservedWords = ' abstract assert boolean break byte case catch char class const continue default do double'
    + ' else enum extends final finally float for goto if implements import instanceof int interface long native'
    + ' new package private protected public return short static strictfp super switch synchronized this throw'
    + ' throws transient try void volatile while true false null _'
    + ' Choice ChoiceGroup Command CommandListener DateField Display Displayable Form Gauge IOException Image'
    + ' ImageItem Item ItemStateListener MIDlet String StringItem TextField Ticker TimeZone ';

  // The constant names each property may hold, without their class prefix.
  TextFieldConstraints = ' ANY EMAILADDR NUMERIC PHONENUMBER URL DECIMAL'
    + ' PASSWORD UNEDITABLE SENSITIVE NON_PREDICTIVE INITIAL_CAPS_WORD INITIAL_CAPS_SENTENCE ';
  DateFieldModes = ' DATE TIME DATE_TIME ';
  // IMPLICIT is a List type: a ChoiceGroup refuses it.
  ChoiceGroupTypes = ' EXCLUSIVE MULTIPLE POPUP ';
  ItemLayouts = ' LAYOUT_DEFAULT LAYOUT_LEFT LAYOUT_RIGHT LAYOUT_CENTER LAYOUT_TOP LAYOUT_BOTTOM LAYOUT_VCENTER'
    + ' LAYOUT_NEWLINE_BEFORE LAYOUT_NEWLINE_AFTER LAYOUT_SHRINK LAYOUT_VSHRINK LAYOUT_EXPAND LAYOUT_VEXPAND'
    + ' LAYOUT_2 ';
  CommandTypes = ' SCREEN BACK CANCEL OK HELP STOP EXIT ITEM ';

var
  // Every identifier handed out so far, between blanks, so that none is used twice.
  UsedIdentifiers: string;
  FormClass: string;
  // The Java field of each item and each command, by the same numbers as GetControl and GetCommand.
  ItemFields: array of string;
  CommandFields: array of string;
  // What the form uses beyond the basics, each needing an import or a method.
  HasImages, HasTimeZone, HasItemListener: Boolean;

{ ---- Java text ---- }

{ \uXXXX for a character; characters beyond the first 65536 become the pair
  of surrogates that Java strings hold them as. }
function UnicodeEscape(Code: Integer): string;
begin
  if Code > $FFFF then
  begin
    Code := Code - $10000;
    Result := '\u' + IntToHex($D800 + (Code shr 10), 4) + '\u' + IntToHex($DC00 + (Code and $3FF), 4);
  end
  else
    Result := '\u' + IntToHex(Code, 4);
end;

{ Any text as a Java string literal, quotes included. The Java compiler reads
  \uXXXX escapes before anything else, so only printable ASCII is written as
  it is; line breaks become \n and \r, because an escaped line break would
  end the line inside the literal. The result is also safe inside a // comment. }
function JavaString(const s: string): string;
var
  i: Integer;
begin
  Result := '"';
  for i := 1 to Length(s) do
    case Ord(s[i]) of
      8: Result := Result + '\b';
      9: Result := Result + '\t';
      10: Result := Result + '\n';
      12: Result := Result + '\f';
      13: Result := Result + '\r';
      34: Result := Result + '\"';
      92: Result := Result + '\\';
      32..33, 35..91, 93..126: Result := Result + s[i];
    else
      Result := Result + UnicodeEscape(Ord(s[i]));
    end;
  Result := Result + '"';
end;

{ The length of s as Java counts it: characters beyond the first 65536 take two. }
function JavaLength(const s: string): Integer;
var
  i: Integer;
begin
  Result := Length(s);
  for i := 1 to Length(s) do
    if Ord(s[i]) > $FFFF then
      Result := Result + 1;
end;

{ Whether Word is one of the words of List, which are separated by blanks
  and have a blank before the first and after the last. }
function InList(const Word, List: string): Boolean;
begin
  Result := (Word <> '') and (Pos(' ', Word) = 0) and (Pos(' ' + Word + ' ', List) > 0);
end;

{ A Java identifier made from a name: removeIlligalChar keeps ASCII letters
  and digits and turns everything else into "_"; Prefix goes in front when
  nothing is left or the name starts with a digit, and a reserved word gets
  a trailing "_". }
function JavaIdentifier(const Name, Prefix: string): string;
begin
  Result := removeIlligalChar(Name);
  if (Result = '') or (Pos(Copy(Result, 1, 1), '0123456789') > 0) then
    Result := Prefix + Result;
  if InList(Result, ReservedWords) then
    Result := Result + '_';
end;

{ Candidate itself, or with _2, _3, ... when an earlier field has it already
  (item names may repeat, and different names may clean up alike). }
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

{ ---- Property values ---- }

{ Value as JavaClass.CONSTANT when it is one of the names in Allowed (letter
  case does not matter), otherwise JavaClass.Default with a warning naming
  Owner; an empty value takes the default silently. }
function JavaConstant(const Value, JavaClass, Allowed, Default, Owner: string): string;
var
  Name: string;
begin
  Name := UpperCase(Trim(Value));
  if not InList(Name, Allowed) then
  begin
    if Name <> '' then
      SystemOut('Warning: ' + Owner + ': "' + Value + '" replaced by ' + JavaClass + '.' + Default);
    Name := Default;
  end;
  Result := JavaClass + '.' + Name;
end;

{ A value made of several constants joined by "|", such as
  "LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER", as the Java expression that ors them. }
function JavaFlags(const Value, JavaClass, Allowed, Default, Owner: string): string;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to NumToken(Value, '|') do
  begin
    if Result <> '' then
      Result := Result + ' | ';
    Result := Result + JavaConstant(GetToken(Value, '|', i), JavaClass, Allowed, Default, Owner);
  end;
  if Result = '' then
    Result := JavaClass + '.' + Default;
end;

{ The whole number in Text, or Default when Text is no number or less than Minimum. }
function NumberOr(const Text: string; Default, Minimum: Integer): Integer;
begin
  Result := StrToIntDef(Trim(Text), Default);
  if Result < Minimum then
    Result := Default;
end;

{ ---- One constructor call per item type ---- }

function NewStringItem(const Item: TMIDPComponent): string;
begin
  Result := 'new StringItem(' + JavaString(Item.LabelM) + ', ' + JavaString(Item.Text) + ')';
end;

function NewTextField(const Item: TMIDPComponent): string;
var
  MaxSize: Integer;
begin
  MaxSize := NumberOr(Item.MaxSize, DefaultMaxSize, 1);
  // TextField refuses an initial text longer than its maximum size.
  if MaxSize < JavaLength(Item.Text) then
    MaxSize := JavaLength(Item.Text);
  Result := 'new TextField(' + JavaString(Item.LabelM) + ', ' + JavaString(Item.Text) + ', '
    + IntToStr(MaxSize) + ', '
    + JavaFlags(Item.Constraints, 'TextField', TextFieldConstraints, 'ANY', Item.Name) + ')';
end;

function NewDateField(const Item: TMIDPComponent): string;
begin
  Result := 'new DateField(' + JavaString(Item.LabelM) + ', '
    + JavaConstant(Item.Mode, 'DateField', DateFieldModes, 'DATE_TIME', Item.Name);
  if Trim(Item.TimeZone) <> '' then
    Result := Result + ', TimeZone.getTimeZone(' + JavaString(Trim(Item.TimeZone)) + ')';
  Result := Result + ')';
end;

function NewChoiceGroup(const Item: TMIDPComponent): string;
var
  i: Integer;
  Choices: string;
begin
  Result := 'new ChoiceGroup(' + JavaString(Item.LabelM) + ', '
    + JavaConstant(Item.ChoiceType, 'Choice', ChoiceGroupTypes, 'EXCLUSIVE', Item.Name);
  // The choices are one text, separated by commas. The form's image list
  // is not used: the choices show text only.
  if NumToken(Item.ItemList, ',') > 0 then
  begin
    Choices := '';
    for i := 1 to NumToken(Item.ItemList, ',') do
    begin
      if i > 1 then
        Choices := Choices + ', ';
      Choices := Choices + JavaString(GetToken(Item.ItemList, ',', i));
    end;
    Result := Result + ', new String[] {' + Choices + '}, null';
  end;
  Result := Result + ')';
end;

function NewGauge(const Item: TMIDPComponent): string;
var
  Maximum, Initial: Integer;
  Interactive: string;
begin
  Maximum := NumberOr(Item.maxValue, DefaultGaugeMaximum, 1);
  Initial := NumberOr(Item.initValue, 0, 0);
  if Initial > Maximum then
    Initial := Maximum;
  if UpperCase(Trim(Item.Interactive)) = 'TRUE' then
    Interactive := 'true'
  else
    Interactive := 'false';
  Result := 'new Gauge(' + JavaString(Item.LabelM) + ', ' + Interactive + ', '
    + IntToStr(Maximum) + ', ' + IntToStr(Initial) + ')';
end;

function NewImageItem(const Item: TMIDPComponent): string;
var
  Image: string;
begin
  // Pictures of the project's res folder lie at the root of the application's JAR.
  if Trim(Item.Image) = '' then
    Image := 'null'
  else
    Image := 'loadImage(' + JavaString('/' + Trim(Item.Image)) + ')';
  Result := 'new ImageItem(' + JavaString(Item.LabelM) + ', ' + Image + ', '
    + JavaFlags(Item.Layout, 'Item', ItemLayouts, 'LAYOUT_DEFAULT', Item.Name) + ', '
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

function NewCommand(const Command: TCommand): string;
begin
  Result := 'new Command(' + JavaString(Command.caption) + ', '
    + JavaConstant(Command.ctype, 'Command', CommandTypes, 'SCREEN', 'command "' + Command.caption + '"')
    + ', ' + IntToStr(NumberOr(Command.priority, DefaultPriority, 0)) + ')';
end;

{ ---- What the form needs ---- }

{ Decides every name and notes what the form uses, before the first line is written. }
procedure ExamineForm;
var
  i: Integer;
  Item: TMIDPComponent;
begin
  // The handler's parameter must not hide a field.
  UsedIdentifiers := ' item ';
  FormClass := JavaIdentifier(GetFormName, DefaultFormClass);
  SetLength(ItemFields, GetControlsCount);
  for i := 0 to GetControlsCount - 1 do
  begin
    Item := GetControl(i);
    ItemFields[i] := UniqueIdentifier(JavaIdentifier(Item.Name, 'item'));
    if Item.Typ = 'ImageItem' then
      HasImages := True;
    if (Item.Typ = 'DateField') and (Trim(Item.TimeZone) <> '') then
      HasTimeZone := True;
    if Item.ItemStateChangedListener then
      HasItemListener := True;
  end;
  SetLength(CommandFields, GetCommandsCount);
  for i := 1 to GetCommandsCount do
    CommandFields[i - 1] := UniqueIdentifier(JavaIdentifier('cmd' + GetCommand(i).caption, 'cmd'));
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
  if HasImages then
    Writeln('import java.io.IOException;');
  if HasTimeZone then
    Writeln('import java.util.TimeZone;');
  Writeln('import javax.microedition.lcdui.*;');
  Writeln('');
  Interfaces := 'CommandListener';
  if HasItemListener then
    Interfaces := Interfaces + ', ItemStateListener';
  Writeln('public class ' + FormClass + ' extends Form implements ' + Interfaces + ' {');
end;

procedure WriteFields;
var
  i: Integer;
begin
  if GetControlsCount > 0 then
  begin
    Writeln('');
    Writeln('    // Items, top to bottom.');
    for i := 0 to GetControlsCount - 1 do
      Writeln('    private ' + GetControl(i).Typ + ' ' + ItemFields[i] + ';');
  end;
  if GetCommandsCount > 0 then
  begin
    Writeln('');
    Writeln('    // Commands.');
    for i := 1 to GetCommandsCount do
      Writeln('    private Command ' + CommandFields[i - 1] + ';');
  end;
end;

procedure WriteConstructor;
var
  i: Integer;
begin
  Writeln('');
  Writeln('    public ' + FormClass + '() {');
  Writeln('        super(' + JavaString(GetFormLabel) + ');');
  if GetFormTickerText <> '' then
    Writeln('        setTicker(new Ticker(' + JavaString(GetFormTickerText) + '));');
  for i := 0 to GetControlsCount - 1 do
  begin
    Writeln('');
    Writeln('        ' + ItemFields[i] + ' = ' + NewItem(GetControl(i)) + ';');
    Writeln('        append(' + ItemFields[i] + ');');
  end;
  if GetCommandsCount > 0 then
    Writeln('');
  for i := 1 to GetCommandsCount do
  begin
    Writeln('        ' + CommandFields[i - 1] + ' = ' + NewCommand(GetCommand(i)) + ';');
    Writeln('        addCommand(' + CommandFields[i - 1] + ');');
  end;
  Writeln('');
  Writeln('        setCommandListener(this);');
  if HasItemListener then
    Writeln('        setItemStateListener(this);');
  Writeln('    }');
end;

procedure WriteCommandAction;
var
  i: Integer;
  Keyword: string;
begin
  Writeln('');
  Writeln('    public void commandAction(Command command, Displayable displayable) {');
  Keyword := 'if';
  for i := 1 to GetCommandsCount do
  begin
    Writeln('        ' + Keyword + ' (command == ' + CommandFields[i - 1] + ') {');
    Writeln('            // TODO: the user chose ' + JavaString(GetCommand(i).caption) + '.');
    Keyword := '} else if';
  end;
  if GetCommandsCount > 0 then
    Writeln('        }')
  else
    Writeln('        // The form has no commands yet.');
  Writeln('    }');
end;

procedure WriteItemStateChanged;
var
  i: Integer;
  Keyword: string;
begin
  Writeln('');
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

procedure WriteLoadImage;
begin
  Writeln('');
  Writeln('    // A missing or broken picture leaves its ImageItem without one.');
  Writeln('    private static Image loadImage(String name) {');
  Writeln('        try {');
  Writeln('            return Image.createImage(name);');
  Writeln('        } catch (IOException e) {');
  Writeln('            return null;');
  Writeln('        }');
  Writeln('    }');
end;

begin
  ExamineForm;
  WriteHeader;
  WriteFields;
  WriteConstructor;
  WriteCommandAction;
  if HasItemListener then
    WriteItemStateChanged;
  if HasImages then
    WriteLoadImage;
  Writeln('}');
  SystemOut('Generated class ' + FormClass + ' (' + FormClass + '.java)');
end.
