{ MIDP 2.0 Manifest

  Writes the manifest of the application's JAR: its name (the form's name),
  vendor and version, which the script asks for, the MIDlet that
  "MIDP 2.0 MIDlet.pas" generates from the same form, and the profile and
  configuration a phone needs to run it. Save the output as MANIFEST.MF and
  pack it with the compiled classes and the pictures of the res folder, for
  example with "jar cfm Application.jar MANIFEST.MF -C classes . -C res .".

  This script reads nothing but the form's name; "MIDP 2.0 Form.pas" shows
  how to read the items and commands. }

program MidpManifest;

const
  // The form class's name, made by the same rule as in "MIDP 2.0 Form.pas"
  // and "MIDP 2.0 MIDlet.pas", so that the manifest names the generated MIDlet.
  DefaultFormClass = 'GeneratedForm';
  ReservedWords = ' abstract assert boolean break byte case catch char class const continue default do double'
    + ' else enum extends final finally float for goto if implements import instanceof int interface long native'
    + ' new package private protected public return short static strictfp super switch synchronized this throw'
    + ' throws transient try void volatile while true false null _'
    + ' Choice ChoiceGroup Command CommandListener DateField Display Displayable Form Gauge IOException Image'
    + ' ImageItem Item ItemStateListener MIDlet String StringItem TextField Ticker TimeZone ';

  // The ASCII letter of each character from U+00C0 to U+017F, as in
  // "MIDP 2.0 Form.pas".
  LatinLetters = 'AAAA_A_CEEEEIIIIDNOOOO__OUUU_Y__aaaa_a_ceeeeiiiidnoooo__ouuu_y_y'
    + 'AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi__JjKkqLlLlLlLlLlNnNnNnnNnOoOoOo__RrRrRrSsSsSsSsTtTtTt'
    + 'UuUuUuUuUuUuWwYyYZzZzZzs';

  DefaultVendor = 'Unknown vendor';
  DefaultVersion = '1.0';
  // A manifest line holds at most 72 bytes; longer values go on in lines
  // that start with a blank.
  LineBytes = 72;

var
  MidletClass, MidletName, Vendor, Version: string;

{ s with its accented Latin letters in ASCII, as in "MIDP 2.0 Form.pas". }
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

function FormClassName: string;
begin
  Result := removeIlligalChar(AsciiLetters(GetFormName));
  if (Result = '') or (Pos(Copy(Result, 1, 1), '0123456789') > 0) then
    Result := DefaultFormClass + Result;
  if Pos(' ' + Result + ' ', ReservedWords) > 0 then
    Result := Result + '_';
end;

{ s without line breaks and other control characters, which would end or
  break a manifest line, and with single blanks between its words. }
function OneLine(const s: string): string;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to Length(s) do
    if Ord(s[i]) < 32 then
      Result := Result + ' '
    else
      Result := Result + s[i];
  Result := Trim(Result);
  while Pos('  ', Result) > 0 do
    Result := StringReplace(Result, '  ', ' ');
end;

{ How many bytes the Char adds in UTF-8, the manifest's encoding. A
  character beyond U+FFFF is a pair of surrogates and four bytes, all
  counted on the first of the pair, so a line never breaks inside it. }
function Utf8Bytes(c: Char): Integer;
begin
  if Ord(c) < $80 then
    Result := 1
  else if Ord(c) < $800 then
    Result := 2
  else if (Ord(c) >= $D800) and (Ord(c) <= $DBFF) then
    Result := 4
  else if (Ord(c) >= $DC00) and (Ord(c) <= $DFFF) then
    Result := 0
  else
    Result := 3;
end;

{ Writes "Name: Value", broken into lines of at most LineBytes bytes. }
procedure WriteAttribute(const Name, Value: string);
var
  i, Bytes: Integer;
  Line: string;
begin
  Line := Name + ': ';
  Bytes := Length(Line);
  for i := 1 to Length(Value) do
  begin
    if Bytes + Utf8Bytes(Value[i]) > LineBytes then
    begin
      Writeln(Line);
      Line := ' ';
      Bytes := 1;
    end;
    Line := Line + Value[i];
    Bytes := Bytes + Utf8Bytes(Value[i]);
  end;
  Writeln(Line);
end;

{ Whether Version is the form a phone compares: major.minor or
  major.minor.micro, each a number from 0 to 99. }
function IsMidletVersion(const Version: string): Boolean;
var
  i: Integer;
  Part: string;
begin
  Result := (NumToken(Version, '.') = 2) or (NumToken(Version, '.') = 3);
  for i := 1 to NumToken(Version, '.') do
  begin
    Part := GetToken(Version, '.', i);
    if (Length(Part) < 1) or (Length(Part) > 2) or (Pos(Copy(Part, 1, 1), '0123456789') = 0)
      or (Pos(Copy(Part, Length(Part), 1), '0123456789') = 0) then
      Result := False;
  end;
end;

{ The answer to Question, or Default when the user gives none. }
function Ask(const Question, Default: string): string;
begin
  Result := OneLine(Readln(Question + ' (empty: ' + Default + ')'));
  if Result = '' then
    Result := Default;
end;

begin
  MidletClass := FormClassName + 'MIDlet';
  // The name also stands first in MIDlet-1, whose parts commas separate.
  MidletName := OneLine(StringReplace(GetFormName, ',', ' '));
  if MidletName = '' then
    MidletName := MidletClass;
  if Pos(',', GetFormName) > 0 then
    SystemOut('Warning: manifest, MIDlet-Name "' + GetFormName + '": commas separate the parts of MIDlet-1; '
      + MidletName + ' written instead');
  Vendor := Ask('MIDlet-Vendor', DefaultVendor);
  Version := Ask('MIDlet-Version', DefaultVersion);
  if not IsMidletVersion(Version) then
  begin
    SystemOut('Warning: manifest, MIDlet-Version "' + Version + '": not major.minor[.micro] with numbers 0 to 99; '
      + DefaultVersion + ' written instead');
    Version := DefaultVersion;
  end;

  WriteAttribute('Manifest-Version', '1.0');
  WriteAttribute('MIDlet-Name', MidletName);
  WriteAttribute('MIDlet-Vendor', Vendor);
  WriteAttribute('MIDlet-Version', Version);
  WriteAttribute('MIDlet-1', MidletName + ', , ' + MidletClass);
  WriteAttribute('MicroEdition-Profile', 'MIDP-2.0');
  WriteAttribute('MicroEdition-Configuration', 'CLDC-1.1');
  SystemOut('Generated manifest naming ' + MidletClass + ' (MANIFEST.MF)');
end.
