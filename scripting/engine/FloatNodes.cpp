#include "scripting/engine/ExprNodes.h"

#include "scripting/engine/OrdinalOperands.h"
#include "scripting/engine/StmtNodes.h"

#include <cmath>
#include <utility>

namespace script {

namespace {

// A Double operand read in place, as readOperand reads ordinals; a constant's
// bits travel in slotOrValue.
template <Operand K> inline double readFloatOperand(const OperandSource &source, Frame &frame)
{
    if constexpr (K == Operand::Local)
        return frame.locals[source.slotOrValue].f;
    else if constexpr (K == Operand::Global)
        return frame.globals[source.slotOrValue].f;
    else if constexpr (K == Operand::Constant)
        return doubleFromBits(source.slotOrValue);
    else
        return source.node->evalFloat(frame);
}

[[noreturn]] void divisionByZero(const Expr &at)
{
    raiseErrorAt(at, ErrorKind::DivideByZero, "", ExceptionClass::EZeroDivide);
}

[[noreturn]] void floatOverflow(const Expr &at)
{
    raiseErrorAt(at, ErrorKind::MathError, "Floating point overflow", ExceptionClass::EOverflow);
}

// a Op b, computed by `at`, whose position an error names.
template <FloatOp Op> inline double applyFloat(double a, double b, const Expr &at)
{
    double result = 0;
    switch (Op) {
    case FloatOp::Add:
        result = a + b;
        break;
    case FloatOp::Sub:
        result = a - b;
        break;
    case FloatOp::Mul:
        result = a * b;
        break;
    case FloatOp::Div:
        if (b == 0)
            divisionByZero(at);
        result = a / b;
        break;
    }
    // Scripts see no infinities: compiled Pascal stops at the overflow.
    if (!std::isfinite(result))
        floatOverflow(at);
    return result;
}

// What a fused node needs to know of a Double operator it takes in.
struct FloatBinaryNode : FloatExpr {
    FloatBinaryNode(FloatOp o, ExprPtr l, ExprPtr r)
        : op(o), leftKind(leftOperandKind(*l)), rightKind(operandKind(*r)), left(operandSource(std::move(l))),
          right(operandSource(std::move(r)))
    {
    }
    FloatOp op;
    Operand leftKind, rightKind;
    OperandSource left, right;
};

template <FloatOp Op, Operand K1, Operand K2> struct FloatBinary final : FloatBinaryNode {
    FloatBinary(ExprPtr l, ExprPtr r) : FloatBinaryNode(Op, std::move(l), std::move(r)) {}
    double evalFloat(Frame &frame) override
    {
        const double a = readFloatOperand<K1>(left, frame);
        return applyFloat<Op>(a, readFloatOperand<K2>(right, frame), *this);
    }
    StmtPtr floatAssignedTo(Scope scope, int slot, ExprPtr self) override
    {
        return assignInline<FloatBinary, CellField::Float>(scope, slot, std::move(self));
    }
};

// (a Inner b) Outer c over variables and constants, one node instead of two:
// the common float expressions (x * x + y, a - b + c) then run without a
// virtual call per operator. `a` is a variable (constants on the left of
// + and * move right; c - x stays unfused).
template <FloatOp Inner, FloatOp Outer, Operand KA, Operand KB, Operand KC>
struct FusedFloat final : FloatExpr {
    FusedFloat(std::unique_ptr<FloatBinaryNode> i, ExprPtr c)
        : inner(std::move(i)), a(std::move(inner->left)), b(std::move(inner->right)),
          c(operandSource(std::move(c)))
    {
    }
    double evalFloat(Frame &frame) override
    {
        const double x = readFloatOperand<KA>(a, frame);
        const double ab = applyFloat<Inner>(x, readFloatOperand<KB>(b, frame), *inner);
        return applyFloat<Outer>(ab, readFloatOperand<KC>(c, frame), *this);
    }
    StmtPtr floatAssignedTo(Scope scope, int slot, ExprPtr self) override
    {
        return assignInline<FusedFloat, CellField::Float>(scope, slot, std::move(self));
    }
    std::unique_ptr<FloatBinaryNode> inner; // its operands moved here; kept for its position
    OperandSource a, b, c;
};

template <class F> auto withVariableOperand(Operand kind, F f)
{
    if (kind == Operand::Local)
        return f(OperandTag<Operand::Local>());
    return f(OperandTag<Operand::Global>());
}

template <class F> auto withLeafOperand(Operand kind, F f)
{
    switch (kind) {
    case Operand::Local:
        return f(OperandTag<Operand::Local>());
    case Operand::Global:
        return f(OperandTag<Operand::Global>());
    default:
        return f(OperandTag<Operand::Constant>());
    }
}

// The fused node for `l op r`, or null where l is not an operator over
// variables and constants or r is not a variable or constant.
ExprPtr fusedFloat(FloatOp op, ExprPtr &l, ExprPtr &r)
{
    auto *inner = dynamic_cast<FloatBinaryNode *>(l.get());
    if (!inner || inner->leftKind == Operand::Node || inner->rightKind == Operand::Node ||
        operandKind(*r) == Operand::Node)
        return nullptr;
    std::unique_ptr<FloatBinaryNode> innerNode(static_cast<FloatBinaryNode *>(l.release()));
    return withFloatOp(innerNode->op, [&](auto innerOp) {
        return withFloatOp(op, [&](auto outerOp) {
            return withVariableOperand(innerNode->leftKind, [&](auto ka) {
                return withLeafOperand(innerNode->rightKind, [&](auto kb) {
                    return withLeafOperand(operandKind(*r), [&](auto kc) -> ExprPtr {
                        return std::make_unique<
                            FusedFloat<innerOp.value, outerOp.value, ka.value, kb.value, kc.value>>(
                            std::move(innerNode), std::move(r));
                    });
                });
            });
        });
    });
}
template <Compare Op, Operand K1, Operand K2> struct FloatCompare final : OrdinalExpr {
    FloatCompare(ExprPtr l, ExprPtr r) : left(operandSource(std::move(l))), right(operandSource(std::move(r)))
    {
    }
    int64_t evalInt(Frame &frame) override
    {
        const double a = readFloatOperand<K1>(left, frame);
        return compare<Op>(a, readFloatOperand<K2>(right, frame));
    }
    OperandSource left, right;
};

} // namespace

ExprPtr makeFloatBinary(FloatOp op, ExprPtr l, ExprPtr r)
{
    // Double addition and multiplication commute exactly, so a constant on
    // the left may be read in place on the right.
    if ((op == FloatOp::Add || op == FloatOp::Mul) && operandKind(*l) == Operand::Constant)
        std::swap(l, r);
    if (ExprPtr fused = fusedFloat(op, l, r))
        return fused;
    return withFloatOp(op, [&](auto operation) {
        return withLeftOperand(leftOperandKind(*l), [&](auto left) {
            return withOperand(operandKind(*r), [&](auto right) -> ExprPtr {
                return std::make_unique<FloatBinary<operation.value, left.value, right.value>>(std::move(l),
                                                                                               std::move(r));
            });
        });
    });
}

ExprPtr makeFloatCompare(Compare op, ExprPtr l, ExprPtr r)
{
    return withComparisonOperands(op, l, r, [&](auto compare, auto left, auto right) -> ExprPtr {
        return std::make_unique<FloatCompare<compare.value, left.value, right.value>>(std::move(l),
                                                                                      std::move(r));
    });
}

} // namespace script
