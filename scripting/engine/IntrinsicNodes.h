#pragma once

#include "scripting/engine/Nodes.h"

namespace script {

// Nodes of the built-in routines that take any of several types or a
// variable (Length, SetLength, Inc, High, Format, ...). The compiler picks
// the node that fits the argument's type.

// Ord(x), Integer(x), Char(x), TEnum(x): the same ordinal under another type.
struct OrdinalCast : OrdinalExpr {
    OrdinalCast(ExprPtr o, const Type *t) : operand(std::move(o)) { type = t; }
    int64_t evalInt(Frame &frame) override { return operand->evalInt(frame); }
    ExprPtr operand;
};

struct StringLength : OrdinalExpr {
    explicit StringLength(ExprPtr o) : operand(std::move(o)) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr operand;
};

// Length of a dynamic or open array; `offset` -1 gives High.
struct ArrayLength : OrdinalExpr {
    ArrayLength(ExprPtr o, int64_t off) : operand(std::move(o)), offset(off) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr operand;
    int64_t offset;
};

struct SetStringLength : Expr {
    SetStringLength(ExprPtr t, ExprPtr l) : target(std::move(t)), length(std::move(l)) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr target, length;
};

// SetLength on a dynamic array, through resizeArray. With several lengths
// the arrays inside get the next length, level by level.
struct SetArrayLength : Expr {
    SetArrayLength(ExprPtr t, std::vector<ExprPtr> l) : target(std::move(t)), lengths(std::move(l)) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr target;
    std::vector<ExprPtr> lengths;
};

// Inc, Dec, Succ and Pred; integers wrap to their type's range.
struct IncDec : Expr {
    IncDec(ExprPtr t, ExprPtr d) : target(std::move(t)), delta(std::move(d)) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr target, delta;
};

struct IntAbs : OrdinalExpr {
    explicit IntAbs(ExprPtr o) : operand(std::move(o)) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr operand;
};

struct FloatAbs : FloatExpr {
    explicit FloatAbs(ExprPtr o) : operand(std::move(o)) {}
    double evalFloat(Frame &frame) override;
    ExprPtr operand;
};

struct IntMinMax : OrdinalExpr {
    IntMinMax(ExprPtr a, ExprPtr b, bool m) : left(std::move(a)), right(std::move(b)), max(m) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr left, right;
    bool max;
};

struct FloatMinMax : FloatExpr {
    FloatMinMax(ExprPtr a, ExprPtr b, bool m) : left(std::move(a)), right(std::move(b)), max(m) {}
    double evalFloat(Frame &frame) override;
    ExprPtr left, right;
    bool max;
};

struct SetInclude : Expr {
    SetInclude(ExprPtr t, ExprPtr e, bool in) : target(std::move(t)), element(std::move(e)), include(in) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr target, element;
    bool include;
};

struct IsAssigned : OrdinalExpr {
    explicit IsAssigned(ExprPtr o) : operand(std::move(o)) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr operand;
};

// IntToHex: a value of a 32-bit type shows its 32-bit pattern, as the RTL's
// Integer overload does (8 digits for a negative one).
struct IntToHexCall : Expr {
    IntToHexCall(ExprPtr v, ExprPtr d, bool bits32)
        : value(std::move(v)), digits(std::move(d)), is32Bit(bits32)
    {
    }
    void eval(Frame &frame, Value &out) override;
    ExprPtr value, digits;
    bool is32Bit;
};

// Val(text, number, code): the number read, or 0 with the position of the
// first character that does not fit in code.
struct ValCall : Expr {
    ValCall(ExprPtr t, ExprPtr n, ExprPtr c) : text(std::move(t)), number(std::move(n)), code(std::move(c)) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr text, number, code;
};

// Pos(sub, s [, offset]) and PosEx: where sub stands in s at or after offset,
// or 0; an offset outside s finds nothing.
struct PosCall : OrdinalExpr {
    PosCall(ExprPtr n, ExprPtr h, ExprPtr o)
        : needle(std::move(n)), haystack(std::move(h)), offset(std::move(o))
    {
    }
    int64_t evalInt(Frame &frame) override;
    ExprPtr needle, haystack, offset;
};

// Copy(s, index, count); positions are clamped the way Delphi does.
struct CopyText : Expr {
    CopyText(ExprPtr t, ExprPtr i, ExprPtr c) : text(std::move(t)), index(std::move(i)), count(std::move(c))
    {
    }
    void eval(Frame &frame, Value &out) override;
    ExprPtr text, index, count;
};

// Copy(a) and Copy(a, index, count) of a dynamic array: a new array with
// copies of the elements, index counted from 0.
struct CopyArray : Expr {
    CopyArray(ExprPtr a, ExprPtr i, ExprPtr c) : array(std::move(a)), index(std::move(i)), count(std::move(c))
    {
    }
    void eval(Frame &frame, Value &out) override;
    ExprPtr array, index, count; // index and count null: the whole array
};

// Random and Random(n), drawing from the RandSeed global.
struct RandomFraction : FloatExpr {
    double evalFloat(Frame &frame) override;
};

struct RandomBelow : OrdinalExpr {
    explicit RandomBelow(ExprPtr r) : range(std::move(r)) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr range;
};

struct FormatCall : Expr {
    void eval(Frame &frame, Value &out) override;
    ExprPtr format;
    std::vector<ExprPtr> arguments;
};

// The exception an `on E: Class do` handler names, as the record E:
// Message, then ClassName.
struct HandledException : Expr {
    void eval(Frame &frame, Value &out) override;
};

// One argument of Write or Writeln as the text it writes: value, value:width
// or value:width:decimals. Enumerations write their names, Booleans TRUE or
// FALSE; everything but a name is padded on the left.
struct WriteArgument : Expr {
    void eval(Frame &frame, Value &out) override;
    ExprPtr value;
    ExprPtr width;    // may be null
    ExprPtr decimals; // may be null; floats only
};

} // namespace script
