/*
 * Evaluates the expression nodes of a script's tree and builds the operator nodes. A parent asks a
 * child for a whole Value, for a bare integer or double, or through locate() for the cell behind a
 * variable, so that a field or element is read without copying its container. The make functions
 * look at the operands once, when the tree is built, and pick a template instance that reads
 * locals, globals and constants directly instead of through a virtual call. Operands are evaluated
 * left before right, except that an index comes before the array or string it indexes. Errors
 * leave as a thrown ScriptError.
 */
#include "scripting/engine/ExprNodes.h"

#include "scripting/engine/OrdinalOperands.h"
#include "scripting/engine/StmtNodes.h"

#include <cmath>
#include <utility>

namespace script {

// Fallback for nodes that supply only eval(): the whole Value is built and its integer part taken.
// Nodes that can do without the temporary override this.
int64_t Expr::evalInt(Frame &frame)
{
    Value v;
    eval(frame, v);
    return v.i;
}

double Expr::evalFloat(Frame &frame)
{
    Value v;
    eval(frame, v);
    return v.f;
}

// Null means that the expression has no cell of its own; callers that dereference the result check
// isVariable() first.
Value *Expr::locate(Frame &, Ref<Object> *)
{
    return nullptr;
}

// The fallback names the general Expr as the node type; nodes derived from InlineOrdinal override
// this to pass their own type.
StmtPtr Expr::assignedTo(Scope scope, int slot, ExprPtr self)
{
    return assignInline<Expr>(scope, slot, std::move(self));
}

StmtPtr Expr::floatAssignedTo(Scope scope, int slot, ExprPtr self)
{
    return assignInline<Expr, CellField::Float>(scope, slot, std::move(self));
}

void raiseErrorAt(const Expr &at, ErrorKind kind, const std::string &param)
{
    raiseErrorAt(at, kind, param, exceptionClassOf(kind));
}

// The row and column come from the node `at`, so the error points into the expression rather than
// at the statement as a whole.
void raiseErrorAt(const Expr &at, ErrorKind kind, const std::string &param, ExceptionClass exceptionClass)
{
    throw ScriptError{kind, fromUtf8(param), true, at.row, at.col, exceptionClass};
}

void stringIndexError(const Expr *at)
{
    if (at)
        raiseErrorAt(*at, ErrorKind::OutOfRange, "Out of string range");
    raiseError(ErrorKind::OutOfRange, "Out of string range");
}

void arrayIndexError(const Expr &at, int64_t index, int64_t length)
{
    raiseErrorAt(at, ErrorKind::OutOfRange,
                 "Array index out of bounds (" + std::to_string(index) + "). Length is " +
                     std::to_string(length) + ".");
}

// ---- fields and elements

namespace {

// `use` applied to the value of `expr`: to a variable's own cell, so that
// reading a field or element copies nothing else, or else to the evaluated
// value. `isVariable` is expr.isVariable(), kept by the node.
template <class Use> auto useOperand(Expr &expr, bool isVariable, Frame &frame, Use use)
{
    // The dereference relies on a node that reports isVariable() having a cell to locate.
    if (isVariable)
        return use(*expr.locate(frame, nullptr));
    // This temporary dies on return, so `use` has to hand back a plain number or copy what it
    // needs, not a reference into the value.
    Value value;
    expr.eval(frame, value);
    return use(value);
}

} // namespace

void FieldAccess::eval(Frame &frame, Value &out)
{
    useOperand(*base, baseIsVariable, frame, [&](const Value &record) { out = field(record); });
}

int64_t FieldAccess::evalInt(Frame &frame)
{
    return useOperand(*base, baseIsVariable, frame, [this](const Value &record) { return field(record).i; });
}

double FieldAccess::evalFloat(Frame &frame)
{
    return useOperand(*base, baseIsVariable, frame, [this](const Value &record) { return field(record).f; });
}

// The reference that the base left in keepAlive gives way to one on this record, the object whose
// items hold the returned cell. With it the cell stays valid even if the variable that led to the
// record is changed before the caller is done.
Value *FieldAccess::locate(Frame &frame, Ref<Object> *keepAlive)
{
    Value *record = base->locate(frame, keepAlive);
    if (keepAlive)
        *keepAlive = record->object;
    return &aggregateOf(*record)->items[size_t(index)];
}

ArrayElement::ArrayElement(ExprPtr b, ExprPtr i, int64_t l)
    : base(std::move(b)), index(std::move(i)), low(l), baseIsVariable(base->isVariable()),
      baseIsWritable(base->isWritable())
{
    // The cast also accepts ReadOnlyLocal, which derives from LocalVar. A RefParam does not match:
    // its slot holds a pointer to the caller's cell, not the index, so it has to go through
    // evalInt().
    auto *local = dynamic_cast<const LocalVar *>(index.get());
    m_indexSlot = local ? local->slot : -1;
}

// A null array counts as empty, so every index into it raises the bounds error instead of being
// dereferenced. With low 1 and three elements, position 3 gives offset 2 and position 4 gives
// offset 3, which fails; the message shows the script's own index, not the offset.
Value &ArrayElement::element(Aggregate *array, int64_t position) const
{
    const int64_t length = array ? int64_t(array->items.size()) : 0;
    const int64_t offset = position - low;
    if (offset < 0 || offset >= length)
        arrayIndexError(*this, position, length);
    return array->items[size_t(offset)];
}

// The index is evaluated before the array, here as in locate().
void ArrayElement::eval(Frame &frame, Value &out)
{
    // An index may call a script routine that changes or resizes the array. Taking it first means
    // that no pointer into the array is held while that code runs.
    const int64_t position = this->position(frame);
    useOperand(*base, baseIsVariable, frame,
               [&](const Value &array) { out = element(aggregateOf(array), position); });
}

int64_t ArrayElement::evalInt(Frame &frame)
{
    const int64_t position = this->position(frame);
    return useOperand(*base, baseIsVariable, frame,
                      [&](const Value &array) { return element(aggregateOf(array), position).i; });
}

double ArrayElement::evalFloat(Frame &frame)
{
    const int64_t position = this->position(frame);
    return useOperand(*base, baseIsVariable, frame,
                      [&](const Value &array) { return element(aggregateOf(array), position).f; });
}

Value *ArrayElement::locate(Frame &frame, Ref<Object> *keepAlive)
{
    const int64_t position = this->position(frame);
    Value *array = base->locate(frame, keepAlive);
    if (keepAlive)
        *keepAlive = array->object;
    return &element(aggregateOf(*array), position);
}

int64_t StringChar::evalInt(Frame &frame)
{
    // The position comes first for the same reason as in ArrayElement: the text is referred to in
    // place, and running the index afterwards could replace it.
    const int64_t position = index->evalInt(frame);
    return useOperand(*text, textIsVariable, frame, [this, position](const Value &string) -> int64_t {
        const Text &s = textOf(string);
        return s[stringOffset(position, s.size(), this)];
    });
}

// ---- arithmetic and comparisons

Operand operandKind(const Expr &e)
{
    // Derived read-only variables match these casts too. Parameters by reference and variables of
    // enclosing routines are reached through pointers, so they fall through to Node.
    if (dynamic_cast<const LocalVar *>(&e))
        return Operand::Local;
    if (dynamic_cast<const GlobalVar *>(&e))
        return Operand::Global;
    if (dynamic_cast<const ConstExpr *>(&e))
        return Operand::Constant;
    return Operand::Node;
}

// Pairs with operandKind(): slotOrValue holds a slot for a variable and the value for a constant,
// a Float one as its bit pattern. The two functions must classify a node alike, or a slot would be
// read as a number. The node itself is kept in either case.
OperandSource operandSource(ExprPtr e)
{
    OperandSource source;
    if (auto *local = dynamic_cast<const LocalVar *>(e.get()))
        source.slotOrValue = local->slot;
    else if (auto *global = dynamic_cast<const GlobalVar *>(e.get()))
        source.slotOrValue = global->slot;
    else if (auto *constant = dynamic_cast<const ConstExpr *>(e.get()))
        source.slotOrValue =
            constant->type->kind == TypeKind::Float ? bitsOfDouble(constant->value.f) : constant->value.i;
    source.node = std::move(e);
    return source;
}

namespace {

// Integer arithmetic goes through unsigned so that overflow wraps instead of
// being undefined.
template <IntOp Op> int64_t applyInt(int64_t a, int64_t b)
{
    const auto ua = uint64_t(a), ub = uint64_t(b);
    switch (Op) {
    case IntOp::Add:
        return int64_t(ua + ub);
    case IntOp::Sub:
        return int64_t(ua - ub);
    case IntOp::Mul:
        return int64_t(ua * ub);
    case IntOp::Div:
        if (b == 0)
            raiseError(ErrorKind::DivideByZero, "");
        // Dividing the lowest int64_t by -1 overflows, which is undefined and traps on some
        // processors, so -1 is handled by a wrapping negation; Mod below avoids the same division.
        return b == -1 ? int64_t(0 - ua) : a / b;
    case IntOp::Mod:
        if (b == 0)
            raiseError(ErrorKind::DivideByZero, "");
        return b == -1 ? 0 : a % b;
    case IntOp::And:
        return a & b;
    case IntOp::Or:
        return a | b;
    case IntOp::Xor:
        return a ^ b;
    case IntOp::Shl:
        // Masking the count keeps it below the width, as a shift by 64 or more is undefined: a
        // count of 65 shifts by 1.
        return int64_t(ua << (b & 63));
    case IntOp::Shr:
        return int64_t(ua >> (b & 63));
    }
    return 0;
}

// A node that an assignment computes inline.
template <class Node> struct InlineOrdinal : OrdinalExpr {
    // Node is the concrete type of the derived class, so the assignment is instantiated for that
    // very node instead of for Expr.
    StmtPtr assignedTo(Scope scope, int slot, ExprPtr self) override
    {
        return assignInline<Node>(scope, slot, std::move(self));
    }
};

// A node over two ordinal operands read as K1 and K2; Apply computes the result.
template <class Apply, Operand K1, Operand K2>
struct OrdinalBinary final : InlineOrdinal<OrdinalBinary<Apply, K1, K2>> {
    OrdinalBinary(ExprPtr l, ExprPtr r)
        : left(operandSource(std::move(l))), right(operandSource(std::move(r)))
    {
    }
    int64_t evalInt(Frame &frame) override
    {
        const int64_t a = readOperand<K1>(left, frame);
        const int64_t b = readOperand<K2>(right, frame);
        // Only an operation that can raise goes through raisingAt, which gets this node as the
        // place of the error; the others compute directly.
        if constexpr (Apply::MayFail)
            return raisingAt(*this, [&] { return Apply::apply(a, b); });
        else
            return Apply::apply(a, b);
    }
    OperandSource left, right;
};

// The node for Apply with its operands' kinds as template arguments.
template <class Apply> ExprPtr makeOrdinalBinary(ExprPtr l, ExprPtr r)
{
    // The helpers turn the run-time kinds into the constants left.value and right.value, which
    // select the instance. Both kinds are read before the innermost lambda moves l and r away.
    return withLeftOperand(leftOperandKind(*l), [&](auto left) {
        return withOperand(operandKind(*r), [&](auto right) -> ExprPtr {
            return std::make_unique<OrdinalBinary<Apply, left.value, right.value>>(std::move(l),
                                                                                   std::move(r));
        });
    });
}

template <IntOp Op, bool Wide> struct IntArithmetic {
    static constexpr bool MayFail = Op == IntOp::Div || Op == IntOp::Mod; // by zero
    static int64_t apply(int64_t a, int64_t b)
    {
        if (Wide)
            return applyInt<Op>(a, b);
        // 32-bit shifts work on the 32-bit pattern and count modulo 32, as
        // compiled code does.
        if (Op == IntOp::Shl)
            return int32_t(uint32_t(a) << (b & 31));
        // The cut to 32 bits has to come before the shift: -1 shr 1 gives 2147483647 here, whereas
        // shifting the 64-bit pattern and then cutting would leave -1.
        if (Op == IntOp::Shr)
            return int32_t(uint32_t(a) >> (b & 31));
        // The 64-bit result is cut to its low 32 bits, so 2147483647 + 1 becomes -2147483648.
        return int32_t(applyInt<Op>(a, b));
    }
};

// Works on the raw 64 bits: a pattern that reads as -1 when signed is 18446744073709551615 here,
// and div 2 gives 9223372036854775807 rather than 0.
template <IntOp Op> struct UInt64Division {
    static constexpr bool MayFail = true; // by zero
    static int64_t apply(int64_t a, int64_t b)
    {
        if (b == 0)
            raiseError(ErrorKind::DivideByZero, "");
        return int64_t(Op == IntOp::Div ? uint64_t(a) / uint64_t(b) : uint64_t(a) % uint64_t(b));
    }
};

// x div 2^k and x mod 2^k by shifts, rounding toward zero as div does.
template <IntOp Op, bool Wide, Operand K1>
struct PowerOfTwoDivision final : InlineOrdinal<PowerOfTwoDivision<Op, Wide, K1>> {
    PowerOfTwoDivision(ExprPtr l, int s) : left(operandSource(std::move(l))), shift(s) {}
    int64_t evalInt(Frame &frame) override
    {
        const int64_t a = readOperand<K1>(left, frame);
        // For -7 and shift 2 the bias is 3, so the quotient is (-7 + 3) >> 2 = -1 and the
        // remainder -7 + 4 = -3; a bare shift would round down to -2. The bias is 0 unless a is
        // negative, so the sum cannot overflow. The shift must be at least 1, since a count of 64
        // would be undefined.
        const auto bias = int64_t(uint64_t(a >> 63) >> (64 - shift)); // 2^k - 1 for negative a
        const int64_t quotient = (a + bias) >> shift;
        const int64_t result =
            Op == IntOp::Div ? quotient : int64_t(uint64_t(a) - (uint64_t(quotient) << shift));
        return Wide ? result : int32_t(result);
    }
    OperandSource left;
    int shift;
};

// The k of a constant 2^k divisor (1 <= k <= 62); 0 for any other operand.
int powerOfTwoShift(const Expr &divisor)
{
    const auto *constant = dynamic_cast<const ConstExpr *>(&divisor);
    const int64_t d = constant ? constant->value.i : 0;
    // Rejects 0, 1 and negative numbers first; d & (d - 1) then clears the lowest set bit, which
    // leaves 0 only for a power of two: 8 & 7 is 0, 12 & 11 is 8.
    if (d < 2 || (d & (d - 1)) != 0)
        return 0;
    int shift = 0;
    while ((int64_t(1) << shift) != d)
        ++shift;
    return shift;
}

template <IntOp Op, bool Wide> ExprPtr makePowerOfTwoDivision(ExprPtr left, int shift)
{
    return withLeftOperand(leftOperandKind(*left), [&](auto kind) -> ExprPtr {
        return std::make_unique<PowerOfTwoDivision<Op, Wide, kind.value>>(std::move(left), shift);
    });
}

// The bit operations are rare in loops: they keep to one node type each.
// Division by a constant power of two shifts.
template <IntOp Op> ExprPtr makeInt(bool wide, ExprPtr left, ExprPtr right)
{
    constexpr bool common =
        Op == IntOp::Add || Op == IntOp::Sub || Op == IntOp::Mul || Op == IntOp::Div || Op == IntOp::Mod;
    // A constant on the left of + or * goes to the right, where it is read in
    // place; it has no side effects to keep in order.
    if constexpr (Op == IntOp::Add || Op == IntOp::Mul) {
        if (operandKind(*left) == Operand::Constant)
            std::swap(left, right);
    }
    if constexpr (Op == IntOp::Div || Op == IntOp::Mod) {
        // A shift of 0 means that the divisor does not qualify and the general node is built. One
        // that does is at least 2, so the shifting node needs no check for zero.
        if (const int shift = powerOfTwoShift(*right)) {
            if (wide)
                return makePowerOfTwoDivision<Op, true>(std::move(left), shift);
            return makePowerOfTwoDivision<Op, false>(std::move(left), shift);
        }
    }
    if (wide) {
        if constexpr (common)
            return makeOrdinalBinary<IntArithmetic<Op, true>>(std::move(left), std::move(right));
        return std::make_unique<OrdinalBinary<IntArithmetic<Op, true>, Operand::Node, Operand::Node>>(
            std::move(left), std::move(right));
    }
    if constexpr (common)
        return makeOrdinalBinary<IntArithmetic<Op, false>>(std::move(left), std::move(right));
    return std::make_unique<OrdinalBinary<IntArithmetic<Op, false>, Operand::Node, Operand::Node>>(
        std::move(left), std::move(right));
}

template <Compare Op, Operand K1, Operand K2> struct IntCompare final : IntCompareNode {
    using IntCompareNode::IntCompareNode;
    int64_t evalInt(Frame &frame) override { return compareOperands<Op, K1, K2>(left, right, frame); }
};

template <Compare Op> struct StringCompare : OrdinalExpr {
    StringCompare(ExprPtr l, ExprPtr r) : left(std::move(l)), right(std::move(r)) {}
    int64_t evalInt(Frame &frame) override
    {
        // a and b hold both values until the comparison is done, so the texts compared by
        // reference stay alive even if the right operand changes the variable that the left one
        // read.
        Value a, b;
        left->eval(frame, a);
        right->eval(frame, b);
        return compare<Op>(textOf(a), textOf(b));
    }
    ExprPtr left, right;
};

struct SetCompare : OrdinalExpr {
    SetCompare(Compare o, ExprPtr l, ExprPtr r) : op(o), left(std::move(l)), right(std::move(r)) {}
    int64_t evalInt(Frame &frame) override
    {
        Value a, b;
        left->eval(frame, a);
        right->eval(frame, b);
        const auto &x = bitsOf(a), &y = bitsOf(b);
        switch (op) {
        case Compare::Equal:
            return x == y;
        case Compare::NotEqual:
            return x != y;
        case Compare::LessEqual:
            // Subset test: no element of x may lie outside y, so [1, 2] <= [1, 2, 3] holds and [1,
            // 4] <= [1, 2, 3] does not. GreaterEqual is the same with the sides exchanged.
            return (x & ~y).none();
        case Compare::GreaterEqual:
            return (y & ~x).none();
        default:
            return false;
        }
    }
    Compare op;
    ExprPtr left, right;
};

// Turns the run-time comparison into a template argument, so that the node does not have to branch
// on the operator each time it is evaluated.
template <template <Compare> class Node> ExprPtr makeCompare(Compare op, ExprPtr l, ExprPtr r)
{
    return withComparison(op, [&](auto tag) -> ExprPtr {
        return std::make_unique<Node<decltype(tag)::value>>(std::move(l), std::move(r));
    });
}

} // namespace

// Maps the run-time operator to its template instance; `wide` chooses between 64-bit results and
// results wrapped to 32 bits.
ExprPtr makeIntBinary(IntOp op, bool wide, ExprPtr l, ExprPtr r)
{
    switch (op) {
    case IntOp::Add:
        return makeInt<IntOp::Add>(wide, std::move(l), std::move(r));
    case IntOp::Sub:
        return makeInt<IntOp::Sub>(wide, std::move(l), std::move(r));
    case IntOp::Mul:
        return makeInt<IntOp::Mul>(wide, std::move(l), std::move(r));
    case IntOp::Div:
        return makeInt<IntOp::Div>(wide, std::move(l), std::move(r));
    case IntOp::Mod:
        return makeInt<IntOp::Mod>(wide, std::move(l), std::move(r));
    case IntOp::And:
        return makeInt<IntOp::And>(wide, std::move(l), std::move(r));
    case IntOp::Or:
        return makeInt<IntOp::Or>(wide, std::move(l), std::move(r));
    case IntOp::Xor:
        return makeInt<IntOp::Xor>(wide, std::move(l), std::move(r));
    case IntOp::Shl:
        return makeInt<IntOp::Shl>(wide, std::move(l), std::move(r));
    case IntOp::Shr:
        return makeInt<IntOp::Shr>(wide, std::move(l), std::move(r));
    }
    return nullptr;
}

ExprPtr makeUInt64Division(IntOp op, ExprPtr l, ExprPtr r)
{
    // Anything other than Div builds the remainder node, so callers may pass only Div or Mod.
    if (op == IntOp::Div)
        return makeOrdinalBinary<UInt64Division<IntOp::Div>>(std::move(l), std::move(r));
    return makeOrdinalBinary<UInt64Division<IntOp::Mod>>(std::move(l), std::move(r));
}

ExprPtr makeIntCompare(Compare op, ExprPtr l, ExprPtr r)
{
    // The node takes compare.value rather than op, so the comparison it stores and the one it is
    // instantiated for always agree.
    return withComparisonOperands(op, l, r, [&](auto compare, auto left, auto right) -> ExprPtr {
        return std::make_unique<IntCompare<compare.value, left.value, right.value>>(
            compare.value, std::move(l), std::move(r));
    });
}

ExprPtr makeStringCompare(Compare op, ExprPtr l, ExprPtr r)
{
    return makeCompare<StringCompare>(op, std::move(l), std::move(r));
}

ExprPtr makeSetCompare(Compare op, ExprPtr l, ExprPtr r)
{
    return std::make_unique<SetCompare>(op, std::move(l), std::move(r));
}

// ---- strings

void CharToString::eval(Frame &frame, Value &out)
{
    // The ordinal is cut to a single UTF-16 code unit.
    setText(out, Text(1, char16_t(operand->evalInt(frame))));
}

void TruncateText::eval(Frame &frame, Value &out)
{
    operand->eval(frame, out);
    const Text &text = textOf(out);
    // A text that fits stays in out as the operand delivered it. Otherwise substr makes a separate
    // copy before setText replaces the text it was taken from: "abcdef" with a maximum of 4
    // becomes "abcd".
    if (text.size() > size_t(maxLength))
        setText(out, text.substr(0, size_t(maxLength)));
}

void Concat::eval(Frame &frame, Value &out)
{
    Value a, b;
    left->eval(frame, a);
    right->eval(frame, b);
    // A null object stands for the empty string, so the other operand passes on as it is and no
    // new text is built. If both are null the result is null too.
    if (!b.object) {
        out = std::move(a);
        return;
    }
    if (!a.object) {
        out = std::move(b);
        return;
    }
    // Comes before the allocation, so a length that is refused never has its memory reserved.
    checkedLength(int64_t(textOf(a).size() + textOf(b).size()));
    Text joined;
    joined.reserve(textOf(a).size() + textOf(b).size());
    joined += textOf(a);
    joined += textOf(b);
    setText(out, std::move(joined));
}

// ---- sets and arrays

void SetConstructor::eval(Frame &frame, Value &out)
{
    std::bitset<256> bits;
    for (const auto &entry : entries) {
        const int64_t first = entry.first->evalInt(frame);
        const int64_t last = entry.last ? entry.last->evalInt(frame) : first;
        // Clamping both ends keeps the loop within the 256 bits however wide the range is:
        // 250..300 sets 250 to 255, and a reversed range such as 5..3 sets nothing.
        for (int64_t e = std::max<int64_t>(first, 0); e <= std::min<int64_t>(last, 255); ++e)
            bits.set(size_t(e));
    }
    setBits(out, bits);
}

void SetBinary::eval(Frame &frame, Value &out)
{
    Value a, b;
    left->eval(frame, a);
    right->eval(frame, b);
    const auto &x = bitsOf(a), &y = bitsOf(b);
    switch (op) {
    case SetOp::Union:
        setBits(out, x | y);
        break;
    case SetOp::Difference:
        setBits(out, x & ~y);
        break;
    case SetOp::Intersection:
        setBits(out, x & y);
        break;
    }
}

int64_t InSet::evalInt(Frame &frame)
{
    const int64_t e = element->evalInt(frame);
    Value s;
    set->eval(frame, s);
    // The bounds tests must come first, because bitset::test throws for a position outside the
    // set; a value such as 300 or -1 is simply not a member.
    return e >= 0 && e <= 255 && bitsOf(s).test(size_t(e));
}

void ArrayConstructor::eval(Frame &frame, Value &out)
{
    // The array is filled under a local reference and reaches out only when complete: if an
    // element raises an error, out is untouched and the partial array is released.
    auto array = makeRef<Aggregate>();
    array->items.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        Value v;
        elements[i]->eval(frame, v);
        copyValue(array->items[i], v, elements[i]->type);
    }
    out.object = array;
}

void OperatorChain::eval(Frame &frame, Value &out)
{
    Value value;
    first->eval(frame, value);
    // A call inside a step may evaluate this chain again: each evaluation
    // keeps its own running value and gives the outer one back.
    struct Running {
        Value *&current;
        Value *outer;
        // Being a destructor, this also restores the outer pointer when a step throws; otherwise
        // running would keep pointing at a dead local.
        ~Running() { current = outer; }
    } running{this->running, std::exchange(this->running, &value)};
    for (const auto &step : steps) {
        // The step reads the value so far through `running` while it writes its result, so it
        // needs a separate target. For a + b - c, value starts as a, becomes a + b after the first
        // step and a + b - c after the second.
        Value next;
        step->eval(frame, next);
        value = std::move(next);
    }
    out = std::move(value);
}

void CopyOf::eval(Frame &frame, Value &out)
{
    Value v;
    operand->eval(frame, v);
    // Arrays whose length is known only at run time are copied element by element using the
    // element type; everything else is copied by its own type.
    if (type->kind == TypeKind::DynamicArray || type->kind == TypeKind::OpenArray)
        copyElements(out, v, type->element);
    else
        copyValue(out, v, type);
}

} // namespace script
