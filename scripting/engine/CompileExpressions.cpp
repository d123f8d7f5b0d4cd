#include "scripting/engine/CallNodes.h"
#include "scripting/engine/Compiler.h"
#include "scripting/engine/IntrinsicNodes.h"

#include <algorithm>
#include <optional>

namespace script {

namespace {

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

bool setElementsMatch(const Type *a, const Type *b)
{
    if (!a || !b)
        return true; // the empty set fits every set type
    if (a->kind == TypeKind::Enumeration || b->kind == TypeKind::Enumeration)
        return a == b;
    return a->kind == b->kind || (isInteger(a) && isInteger(b));
}

std::optional<Compare> relationalOperator(const Token &token)
{
    switch (token.kind) {
    case Tok::Equal:
        return Compare::Equal;
    case Tok::NotEqual:
        return Compare::NotEqual;
    case Tok::Less:
        return Compare::Less;
    case Tok::LessEqual:
        return Compare::LessEqual;
    case Tok::Greater:
        return Compare::Greater;
    case Tok::GreaterEqual:
        return Compare::GreaterEqual;
    default:
        return std::nullopt;
    }
}

std::optional<Operator> addingOperator(const Token &token)
{
    if (token.is(Tok::Plus))
        return Operator::Add;
    if (token.is(Tok::Minus))
        return Operator::Subtract;
    if (token.isKeyword("OR"))
        return Operator::Or;
    if (token.isKeyword("XOR"))
        return Operator::Xor;
    return std::nullopt;
}

std::optional<Operator> multiplyingOperator(const Token &token)
{
    if (token.is(Tok::Star))
        return Operator::Multiply;
    if (token.is(Tok::Slash))
        return Operator::Divide;
    static const std::pair<const char *, Operator> keywords[] = {{"DIV", Operator::IntDiv},
                                                                 {"MOD", Operator::Mod},
                                                                 {"AND", Operator::And},
                                                                 {"SHL", Operator::Shl},
                                                                 {"SHR", Operator::Shr}};
    for (const auto &[keyword, op] : keywords) {
        if (token.isKeyword(keyword))
            return op;
    }
    return std::nullopt;
}

} // namespace

bool isWide(const Type *a, const Type *b)
{
    auto wide = [](const Type *t) {
        return t->range == IntegerRange::Int64 || t->range == IntegerRange::Cardinal;
    };
    return wide(a) || wide(b);
}

ExprPtr Compiler::fold(ExprPtr expr, bool operandsConstant)
{
    if (!operandsConstant)
        return expr;
    static Machine constantMachine(0, nullptr, 0);
    Frame frame{constantMachine, nullptr};
    try {
        Value v;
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

ExprPtr Compiler::asFloat(ExprPtr expr)
{
    if (expr->type->kind == TypeKind::Float)
        return expr;
    const bool constant = expr->isConstant();
    ExprPtr converted = std::make_unique<IntToFloat>(std::move(expr));
    converted->type = m_types.floatType();
    return fold(std::move(converted), constant);
}

ExprPtr Compiler::asString(ExprPtr expr)
{
    if (expr->type->kind == TypeKind::String)
        return expr;
    const bool constant = expr->isConstant();
    ExprPtr converted = std::make_unique<CharToString>(std::move(expr));
    converted->type = m_types.stringType();
    return fold(std::move(converted), constant);
}

ExprPtr Compiler::coerce(ExprPtr expr, const Type *to, int row, int col)
{
    const Type *from = expr->type;
    if (!from)
        failAt(row, col, "Type mismatch");
    const bool constant = expr->isConstant();
    switch (to->kind) {
    case TypeKind::Integer:
        if (from->kind != TypeKind::Integer)
            break;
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
    case TypeKind::String:
        if (isStringLike(from))
            return asString(std::move(expr));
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
    case TypeKind::OpenArray:
        if (from->isArray() && sameType(from->element, to->element))
            return expr;
        break;
    case TypeKind::DynamicArray:
        if ((from->kind == TypeKind::DynamicArray || from->kind == TypeKind::OpenArray) &&
            sameType(from->element, to->element))
            return expr;
        break;
    default:
        if (sameType(from, to))
            return expr;
        break;
    }
    failAt(row, col, "Type mismatch");
}

ExprPtr Compiler::requireVariable(ExprPtr expr, int row, int col)
{
    if (!expr->isVariable())
        failAt(row, col, "Variable expected");
    return expr;
}

// ---- precedence levels

// Every operator deepens the tree that evaluation walks recursively, so
// operator chains count towards the nesting limit too; folded constants
// leave no tree behind.
void Compiler::deepenUnlessConstant(const Expr &built)
{
    if (!built.isConstant())
        enterNesting();
}

ExprPtr Compiler::parseExpression(const Type *expected)
{
    const int outerNesting = m_nesting;
    enterNesting();
    ExprPtr left = parseSimpleExpression(expected);
    for (;;) {
        const Token op = m_token;
        const std::optional<Compare> relation = relationalOperator(op);
        if (!relation && !op.isKeyword("IN"))
            break;
        next();
        ExprPtr right = parseSimpleExpression(left->type);
        left = relation ? comparison(*relation, std::move(left), std::move(right), op.row, op.col)
                        : membership(std::move(left), std::move(right), op.row, op.col);
        deepenUnlessConstant(*left);
    }
    m_nesting = outerNesting;
    return left;
}

ExprPtr Compiler::parseSimpleExpression(const Type *expected)
{
    const int outerNesting = m_nesting;
    const Token start = m_token;
    ExprPtr left;
    if (accept(Tok::Minus)) {
        left = negate(parseTerm(expected), start.row, start.col);
    } else {
        accept(Tok::Plus);
        left = parseTerm(expected);
    }
    while (const std::optional<Operator> op = addingOperator(m_token)) {
        const Token at = m_token;
        next();
        ExprPtr right = parseTerm(left->type);
        left = binary(*op, std::move(left), std::move(right), at.row, at.col);
        deepenUnlessConstant(*left);
    }
    m_nesting = outerNesting;
    return left;
}

ExprPtr Compiler::parseTerm(const Type *expected)
{
    const int outerNesting = m_nesting;
    ExprPtr left = parseFactor(expected);
    while (const std::optional<Operator> op = multiplyingOperator(m_token)) {
        const Token at = m_token;
        next();
        ExprPtr right = parseFactor(left->type);
        left = binary(*op, std::move(left), std::move(right), at.row, at.col);
        deepenUnlessConstant(*left);
    }
    m_nesting = outerNesting;
    return left;
}

ExprPtr Compiler::negate(ExprPtr operand, int row, int col)
{
    const Type *t = operand->type;
    const bool constant = operand->isConstant();
    ExprPtr result;
    if (isInteger(t)) {
        const bool wide = t->range == IntegerRange::Int64;
        result = std::make_unique<IntegerNegate>(std::move(operand),
                                                 wide ? IntegerRange::Int64 : IntegerRange::Integer);
        result->type = wide ? t : m_types.integerType();
    } else if (t && t->kind == TypeKind::Float) {
        result = std::make_unique<FloatNegate>(std::move(operand));
        result->type = t;
    } else {
        failAt(row, col, "Type mismatch");
    }
    result->row = row;
    result->col = col;
    return fold(std::move(result), constant);
}

ExprPtr Compiler::binary(Operator op, ExprPtr left, ExprPtr right, int row, int col)
{
    const Type *l = left->type, *r = right->type;
    if (!l || !r)
        failAt(row, col, "Type mismatch");
    const bool constant = left->isConstant() && right->isConstant();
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
        const auto found = std::find_if(std::begin(integerOps), std::end(integerOps),
                                        [op](const auto &entry) { return entry.first == op; });
        const bool wide = isWide(l, r);
        result = makeIntBinary(found->second, wide, std::move(left), std::move(right));
        result->type = wide ? m_types.int64Type() : m_types.integerType();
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
        const Type *type = l->element ? l : r;
        result = std::make_unique<SetBinary>(setOp, std::move(left), std::move(right));
        result->type = type;
    } else {
        failAt(row, col, "Type mismatch");
    }
    result->row = row;
    result->col = col;
    return fold(std::move(result), constant);
}

ExprPtr Compiler::membership(ExprPtr element, ExprPtr set, int row, int col)
{
    const Type *e = element->type, *s = set->type;
    if (!e || !s || !e->isOrdinal() || s->kind != TypeKind::Set || !setElementsMatch(e, s->element))
        failAt(row, col, "Type mismatch");
    const bool constant = element->isConstant() && set->isConstant();
    ExprPtr result = std::make_unique<InSet>(std::move(element), std::move(set));
    result->type = m_types.booleanType();
    result->row = row;
    result->col = col;
    return fold(std::move(result), constant);
}

ExprPtr Compiler::comparison(Compare cmp, ExprPtr left, ExprPtr right, int row, int col)
{
    const Type *l = left->type, *r = right->type;
    if (!l || !r)
        failAt(row, col, "Type mismatch");
    const bool constant = left->isConstant() && right->isConstant();
    ExprPtr result;
    if (isInteger(l) && isInteger(r))
        result = makeIntCompare(cmp, std::move(left), std::move(right));
    else if (isNumeric(l) && isNumeric(r))
        result = makeFloatCompare(cmp, asFloat(std::move(left)), asFloat(std::move(right)));
    else if (l->kind == TypeKind::Char && r->kind == TypeKind::Char)
        result = makeIntCompare(cmp, std::move(left), std::move(right));
    else if (isStringLike(l) && isStringLike(r))
        result = makeStringCompare(cmp, asString(std::move(left)), asString(std::move(right)));
    else if ((l->kind == TypeKind::Boolean && r->kind == TypeKind::Boolean) ||
             (l->kind == TypeKind::Enumeration && l == r))
        result = makeIntCompare(cmp, std::move(left), std::move(right));
    else if (l->kind == TypeKind::Set && r->kind == TypeKind::Set &&
             setElementsMatch(l->element, r->element) && cmp != Compare::Less && cmp != Compare::Greater)
        result = makeSetCompare(cmp, std::move(left), std::move(right));
    else
        failAt(row, col, "Type mismatch");
    result->type = m_types.booleanType();
    result->row = row;
    result->col = col;
    return fold(std::move(result), constant);
}

// ---- factors

ExprPtr Compiler::parseFactor(const Type *expected)
{
    enterNesting();
    const Token start = m_token;
    ExprPtr result;
    switch (start.kind) {
    case Tok::IntegerLiteral: {
        next();
        Value v;
        v.i = start.integer;
        const bool fits32 = start.integer <= INT32_MAX;
        result = std::make_unique<ConstExpr>(v, fits32 ? m_types.integerType() : m_types.int64Type());
        break;
    }
    case Tok::FloatLiteral: {
        next();
        Value v;
        v.f = start.real;
        result = std::make_unique<ConstExpr>(v, m_types.floatType());
        break;
    }
    case Tok::StringLiteral: {
        next();
        Value v;
        if (start.text.size() == 1) {
            v.i = start.text[0];
            result = std::make_unique<ConstExpr>(v, m_types.charType());
        } else {
            setText(v, start.text);
            result = std::make_unique<ConstExpr>(v, m_types.stringType());
        }
        break;
    }
    case Tok::LeftParen:
        next();
        result = parseExpression(expected);
        expect(Tok::RightParen, "Closing parenthesis expected");
        result = parseSelectors(std::move(result));
        break;
    case Tok::LeftBracket:
        result = parseBracketList(expected);
        break;
    case Tok::Minus:
        next();
        result = negate(parseFactor(expected), start.row, start.col);
        break;
    case Tok::Plus:
        next();
        result = parseFactor(expected);
        break;
    case Tok::Identifier:
        result = parseIdentifier();
        break;
    case Tok::Keyword:
        if (start.key == "NOT") {
            next();
            ExprPtr operand = parseFactor(expected);
            const Type *t = operand->type;
            const bool constant = operand->isConstant();
            if (t && t->kind == TypeKind::Boolean) {
                result = std::make_unique<BooleanNot>(std::move(operand));
            } else if (isInteger(t)) {
                result = std::make_unique<IntegerNot>(std::move(operand), t->range == IntegerRange::Int64
                                                                              ? IntegerRange::Int64
                                                                              : IntegerRange::Integer);
            } else {
                failAt(start.row, start.col, "Type mismatch");
            }
            result->type = t->kind == TypeKind::Boolean ? t
                           : isWide(t, t)               ? m_types.int64Type()
                                                        : m_types.integerType();
            result = fold(std::move(result), constant);
            break;
        }
        [[fallthrough]];
    default:
        fail("Identifier expected");
    }
    if (result->row == 0) {
        result->row = start.row;
        result->col = start.col;
    }
    leaveNesting();
    return result;
}

ExprPtr Compiler::variableNode(Symbol &symbol) const
{
    symbol.used = true;
    ExprPtr node;
    switch (symbol.storage) {
    case Symbol::Storage::Global:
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
    return node;
}

ExprPtr Compiler::parseIdentifier()
{
    const Token name = m_token;
    next();
    for (auto with = m_withScopes.rbegin(); with != m_withScopes.rend(); ++with) {
        const int field = with->record->fieldIndex(name.key);
        if (field < 0)
            continue;
        ExprPtr base;
        if (with->byReference)
            base = std::make_unique<RefParam>(with->slot);
        else
            base = std::make_unique<LocalVar>(with->slot);
        base->type = with->record;
        ExprPtr access = std::make_unique<FieldAccess>(std::move(base), field);
        access->type = with->record->fields[size_t(field)].type;
        return parseSelectors(std::move(access));
    }
    Symbol *symbol = m_scopes.find(name.key);
    if (!symbol)
        failAt(name.row, name.col, "Unknown identifier '" + name.spelling + "'");
    switch (symbol->kind) {
    case Symbol::Kind::Variable:
        return parseSelectors(variableNode(*symbol));
    case Symbol::Kind::Constant:
        return parseSelectors(std::make_unique<ConstExpr>(symbol->value, symbol->type));
    case Symbol::Kind::TypeName: {
        // A cast between ordinal types: Integer(c), Char(65), TColor(2).
        const Type *target = symbol->type;
        if (!target->isOrdinal() || !accept(Tok::LeftParen))
            failAt(name.row, name.col, "Type mismatch");
        ExprPtr operand = parseExpression();
        expect(Tok::RightParen, "Closing parenthesis expected");
        if (!operand->type || !operand->type->isOrdinal())
            failAt(name.row, name.col, "Type mismatch");
        const bool constant = operand->isConstant();
        ExprPtr cast = std::make_unique<OrdinalCast>(std::move(operand), target);
        return fold(std::move(cast), constant);
    }
    case Symbol::Kind::Routine:
        return parseSelectors(callRoutine(*symbol->routine, name.row, name.col));
    case Symbol::Kind::Intrinsic:
        return parseIntrinsic(symbol->intrinsic, name.row, name.col);
    }
    return nullptr;
}

ExprPtr Compiler::callRoutine(const Routine &routine, int row, int col)
{
    std::vector<ExprPtr> arguments = parseArguments(routine, row, col);
    ExprPtr call;
    if (routine.native)
        call = std::make_unique<NativeCall>(&routine, std::move(arguments));
    else if (routine.host)
        call = std::make_unique<HostRoutineCall>(&routine, std::move(arguments));
    else
        call = std::make_unique<ScriptCall>(&routine, std::move(arguments));
    call->row = row;
    call->col = col;
    return call;
}

std::vector<ExprPtr> Compiler::parseArguments(const Routine &routine, int row, int col)
{
    std::vector<ExprPtr> arguments;
    if (accept(Tok::LeftParen) && !accept(Tok::RightParen)) {
        do {
            const Token start = m_token;
            if (arguments.size() >= routine.params.size())
                failAt(row, col, "Invalid number of parameters");
            const Param &param = routine.params[arguments.size()];
            ExprPtr argument = parseExpression(param.type);
            if (param.byReference()) {
                argument = requireVariable(std::move(argument), start.row, start.col);
                const Type *t = argument->type;
                const bool openMatch = param.type->kind == TypeKind::OpenArray && t->isArray() &&
                                       sameType(t->element, param.type->element);
                if (!sameType(t, param.type) && !openMatch)
                    failAt(start.row, start.col, "Type mismatch");
            } else {
                argument = coerce(std::move(argument), param.type, start.row, start.col);
                if (param.mode == ParamMode::Value && argument->isVariable() &&
                    (param.type->isCopiedByValue() || param.type->kind == TypeKind::OpenArray))
                    argument = std::make_unique<CopyOf>(std::move(argument));
            }
            arguments.push_back(std::move(argument));
        } while (accept(Tok::Comma));
        expect(Tok::RightParen, "Closing parenthesis expected");
    }
    if (arguments.size() != routine.params.size())
        failAt(row, col, "Invalid number of parameters");
    return arguments;
}

ExprPtr Compiler::parseSelectors(ExprPtr base)
{
    for (;;) {
        const Token start = m_token;
        if (accept(Tok::Period)) {
            if (!base->type || base->type->kind != TypeKind::Record)
                failAt(start.row, start.col, "Semicolon (';') expected");
            const Token field = m_token;
            expectIdentifier();
            const int index = base->type->fieldIndex(field.key);
            if (index < 0)
                failAt(field.row, field.col, "Unknown identifier '" + field.spelling + "'");
            const Type *fieldType = base->type->fields[size_t(index)].type;
            base = std::make_unique<FieldAccess>(std::move(base), index);
            base->type = fieldType;
        } else if (accept(Tok::LeftBracket)) {
            do {
                const Token indexStart = m_token;
                ExprPtr index = parseExpression();
                const Type *t = base->type;
                if (t && t->kind == TypeKind::String) {
                    index = coerce(std::move(index), m_types.int64Type(), indexStart.row, indexStart.col);
                    base = std::make_unique<StringChar>(std::move(base), std::move(index));
                    base->type = m_types.charType();
                } else if (t && t->isArray()) {
                    if (!index->type || !index->type->isOrdinal())
                        failAt(indexStart.row, indexStart.col, "Type mismatch");
                    const int64_t low = t->kind == TypeKind::StaticArray ? t->low : 0;
                    base = std::make_unique<ArrayElement>(std::move(base), std::move(index), low);
                    base->type = t->element;
                } else {
                    failAt(start.row, start.col, "Type mismatch");
                }
            } while (accept(Tok::Comma));
            expect(Tok::RightBracket, "']' expected");
        } else {
            return base;
        }
        base->row = start.row;
        base->col = start.col;
    }
}

// [ ... ]: an open array where one is expected, a set otherwise.
ExprPtr Compiler::parseBracketList(const Type *expected)
{
    const Token start = m_token;
    next();
    if (expected && expected->kind == TypeKind::OpenArray) {
        auto array = std::make_unique<ArrayConstructor>();
        array->type = expected;
        if (!m_token.is(Tok::RightBracket)) {
            do {
                const Token element = m_token;
                array->elements.push_back(
                    coerce(parseExpression(expected->element), expected->element, element.row, element.col));
            } while (accept(Tok::Comma));
        }
        expect(Tok::RightBracket, "']' expected");
        return array;
    }
    auto set = std::make_unique<SetConstructor>();
    const Type *element = nullptr;
    bool constant = true;
    if (!m_token.is(Tok::RightBracket)) {
        do {
            const Token entryStart = m_token;
            SetConstructor::Entry entry;
            entry.first = parseExpression();
            if (accept(Tok::DotDot))
                entry.last = parseExpression();
            for (const ExprPtr *part : {&entry.first, &entry.last}) {
                if (!*part)
                    continue;
                const Type *t = (*part)->type;
                if (!t || !t->isOrdinal() || (element && !setElementsMatch(element, t)))
                    failAt(entryStart.row, entryStart.col, "Type mismatch");
                element = element ? element : t;
                constant = constant && (*part)->isConstant();
            }
            set->entries.push_back(std::move(entry));
        } while (accept(Tok::Comma));
    }
    expect(Tok::RightBracket, "']' expected");
    set->type = element ? m_types.setOf(element) : m_types.setOf(nullptr);
    set->row = start.row;
    set->col = start.col;
    return fold(std::move(set), constant);
}

} // namespace script
