#include "scripting/engine/Builtins.h"

#include "scripting/engine/Conversions.h"
#include "scripting/engine/Format.h"

#include <cmath>

namespace script {

namespace {

const Text &text(const Value &v)
{
    return textOf(v);
}

[[noreturn]] void conversionError(const Text &s, const char *what)
{
    raiseError(ErrorKind::CustomError, "'" + toUtf8(s) + "' is not a valid " + what);
}

bool parseInteger(const Text &s, int64_t low, int64_t high, int64_t &out)
{
    return scanInteger(s, low, high, out) == 0;
}

void intToStr(Machine &, Value *a, Value &r)
{
    setText(r, integerToText(a[0].i));
}

void strToInt(Machine &, Value *a, Value &r)
{
    if (!parseInteger(text(a[0]), INT32_MIN, INT32_MAX, r.i))
        conversionError(text(a[0]), "integer value");
}

void strToIntDef(Machine &, Value *a, Value &r)
{
    if (!parseInteger(text(a[0]), INT32_MIN, INT32_MAX, r.i))
        r.i = a[1].i;
}

void strToInt64(Machine &, Value *a, Value &r)
{
    if (!parseInteger(text(a[0]), INT64_MIN, INT64_MAX, r.i))
        conversionError(text(a[0]), "integer value");
}

void strToInt64Def(Machine &, Value *a, Value &r)
{
    if (!parseInteger(text(a[0]), INT64_MIN, INT64_MAX, r.i))
        r.i = a[1].i;
}

void floatToStr(Machine &, Value *a, Value &r)
{
    setText(r, floatToText(a[0].f));
}

void floatToStrF(Machine &, Value *a, Value &r)
{
    setText(r, floatToTextF(a[0].f, FloatFormat(a[1].i), a[2].i, a[3].i));
}

Text trimmed(const Text &s, bool left, bool right)
{
    size_t begin = 0, end = s.size();
    while (left && begin < end && s[begin] <= ' ')
        ++begin;
    while (right && end > begin && s[end - 1] <= ' ')
        --end;
    return s.substr(begin, end - begin);
}

// StrToFloat, unlike Val and StrToInt, allows blanks on both sides.
void strToFloat(Machine &, Value *a, Value &r)
{
    const Text value = trimmed(text(a[0]), true, true);
    if (value.empty() || scanFloat(value, r.f) != 0)
        conversionError(text(a[0]), "floating point value");
}

// Copy, Delete and Insert clamp their positions the way Delphi does.
void copy(Machine &, Value *a, Value &r)
{
    const Text &s = text(a[0]);
    int64_t index = std::max<int64_t>(a[1].i, 1);
    const int64_t count = a[2].i;
    if (index > int64_t(s.size()) || count <= 0)
        return;
    setText(r, s.substr(size_t(index - 1), size_t(std::min<int64_t>(count, int64_t(s.size()) - index + 1))));
}

void pos(Machine &, Value *a, Value &r)
{
    const Text &needle = text(a[0]);
    if (needle.empty()) {
        r.i = 0;
        return;
    }
    const size_t at = text(a[1]).find(needle);
    r.i = at == Text::npos ? 0 : int64_t(at) + 1;
}

void deleteText(Machine &, Value *a, Value &)
{
    Value &target = *a[0].ref;
    const int64_t length = int64_t(text(target).size());
    const int64_t index = a[1].i, count = a[2].i;
    if (index < 1 || index > length || count <= 0)
        return;
    mutableText(target).erase(size_t(index - 1), size_t(std::min(count, length - index + 1)));
}

void insertText(Machine &, Value *a, Value &)
{
    const Text source = text(a[0]);
    Value &target = *a[1].ref;
    const int64_t length = int64_t(text(target).size());
    int64_t index = std::max<int64_t>(a[2].i, 1);
    if (index > length + 1)
        index = length + 1;
    if (!source.empty())
        mutableText(target).insert(size_t(index - 1), source);
}

void upperCase(Machine &, Value *a, Value &r)
{
    setText(r, asciiUpper(text(a[0])));
}

void lowerCase(Machine &, Value *a, Value &r)
{
    setText(r, asciiLower(text(a[0])));
}

void ansiUpperCase(Machine &, Value *a, Value &r)
{
    setText(r, unicodeUpper(text(a[0])));
}

void ansiLowerCase(Machine &, Value *a, Value &r)
{
    setText(r, unicodeLower(text(a[0])));
}

void trim(Machine &, Value *a, Value &r)
{
    setText(r, trimmed(text(a[0]), true, true));
}

void trimLeft(Machine &, Value *a, Value &r)
{
    setText(r, trimmed(text(a[0]), true, false));
}

void trimRight(Machine &, Value *a, Value &r)
{
    setText(r, trimmed(text(a[0]), false, true));
}

void pad(Value *a, Value &r, char32_t fill, bool left)
{
    const Text &s = text(a[0]);
    const size_t width = checkedLength(a[1].i);
    if (s.size() >= width) {
        r = a[0];
        return;
    }
    const Text padding(width - s.size(), fill);
    setText(r, left ? padding + s : s + padding);
}

void padL(Machine &, Value *a, Value &r)
{
    pad(a, r, ' ', true);
}

void padR(Machine &, Value *a, Value &r)
{
    pad(a, r, ' ', false);
}

void padZ(Machine &, Value *a, Value &r)
{
    pad(a, r, '0', true);
}

void replicate(Machine &, Value *a, Value &r)
{
    setText(r, Text(checkedLength(a[1].i), char32_t(a[0].i)));
}

void chr(Machine &, Value *a, Value &r)
{
    r.i = a[0].i & 0xFFFF;
}

int64_t checkedRound(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        raiseError(ErrorKind::MathError, "Invalid floating point operation");
    return int64_t(value);
}

void round(Machine &, Value *a, Value &r)
{
    r.i = checkedRound(std::nearbyint(a[0].f)); // the default rounding mode rounds half to even
}

void trunc(Machine &, Value *a, Value &r)
{
    r.i = checkedRound(std::trunc(a[0].f));
}

void intPart(Machine &, Value *a, Value &r)
{
    r.f = std::trunc(a[0].f);
}

void sqrtOf(Machine &, Value *a, Value &r)
{
    if (a[0].f < 0)
        raiseError(ErrorKind::MathError, "Invalid floating point operation");
    r.f = std::sqrt(a[0].f);
}

void sinOf(Machine &, Value *a, Value &r)
{
    r.f = std::sin(a[0].f);
}

void cosOf(Machine &, Value *a, Value &r)
{
    r.f = std::cos(a[0].f);
}

void pi(Machine &, Value *, Value &r)
{
    r.f = 3.14159265358979323846;
}

void raiseException(Machine &, Value *a, Value &)
{
    const auto kind = ErrorKind(std::clamp<int64_t>(a[0].i, 0, int64_t(ErrorKind::CustomError)));
    throw ScriptError{kind, text(a[1])};
}

void exceptionType(Machine &machine, Value *, Value &r)
{
    r.i = int64_t(machine.exceptionKind);
}

void exceptionParam(Machine &machine, Value *, Value &r)
{
    setText(r, machine.exceptionParam);
}

void exceptionToString(Machine &, Value *a, Value &r)
{
    const auto kind = ErrorKind(std::clamp<int64_t>(a[0].i, 0, int64_t(ErrorKind::CustomError)));
    setText(r, describeError(kind, text(a[1])));
}

} // namespace

const std::vector<BuiltinDeclaration> &builtinDeclarations()
{
    static const std::vector<BuiltinDeclaration> table = {
        {"function IntToStr(i: Int64): String;", intToStr},
        {"function Int64ToStr(i: Int64): String;", intToStr},
        {"function StrToInt(s: String): Integer;", strToInt},
        {"function StrToIntDef(s: String; def: Integer): Integer;", strToIntDef},
        {"function StrToInt64(s: String): Int64;", strToInt64},
        {"function StrToInt64Def(s: String; def: Int64): Int64;", strToInt64Def},
        {"function FloatToStr(e: Extended): String;", floatToStr},
        {"function FloatToStrF(value: Extended; format: TFloatFormat; precision, digits: Integer): String;",
         floatToStrF},
        {"function StrToFloat(s: String): Extended;", strToFloat},
        {"function Copy(s: String; index, count: Integer): String;", copy},
        {"function Pos(substr, s: String): Integer;", pos},
        {"procedure Delete(var s: String; index, count: Integer);", deleteText},
        {"procedure Insert(source: String; var s: String; index: Integer);", insertText},
        {"function UpperCase(s: String): String;", upperCase},
        {"function LowerCase(s: String): String;", lowerCase},
        {"function AnsiUpperCase(s: String): String;", ansiUpperCase},
        {"function AnsiLowerCase(s: String): String;", ansiLowerCase},
        {"function Trim(s: String): String;", trim},
        {"function TrimLeft(s: String): String;", trimLeft},
        {"function TrimRight(s: String): String;", trimRight},
        {"function PadL(s: String; len: Integer): String;", padL},
        {"function PadR(s: String; len: Integer): String;", padR},
        {"function PadZ(s: String; len: Integer): String;", padZ},
        {"function Replicate(c: Char; count: Integer): String;", replicate},
        {"function StringOfChar(c: Char; count: Integer): String;", replicate},
        {"function Chr(b: Integer): Char;", chr},
        {"function Round(e: Extended): Int64;", round},
        {"function Trunc(e: Extended): Int64;", trunc},
        {"function Int(e: Extended): Extended;", intPart},
        {"function Sqrt(e: Extended): Extended;", sqrtOf},
        {"function Sin(e: Extended): Extended;", sinOf},
        {"function Cos(e: Extended): Extended;", cosOf},
        {"function Pi: Extended;", pi},
        {"procedure RaiseException(Ex: TPSExceptionType; Param: String);", raiseException},
        {"function ExceptionType: TPSExceptionType;", exceptionType},
        {"function ExceptionParam: String;", exceptionParam},
        {"function ExceptionToString(er: TPSExceptionType; Param: String): String;", exceptionToString},
    };
    return table;
}

} // namespace script
