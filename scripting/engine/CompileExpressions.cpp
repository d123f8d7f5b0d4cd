/*
 * Parses expressions by recursive descent, with one method per precedence level: relations and
 * `in`, then adding, then multiplying operators, then factors, which come back to the top for
 * parentheses, indexes and arguments. The methods share the current token and the nesting count,
 * and they leave the token just past what they have parsed. Nodes are built through m_build as
 * soon as their operands are known, so operators of one level group to the left. The expected type
 * travels down to let a bracket list become an open array where a parameter calls for one.
 */
#include "scripting/engine/Compiler.h"
#include "scripting/engine/Text.h"

#include <optional>

namespace script {

namespace {

// An empty result tells parseExpression that no relation follows. `in` has no Compare value, so it
// is tested there separately.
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
    if (token.is(Keyword::Or))
        return Operator::Or;
    if (token.is(Keyword::Xor))
        return Operator::Xor;
    return std::nullopt;
}

// Symbols are recognised by token kind and words by keyword. A token that is neither gives an
// empty result, which ends the loop in parseTerm.
std::optional<Operator> multiplyingOperator(const Token &token)
{
    if (token.is(Tok::Star))
        return Operator::Multiply;
    if (token.is(Tok::Slash))
        return Operator::Divide;
    switch (token.keyword) {
    case Keyword::Div:
        return Operator::IntDiv;
    case Keyword::Mod:
        return Operator::Mod;
    case Keyword::And:
        return Operator::And;
    case Keyword::Shl:
        return Operator::Shl;
    case Keyword::Shr:
        return Operator::Shr;
    default:
        return std::nullopt;
    }
}

} // namespace

// ---- precedence levels

// Every operator deepens the tree that evaluation walks recursively, so the
// first few operators of a run count towards the nesting limit; past them
// the run becomes a flat OperatorChain and costs no more depth. Folded
// constants leave no tree behind.
ExprPtr Compiler::deepenOrChain(ExprPtr built, int operators)
{
    // Callers count from 1, so operators 1 to 7 of a run each add a nesting level and the 8th is
    // the first to be chained. In a sum of ten variables, seven of the nine operators deepen the
    // tree and the last two go to the chain.
    constexpr int ChainAfter = 8;
    if (built->isConstant())
        return built;
    if (operators < ChainAfter) {
        enterNesting();
        return built;
    }
    return m_build.chain(std::move(built));
}

ExprPtr Compiler::parseExpression(const Type *expected)
{
    // The old count is saved and put back as a whole, because the loop below adds a level for each
    // relation that does not fold, and a single leaveNesting would undo just one.
    const int outerNesting = m_nesting;
    enterNesting();
    ExprPtr left = parseSimpleExpression(expected);
    for (;;) {
        // A copy, since next() replaces m_token while the operator and its position are still
        // needed.
        const Token op = m_token;
        const std::optional<Compare> relation = relationalOperator(op);
        if (!relation && !op.is(Keyword::In))
            break;
        next();
        // The left operand's type serves as the expected type on the right.
        ExprPtr right = parseSimpleExpression(left->type);
        // The result becomes the left operand of the next round, so a < b = c is read as (a < b) =
        // c.
        left = relation ? m_build.comparison(*relation, std::move(left), std::move(right), op.pos())
                        : m_build.membership(std::move(left), std::move(right), op.pos());
        if (!left->isConstant())
            enterNesting();
    }
    m_nesting = outerNesting;
    return left;
}

ExprPtr Compiler::parseSimpleExpression(const Type *expected)
{
    const int outerNesting = m_nesting;
    // A leading sign belongs to the first factor, as in Delphi and Free
    // Pascal: "-i and 255" is "(-i) and 255".
    ExprPtr left = parseTerm(expected);
    int operators = 0;
    while (const std::optional<Operator> op = addingOperator(m_token)) {
        const Token at = m_token;
        next();
        ExprPtr right = parseTerm(left->type);
        left = m_build.binary(*op, std::move(left), std::move(right), at.pos());
        // The counter goes up for folded constants too, although those add no nesting.
        left = deepenOrChain(std::move(left), ++operators);
    }
    // Levels added by this run end with it, so in f(a + b, c + d) the second argument starts from
    // the same depth as the first.
    m_nesting = outerNesting;
    return left;
}

// Works like parseSimpleExpression one level down. Because it collects its whole run before
// returning, a + b * c reaches the caller as a plus the product.
ExprPtr Compiler::parseTerm(const Type *expected)
{
    const int outerNesting = m_nesting;
    ExprPtr left = parseFactor(expected);
    int operators = 0;
    while (const std::optional<Operator> op = multiplyingOperator(m_token)) {
        const Token at = m_token;
        next();
        ExprPtr right = parseFactor(left->type);
        left = m_build.binary(*op, std::move(left), std::move(right), at.pos());
        left = deepenOrChain(std::move(left), ++operators);
    }
    m_nesting = outerNesting;
    return left;
}

// ---- factors

ExprPtr Compiler::parseFactor(const Type *expected)
{
    // Signs, `not` and parentheses recurse through here, so a long row of them counts towards the
    // nesting limit even without a binary operator.
    enterNesting();
    const Token start = m_token;
    ExprPtr result;
    switch (start.kind) {
    case Tok::IntegerLiteral:
        next();
        // The flag goes along with the number because a literal beyond Int64 cannot be told from
        // its 64 bits alone.
        result = m_build.integerConstant(start.integer, start.beyondInt64, start.pos());
        break;
    case Tok::FloatLiteral:
        next();
        result = m_build.floatConstant(start.real, start.pos());
        break;
    case Tok::StringLiteral:
        next();
        // '0123456789ABCDEF'[n]: an indexed literal is a String, one character or more.
        if (m_token.is(Tok::LeftBracket))
            result = parseSelectors(m_build.stringConstant(start.text, start.pos()));
        else
            result = m_build.textConstant(start.text, start.pos());
        break;
    case Tok::LeftParen:
        next();
        result = parseExpression(expected);
        expect(Tok::RightParen, "Closing parenthesis expected");
        // Selectors may follow a closing parenthesis, so that (a + b)[1] indexes the result of the
        // whole expression.
        result = parseSelectors(std::move(result));
        break;
    case Tok::LeftBracket:
        result = parseBracketList(expected);
        break;
    case Tok::Minus:
        next();
        // The sign takes one factor, not a term: -a * b is (-a) * b.
        result = m_build.negate(parseFactor(expected), start.pos());
        break;
    case Tok::Plus:
        next();
        result = parseFactor(expected);
        break;
    case Tok::Identifier:
        result = parseIdentifier();
        break;
    default:
        if (accept(Keyword::Nil)) {
            result = m_build.nil(start.pos());
            break;
        }
        // Whatever is left at this point cannot start an expression.
        if (!accept(Keyword::Not))
            fail("Identifier expected");
        // `not` binds as tightly as a sign: `not a and b` is (not a) and b, and `not a = b` is
        // (not a) = b.
        result = m_build.logicalNot(parseFactor(expected), start.pos());
        break;
    }
    // Row 0 marks a node that has no position yet. One that was given a position while being built
    // keeps it, so errors point there and not at the start of the factor.
    if (result->row == 0) {
        result->row = start.row;
        result->col = start.col;
    }
    leaveNesting();
    return result;
}

ExprPtr Compiler::parseIdentifier()
{
    const Token name = m_token;
    next();
    // The innermost `with` is searched first, and fields are tried before the ordinary scopes:
    // inside `with r do`, a field x of r hides a variable x.
    for (auto with = m_withScopes.rbegin(); with != m_withScopes.rend(); ++with) {
        const int field = with->record->fieldIndex(name.key);
        if (field >= 0)
            return parseSelectors(
                m_build.withField(with->record, with->slot, with->byReference, field, name.pos()));
    }
    Symbol *symbol = m_scopes.find(name.key);
    if (!symbol)
        failAt(name.row, name.col, "Unknown identifier '" + name.spelling + "'");
    switch (symbol->kind) {
    case Symbol::Kind::Variable:
        symbol->used = true;
        return parseSelectors(m_build.variable(*symbol, name.pos(), m_context.routine));
    case Symbol::Kind::Constant:
        return parseSelectors(m_build.constant(symbol->value, symbol->type, name.pos()));
    case Symbol::Kind::TypeName: {
        // A cast between ordinal types: Integer(c), Char(65), TColor(2).
        if (!symbol->type->isOrdinal() || !accept(Tok::LeftParen))
            failAt(name.row, name.col, "Type mismatch");
        ExprPtr operand = parseExpression();
        expect(Tok::RightParen, "Closing parenthesis expected");
        // No selectors are parsed after a cast, since an ordinal has neither fields nor elements.
        return m_build.ordinalCast(symbol->type, std::move(operand), name.pos());
    }
    case Symbol::Kind::Routine:
        return parseSelectors(callRoutine(*symbol->routine, name.pos()));
    case Symbol::Kind::Intrinsic:
        // Intrinsics parse what follows their name themselves.
        return parseIntrinsic(symbol->intrinsic, name.pos());
    }
    // Reached only for a symbol kind that the switch does not list.
    return nullptr;
}

// Parses the arguments that follow a routine's name and builds the call. Each one is parsed with
// its parameter's type as the expected type, then fitted to that parameter by m_build.argument.
ExprPtr Compiler::callRoutine(const Routine &routine, SourcePos at)
{
    if (isTextWriter(routine)) {
        std::vector<ExprPtr> text;
        text.push_back(parseWriteArguments(at));
        return m_build.call(routine, std::move(text), at, m_context.routine);
    }
    std::vector<ExprPtr> arguments;
    // The second accept consumes the parenthesis of an empty list, so F and F() both arrive with
    // no arguments.
    if (accept(Tok::LeftParen) && !accept(Tok::RightParen)) {
        do {
            const SourcePos argumentAt = m_token.pos();
            // Checked before the parameter is looked up, since one argument too many would index
            // past the end of the list. Too few are not noticed in this loop.
            if (arguments.size() >= routine.params.size())
                failAt(at.row, at.col, "Invalid number of parameters");
            const Param &param = routine.params[arguments.size()];
            arguments.push_back(m_build.argument(param, parseExpression(param.type), argumentAt));
            // Comes before the test for a comma, so a stray width gets its own message instead of
            // the one about a missing parenthesis.
            rejectWidthFormatting();
        } while (accept(Tok::Comma));
        expect(Tok::RightParen, "Closing parenthesis expected");
    }
    return m_build.call(routine, std::move(arguments), at, m_context.routine);
}

// The host's Write and Writeln take what Pascal's do: any number of simple
// values, each with an optional :width and, for floats, :decimals, which
// they receive joined into their one text.
bool Compiler::isTextWriter(const Routine &routine)
{
    // Only a host procedure with a single String parameter qualifies. A script's own Write, or a
    // host function of that name with a result, is parsed as an ordinary call.
    if (!routine.host || routine.result || routine.params.size() != 1 ||
        routine.params[0].type->kind != TypeKind::String)
        return false;
    // Names are compared in upper case, so the spelling the host registered makes no difference.
    const std::string name = asciiUpper(routine.name);
    return name == "WRITE" || name == "WRITELN";
}

// Builds one text expression out of the whole list. Write('n=', 5:3) becomes the text 'n=' joined
// by Add to the piece that writeArgument makes of 5 with width 3.
ExprPtr Compiler::parseWriteArguments(SourcePos at)
{
    ExprPtr text;
    if (accept(Tok::LeftParen) && !accept(Tok::RightParen)) {
        do {
            Argument value{nullptr, m_token.pos()};
            value.expr = parseExpression();
            std::optional<Argument> width, decimals;
            if (accept(Tok::Colon)) {
                width = Argument{nullptr, m_token.pos()};
                width->expr = parseExpression();
                // Decimals are looked for only after a width, so they cannot be given alone.
                if (accept(Tok::Colon)) {
                    decimals = Argument{nullptr, m_token.pos()};
                    decimals->expr = parseExpression();
                }
            }
            // Copied out first, because `value` is moved away on the next line and its position is
            // still needed for the Add.
            const SourcePos valueAt = value.pos;
            ExprPtr piece = m_build.writeArgument(std::move(value), std::move(width), std::move(decimals));
            text = text ? m_build.binary(Operator::Add, std::move(text), std::move(piece), valueAt)
                        : std::move(piece);
        } while (accept(Tok::Comma));
        expect(Tok::RightParen, "Closing parenthesis expected");
    }
    // Without arguments, as in Writeln or Writeln(), the routine still gets its one parameter, an
    // empty text.
    return text ? std::move(text) : m_build.textConstant(Text(), at);
}

// x:8:2 outside Write and Writeln.
void Compiler::rejectWidthFormatting()
{
    // A colon is no operator, so parseExpression stops in front of it and it is still the current
    // token here.
    if (m_token.is(Tok::Colon))
        fail("Only Write and Writeln format an argument with ':width'");
}

// (a, b, c) of a built-in routine, each argument with where it starts.
std::vector<Argument> Compiler::parseArgumentList()
{
    // A missing parenthesis gives the same empty list as ().
    if (!accept(Tok::LeftParen))
        return {};
    return parseExpressionList(Tok::RightParen, "Closing parenthesis expected");
}

// a, b, c up to the closing token, which may follow at once.
std::vector<Argument> Compiler::parseExpressionList(Tok close, const char *message, const Type *expected)
{
    std::vector<Argument> expressions;
    if (accept(close))
        return expressions;
    do {
        const SourcePos at = m_token.pos();
        expressions.push_back({parseExpression(expected), at});
        // Applies to parenthesised lists alone; in a bracket list a colon runs into the message
        // about the closing token.
        if (close == Tok::RightParen)
            rejectWidthFormatting();
    } while (accept(Tok::Comma));
    expect(close, message);
    return expressions;
}

// Wraps the base in one node per selector, from left to right: in r.list[2] the field node becomes
// the base of the element node. Without a selector the base comes back unchanged, so callers can
// pass any factor through here.
ExprPtr Compiler::parseSelectors(ExprPtr base)
{
    for (;;) {
        const Token start = m_token;
        if (accept(Tok::Period)) {
            const Token field = m_token;
            // A period after something that is no record cannot continue the expression, so the
            // message treats the expression as finished there.
            if (!base->type || base->type->kind != TypeKind::Record)
                failAt(start.row, start.col, "Semicolon (';') expected");
            expectIdentifier();
            base = m_build.field(std::move(base), field.key, field.spelling, start.pos(), field.pos());
        } else if (accept(Tok::LeftBracket)) {
            // Each index wraps the element before it, so a[i, j] builds the same nodes as a[i][j].
            do {
                const SourcePos indexAt = m_token.pos();
                ExprPtr index = parseExpression();
                base = m_build.element(std::move(base), std::move(index), start.pos(), indexAt);
            } while (accept(Tok::Comma));
            expect(Tok::RightBracket, "']' expected");
        } else {
            return base;
        }
    }
}

// [ ... ]: an open array where one is expected, a set otherwise.
ExprPtr Compiler::parseBracketList(const Type *expected)
{
    const Token start = m_token;
    next();
    // The element type is handed down as the expected type of each entry.
    if (expected && expected->kind == TypeKind::OpenArray)
        return m_build.openArray(
            expected, parseExpressionList(Tok::RightBracket, "']' expected", expected->element), start.pos());
    std::vector<SetEntry> entries;
    // An empty pair of brackets gives a set constructor without entries.
    if (!m_token.is(Tok::RightBracket)) {
        do {
            SetEntry entry;
            entry.pos = m_token.pos();
            entry.first = parseExpression();
            // `last` stays null for a single value: [1, 3..5] gives one entry holding just 1 and
            // one running from 3 to 5.
            if (accept(Tok::DotDot))
                entry.last = parseExpression();
            entries.push_back(std::move(entry));
        } while (accept(Tok::Comma));
    }
    expect(Tok::RightBracket, "']' expected");
    return m_build.setConstructor(std::move(entries), start.pos());
}

} // namespace script
