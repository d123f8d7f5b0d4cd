/*
 * Implements the script language's built-in routines and lists them with their declarations in
 * script syntax. The functions share one shape: arguments arrive in the cells `a` in declared
 * order, and the result goes into `r`, as `i` for ordinals and Booleans, `f` for floats, or
 * through setText for strings. A var parameter arrives as a reference in its cell's `ref`. Bad
 * input ends in a thrown script error unless the routine defines a fallback, as StrToIntDef does.
 * The table at the end ties each function to its declaration, so parameter order there and cell
 * indexes here must change together.
 */
#include "scripting/engine/Builtins.h"

#include "scripting/engine/Conversions.h"
#include "scripting/engine/Format.h"
#include "scripting/engine/Random.h"
#include "scripting/engine/TextSearch.h"
#include "scripting/engine/Types.h"

#include <cmath>

namespace script {

namespace {

const Text &text(const Value &v)
{
    return textOf(v);
}

[[noreturn]] void conversionError(const Text &s, const char *what)
{
    raiseError(ErrorKind::CustomError, "'" + toUtf8(s) + "' is not a valid " + what,
               ExceptionClass::EConvertError);
}

// A scan result other than 0 counts as failure, a number outside low..high included.
bool parseInteger(const Text &s, int64_t low, int64_t high, int64_t &out)
{
    return scanInteger(s, low, high, out) == 0;
}

void intToStr(Machine &, Value *a, Value &r)
{
    setText(r, integerToText(a[0].i));
}

void uint64ToStr(Machine &, Value *a, Value &r)
{
    // A UInt64 travels in the same signed field as other ordinals: 18446744073709551615 is held as
    // -1. That is why IntToStr needs this separate variant for UInt64 arguments.
    setText(r, uint64ToText(a[0].i));
}

void strToInt(Machine &, Value *a, Value &r)
{
    // The cell is 64 bits wide, so the 32-bit limits have to be given here: '3000000000' raises
    // the conversion error instead of producing a value no Integer can hold.
    if (!parseInteger(text(a[0]), INT32_MIN, INT32_MAX, r.i))
        conversionError(text(a[0]), "integer value");
}

void strToIntDef(Machine &, Value *a, Value &r)
{
    // The default is stored after the scan, replacing anything a failed scan may have left in the
    // result.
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

// Blanks are the space and the characters below it, so tabs and line breaks go too. The begin <
// end tests stop both loops on a text of blanks alone, which gives an empty result. With both
// sides on, '  a ' ends with begin 2 and end 3.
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
    // The message quotes the argument as it was passed, with its blanks, and not the trimmed copy.
    if (value.empty() || scanFloat(value, r.f) != 0)
        conversionError(text(a[0]), "floating point value");
}

// Delete and Insert clamp their positions the way Delphi does.
void deleteText(Machine &, Value *a, Value &)
{
    Value &target = *a[0].ref;
    const int64_t length = int64_t(text(target).size());
    const int64_t index = a[1].i, count = a[2].i;
    // A start outside the text, or a count of zero or less, leaves the variable as it was and asks
    // for no writable text.
    if (index < 1 || index > length || count <= 0)
        return;
    // Positions count from 1. With length 5, index 4 and count 10, at most 5 - 4 + 1 = 2
    // characters remain, so 2 are erased from offset 3.
    mutableText(target).erase(size_t(index - 1), size_t(std::min(count, length - index + 1)));
}

void insertText(Machine &, Value *a, Value &)
{
    // A copy, not a reference: in Insert(s, s, 1) the source and the target may be the same text,
    // which the insertion would change while reading it.
    const Text source = text(a[0]);
    Value &target = *a[1].ref;
    const int64_t length = int64_t(text(target).size());
    // Positions below 1 insert at the front, and positions past the end append: index 9 in a text
    // of 3 characters becomes 4, which is offset 3.
    int64_t index = std::max<int64_t>(a[2].i, 1);
    if (index > length + 1)
        index = length + 1;
    if (!source.empty())
        mutableText(target).insert(size_t(index - 1), source);
}

void upperCase(Machine &, Value *a, Value &r)
{
    // Works on ASCII letters alone; the Ansi variants below go through the Unicode mapping.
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

// Widens a text to a minimum length and does not shorten it: a text already that long is handed
// back as it is. PadL('42', 5) puts 3 blanks before the digits, and PadZ puts 3 zeros there. A
// minus sign gets no special treatment, so PadZ('-5', 4) gives '00-5'.
void pad(Value *a, Value &r, char16_t fill, bool left)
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
    setText(r, Text(checkedLength(a[1].i), char16_t(a[0].i)));
}

// ---- StrUtils: the *Str routines match exactly, the *Text ones ignore case
// as AnsiUpperCase sees it; SameText, as in SysUtils, ASCII letters' only.

bool startsWith(const Text &s, const Text &prefix)
{
    return prefix.size() <= s.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const Text &s, const Text &suffix)
{
    // The size test must come first. The sizes are unsigned, so for a suffix longer than the text
    // the subtraction would wrap round to a huge offset.
    return suffix.size() <= s.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void containsStr(Machine &, Value *a, Value &r)
{
    r.i = findText(text(a[0]), text(a[1])) != Text::npos;
}

void containsText(Machine &, Value *a, Value &r)
{
    r.i = findText(unicodeUpper(text(a[0])), unicodeUpper(text(a[1]))) != Text::npos;
}

void startsStr(Machine &, Value *a, Value &r)
{
    // The declaration names the part sought first and the text second, the reverse of ContainsStr,
    // hence the swapped cells here and in the other Starts and Ends routines.
    r.i = startsWith(text(a[1]), text(a[0]));
}

void startsText(Machine &, Value *a, Value &r)
{
    r.i = startsWith(unicodeUpper(text(a[1])), unicodeUpper(text(a[0])));
}

void endsStr(Machine &, Value *a, Value &r)
{
    r.i = endsWith(text(a[1]), text(a[0]));
}

void endsText(Machine &, Value *a, Value &r)
{
    r.i = endsWith(unicodeUpper(text(a[1])), unicodeUpper(text(a[0])));
}

void sameText(Machine &, Value *a, Value &r)
{
    r.i = asciiUpper(text(a[0])) == asciiUpper(text(a[1]));
}

void replaceStr(Machine &, Value *a, Value &r)
{
    setText(r, replaceAll(text(a[0]), text(a[1]), text(a[2])));
}

void replaceText(Machine &, Value *a, Value &r)
{
    // The final argument is the one difference from ReplaceStr and asks for matching without
    // regard to case.
    setText(r, replaceAll(text(a[0]), text(a[1]), text(a[2]), true));
}

void dupeString(Machine &, Value *a, Value &r)
{
    const Text &s = text(a[0]);
    const int64_t times = std::max<int64_t>(a[1].i, 0);
    if (s.empty() || times == 0)
        return;
    Text result;
    // The repeat count is capped before the multiplication, so that a huge ACount alone cannot
    // push the product out of the 64-bit range. The total goes through checkedLength before the
    // first copy is appended.
    result.reserve(checkedLength(int64_t(s.size()) * std::min<int64_t>(times, MaxLength)));
    for (int64_t i = 0; i < times; ++i)
        result += s;
    setText(r, std::move(result));
}

void leftStr(Machine &, Value *a, Value &r)
{
    const Text &s = text(a[0]);
    // A negative count gives an empty text, and a count beyond the length gives the whole text.
    setText(r, s.substr(0, size_t(std::clamp<int64_t>(a[1].i, 0, int64_t(s.size())))));
}

void rightStr(Machine &, Value *a, Value &r)
{
    const Text &s = text(a[0]);
    // Clamping first keeps the start offset from falling below zero. For 'abcde' and 2 the offset
    // is 5 - 2 = 3, which gives 'de'.
    const size_t count = size_t(std::clamp<int64_t>(a[1].i, 0, int64_t(s.size())));
    setText(r, s.substr(s.size() - count));
}

void midStr(Machine &, Value *a, Value &r)
{
    const Text &s = text(a[0]);
    // A start below 1 is moved to 1 without shortening the count: MidStr('abcdef', -2, 3) gives
    // 'abc'.
    const int64_t first = std::max<int64_t>(a[1].i, 1), count = a[2].i;
    if (first > int64_t(s.size()) || count <= 0)
        return;
    // The count is cut to what is left: for 'abcdef', start 5 and count 10, 6 - 5 + 1 = 2
    // characters remain, so the result is 'ef'.
    setText(r, s.substr(size_t(first - 1), size_t(std::min<int64_t>(count, int64_t(s.size()) - first + 1))));
}

void reverseString(Machine &, Value *a, Value &r)
{
    const Text &s = text(a[0]);
    setText(r, Text(s.rbegin(), s.rend()));
}

void chr(Machine &, Value *a, Value &r)
{
    // Keeps the low 16 bits, the width of a Char: 65601 becomes 65601 - 65536 = 65, the letter A.
    r.i = a[0].i & 0xFFFF;
}

// Converts a value that its caller has already rounded. Casting a double outside the int64 range
// is undefined in C++, so infinities, NaN and magnitudes from 9.2e18 up, a little below 2^63,
// raise an error first.
int64_t checkedRound(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        raiseError(ErrorKind::MathError, "Invalid floating point operation", ExceptionClass::EInvalidOp);
    return int64_t(value);
}

// Several functions here bear the names of C math functions. Their bodies must keep the std::
// prefix, since an unqualified call would find the script routine instead.
void round(Machine &, Value *a, Value &r)
{
    r.i = checkedRound(std::nearbyint(a[0].f)); // the default rounding mode rounds half to even
}

void trunc(Machine &, Value *a, Value &r)
{
    // Cuts towards zero, so -2.7 gives -2, where Floor gives -3.
    r.i = checkedRound(std::trunc(a[0].f));
}

void intPart(Machine &, Value *a, Value &r)
{
    // The result stays a float, so no integer range applies and 1e300 passes through unchanged.
    r.f = std::trunc(a[0].f);
}

void sqrtOf(Machine &, Value *a, Value &r)
{
    // Tested beforehand because std::sqrt reports a negative argument by returning NaN and does
    // not throw.
    if (a[0].f < 0)
        raiseError(ErrorKind::MathError, "Invalid floating point operation", ExceptionClass::EInvalidOp);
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

// A float result outside Double's range stops the script, as compiled code
// does; an undefined one (a negative base to a fractional power) too.
double checkedFloat(double value)
{
    // NaN has to be tested first: it is not finite either, so in the other order an undefined
    // result would be reported as an overflow.
    if (std::isnan(value))
        raiseError(ErrorKind::MathError, "Invalid floating point operation", ExceptionClass::EInvalidOp);
    if (!std::isfinite(value))
        raiseError(ErrorKind::MathError, "Floating point overflow", ExceptionClass::EOverflow);
    return value;
}

void power(Machine &, Value *a, Value &r)
{
    r.f = checkedFloat(std::pow(a[0].f, a[1].f));
}

// Ceil and Floor give an Integer, wrapped as the RTL's conversion does.
void ceil(Machine &, Value *a, Value &r)
{
    // There are two range steps: checkedRound raises an error for what does not fit 64 bits, and
    // wrapInteger then folds the rest into an Integer. Ceil(2147483647.5) is 2147483648, which
    // wraps to -2147483648.
    r.i = wrapInteger(checkedRound(std::ceil(a[0].f)), IntegerRange::Integer);
}

void floor(Machine &, Value *a, Value &r)
{
    r.i = wrapInteger(checkedRound(std::floor(a[0].f)), IntegerRange::Integer);
}

void isLeapYear(Machine &, Value *a, Value &r)
{
    const int64_t year = a[0].i;
    // 2024 is a leap year, 1900 is not because 100 divides it, and 2000 is because 400 does.
    r.i = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

void randomizeSeed(Machine &machine, Value *, Value &)
{
    // The seed lives in a script global at a fixed slot, not in hidden state of its own.
    randomize(machine.globals[RandSeedSlot]);
}

void pi(Machine &, Value *, Value &r)
{
    r.f = 3.14159265358979323846;
}

void raiseException(Machine &, Value *a, Value &)
{
    // The script's number is clamped before the cast, so that -5 becomes the first kind and a
    // number past the end becomes CustomError; the enum cannot receive a value outside its range.
    // The error is thrown directly, which lets the message stay a Text.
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
    // The same clamping as in RaiseException, so both read a given number as the same kind.
    const auto kind = ErrorKind(std::clamp<int64_t>(a[0].i, 0, int64_t(ErrorKind::CustomError)));
    setText(r, describeError(kind, text(a[1])));
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep
// references into it. Two entries may share one function, as Replicate and StringOfChar do. Only
// IntToStr fills in the third field, because it accepts a UInt64 under the same name as an Int64.
const std::vector<BuiltinDeclaration> &builtinDeclarations()
{
    static const std::vector<BuiltinDeclaration> table = {
        {"function IntToStr(i: Int64): String;", intToStr, uint64ToStr},
        {"function Int64ToStr(i: Int64): String;", intToStr},
        {"function UIntToStr(i: UInt64): String;", uint64ToStr},
        {"function StrToInt(s: String): Integer;", strToInt},
        {"function StrToIntDef(s: String; def: Integer): Integer;", strToIntDef},
        {"function StrToInt64(s: String): Int64;", strToInt64},
        {"function StrToInt64Def(s: String; def: Int64): Int64;", strToInt64Def},
        {"function FloatToStr(e: Extended): String;", floatToStr},
        {"function FloatToStrF(value: Extended; format: TFloatFormat; precision, digits: Integer): String;",
         floatToStrF},
        {"function StrToFloat(s: String): Extended;", strToFloat},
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
        {"function ContainsStr(AText, ASubText: String): Boolean;", containsStr},
        {"function ContainsText(AText, ASubText: String): Boolean;", containsText},
        {"function StartsStr(ASubText, AText: String): Boolean;", startsStr},
        {"function StartsText(ASubText, AText: String): Boolean;", startsText},
        {"function EndsStr(ASubText, AText: String): Boolean;", endsStr},
        {"function EndsText(ASubText, AText: String): Boolean;", endsText},
        {"function SameText(S1, S2: String): Boolean;", sameText},
        {"function ReplaceStr(AText, AFromText, AToText: String): String;", replaceStr},
        {"function ReplaceText(AText, AFromText, AToText: String): String;", replaceText},
        {"function DupeString(AText: String; ACount: Integer): String;", dupeString},
        {"function LeftStr(AText: String; ACount: Integer): String;", leftStr},
        {"function RightStr(AText: String; ACount: Integer): String;", rightStr},
        {"function MidStr(AText: String; AStart, ACount: Integer): String;", midStr},
        {"function ReverseString(AText: String): String;", reverseString},
        {"function Chr(b: Integer): Char;", chr},
        {"function Round(e: Extended): Int64;", round},
        {"function Trunc(e: Extended): Int64;", trunc},
        {"function Int(e: Extended): Extended;", intPart},
        {"function Sqrt(e: Extended): Extended;", sqrtOf},
        {"function Sin(e: Extended): Extended;", sinOf},
        {"function Cos(e: Extended): Extended;", cosOf},
        {"function Pi: Extended;", pi},
        {"function Power(Base, Exponent: Extended): Extended;", power},
        {"function Ceil(x: Extended): Integer;", ceil},
        {"function Floor(x: Extended): Integer;", floor},
        {"function IsLeapYear(Year: Word): Boolean;", isLeapYear},
        {"procedure Randomize;", randomizeSeed},
        {"procedure RaiseException(Ex: TPSExceptionType; Param: String);", raiseException},
        {"function ExceptionType: TPSExceptionType;", exceptionType},
        {"function ExceptionParam: String;", exceptionParam},
        {"function ExceptionToString(er: TPSExceptionType; Param: String): String;", exceptionToString},
    };
    return table;
}

} // namespace script
