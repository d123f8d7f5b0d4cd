#pragma once

#include "scripting/engine/ExprNodes.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace script {

// Where an operator or a comparison takes an ordinal operand from: a local's
// or a global's cell, a constant, or any other node through a virtual call.
// Reading variables and constants in place saves most of the calls in loops;
// nodes and statements take the kinds as template arguments.
enum class Operand { Node, Local, Global, Constant };

struct OperandSource {
    ExprPtr node;
    int64_t slotOrValue = 0; // the slot of a variable, the value of a constant
};

Operand operandKind(const Expr &e);
// A constant on the left of an operator is rare enough to go through its node.
inline Operand leftOperandKind(const Expr &e)
{
    const Operand kind = operandKind(e);
    return kind == Operand::Constant ? Operand::Node : kind;
}
OperandSource operandSource(ExprPtr e);

// A constant Double travels as its bits in an OperandSource's slotOrValue.
inline int64_t bitsOfDouble(double value)
{
    int64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double doubleFromBits(int64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <Operand K> inline int64_t readOperand(const OperandSource &source, Frame &frame)
{
    if constexpr (K == Operand::Local)
        return frame.locals[source.slotOrValue].i;
    else if constexpr (K == Operand::Global)
        return frame.globals[source.slotOrValue].i;
    else if constexpr (K == Operand::Constant)
        return source.slotOrValue;
    else
        return source.node->evalInt(frame);
}

// The comparison with its operands swapped: a < b is b > a.
inline Compare mirrored(Compare op)
{
    switch (op) {
    case Compare::Less:
        return Compare::Greater;
    case Compare::LessEqual:
        return Compare::GreaterEqual;
    case Compare::Greater:
        return Compare::Less;
    case Compare::GreaterEqual:
        return Compare::LessEqual;
    default:
        return op; // Equal, NotEqual
    }
}

template <Compare Op, class T> bool compare(const T &a, const T &b)
{
    switch (Op) {
    case Compare::Equal:
        return a == b;
    case Compare::NotEqual:
        return a != b;
    case Compare::Less:
        return a < b;
    case Compare::LessEqual:
        return a <= b;
    case Compare::Greater:
        return a > b;
    case Compare::GreaterEqual:
        return a >= b;
    }
    return false;
}

template <Compare Op, Operand K1, Operand K2>
inline bool compareOperands(const OperandSource &left, const OperandSource &right, Frame &frame)
{
    const int64_t a = readOperand<K1>(left, frame);
    return compare<Op>(a, readOperand<K2>(right, frame));
}

// An integer comparison. A statement that branches on one takes its operands
// over and compares them itself, one call less per test (makeIf, makeWhile,
// makeRepeat).
struct IntCompareNode : OrdinalExpr {
    IntCompareNode(Compare o, ExprPtr l, ExprPtr r)
        : op(o), leftKind(leftOperandKind(*l)), rightKind(operandKind(*r)), left(operandSource(std::move(l))),
          right(operandSource(std::move(r)))
    {
    }
    Compare op;
    Operand leftKind, rightKind;
    OperandSource left, right;
};

// The run-time choices as compile-time tags: f(tag) with the tag of `kind`,
// `op`, ..., so one switch picks among a template's instances.
template <Operand K> using OperandTag = std::integral_constant<Operand, K>;
template <Compare Op> using CompareTag = std::integral_constant<Compare, Op>;

template <class F> auto withOperand(Operand kind, F f)
{
    switch (kind) {
    case Operand::Local:
        return f(OperandTag<Operand::Local>());
    case Operand::Global:
        return f(OperandTag<Operand::Global>());
    case Operand::Constant:
        return f(OperandTag<Operand::Constant>());
    case Operand::Node:
        break;
    }
    return f(OperandTag<Operand::Node>());
}

// Left operands are never Constant (leftOperandKind).
template <class F> auto withLeftOperand(Operand kind, F f)
{
    switch (kind) {
    case Operand::Local:
        return f(OperandTag<Operand::Local>());
    case Operand::Global:
        return f(OperandTag<Operand::Global>());
    default:
        return f(OperandTag<Operand::Node>());
    }
}

template <FloatOp Op> using FloatOpTag = std::integral_constant<FloatOp, Op>;

template <class F> auto withFloatOp(FloatOp op, F f)
{
    switch (op) {
    case FloatOp::Add:
        return f(FloatOpTag<FloatOp::Add>());
    case FloatOp::Sub:
        return f(FloatOpTag<FloatOp::Sub>());
    case FloatOp::Mul:
        return f(FloatOpTag<FloatOp::Mul>());
    case FloatOp::Div:
        break;
    }
    return f(FloatOpTag<FloatOp::Div>());
}

template <class F> auto withComparison(Compare op, F f)
{
    switch (op) {
    case Compare::Equal:
        return f(CompareTag<Compare::Equal>());
    case Compare::NotEqual:
        return f(CompareTag<Compare::NotEqual>());
    case Compare::Less:
        return f(CompareTag<Compare::Less>());
    case Compare::LessEqual:
        return f(CompareTag<Compare::LessEqual>());
    case Compare::Greater:
        return f(CompareTag<Compare::Greater>());
    case Compare::GreaterEqual:
        break;
    }
    return f(CompareTag<Compare::GreaterEqual>());
}

// f(op, left kind, right kind) as tags for the comparison `l op r`, with a
// constant on the left moved right (c < x is x > c) to be read in place.
template <class F> auto withComparisonOperands(Compare op, ExprPtr &l, ExprPtr &r, F f)
{
    if (operandKind(*l) == Operand::Constant && operandKind(*r) != Operand::Constant) {
        std::swap(l, r);
        op = mirrored(op);
    }
    return withComparison(op, [&](auto compare) {
        return withLeftOperand(leftOperandKind(*l), [&](auto left) {
            return withOperand(operandKind(*r), [&](auto right) { return f(compare, left, right); });
        });
    });
}

// f(op, left kind, right kind) as tags for the comparison `node`.
template <class F> auto withComparisonKinds(const IntCompareNode &node, F f)
{
    return withComparison(node.op, [&](auto op) {
        return withLeftOperand(node.leftKind, [&](auto left) {
            return withOperand(node.rightKind, [&](auto right) { return f(op, left, right); });
        });
    });
}

} // namespace script
