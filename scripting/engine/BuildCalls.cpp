/*
 * Builds the expression nodes for calls: of routines, of intrinsics, and of the forms with a
 * syntax or typing of their own, such as Low and High, SizeOf, Write arguments and Format. The
 * methods check the static types, coerce operands where a certain type is needed, move them into a
 * new node and let placed attach the source position. An argument's type is read before its
 * expression is moved, because the moved pointer is null afterwards. Code behind a check counts on
 * failAt not returning.
 */
#include "scripting/engine/CallNodes.h"
#include "scripting/engine/IntrinsicNodes.h"
#include "scripting/engine/NodeBuilder.h"
#include "scripting/engine/TypeSizes.h"

namespace script {

// Prepares one argument for its parameter. A by-reference argument must be a variable and is never
// coerced, since the callee works on the caller's own variable; its type has to be the same,
// except that an array fits an open array parameter with the same element type.
ExprPtr NodeBuilder::argument(const Param &param, ExprPtr value, SourcePos at)
{
    if (param.byReference()) {
        value = requireVariable(std::move(value), at);
        const Type *t = value->type;
        const bool openMatch = param.type->kind == TypeKind::OpenArray && t->isArray() &&
                               sameType(t->element, param.type->element);
        if (!sameType(t, param.type) && !openMatch)
            failAt(at, "Type mismatch");
        return value;
    }
    value = coerce(std::move(value), param.type, at);
    // A value parameter is the callee's own, so a variable of such a type is copied and changes
    // don't reach the caller. A value that is no variable needs no copy. Other parameter modes
    // pass the variable itself.
    if (param.mode == ParamMode::Value && value->isVariable() &&
        (param.type->isCopiedByValue() || param.type->kind == TypeKind::OpenArray))
        value = std::make_unique<CopyOf>(std::move(value));
    return value;
}

ExprPtr NodeBuilder::call(const Routine &routine, std::vector<ExprPtr> arguments, SourcePos at,
                          const Routine *current)
{
    if (arguments.size() != routine.params.size())
        failAt(at, "Invalid number of parameters");
    // The order matters: a routine may have both native forms, and the one for UInt64 is chosen by
    // the static type of the first argument, so it is tested before the plain one. Such a routine
    // must have at least one parameter. What is neither native nor host is a script routine; if it
    // is nested, it also gets the static links that lead from `current` to the level of its
    // parent, otherwise an empty list.
    ExprPtr call;
    if (routine.nativeForUInt64 && arguments[0]->type->isUInt64())
        call = std::make_unique<NativeCall>(&routine, std::move(arguments), routine.nativeForUInt64);
    else if (routine.native)
        call = std::make_unique<NativeCall>(&routine, std::move(arguments));
    else if (routine.host)
        call = std::make_unique<HostRoutineCall>(&routine, std::move(arguments));
    else
        call = std::make_unique<ScriptCall>(&routine, std::move(arguments),
                                            routine.parent ? staticLinks(current, routine.parent->level)
                                                           : std::vector<int>());
    return placed(std::move(call), at);
}

// Each case checks the argument count, then the types, and then builds its node. Cases that yield
// a value also see to its type, while those for procedures such as SetLength or Inc assign none
// here.
ExprPtr NodeBuilder::intrinsic(Intrinsic intrinsic, std::vector<Argument> args, SourcePos at)
{
    // An expression without a type has no value to pass on. Refusing it here lets the cases below
    // use the type without a null check.
    for (const Argument &arg : args) {
        if (!arg.expr->type)
            failAt(arg.pos, "Type mismatch");
    }
    auto count = [&](size_t low, size_t high) {
        if (args.size() < low || args.size() > high)
            failAt(at, "Invalid number of parameters");
    };
    auto mismatch = [&](size_t index) { failAt(args[index].pos, "Type mismatch"); };
    // This helper and the next one move the expression out of `args`, so each argument can be
    // taken only once.
    auto variable = [&](size_t index) {
        return requireVariable(std::move(args[index].expr), args[index].pos);
    };
    auto integerArgument = [&](size_t index) {
        return coerce(std::move(args[index].expr), m_types.int64Type(), args[index].pos);
    };
    ExprPtr result;
    switch (intrinsic) {
    case Intrinsic::Length:
    case Intrinsic::GetArrayLength: {
        count(1, 1);
        const Type *t = args[0].expr->type;
        // The length of a Char and of a static array is known from the type: the result is a
        // constant and the argument's expression is dropped unevaluated. GetArrayLength skips the
        // text branches and so accepts arrays only.
        if (t->kind == TypeKind::String && intrinsic == Intrinsic::Length)
            result = std::make_unique<StringLength>(std::move(args[0].expr));
        else if (t->kind == TypeKind::Char && intrinsic == Intrinsic::Length)
            result = ordinalConstant(1, m_types.integerType());
        else if (t->kind == TypeKind::StaticArray)
            result = ordinalConstant(t->length(), m_types.integerType());
        else if (t->isArray())
            result = std::make_unique<ArrayLength>(std::move(args[0].expr), 0);
        else
            mismatch(0);
        result->type = m_types.integerType();
        break;
    }
    case Intrinsic::SetLength:
    case Intrinsic::SetArrayLength: {
        // SetLength(a, 2, 3) sizes an array of arrays at each level.
        count(2, intrinsic == Intrinsic::SetLength ? args.size() : 2);
        const Type *t = args[0].expr->type;
        // A string has a single level and takes exactly one length. SetArrayLength on a string
        // goes on to the array check and fails there.
        if (t->kind == TypeKind::String && intrinsic == Intrinsic::SetLength) {
            count(2, 2);
            result = std::make_unique<SetStringLength>(variable(0), integerArgument(1));
            break;
        }
        std::vector<ExprPtr> lengths;
        const Type *level = t;
        // Goes one level into the type for each length. For an array of array of Integer,
        // SetLength(a, 2, 3) passes both levels; a third length meets Integer and is reported as a
        // wrong count, whereas a first argument that is no dynamic array is a type mismatch.
        for (size_t i = 1; i < args.size(); ++i) {
            if (level->kind != TypeKind::DynamicArray && i == 1)
                mismatch(0);
            if (level->kind != TypeKind::DynamicArray)
                failAt(at, "Invalid number of parameters");
            lengths.push_back(integerArgument(i));
            level = level->element;
        }
        result = std::make_unique<SetArrayLength>(variable(0), std::move(lengths));
        break;
    }
    case Intrinsic::Ord: {
        count(1, 1);
        if (!args[0].expr->type->isOrdinal())
            mismatch(0);
        // Noted before the argument is moved away. Folding keeps the result usable as a constant:
        // Ord('A') becomes 65.
        const bool isConstant = args[0].expr->isConstant();
        result = std::make_unique<OrdinalCast>(std::move(args[0].expr), m_types.integerType());
        result = fold(std::move(result), isConstant);
        break;
    }
    case Intrinsic::Succ:
    case Intrinsic::Pred: {
        count(1, 1);
        const Type *t = args[0].expr->type;
        if (!t->isOrdinal())
            mismatch(0);
        const bool isConstant = args[0].expr->isConstant();
        // The step is computed in 64 bits and brought back to a fitting type below, in one of
        // three ways.
        ExprPtr step = makeIntBinary(intrinsic == Intrinsic::Succ ? IntOp::Add : IntOp::Sub, true,
                                     std::move(args[0].expr), ordinalConstant(1, m_types.int64Type()));
        step->type = m_types.int64Type();
        // A constant is not wrapped but typed by its folded value: Succ(2147483647) is 2147483648
        // and gets a type that holds it.
        if (t->kind == TypeKind::Integer && isConstant) {
            result = typedByValue(fold(std::move(step), true));
        } else if (t->kind == TypeKind::Integer) {
            // An integer wraps within its own type, as compiled code without
            // overflow checks does.
            result = std::make_unique<NarrowInteger>(std::move(step), t->range);
            result->type = t;
        } else {
            // Characters, enumerations and other ordinals are cast back to their own type, so that
            // Succ('a') is the Char 'b'.
            result = fold(std::make_unique<OrdinalCast>(std::move(step), t), isConstant);
        }
        break;
    }
    case Intrinsic::Inc:
    case Intrinsic::Dec: {
        count(1, 2);
        const Type *t = args[0].expr->type;
        if (!t->isOrdinal())
            mismatch(0);
        ExprPtr delta = args.size() == 2 ? integerArgument(1) : ordinalConstant(1, m_types.int64Type());
        // Dec is an increment by the negated step: Dec(x, 3) adds -3, and Dec(x) adds -1.
        if (intrinsic == Intrinsic::Dec) {
            delta = std::make_unique<IntegerNegate>(std::move(delta), IntegerRange::Int64);
            delta->type = m_types.int64Type();
        }
        result = std::make_unique<IncDec>(variable(0), std::move(delta));
        break;
    }
    case Intrinsic::Abs: {
        count(1, 1);
        const Type *t = args[0].expr->type;
        const bool isConstant = args[0].expr->isConstant();
        // A floating-point argument keeps its own type and needs none of the integer range
        // handling below.
        if (t->kind == TypeKind::Float) {
            result = std::make_unique<FloatAbs>(std::move(args[0].expr));
            result->type = t;
            result = fold(std::move(result), isConstant);
            break;
        }
        if (t->kind != TypeKind::Integer)
            mismatch(0);
        result = std::make_unique<IntAbs>(std::move(args[0].expr));
        result->type = m_types.int64Type();
        // The absolute value is taken in 64 bits. A constant keeps it, so Abs(-2147483648) is
        // 2147483648; a variable that is not wide is narrowed to Integer again. isWide takes two
        // operand types, hence the same type twice.
        if (isConstant) {
            result = typedByValue(fold(std::move(result), true));
        } else if (!isWide(t, t)) {
            // Abs(Low(Integer)) wraps back to itself, as in compiled code.
            result = std::make_unique<NarrowInteger>(std::move(result), IntegerRange::Integer);
            result->type = m_types.integerType();
        }
        break;
    }
    case Intrinsic::Max:
    case Intrinsic::Min: {
        count(2, 2);
        const Type *a = args[0].expr->type, *b = args[1].expr->type;
        const bool isMax = intrinsic == Intrinsic::Max;
        // Two integers are compared as integers, without a detour through floating point that
        // could lose digits of large values; one wide operand makes the result Int64. A mixed pair
        // is compared as floats: Max(2, 2.5) takes 2 as 2.0.
        if (a->kind == TypeKind::Integer && b->kind == TypeKind::Integer) {
            result = std::make_unique<IntMinMax>(std::move(args[0].expr), std::move(args[1].expr), isMax);
            result->type = isWide(a, b) ? m_types.int64Type() : m_types.integerType();
        } else if (a->isNumeric() && b->isNumeric()) {
            result = std::make_unique<FloatMinMax>(coerce(std::move(args[0].expr), m_types.floatType(), at),
                                                   coerce(std::move(args[1].expr), m_types.floatType(), at),
                                                   isMax);
            result->type = m_types.floatType();
        } else {
            mismatch(0);
        }
        break;
    }
    case Intrinsic::Include:
    case Intrinsic::Exclude: {
        count(2, 2);
        const Type *t = args[0].expr->type;
        if (t->kind != TypeKind::Set || !args[1].expr->type->isOrdinal())
            mismatch(0);
        // One node serves both routines, with the flag telling adding from removing. The set must
        // be a variable because it is changed in place.
        result = std::make_unique<SetInclude>(variable(0), std::move(args[1].expr),
                                              intrinsic == Intrinsic::Include);
        break;
    }
    case Intrinsic::IntToHex: {
        count(2, 2);
        const Type *t = args[0].expr->type;
        if (t->kind != TypeKind::Integer)
            mismatch(0);
        // The width comes from the static type, as the value alone can't tell it: -1 is FFFFFFFF
        // in 32 bits but sixteen F in 64. UInt64 is tested separately and counts as wide.
        const bool is32Bit = t->range != IntegerRange::Int64 && !t->isUInt64();
        ExprPtr digits = integerArgument(1);
        result = std::make_unique<IntToHexCall>(std::move(args[0].expr), std::move(digits), is32Bit);
        result->type = m_types.stringType();
        break;
    }
    case Intrinsic::Val: {
        count(3, 3);
        // The second and third arguments receive the number and the code, so both must be
        // variables. Their types are checked one by one to report a mismatch at the argument that
        // causes it.
        const Type *number = args[1].expr->type;
        if (number->kind != TypeKind::Integer && number->kind != TypeKind::Float)
            mismatch(1);
        if (args[2].expr->type->kind != TypeKind::Integer)
            mismatch(2);
        ExprPtr text = coerce(std::move(args[0].expr), m_types.stringType(), args[0].pos);
        result = std::make_unique<ValCall>(std::move(text), variable(1), variable(2));
        break;
    }
    case Intrinsic::Assigned: {
        count(1, 1);
        const Type *t = args[0].expr->type;
        // Other types, static arrays among them, are refused.
        if (t->kind != TypeKind::String && t->kind != TypeKind::DynamicArray)
            mismatch(0);
        result = std::make_unique<IsAssigned>(std::move(args[0].expr));
        result->type = m_types.booleanType();
        break;
    }
    case Intrinsic::Copy: {
        // Copy(s, index, count) of a text; Copy(a) or Copy(a, index, count)
        // of a dynamic array.
        count(1, 3);
        const Type *t = args[0].expr->type;
        if (t->kind == TypeKind::DynamicArray) {
            // An array is copied whole or by index and count; an index alone is an error.
            if (args.size() == 2)
                failAt(at, "Invalid number of parameters");
            // Null for both stands for the whole array.
            ExprPtr index = args.size() == 3 ? integerArgument(1) : nullptr;
            ExprPtr length = args.size() == 3 ? integerArgument(2) : nullptr;
            result =
                std::make_unique<CopyArray>(std::move(args[0].expr), std::move(index), std::move(length));
            result->type = t;
            break;
        }
        // The count above also let the short array forms through; a text needs all three
        // arguments.
        count(3, 3);
        ExprPtr text = coerce(std::move(args[0].expr), m_types.stringType(), args[0].pos);
        result = std::make_unique<CopyText>(std::move(text), integerArgument(1), integerArgument(2));
        result->type = m_types.stringType();
        break;
    }
    case Intrinsic::Pos:
    case Intrinsic::PosEx: {
        count(2, 3);
        ExprPtr needle = coerce(std::move(args[0].expr), m_types.stringType(), args[0].pos);
        ExprPtr haystack = coerce(std::move(args[1].expr), m_types.stringType(), args[1].pos);
        // Null when no start was given. Pos and PosEx are treated alike, so either name takes the
        // optional third argument.
        ExprPtr offset = args.size() == 3 ? integerArgument(2) : nullptr;
        result = std::make_unique<PosCall>(std::move(needle), std::move(haystack), std::move(offset));
        result->type = m_types.integerType();
        break;
    }
    case Intrinsic::Random: {
        count(0, 1);
        // Without an argument the result is a Float, with one an integer whose type follows that
        // of the range.
        if (args.empty()) {
            result = std::make_unique<RandomFraction>();
            result->type = m_types.floatType();
            break;
        }
        const Type *range = args[0].expr->type;
        if (range->kind != TypeKind::Integer)
            mismatch(0);
        result = std::make_unique<RandomBelow>(integerArgument(0));
        result->type = isWide(range, range) ? m_types.int64Type() : m_types.integerType();
        break;
    }
    // An intrinsic without a case above ends here, so `result` is set when the switch is left.
    default:
        failAt(at, "Invalid number of parameters");
    }
    return placed(std::move(result), at);
}

// Low and High of a type or of an expression. `operand` may be null; that is enough where the type
// alone fixes the bound, and a given operand is then dropped unevaluated. The high bound of a
// string or of an array without fixed bounds needs the operand, because it depends on the length
// at run time.
ExprPtr NodeBuilder::bounds(bool high, const Type *t, ExprPtr operand, SourcePos at, SourcePos operandAt)
{
    if (!t)
        failAt(operandAt, "Type mismatch");
    ExprPtr result;
    if (t->kind == TypeKind::StaticArray) {
        result = ordinalConstant(high ? t->high : t->low, m_types.integerType());
    } else if (t->isShortString()) {
        // Indexes 0 (the length byte) to N, as in Free Pascal.
        result = ordinalConstant(high ? t->maxLength : 0, m_types.integerType());
    } else if (t->isArray() || t->kind == TypeKind::String) {
        // The low bound needs no operand: strings count from 1, these arrays from 0. The -1 given
        // to ArrayLength makes the length the highest index: three elements give 2, an empty array
        // -1.
        if (!high)
            result = ordinalConstant(t->kind == TypeKind::String ? 1 : 0, m_types.integerType());
        else if (!operand)
            failAt(operandAt, "Type mismatch");
        else if (t->kind == TypeKind::String)
            result = std::make_unique<StringLength>(std::move(operand));
        else
            result = std::make_unique<ArrayLength>(std::move(operand), -1);
        result->type = m_types.integerType();
    } else if (t->isUInt64()) {
        result = ordinalConstant(high ? -1 : 0, t); // High is all 64 bits set
    } else if (t->isOrdinal()) {
        result = ordinalConstant(high ? t->ordinalHigh() : t->ordinalLow(), t);
    } else {
        failAt(operandAt, "Type mismatch");
    }
    return placed(std::move(result), at);
}

// The result is a constant taken from the type, so the operand is never evaluated. A negative size
// from sizeOfType marks a type that has none to offer.
ExprPtr NodeBuilder::sizeOf(const Type *type, SourcePos at, SourcePos operandAt)
{
    if (!type)
        failAt(operandAt, "Type mismatch");
    const int64_t bytes = sizeOfType(*type).bytes;
    if (bytes < 0)
        failAt(operandAt, "SizeOf of '" + type->displayName() + "' is not supported");
    return placed(ordinalConstant(bytes, m_types.integerType()), at);
}

// Builds one argument of a Write call with its optional format: for x:8:2 the width is 8 and the
// decimals are 2. The node has the string type, whatever the type of the value.
ExprPtr NodeBuilder::writeArgument(Argument value, std::optional<Argument> width,
                                   std::optional<Argument> decimals)
{
    const Type *type = value.expr->type;
    if (!type || !(type->isOrdinal() || type->kind == TypeKind::Float || type->kind == TypeKind::String))
        failAt(value.pos, "Can't write values of this type");
    // A width is accepted for each writable type, decimals for Float only. What is absent stays
    // unset in the node.
    if (decimals && type->kind != TypeKind::Float)
        failAt(decimals->pos, "Only floating-point values take ':decimals'");
    auto node = std::make_unique<WriteArgument>();
    node->type = m_types.stringType();
    node->value = std::move(value.expr);
    if (width)
        node->width = coerce(std::move(width->expr), m_types.int64Type(), width->pos);
    if (decimals)
        node->decimals = coerce(std::move(decimals->expr), m_types.int64Type(), decimals->pos);
    return placed(std::move(node), value.pos);
}

// Format(fmt, [a, b, ...]): each argument formats by its own static type.
ExprPtr NodeBuilder::format(ExprPtr format, std::vector<Argument> args, SourcePos at, SourcePos formatAt)
{
    auto call = std::make_unique<FormatCall>();
    call->type = m_types.stringType();
    call->format = coerce(std::move(format), m_types.stringType(), formatAt);
    // The arguments are kept in order and not coerced, so each node retains the type it is
    // formatted by. They don't pass through the check in intrinsic, hence the test for a missing
    // type here.
    for (Argument &arg : args) {
        const Type *t = arg.expr->type;
        if (!t || !(t->isNumeric() || t->kind == TypeKind::String || t->kind == TypeKind::Char ||
                    t->kind == TypeKind::Boolean))
            failAt(arg.pos, "Type mismatch");
        call->arguments.push_back(std::move(arg.expr));
    }
    return placed(std::move(call), at);
}

} // namespace script
