/*
 * Builds typed expression nodes out of operand nodes: it checks the operand types, inserts
 * conversions, picks the node that fits and works out constant expressions at once. A typical
 * method reads the operands' types and constness first, since moving an operand into a node
 * empties its pointer, then creates the node, sets its type and position and hands it to fold.
 * Type errors leave through failAt as a CompileFailure. An expression that fails while being
 * folded stays an ordinary node and reports its error when it runs.
 */
#include "scripting/engine/NodeBuilder.h"

#include "scripting/engine/IntrinsicNodes.h"

#include <algorithm>
#include <limits>

namespace script {

namespace {

// A null type, as an expression without a value may carry, counts as no match here and in the two
// checks below, so callers can ask before they test for null.
bool isStringLike(const Type *t)
{
    return t && (t->kind == TypeKind::String || t->kind == TypeKind::Char);
}

bool isInteger(const Type *t)
{
    return t && t->kind == TypeKind::Integer;
}

bool isNumeric(const Type *t)
{
    return t && t->isNumeric();
}

// A dynamic array equals nil when it is empty.
bool isNilComparable(const Type *t)
{
    // Unlike the checks above, this one needs a type that is not null; comparison has rejected
    // null types before it asks.
    return t->kind == TypeKind::Nil || t->kind == TypeKind::DynamicArray;
}

bool setElementsMatch(const Type *a, const Type *b)
{
    if (!a || !b)
        return true; // the empty set fits every set type
    // Enumerations must share their base type, so sets over two different enumerations do not mix.
    if (a->kind == TypeKind::Enumeration || b->kind == TypeKind::Enumeration)
        return a->ordinalBase() == b->ordinalBase();
    // Elsewhere the kind decides and bounds do not matter: a set of Byte fits a set of 1..10.
    return a->kind == b->kind || (isInteger(a) && isInteger(b));
}

// Whether a + b, a - b or a * b leaves 64 bits.
bool overflows64(IntOp op, int64_t a, int64_t b)
{
    int64_t result = 0;
    switch (op) {
    case IntOp::Add:
        return __builtin_add_overflow(a, b, &result);
    case IntOp::Sub:
        return __builtin_sub_overflow(a, b, &result);
    case IntOp::Mul:
        return __builtin_mul_overflow(a, b, &result);
    default:
        return false;
    }
}

} // namespace

// Decides whether arithmetic on two integer types needs 64 bits. Cardinal counts as wide because
// its upper half, such as 4294967295, does not fit a signed 32-bit Integer. Both types must be
// non-null.
bool isWide(const Type *a, const Type *b)
{
    auto wide = [](const Type *t) {
        return t->range == IntegerRange::Int64 || t->range == IntegerRange::Cardinal ||
               t->range == IntegerRange::UInt64;
    };
    return wide(a) || wide(b);
}

bool isUnsigned64(const Expr &a, const Expr &b)
{
    // A constant is typed by its value, so only a negative one is signed.
    auto signed64 = [](const Expr &e) {
        const auto *constant = dynamic_cast<const ConstExpr *>(&e);
        return e.type->range == IntegerRange::Int64 && !(constant && constant->value.i >= 0);
    };
    // One UInt64 operand is needed and no signed Int64 one. A UInt64 variable with the constant
    // 5000000000, which is typed Int64, stays unsigned; with an Int64 variable it does not.
    return (a.type->isUInt64() || b.type->isUInt64()) && !signed64(a) && !signed64(b);
}

void NodeBuilder::failAt(SourcePos at, const std::string &text)
{
    throw CompileFailure{at.row, at.col, text};
}

ExprPtr NodeBuilder::placed(ExprPtr expr, SourcePos at)
{
    expr->row = at.row;
    expr->col = at.col;
    return expr;
}

// Replaces an expression by its value when its operands are constant. The caller must work out
// operandsConstant before it moves the operands into the node. The constant takes over the type
// and position of the expression.
ExprPtr NodeBuilder::fold(ExprPtr expr, bool operandsConstant)
{
    if (!operandsConstant)
        return expr;
    // Constant operands read no variables, so a machine without globals and a frame with null
    // locals are enough to evaluate them.
    static Machine constantMachine(0);
    Frame frame{constantMachine, nullptr};
    try {
        Value v;
        // A Float result comes from evalFloat and is stored in v.f; every other type fills the
        // Value through eval.
        if (expr->type->kind == TypeKind::Float)
            v.f = expr->evalFloat(frame);
        else
            expr->eval(frame, v);
        auto constant = std::make_unique<ConstExpr>(std::move(v), expr->type);
        constant->row = expr->row;
        constant->col = expr->col;
        return constant;
    } catch (const ScriptError &) {
        return expr; // e.g. 1 div 0: reported when it runs
    }
}

// ---- values

ExprPtr NodeBuilder::constant(const Value &value, const Type *type, SourcePos at)
{
    return placed(std::make_unique<ConstExpr>(value, type), at);
}

ExprPtr NodeBuilder::integerConstant(int64_t value, bool isUInt64, SourcePos at)
{
    // A UInt64 value is passed as its bit pattern: 18446744073709551615 arrives as -1 with
    // isUInt64 set. Without the flag the same -1 is an Integer constant.
    return placed(ordinalConstant(value, isUInt64 ? m_types.uint64Type() : integerTypeFor(value)), at);
}

ExprPtr ordinalConstant(int64_t value, const Type *type)
{
    Value v;
    v.i = value;
    return std::make_unique<ConstExpr>(v, type);
}

const Type *NodeBuilder::integerTypeFor(int64_t value) const
{
    // 2147483647 is still an Integer, while 2147483648 becomes an Int64.
    return value >= INT32_MIN && value <= INT32_MAX ? m_types.integerType() : m_types.int64Type();
}

ExprPtr NodeBuilder::floatConstant(double value, SourcePos at)
{
    Value v;
    v.f = value;
    return constant(v, m_types.floatType(), at);
}

// A one-character literal is a Char, any other a String.
ExprPtr NodeBuilder::textConstant(const Text &text, SourcePos at)
{
    if (text.size() != 1)
        return stringConstant(text, at);
    Value v;
    v.i = text[0];
    return constant(v, m_types.charType(), at);
}

// Keeps a text of one character a String, where textConstant would make it a Char.
ExprPtr NodeBuilder::stringConstant(const Text &text, SourcePos at)
{
    Value v;
    setText(v, text);
    return constant(v, m_types.stringType(), at);
}

ExprPtr NodeBuilder::nil(SourcePos at)
{
    // The value is a default one; coerce and comparison recognise nil by its type alone.
    return constant(Value(), m_types.nilType(), at);
}

// Picks the node by where the symbol is stored, whether it may be written and whether it belongs
// to the current routine or an enclosing one.
ExprPtr NodeBuilder::variable(const Symbol &symbol, SourcePos at, const Routine *current)
{
    ExprPtr node;
    // Without a current routine the code is at level 0, so no symbol of level 0 or deeper counts
    // as an outer one.
    const int level = current ? current->level : 0;
    // A local or reference of an enclosing routine lies in another frame and is reached through
    // the static links. Globals are excluded because they need no frame, whatever the level.
    if (symbol.storage != Symbol::Storage::Global && symbol.level < level) {
        node = std::make_unique<OuterVar>(staticLinks(current, symbol.level), symbol.slot,
                                          symbol.storage == Symbol::Storage::Reference, !symbol.readOnly);
        node->type = symbol.type;
        return placed(std::move(node), at);
    }
    switch (symbol.storage) {
    case Symbol::Storage::Global:
        if (symbol.readOnly)
            node = std::make_unique<ReadOnlyGlobal>(symbol.slot);
        else
            node = std::make_unique<GlobalVar>(symbol.slot);
        break;
    case Symbol::Storage::Local:
        if (symbol.readOnly)
            node = std::make_unique<ReadOnlyLocal>(symbol.slot);
        else
            node = std::make_unique<LocalVar>(symbol.slot);
        break;
    case Symbol::Storage::Reference:
        node = std::make_unique<RefParam>(symbol.slot);
        break;
    }
    node->type = symbol.type;
    return placed(std::move(node), at);
}

// Collects the link slots to follow from a routine to the enclosing one at `level`, innermost
// first. From level 3 to level 1 that is the slot of the level 3 routine, then the slot of its
// parent at level 2. The list is empty when `from` is null or already at that level.
std::vector<int> staticLinks(const Routine *from, int level)
{
    std::vector<int> links;
    for (const Routine *r = from; r && r->level > level; r = r->parent)
        links.push_back(r->linkSlot);
    return links;
}

// A field named alone inside "with record do": the record sits in a hidden
// local, or that local points at it.
ExprPtr NodeBuilder::withField(const Type *record, int slot, bool byReference, int field, SourcePos at)
{
    ExprPtr base;
    if (byReference)
        base = std::make_unique<RefParam>(slot);
    else
        base = std::make_unique<LocalVar>(slot);
    base->type = record;
    ExprPtr access = std::make_unique<FieldAccess>(std::move(base), field);
    access->type = record->fields[size_t(field)].type;
    return placed(std::move(access), at);
}

ExprPtr NodeBuilder::field(ExprPtr record, const std::string &upperName, const std::string &spelling,
                           SourcePos at, SourcePos nameAt)
{
    if (!record->type || record->type->kind != TypeKind::Record)
        failAt(at, "Semicolon (';') expected");
    // The lookup uses the upper-case name, while the message shows the name as the script spells
    // it.
    const int index = record->type->fieldIndex(upperName);
    if (index < 0)
        failAt(nameAt, "Unknown identifier '" + spelling + "'");
    // The field's type is fetched before the record moves into the node, since `record` is null
    // afterwards.
    const Type *fieldType = record->type->fields[size_t(index)].type;
    ExprPtr access = std::make_unique<FieldAccess>(std::move(record), index);
    access->type = fieldType;
    return placed(std::move(access), at);
}

// Indexes a string or an array. A string index is coerced to Int64, so it must be an integer; an
// array takes any ordinal index, such as a Char or an enumeration value.
ExprPtr NodeBuilder::element(ExprPtr base, ExprPtr index, SourcePos at, SourcePos indexAt)
{
    const Type *t = base->type;
    ExprPtr result;
    if (t && t->kind == TypeKind::String) {
        index = coerce(std::move(index), m_types.int64Type(), indexAt);
        // 'abc'[2] is the constant 'b'; past the end it fails when it runs.
        const bool constant = base->isConstant() && index->isConstant();
        result = std::make_unique<StringChar>(std::move(base), std::move(index));
        result->type = m_types.charType();
        return fold(placed(std::move(result), at), constant);
    } else if (t && t->isArray()) {
        if (!index->type || !index->type->isOrdinal())
            failAt(indexAt, "Type mismatch");
        // A static array passes on its declared lower bound, 5 for array[5..9]; the other array
        // kinds count from 0.
        const int64_t low = t->kind == TypeKind::StaticArray ? t->low : 0;
        result = std::make_unique<ArrayElement>(std::move(base), std::move(index), low);
        result->type = t->element;
    } else {
        failAt(at, "Type mismatch");
    }
    return placed(std::move(result), at);
}

// Expects a numeric operand and does not check it, so callers test the type first.
ExprPtr NodeBuilder::asFloat(ExprPtr expr)
{
    if (expr->type->kind == TypeKind::Float)
        return expr;
    const bool constant = expr->isConstant();
    // UInt64 needs its own node: read as signed, a value from 2^63 up would turn into a negative
    // float.
    ExprPtr converted = expr->type->isUInt64() ? ExprPtr(std::make_unique<UInt64ToFloat>(std::move(expr)))
                                               : ExprPtr(std::make_unique<IntToFloat>(std::move(expr)));
    converted->type = m_types.floatType();
    return fold(std::move(converted), constant);
}

// Takes a String or a Char and treats whatever is not a String as a Char, so the caller must have
// checked with isStringLike.
ExprPtr NodeBuilder::asString(ExprPtr expr)
{
    if (expr->type->kind == TypeKind::String)
        return expr;
    const bool constant = expr->isConstant();
    ExprPtr converted = std::make_unique<CharToString>(std::move(expr));
    converted->type = m_types.stringType();
    return fold(std::move(converted), constant);
}

ExprPtr NodeBuilder::truncated(ExprPtr text, const Type *to)
{
    const int64_t fromLength = text->type->maxLength;
    // A maxLength of 0 means no limit. A string[10] fits string[20] as it is, while a string[20]
    // or an unlimited String gets a node that cuts it to string[10].
    if (!to->isShortString() || (fromLength > 0 && fromLength <= to->maxLength))
        return text;
    const bool constant = text->isConstant();
    ExprPtr cut = std::make_unique<TruncateText>(std::move(text), to->maxLength);
    cut->type = to;
    return fold(std::move(cut), constant);
}

// Makes an expression fit type `to`, or fails with "Type mismatch" at `at`. An expression that
// fits comes back unchanged, still with its own type, so the result's type is not necessarily
// `to`. In the switch a `break` means no conversion exists and leads to the error at the end.
ExprPtr NodeBuilder::coerce(ExprPtr expr, const Type *to, SourcePos at)
{
    const Type *from = expr->type;
    if (!from)
        failAt(at, "Type mismatch");
    const bool constant = expr->isConstant();
    // A constant outside a subrange is refused while compiling: 11 does not fit 1..10. One inside
    // the bounds still goes through the kind checks below.
    if (to->isSubrange() && constant && from->isOrdinal()) {
        const int64_t value = static_cast<const ConstExpr &>(*expr).value.i;
        if (value < to->ordinalLow() || value > to->ordinalHigh())
            failAt(at, "Constant expression violates subrange bounds");
    }
    switch (to->kind) {
    case TypeKind::Integer:
        if (from->kind != TypeKind::Integer)
            break;
        // Widening needs no node: a Byte going into an Integer passes as it is. An Integer going
        // into a Byte may not fit, so it is wrapped in NarrowInteger.
        if (to->ordinalLow() <= from->ordinalLow() && to->ordinalHigh() >= from->ordinalHigh())
            return expr;
        {
            ExprPtr narrowed = std::make_unique<NarrowInteger>(std::move(expr), to->range);
            narrowed->type = to;
            return fold(std::move(narrowed), constant);
        }
    case TypeKind::Float:
        if (isNumeric(from))
            return asFloat(std::move(expr));
        break;
    // A Char becomes a String first, and the cut to a short string's length comes after that.
    case TypeKind::String:
        if (isStringLike(from))
            return truncated(asString(std::move(expr)), to);
        break;
    case TypeKind::Char:
        if (from->kind == TypeKind::Char)
            return expr;
        break;
    case TypeKind::Boolean:
        if (from->kind == TypeKind::Boolean)
            return expr;
        break;
    case TypeKind::Set:
        if (from->kind == TypeKind::Set && setElementsMatch(from->element, to->element))
            return expr;
        break;
    // An open array accepts every array kind as long as the element types are the same.
    case TypeKind::OpenArray:
        if (from->isArray() && sameType(from->element, to->element))
            return expr;
        break;
    case TypeKind::DynamicArray:
        if (from->kind == TypeKind::Nil)
            return expr;
        // A static array is missing here on purpose of the check: it fits an open array but not a
        // dynamic one.
        if ((from->kind == TypeKind::DynamicArray || from->kind == TypeKind::OpenArray) &&
            sameType(from->element, to->element))
            return expr;
        break;
    default:
        if (sameType(from, to))
            return expr;
        break;
    }
    failAt(at, "Type mismatch");
}

ExprPtr NodeBuilder::requireVariable(ExprPtr expr, SourcePos at)
{
    if (!expr->isWritable())
        failAt(at, "Variable expected");
    return expr;
}

// The reference points into the node, so it is valid only as long as `expr` lives.
const Value &NodeBuilder::constantValue(const Expr &expr, SourcePos at)
{
    auto *constant = dynamic_cast<const ConstExpr *>(&expr);
    if (!constant || !expr.type)
        failAt(at, "Constant expression expected");
    return constant->value;
}

int64_t NodeBuilder::constantOrdinal(const Expr &expr, SourcePos at)
{
    const Value &value = constantValue(expr, at);
    if (!expr.type->isOrdinal())
        failAt(at, "Constant expression expected");
    return value.i;
}

// ---- operators

ExprPtr NodeBuilder::negate(ExprPtr operand, SourcePos at)
{
    const Type *t = operand->type;
    const bool constant = operand->isConstant();
    ExprPtr result;
    if (isInteger(t) && constant) {
        // 0 minus the value leaves 64 bits for one constant alone, -9223372036854775808.
        if (overflows64(IntOp::Sub, 0, constantValue(*operand, at).i))
            failAt(at, "Overflow in arithmetic operation");
        result = std::make_unique<IntegerNegate>(std::move(operand), IntegerRange::Int64);
        result->type = m_types.int64Type();
        // The constant is negated in 64 bits and typed afterwards: negating -2147483648 gives
        // 2147483648, an Int64, instead of wrapping to itself.
        return typedByValue(fold(placed(std::move(result), at), true));
    }
    if (isInteger(t)) {
        // A Cardinal variable is negated as an Int64, because -4294967295 does not fit 32 bits; a
        // Byte or SmallInt becomes an Integer.
        const bool wide = isWide(t, t);
        result = std::make_unique<IntegerNegate>(std::move(operand),
                                                 wide ? IntegerRange::Int64 : IntegerRange::Integer);
        result->type = wide ? m_types.int64Type() : m_types.integerType();
    } else if (t && t->kind == TypeKind::Float) {
        result = std::make_unique<FloatNegate>(std::move(operand));
        result->type = t;
    } else {
        failAt(at, "Type mismatch");
    }
    return fold(placed(std::move(result), at), constant);
}

ExprPtr NodeBuilder::logicalNot(ExprPtr operand, SourcePos at)
{
    const Type *t = operand->type;
    const bool constant = operand->isConstant();
    ExprPtr result;
    if (t && t->kind == TypeKind::Boolean) {
        result = std::make_unique<BooleanNot>(std::move(operand));
        result->type = t;
    } else if (isInteger(t)) {
        // Unsigned types stay within their own width: not of a Byte 0 is 255.
        const Type *type = t->ordinalLow() == 0              ? t
                           : t->range == IntegerRange::Int64 ? m_types.int64Type()
                                                             : m_types.integerType();
        result = std::make_unique<IntegerNot>(std::move(operand), type->range);
        result->type = type;
    } else {
        failAt(at, "Type mismatch");
    }
    return fold(placed(std::move(result), at), constant);
}

// Builds a binary operation by trying the operand types in turn: Boolean logic, integers, numbers
// as floats, texts, then sets. Whatever matches none of them is a type mismatch. Comparisons and
// `in` have their own methods.
ExprPtr NodeBuilder::binary(Operator op, ExprPtr left, ExprPtr right, SourcePos at)
{
    const Type *l = left->type, *r = right->type;
    if (!l || !r)
        failAt(at, "Type mismatch");
    // When the left side is a chain, the operator is built on a RunningValue that stands for the
    // chain's result so far, and is appended as a step. A long expression thus grows a list
    // instead of an ever deeper tree. The chain takes the step's type, which the next operator
    // then sees as its left type.
    if (auto *chain = dynamic_cast<OperatorChain *>(left.get())) {
        ExprPtr step = binary(op, std::make_unique<RunningValue>(*chain), std::move(right), at);
        chain->type = step->type;
        chain->steps.push_back(std::move(step));
        return left;
    }
    const bool constant = left->isConstant() && right->isConstant();
    if (constant && op == Operator::Add && isStringLike(l) && isStringLike(r))
        return joinConstants(std::move(left), std::move(right), at);
    const bool logical = op == Operator::And || op == Operator::Or || op == Operator::Xor;
    ExprPtr result;
    if (logical && l->kind == TypeKind::Boolean && r->kind == TypeKind::Boolean) {
        // and/or short-circuit, as in Delphi.
        if (op == Operator::And)
            result = std::make_unique<AndThen>(std::move(left), std::move(right));
        else if (op == Operator::Or)
            result = std::make_unique<OrElse>(std::move(left), std::move(right));
        else
            result = std::make_unique<BooleanXor>(std::move(left), std::move(right));
        result->type = m_types.booleanType();
    } else if (isInteger(l) && isInteger(r) && op != Operator::Divide) {
        static const std::pair<Operator, IntOp> integerOps[] = {
            {Operator::Add, IntOp::Add},      {Operator::Subtract, IntOp::Sub},
            {Operator::Multiply, IntOp::Mul}, {Operator::IntDiv, IntOp::Div},
            {Operator::Mod, IntOp::Mod},      {Operator::And, IntOp::And},
            {Operator::Or, IntOp::Or},        {Operator::Xor, IntOp::Xor},
            {Operator::Shl, IntOp::Shl},      {Operator::Shr, IntOp::Shr}};
        // The result is used without a test for the end, so each operator that can reach this
        // branch needs an entry in the table. Divide is kept out and falls to the float branch,
        // where 7 / 2 gives 3.5.
        const auto found = std::find_if(std::begin(integerOps), std::end(integerOps),
                                        [op](const auto &entry) { return entry.first == op; });
        if (constant && !isUnsigned64(*left, *right)) {
            // As in Free Pascal, constants are worked out in 64 bits: a
            // result that leaves 32 bits becomes an Int64, one that leaves
            // 64 bits is an error; neither wraps.
            if (overflows64(found->second, constantValue(*left, at).i, constantValue(*right, at).i))
                failAt(at, "Overflow in arithmetic operation");
            result = makeIntBinary(found->second, true, std::move(left), std::move(right));
            result->type = m_types.int64Type();
            // 2147483647 + 1 ends up as an Int64 and 5 - 3 as an Integer. If folding fails, as for
            // 1 div 0, the node stays and keeps Int64.
            return typedByValue(fold(placed(std::move(result), at), true));
        }
        // Shifts leave before the common width is worked out, because the type of the count must
        // not widen the result.
        if (op == Operator::Shl || op == Operator::Shr)
            return placed(shift(found->second, std::move(left), std::move(right)), at);
        // Width, signedness and result type are settled before the operands are moved. An Integer
        // plus a Cardinal is an Int64, a UInt64 plus an Integer a UInt64. Bitwise operators take
        // their result type from bitwiseType but are still computed in the width found here.
        const bool wide = isWide(l, r);
        const bool unsigned64 = isUnsigned64(*left, *right);
        const bool bitwise = op == Operator::And || op == Operator::Or || op == Operator::Xor;
        const Type *type = bitwise      ? bitwiseType(*left, *right)
                           : unsigned64 ? m_types.uint64Type()
                           : wide       ? m_types.int64Type()
                                        : m_types.integerType();
        const bool division = op == Operator::IntDiv || op == Operator::Mod;
        // Sums, differences and products have the same low 64 bits signed or unsigned, so they
        // share one kind of node. Quotients and remainders differ and need the unsigned division.
        result = unsigned64 && division
                     ? makeUInt64Division(found->second, std::move(left), std::move(right))
                     : makeIntBinary(found->second, wide, std::move(left), std::move(right));
        result->type = type;
    } else if (isNumeric(l) && isNumeric(r) &&
               (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply ||
                op == Operator::Divide)) {
        // "/" always divides as floating point.
        const FloatOp floatOp = op == Operator::Add        ? FloatOp::Add
                                : op == Operator::Subtract ? FloatOp::Sub
                                : op == Operator::Multiply ? FloatOp::Mul
                                                           : FloatOp::Div;
        result = makeFloatBinary(floatOp, asFloat(std::move(left)), asFloat(std::move(right)));
        result->type = m_types.floatType();
    } else if (op == Operator::Add && isStringLike(l) && isStringLike(r)) {
        result = std::make_unique<Concat>(asString(std::move(left)), asString(std::move(right)));
        result->type = m_types.stringType();
    } else if (l->kind == TypeKind::Set && r->kind == TypeKind::Set &&
               setElementsMatch(l->element, r->element) &&
               (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply)) {
        const SetOp setOp = op == Operator::Add        ? SetOp::Union
                            : op == Operator::Subtract ? SetOp::Difference
                                                       : SetOp::Intersection;
        // An empty set literal has no element type, so the result takes the type of the other
        // operand.
        const Type *type = l->element ? l : r;
        result = std::make_unique<SetBinary>(setOp, std::move(left), std::move(right));
        result->type = type;
    } else {
        failAt(at, "Type mismatch");
    }
    return fold(placed(std::move(result), at), constant);
}

// Wraps a tree so that binary appends further operators to it as steps. A tree that is a chain
// already comes back as it is, so chains do not nest here.
ExprPtr NodeBuilder::chain(ExprPtr tree)
{
    if (dynamic_cast<OperatorChain *>(tree.get()))
        return tree;
    // The position is read first, since `tree` is empty once it has moved into the chain.
    const SourcePos at{tree->row, tree->col};
    return placed(std::make_unique<OperatorChain>(std::move(tree)), at);
}

// 'a' + 'b' + ... folded by appending to the left constant in place, so a
// long chain of literals compiles in linear time.
ExprPtr NodeBuilder::joinConstants(ExprPtr left, ExprPtr right, SourcePos at)
{
    // A constant Char is folded into a constant String here, so both sides are normally ConstExpr
    // nodes below. If a conversion could not be folded, the cast gives null and the Concat node is
    // used.
    left = asString(std::move(left));
    right = asString(std::move(right));
    auto *joined = dynamic_cast<ConstExpr *>(left.get());
    auto *tail = dynamic_cast<ConstExpr *>(right.get());
    const bool fits =
        joined && tail && int64_t(textOf(joined->value).size() + textOf(tail->value).size()) <= MaxLength;
    if (!fits) {
        // Too long to be a value: the run reports it.
        ExprPtr concat = std::make_unique<Concat>(std::move(left), std::move(right));
        concat->type = m_types.stringType();
        return placed(std::move(concat), at);
    }
    // A tail without an object has no text to add, so the left constant then stays as it is.
    if (tail->value.object)
        mutableText(joined->value) += textOf(tail->value);
    return placed(std::move(left), at);
}

// A shift works in its left operand's width: the count is taken modulo 32
// or 64, and Byte, Word and Cardinal shift as unsigned 32-bit values.
ExprPtr NodeBuilder::shift(IntOp op, ExprPtr left, ExprPtr right)
{
    const Type *t = left->type;
    // Only the left type counts: an Integer shifted by an Int64 count is still a 32-bit shift.
    const bool wide = t->range == IntegerRange::Int64 || t->isUInt64();
    ExprPtr result = makeIntBinary(op, wide, std::move(left), std::move(right));
    result->type = wide ? m_types.integer(t->range) : m_types.integerType();
    // The 32-bit result is signed at first. For a Byte 1 shl 31 it is -2147483648, which narrowing
    // to Cardinal turns into 2147483648.
    if (!wide && t->ordinalLow() == 0) {
        result = std::make_unique<NarrowInteger>(std::move(result), IntegerRange::Cardinal);
        result->type = m_types.integer(IntegerRange::Cardinal);
    }
    return result;
}

// and, or and xor give the smallest integer type that holds both operands,
// a constant counting as the smallest type that holds its value: Byte or
// Word is a Word, Cardinal or Byte a Cardinal, Byte or 1 a SmallInt. What
// follows, such as not, then works in that width.
const Type *NodeBuilder::bitwiseType(const Expr &left, const Expr &right) const
{
    if (isUnsigned64(left, right))
        return m_types.uint64Type();
    // The first match wins, so the order matters: sizes grow, and at each size the signed type
    // comes before the unsigned one. This is why the constant 1 counts as a ShortInt and 200 as a
    // Byte.
    static const IntegerRange bySize[] = {
        IntegerRange::ShortInt, IntegerRange::Byte,     IntegerRange::SmallInt, IntegerRange::Word,
        IntegerRange::Integer,  IntegerRange::Cardinal, IntegerRange::Int64};
    auto smallestHolding = [&](int64_t low, int64_t high) {
        for (const IntegerRange range : bySize) {
            const Type *candidate = m_types.integer(range);
            if (candidate->ordinalLow() <= low && candidate->ordinalHigh() >= high)
                return candidate;
        }
        return m_types.int64Type();
    };
    auto bounds = [&](const Expr &operand) {
        if (operand.isConstant()) {
            const int64_t value = static_cast<const ConstExpr &>(operand).value.i;
            const Type *own = smallestHolding(value, value);
            return std::make_pair(own->ordinalLow(), own->ordinalHigh());
        }
        // A subrange counts with the full bounds of its underlying integer type, not with its own.
        const Type *base = m_types.integer(operand.type->range);
        return std::make_pair(base->ordinalLow(), base->ordinalHigh());
    };
    const auto [leftLow, leftHigh] = bounds(left);
    const auto [rightLow, rightHigh] = bounds(right);
    // The result must span both operands. For Byte or 1 the bounds 0..255 and -128..127 join to
    // -128..255, and SmallInt is the first type to hold them. Integer with Cardinal needs Int64.
    return smallestHolding(std::min(leftLow, rightLow), std::max(leftHigh, rightHigh));
}

// A folded integer constant typed by its value: Integer when it fits 32
// bits, Int64 otherwise.
ExprPtr NodeBuilder::typedByValue(ExprPtr expr)
{
    // Meant for results computed as signed 64-bit values; a UInt64 constant passed here would lose
    // its unsigned type. An expression that did not fold is left alone.
    if (expr->isConstant() && expr->type->kind == TypeKind::Integer)
        expr->type = integerTypeFor(static_cast<ConstExpr &>(*expr).value.i);
    return expr;
}

// Flipping the top bit maps unsigned order onto signed order, so UInt64
// operands compare with the signed comparison nodes.
ExprPtr NodeBuilder::flipSignBit(ExprPtr operand)
{
    // Both sides of a comparison must be flipped. 0 becomes the lowest Int64 and
    // 18446744073709551615 the highest, so the signed test puts them in the right order. Constants
    // are folded again, so a comparison of two constants can still fold.
    const bool constant = operand->isConstant();
    ExprPtr flipped =
        makeIntBinary(IntOp::Xor, true, std::move(operand),
                      ordinalConstant(std::numeric_limits<int64_t>::min(), m_types.int64Type()));
    flipped->type = m_types.int64Type();
    return fold(std::move(flipped), constant);
}

ExprPtr NodeBuilder::membership(ExprPtr element, ExprPtr set, SourcePos at)
{
    const Type *e = element->type, *s = set->type;
    // An empty set has no element type and so accepts an element of any ordinal type.
    if (!e || !s || !e->isOrdinal() || s->kind != TypeKind::Set || !setElementsMatch(e, s->element))
        failAt(at, "Type mismatch");
    const bool constant = element->isConstant() && set->isConstant();
    ExprPtr result = std::make_unique<InSet>(std::move(element), std::move(set));
    result->type = m_types.booleanType();
    return fold(placed(std::move(result), at), constant);
}

// Picks the comparison node by operand types; the result is a Boolean. Enumerations must share
// their base type, and nil is compared with dynamic arrays through compareWithNil.
ExprPtr NodeBuilder::comparison(Compare cmp, ExprPtr left, ExprPtr right, SourcePos at)
{
    const Type *l = left->type, *r = right->type;
    if (!l || !r)
        failAt(at, "Type mismatch");
    const bool constant = left->isConstant() && right->isConstant();
    ExprPtr result;
    // The order of these tests matters. Unsigned operands must be caught before the plain integer
    // case, and two integers before the numeric one, which would compare them as floats and lose
    // digits beyond 2^53. Two Chars compare as ordinals without becoming strings. Sets allow no
    // strict less or greater, and nil allows only equal and not equal, so two dynamic arrays
    // cannot be compared with each other.
    if (isInteger(l) && isInteger(r) && isUnsigned64(*left, *right))
        result = makeIntCompare(cmp, flipSignBit(std::move(left)), flipSignBit(std::move(right)));
    else if (isInteger(l) && isInteger(r))
        result = makeIntCompare(cmp, std::move(left), std::move(right));
    else if (isNumeric(l) && isNumeric(r))
        result = makeFloatCompare(cmp, asFloat(std::move(left)), asFloat(std::move(right)));
    else if (l->kind == TypeKind::Char && r->kind == TypeKind::Char)
        result = makeIntCompare(cmp, std::move(left), std::move(right));
    else if (isStringLike(l) && isStringLike(r))
        result = makeStringCompare(cmp, asString(std::move(left)), asString(std::move(right)));
    else if ((l->kind == TypeKind::Boolean && r->kind == TypeKind::Boolean) ||
             (l->kind == TypeKind::Enumeration && l->ordinalBase() == r->ordinalBase()))
        result = makeIntCompare(cmp, std::move(left), std::move(right));
    else if (l->kind == TypeKind::Set && r->kind == TypeKind::Set &&
             setElementsMatch(l->element, r->element) && cmp != Compare::Less && cmp != Compare::Greater)
        result = makeSetCompare(cmp, std::move(left), std::move(right));
    else if ((cmp == Compare::Equal || cmp == Compare::NotEqual) && isNilComparable(l) &&
             isNilComparable(r) && (l->kind == TypeKind::Nil || r->kind == TypeKind::Nil))
        result = compareWithNil(cmp, std::move(l->kind == TypeKind::Nil ? right : left));
    else
        failAt(at, "Type mismatch");
    result->type = m_types.booleanType();
    return fold(placed(std::move(result), at), constant);
}

// Turns the test into one of lengths: `a = nil` becomes length = 0, so it holds for an empty array
// and fails for one with 3 elements. With nil on both sides it compares 0 with 0.
ExprPtr NodeBuilder::compareWithNil(Compare cmp, ExprPtr array)
{
    ExprPtr length;
    if (array->type->kind == TypeKind::Nil)
        length = ordinalConstant(0, m_types.integerType());
    else
        length = std::make_unique<ArrayLength>(std::move(array), 0);
    length->type = m_types.integerType();
    return makeIntCompare(cmp, std::move(length), ordinalConstant(0, m_types.integerType()));
}

// Converts between ordinal types such as integers, Char, Boolean and enumerations; a Float or
// String operand is a type mismatch.
ExprPtr NodeBuilder::ordinalCast(const Type *target, ExprPtr operand, SourcePos at)
{
    if (!target->isOrdinal() || !operand->type || !operand->type->isOrdinal())
        failAt(at, "Type mismatch");
    const bool constant = operand->isConstant();
    ExprPtr cast = std::make_unique<OrdinalCast>(std::move(operand), target);
    // Byte(300) is 44 and Char(65601) is 'A': a cast keeps the bits its
    // type holds.
    const bool integer = target->kind == TypeKind::Integer && target->range != IntegerRange::Int64;
    // Narrowing wraps the cast, so it works on the converted value. A Char is cut to 16 bits by
    // the range of Word: 65601 - 65536 is 65. Int64, Boolean and enumeration targets get no
    // narrowing.
    if (integer || target->kind == TypeKind::Char) {
        cast = std::make_unique<NarrowInteger>(std::move(cast), integer ? target->range : IntegerRange::Word);
        cast->type = target;
    }
    return fold(placed(std::move(cast), at), constant);
}

// Builds a set from single elements and ranges. The first part met fixes the element type, and
// each later part must match it.
ExprPtr NodeBuilder::setConstructor(std::vector<SetEntry> entries, SourcePos at)
{
    auto set = std::make_unique<SetConstructor>();
    const Type *element = nullptr;
    // Starts as true, so that an empty constructor, which has no parts to check, is folded as
    // well.
    bool constant = true;
    for (auto &entry : entries) {
        for (const ExprPtr *part : {&entry.first, &entry.last}) {
            // Skips an end that is not there, as an entry need not have both parts; a range such
            // as 1..5 has both checked.
            if (!*part)
                continue;
            const Type *t = (*part)->type;
            if (!t || !t->isOrdinal() || (element && !setElementsMatch(element, t)))
                failAt(entry.pos, "Type mismatch");
            element = element ? element : t;
            constant = constant && (*part)->isConstant();
        }
        // The parts are moved out only after both have been checked, because the checks read their
        // types.
        set->entries.push_back({std::move(entry.first), std::move(entry.last)});
    }
    // For an empty constructor the element type is null, which setElementsMatch accepts for every
    // set type.
    set->type = m_types.setOf(element);
    return fold(placed(std::move(set), at), constant);
}

// Builds the array for a bracketed list passed as an open array. Each element is coerced to the
// element type on its own, so a mismatch is reported at that element's position. The array itself
// is not folded, even when its elements are constants.
ExprPtr NodeBuilder::openArray(const Type *openArray, std::vector<Argument> elements, SourcePos at)
{
    auto array = std::make_unique<ArrayConstructor>();
    array->type = openArray;
    for (Argument &element : elements)
        array->elements.push_back(coerce(std::move(element.expr), openArray->element, element.pos));
    return placed(std::move(array), at);
}

} // namespace script
