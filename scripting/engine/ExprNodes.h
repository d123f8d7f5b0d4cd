#pragma once

#include "scripting/engine/Nodes.h"

namespace script {

struct ConstExpr : Expr {
    ConstExpr(Value v, const Type *t) : value(std::move(v)) { type = t; }
    void eval(Frame &, Value &out) override { out = value; }
    int64_t evalInt(Frame &) override { return value.i; }
    double evalFloat(Frame &) override { return type->kind == TypeKind::Float ? value.f : double(value.i); }
    bool isConstant() const override { return true; }
    Value value;
};

struct LocalVar : Expr {
    explicit LocalVar(int s) : slot(s) {}
    void eval(Frame &frame, Value &out) override { out = frame.locals[slot]; }
    int64_t evalInt(Frame &frame) override { return frame.locals[slot].i; }
    double evalFloat(Frame &frame) override { return frame.locals[slot].f; }
    Value *locate(Frame &frame, Ref<Object> *) override { return &frame.locals[slot]; }
    bool isVariable() const override { return true; }
    int slot;
};

// A const parameter: a local that is not assigned to.
struct ReadOnlyLocal : LocalVar {
    using LocalVar::LocalVar;
    bool isWritable() const override { return false; }
};

struct GlobalVar : Expr {
    explicit GlobalVar(int s) : slot(s) {}
    void eval(Frame &frame, Value &out) override { out = frame.globals[slot]; }
    int64_t evalInt(Frame &frame) override { return frame.globals[slot].i; }
    double evalFloat(Frame &frame) override { return frame.globals[slot].f; }
    Value *locate(Frame &frame, Ref<Object> *) override { return &frame.globals[slot]; }
    bool isVariable() const override { return true; }
    int slot;
};

// A typed constant: a global that is not assigned to.
struct ReadOnlyGlobal : GlobalVar {
    using GlobalVar::GlobalVar;
    bool isWritable() const override { return false; }
};

// A local of an enclosing routine, seen from a routine nested in it: the
// static links lead to its frame, one hop per level.
struct OuterVar : Expr {
    OuterVar(std::vector<int> l, int s, bool reference, bool writable)
        : links(std::move(l)), slot(s), byReference(reference), writable(writable)
    {
    }
    void eval(Frame &frame, Value &out) override { out = *locate(frame, nullptr); }
    int64_t evalInt(Frame &frame) override { return locate(frame, nullptr)->i; }
    double evalFloat(Frame &frame) override { return locate(frame, nullptr)->f; }
    Value *locate(Frame &frame, Ref<Object> *) override
    {
        Value *cells = frame.locals;
        for (const int link : links)
            cells = cells[link].ref;
        return byReference ? cells[slot].ref : &cells[slot];
    }
    bool isVariable() const override { return true; }
    bool isWritable() const override { return writable; }
    std::vector<int> links; // the link slot of each routine on the way out
    int slot;
    bool byReference;
    bool writable;
};

// A var, out or open-array parameter: the local cell points at the caller's.
struct RefParam : Expr {
    explicit RefParam(int s) : slot(s) {}
    void eval(Frame &frame, Value &out) override { out = *frame.locals[slot].ref; }
    int64_t evalInt(Frame &frame) override { return frame.locals[slot].ref->i; }
    double evalFloat(Frame &frame) override { return frame.locals[slot].ref->f; }
    Value *locate(Frame &frame, Ref<Object> *) override { return frame.locals[slot].ref; }
    bool isVariable() const override { return true; }
    int slot;
};

struct FieldAccess : Expr {
    FieldAccess(ExprPtr b, int i)
        : base(std::move(b)), index(i), baseIsVariable(base->isVariable()), baseIsWritable(base->isWritable())
    {
    }
    void eval(Frame &frame, Value &out) override;
    int64_t evalInt(Frame &frame) override;
    double evalFloat(Frame &frame) override;
    Value *locate(Frame &frame, Ref<Object> *keepAlive) override;
    bool isVariable() const override { return baseIsVariable; }
    bool isWritable() const override { return baseIsWritable; }
    ExprPtr base;
    int index;
    bool baseIsVariable;
    bool baseIsWritable;

private:
    const Value &field(const Value &record) const { return aggregateOf(record)->items[size_t(index)]; }
};

// Element of a static, dynamic or open array, checked against its bounds.
struct ArrayElement : Expr {
    ArrayElement(ExprPtr b, ExprPtr i, int64_t l);
    void eval(Frame &frame, Value &out) override;
    int64_t evalInt(Frame &frame) override;
    double evalFloat(Frame &frame) override;
    Value *locate(Frame &frame, Ref<Object> *keepAlive) override;
    bool isVariable() const override { return baseIsVariable; }
    bool isWritable() const override { return baseIsWritable; }
    ExprPtr base;
    ExprPtr index;
    int64_t low;
    bool baseIsVariable;
    bool baseIsWritable;

private:
    // A local index, the usual loop counter, is read without a call.
    int64_t position(Frame &frame) const
    {
        return m_indexSlot >= 0 ? frame.locals[m_indexSlot].i : index->evalInt(frame);
    }
    Value &element(Aggregate *array, int64_t position) const;
    int m_indexSlot;
};

// s[i], 1-based; writing goes through StringCharAssign.
struct StringChar : OrdinalExpr {
    StringChar(ExprPtr s, ExprPtr i)
        : text(std::move(s)), index(std::move(i)), textIsVariable(text->isVariable())
    {
    }
    int64_t evalInt(Frame &frame) override;
    ExprPtr text;
    ExprPtr index;
    bool textIsVariable;
};

// The index errors, at the position of the node `at` that indexes, or with
// null at the statement's.
[[noreturn]] void stringIndexError(const Expr *at);

// The 0-based offset of 1-based `position` in a string of `length`
// characters; raises "Out of string range" outside it.
inline size_t stringOffset(int64_t position, size_t length, const Expr *at = nullptr)
{
    if (position < 1 || position > int64_t(length))
        stringIndexError(at);
    return size_t(position - 1);
}
[[noreturn]] void arrayIndexError(const Expr &at, int64_t index, int64_t length);

enum class IntOp { Add, Sub, Mul, Div, Mod, And, Or, Xor, Shl, Shr };
enum class FloatOp { Add, Sub, Mul, Div };
enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

ExprPtr makeIntBinary(IntOp op, bool wide, ExprPtr left, ExprPtr right);
ExprPtr makeFloatBinary(FloatOp op, ExprPtr left, ExprPtr right);
ExprPtr makeIntCompare(Compare op, ExprPtr left, ExprPtr right);
// div or mod of the 64 bits of UInt64 operands, as unsigned numbers.
ExprPtr makeUInt64Division(IntOp op, ExprPtr left, ExprPtr right);
ExprPtr makeFloatCompare(Compare op, ExprPtr left, ExprPtr right);
ExprPtr makeStringCompare(Compare op, ExprPtr left, ExprPtr right);
ExprPtr makeSetCompare(Compare op, ExprPtr left, ExprPtr right);

struct AndThen : OrdinalExpr {
    AndThen(ExprPtr l, ExprPtr r) : left(std::move(l)), right(std::move(r)) {}
    int64_t evalInt(Frame &frame) override { return left->evalInt(frame) && right->evalInt(frame); }
    ExprPtr left, right;
};

struct OrElse : OrdinalExpr {
    OrElse(ExprPtr l, ExprPtr r) : left(std::move(l)), right(std::move(r)) {}
    int64_t evalInt(Frame &frame) override { return left->evalInt(frame) || right->evalInt(frame); }
    ExprPtr left, right;
};

struct BooleanXor : OrdinalExpr {
    BooleanXor(ExprPtr l, ExprPtr r) : left(std::move(l)), right(std::move(r)) {}
    int64_t evalInt(Frame &frame) override
    {
        return (left->evalInt(frame) != 0) != (right->evalInt(frame) != 0);
    }
    ExprPtr left, right;
};

struct BooleanNot : OrdinalExpr {
    explicit BooleanNot(ExprPtr o) : operand(std::move(o)) {}
    int64_t evalInt(Frame &frame) override { return operand->evalInt(frame) == 0; }
    ExprPtr operand;
};

struct IntegerNot : OrdinalExpr {
    IntegerNot(ExprPtr o, IntegerRange r) : operand(std::move(o)), range(r) {}
    int64_t evalInt(Frame &frame) override { return wrapInteger(~operand->evalInt(frame), range); }
    ExprPtr operand;
    IntegerRange range;
};

struct IntegerNegate : OrdinalExpr {
    IntegerNegate(ExprPtr o, IntegerRange r) : operand(std::move(o)), range(r) {}
    int64_t evalInt(Frame &frame) override
    {
        return wrapInteger(int64_t(0 - uint64_t(operand->evalInt(frame))), range);
    }
    ExprPtr operand;
    IntegerRange range;
};

struct FloatNegate : FloatExpr {
    explicit FloatNegate(ExprPtr o) : operand(std::move(o)) {}
    double evalFloat(Frame &frame) override { return -operand->evalFloat(frame); }
    ExprPtr operand;
};

struct IntToFloat : FloatExpr {
    explicit IntToFloat(ExprPtr o) : operand(std::move(o)) {}
    double evalFloat(Frame &frame) override { return double(operand->evalInt(frame)); }
    ExprPtr operand;
};

struct UInt64ToFloat : FloatExpr {
    explicit UInt64ToFloat(ExprPtr o) : operand(std::move(o)) {}
    double evalFloat(Frame &frame) override { return double(uint64_t(operand->evalInt(frame))); }
    ExprPtr operand;
};

// Storing into a narrower integer type wraps, as the compiled original does.
struct NarrowInteger : OrdinalExpr {
    NarrowInteger(ExprPtr o, IntegerRange r) : operand(std::move(o)), range(r) {}
    int64_t evalInt(Frame &frame) override { return wrapInteger(operand->evalInt(frame), range); }
    ExprPtr operand;
    IntegerRange range;
};

struct CharToString : Expr {
    explicit CharToString(ExprPtr o) : operand(std::move(o)) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr operand;
};

// A text cut to the first `maxLength` characters, as stored in a string[N].
struct TruncateText : Expr {
    TruncateText(ExprPtr o, int64_t max) : operand(std::move(o)), maxLength(max) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr operand;
    int64_t maxLength;
};

struct Concat : Expr {
    Concat(ExprPtr l, ExprPtr r) : left(std::move(l)), right(std::move(r)) {}
    void eval(Frame &frame, Value &out) override;
    ExprPtr left, right;
};

// [a, b, c..d] as a set; each entry is a single element or a range.
struct SetConstructor : Expr {
    struct Entry {
        ExprPtr first;
        ExprPtr last; // null for a single element
    };
    void eval(Frame &frame, Value &out) override;
    std::vector<Entry> entries;
};

enum class SetOp { Union, Difference, Intersection };

struct SetBinary : Expr {
    SetBinary(SetOp o, ExprPtr l, ExprPtr r) : op(o), left(std::move(l)), right(std::move(r)) {}
    void eval(Frame &frame, Value &out) override;
    SetOp op;
    ExprPtr left, right;
};

struct InSet : OrdinalExpr {
    InSet(ExprPtr e, ExprPtr s) : element(std::move(e)), set(std::move(s)) {}
    int64_t evalInt(Frame &frame) override;
    ExprPtr element, set;
};

// [a, b, c] passed to an open-array parameter.
struct ArrayConstructor : Expr {
    void eval(Frame &frame, Value &out) override;
    std::vector<ExprPtr> elements;
};

// A long run of binary operators, a + b - c + ... with hundreds of operands,
// evaluated step by step from left to right instead of as a tree as deep as
// the run is long. Each step is an ordinary operator node whose left
// operand is a RunningValue: the value of the run so far.
struct OperatorChain : Expr {
    explicit OperatorChain(ExprPtr f) : first(std::move(f)) { type = first->type; }
    void eval(Frame &frame, Value &out) override;
    ExprPtr first;
    std::vector<ExprPtr> steps;
    Value *running = nullptr; // the value so far, while it is evaluated
};

struct RunningValue : Expr {
    explicit RunningValue(OperatorChain &c) : chain(c) { type = c.type; }
    void eval(Frame &, Value &out) override { out = *chain.running; }
    int64_t evalInt(Frame &) override { return chain.running->i; }
    double evalFloat(Frame &) override { return chain.running->f; }
    OperatorChain &chain;
};

// A copy of a record or array, for value parameters and assignments.
struct CopyOf : Expr {
    explicit CopyOf(ExprPtr o) : operand(std::move(o)) { type = operand->type; }
    void eval(Frame &frame, Value &out) override;
    ExprPtr operand;
};

} // namespace script
