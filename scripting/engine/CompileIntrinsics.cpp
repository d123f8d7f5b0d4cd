#include "scripting/engine/Compiler.h"
#include "scripting/engine/IntrinsicNodes.h"

namespace script {

namespace {

ExprPtr constant(int64_t value, const Type *type)
{
    Value v;
    v.i = value;
    return std::make_unique<ConstExpr>(v, type);
}

} // namespace

ExprPtr Compiler::parseIntrinsic(Intrinsic intrinsic, int row, int col)
{
    if (intrinsic == Intrinsic::High || intrinsic == Intrinsic::Low)
        return parseBounds(intrinsic == Intrinsic::High, row, col);
    if (intrinsic == Intrinsic::Format)
        return parseFormat(row, col);

    std::vector<ExprPtr> args;
    std::vector<Token> starts;
    if (accept(Tok::LeftParen) && !accept(Tok::RightParen)) {
        do {
            starts.push_back(m_token);
            args.push_back(parseExpression());
            if (!args.back()->type)
                failAt(starts.back().row, starts.back().col, "Type mismatch");
        } while (accept(Tok::Comma));
        expect(Tok::RightParen, "Closing parenthesis expected");
    }
    auto count = [&](size_t low, size_t high) {
        if (args.size() < low || args.size() > high)
            failAt(row, col, "Invalid number of parameters");
    };
    auto mismatch = [&](size_t index) { failAt(starts[index].row, starts[index].col, "Type mismatch"); };
    auto variable = [&](size_t index) {
        return requireVariable(std::move(args[index]), starts[index].row, starts[index].col);
    };

    ExprPtr result;
    switch (intrinsic) {
    case Intrinsic::Length:
    case Intrinsic::GetArrayLength: {
        count(1, 1);
        const Type *t = args[0]->type;
        if (t->kind == TypeKind::String && intrinsic == Intrinsic::Length)
            result = std::make_unique<StringLength>(std::move(args[0]));
        else if (t->kind == TypeKind::Char && intrinsic == Intrinsic::Length)
            result = constant(1, m_types.integerType());
        else if (t->kind == TypeKind::StaticArray)
            result = constant(t->length(), m_types.integerType());
        else if (t->isArray())
            result = std::make_unique<ArrayLength>(std::move(args[0]), 0);
        else
            mismatch(0);
        result->type = m_types.integerType();
        break;
    }
    case Intrinsic::SetLength:
    case Intrinsic::SetArrayLength: {
        count(2, 2);
        const Type *t = args[0]->type;
        ExprPtr length = coerce(std::move(args[1]), m_types.int64Type(), starts[1].row, starts[1].col);
        if (t->kind == TypeKind::String && intrinsic == Intrinsic::SetLength)
            result = std::make_unique<SetStringLength>(variable(0), std::move(length));
        else if (t->kind == TypeKind::DynamicArray)
            result = std::make_unique<SetArrayLength>(variable(0), std::move(length));
        else
            mismatch(0);
        break;
    }
    case Intrinsic::Ord: {
        count(1, 1);
        if (!args[0]->type->isOrdinal())
            mismatch(0);
        const bool isConstant = args[0]->isConstant();
        result = std::make_unique<OrdinalCast>(std::move(args[0]), m_types.integerType());
        result = fold(std::move(result), isConstant);
        break;
    }
    case Intrinsic::Succ:
    case Intrinsic::Pred: {
        count(1, 1);
        const Type *t = args[0]->type;
        if (!t->isOrdinal())
            mismatch(0);
        const bool isConstant = args[0]->isConstant();
        ExprPtr step = makeIntBinary(intrinsic == Intrinsic::Succ ? IntOp::Add : IntOp::Sub, true,
                                     std::move(args[0]), constant(1, m_types.int64Type()));
        step->type = m_types.int64Type();
        result = std::make_unique<OrdinalCast>(std::move(step), t);
        result = fold(std::move(result), isConstant);
        break;
    }
    case Intrinsic::Inc:
    case Intrinsic::Dec: {
        count(1, 2);
        const Type *t = args[0]->type;
        if (!t->isOrdinal())
            mismatch(0);
        ExprPtr delta = args.size() == 2
                            ? coerce(std::move(args[1]), m_types.int64Type(), starts[1].row, starts[1].col)
                            : constant(1, m_types.int64Type());
        if (intrinsic == Intrinsic::Dec) {
            delta = std::make_unique<IntegerNegate>(std::move(delta), IntegerRange::Int64);
            delta->type = m_types.int64Type();
        }
        result = std::make_unique<IncDec>(variable(0), std::move(delta));
        break;
    }
    case Intrinsic::Abs: {
        count(1, 1);
        const Type *t = args[0]->type;
        const bool isConstant = args[0]->isConstant();
        if (t->kind == TypeKind::Integer)
            result = std::make_unique<IntAbs>(std::move(args[0]));
        else if (t->kind == TypeKind::Float)
            result = std::make_unique<FloatAbs>(std::move(args[0]));
        else
            mismatch(0);
        result->type =
            t->kind == TypeKind::Integer && t->range != IntegerRange::Int64 ? m_types.integerType() : t;
        result = fold(std::move(result), isConstant);
        break;
    }
    case Intrinsic::Max:
    case Intrinsic::Min: {
        count(2, 2);
        const Type *a = args[0]->type, *b = args[1]->type;
        const bool isMax = intrinsic == Intrinsic::Max;
        if (a->kind == TypeKind::Integer && b->kind == TypeKind::Integer) {
            result = std::make_unique<IntMinMax>(std::move(args[0]), std::move(args[1]), isMax);
            result->type = isWide(a, b) ? m_types.int64Type() : m_types.integerType();
        } else if (a->isNumeric() && b->isNumeric()) {
            result = std::make_unique<FloatMinMax>(coerce(std::move(args[0]), m_types.floatType(), row, col),
                                                   coerce(std::move(args[1]), m_types.floatType(), row, col),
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
        const Type *t = args[0]->type;
        if (t->kind != TypeKind::Set || !args[1]->type->isOrdinal())
            mismatch(0);
        result =
            std::make_unique<SetInclude>(variable(0), std::move(args[1]), intrinsic == Intrinsic::Include);
        break;
    }
    case Intrinsic::Assigned: {
        count(1, 1);
        const Type *t = args[0]->type;
        if (t->kind != TypeKind::String && t->kind != TypeKind::DynamicArray)
            mismatch(0);
        result = std::make_unique<IsAssigned>(std::move(args[0]));
        result->type = m_types.booleanType();
        break;
    }
    default:
        failAt(row, col, "Invalid number of parameters");
    }
    result->row = row;
    result->col = col;
    return result;
}

// High(x) and Low(x) of a type, an array, a string or an ordinal variable.
ExprPtr Compiler::parseBounds(bool high, int row, int col)
{
    expect(Tok::LeftParen, "'(' expected");
    const Token start = m_token;
    const Type *t = nullptr;
    ExprPtr operand;
    const Symbol *symbol = m_token.is(Tok::Identifier) ? m_scopes.find(m_token.key) : nullptr;
    if (symbol && symbol->kind == Symbol::Kind::TypeName) {
        next();
        t = symbol->type;
    } else {
        operand = parseExpression();
        t = operand->type;
        if (!t)
            failAt(start.row, start.col, "Type mismatch");
    }
    expect(Tok::RightParen, "Closing parenthesis expected");
    ExprPtr result;
    if (t->kind == TypeKind::StaticArray) {
        result = constant(high ? t->high : t->low, m_types.integerType());
    } else if (t->isArray() || t->kind == TypeKind::String) {
        if (!high)
            result = constant(t->kind == TypeKind::String ? 1 : 0, m_types.integerType());
        else if (!operand)
            failAt(start.row, start.col, "Type mismatch");
        else if (t->kind == TypeKind::String)
            result = std::make_unique<StringLength>(std::move(operand));
        else
            result = std::make_unique<ArrayLength>(std::move(operand), -1);
        result->type = m_types.integerType();
    } else if (t->isOrdinal()) {
        result = constant(high ? t->ordinalHigh() : t->ordinalLow(), t);
    } else {
        failAt(start.row, start.col, "Type mismatch");
    }
    result->row = row;
    result->col = col;
    return result;
}

// Format(fmt, [a, b, ...]): each argument formats by its own static type.
ExprPtr Compiler::parseFormat(int row, int col)
{
    auto call = std::make_unique<FormatCall>();
    call->type = m_types.stringType();
    call->row = row;
    call->col = col;
    expect(Tok::LeftParen, "'(' expected");
    const Token start = m_token;
    call->format = coerce(parseExpression(), m_types.stringType(), start.row, start.col);
    if (!accept(Tok::Comma))
        failAt(row, col, "Invalid number of parameters");
    expect(Tok::LeftBracket, "'[' expected");
    if (!m_token.is(Tok::RightBracket)) {
        do {
            const Token argument = m_token;
            ExprPtr value = parseExpression();
            const Type *t = value->type;
            if (!t || !(t->isNumeric() || t->kind == TypeKind::String || t->kind == TypeKind::Char ||
                        t->kind == TypeKind::Boolean))
                failAt(argument.row, argument.col, "Type mismatch");
            call->arguments.push_back(std::move(value));
        } while (accept(Tok::Comma));
    }
    expect(Tok::RightBracket, "']' expected");
    expect(Tok::RightParen, "Closing parenthesis expected");
    return call;
}

} // namespace script
