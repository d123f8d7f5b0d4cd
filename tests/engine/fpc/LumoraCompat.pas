{ The routines the script host and engine offer that Free Pascal lacks, so the
  test programs compile unchanged with fpc -Mdelphiunicode. Write and Writeln
  are Free Pascal's own; the initialization makes them write UTF-8, as the
  engine's hosts do, whatever the locale. }
unit LumoraCompat;

interface

uses SysUtils;

type
  TPSExceptionType = (erNoError, erCannotImport, erInvalidType, erInternalError,
    erInvalidHeader, erInvalidOpcode, erInvalidOpcodeParameter, erNoMainProc,
    erOutOfGlobalVarsRange, erOutOfProcRange, erOutOfRange, erOutOfStackRange,
    erTypeMismatch, erUnexpectedEof, erVersionError, erDivideByZero, erMathError,
    erCouldNotCallProc, erOutofRecordRange, erOutOfMemory, erException,
    erNullPointerException, erNullVariantError, erInterfaceNotSupported, erCustomError);

function Readln(question: string): string;
procedure SystemOut(const s: string);
function Int64ToStr(i: Int64): string;
function PadL(s: string; len: Integer): string;
function PadR(s: string; len: Integer): string;
function PadZ(s: string; len: Integer): string;
function Replicate(c: Char; count: Integer): string;
procedure RaiseException(Ex: TPSExceptionType; Param: string);
function ExceptionType: TPSExceptionType;
function ExceptionParam: string;
function ExceptionToString(er: TPSExceptionType; Param: string): string;

implementation

type
  EScriptException = class(Exception)
    Kind: TPSExceptionType;
  end;

function Readln(question: string): string;
var
  line: UTF8String;
begin
  line := '';
  if not EOF(Input) then
    System.Readln(Input, line);
  Result := UTF8Decode(line);
end;

procedure SystemOut(const s: string);
begin
  System.Writeln(StdErr, UTF8Encode(s));
end;

function Int64ToStr(i: Int64): string;
begin
  Result := IntToStr(i);
end;

function PadL(s: string; len: Integer): string;
begin
  Result := s;
  while Length(Result) < len do
    Result := ' ' + Result;
end;

function PadR(s: string; len: Integer): string;
begin
  Result := s;
  while Length(Result) < len do
    Result := Result + ' ';
end;

function PadZ(s: string; len: Integer): string;
begin
  Result := s;
  while Length(Result) < len do
    Result := '0' + Result;
end;

function Replicate(c: Char; count: Integer): string;
begin
  Result := StringOfChar(c, count);
end;

procedure RaiseException(Ex: TPSExceptionType; Param: string);
var
  e: EScriptException;
begin
  e := EScriptException.Create(Param);
  e.Kind := Ex;
  raise e;
end;

function ExceptionType: TPSExceptionType;
begin
  if ExceptObject is EScriptException then
    Result := EScriptException(ExceptObject).Kind
  else if ExceptObject is EDivByZero then
    Result := erDivideByZero
  else if ExceptObject is EZeroDivide then
    Result := erDivideByZero
  else if ExceptObject is ERangeError then
    Result := erOutOfRange
  else
    Result := erCustomError;
end;

function ExceptionParam: string;
begin
  { raise Exception.Create(text) is RaiseException(erCustomError, text). }
  if (ExceptObject is EScriptException) or (ExceptObject.ClassType = Exception) then
    Result := Exception(ExceptObject).Message
  else
    Result := '';
end;

function ExceptionToString(er: TPSExceptionType; Param: string): string;
begin
  case er of
    erDivideByZero: Result := 'divide by Zero';
    erException: Result := 'Exception: ' + Param;
  else
    Result := Param;
  end;
end;

initialization
  DefaultSystemCodePage := CP_UTF8;
  SetTextCodePage(Output, CP_UTF8);
end.
