/*
 * Parses calls of the built-in names that act as functions and turns each into an expression node.
 * High, Low, SizeOf and Format are read by parsers of their own, since they take a type or a
 * bracketed list as operand; the others share the plain argument list. Each of these parsers notes
 * source positions as it reads and hands them with the operands to m_build, which makes the node.
 */
#include "scripting/engine/Compiler.h"

namespace script {

ExprPtr Compiler::parseIntrinsic(Intrinsic intrinsic, SourcePos at)
{
    if (intrinsic == Intrinsic::High || intrinsic == Intrinsic::Low)
        return parseBounds(intrinsic == Intrinsic::High, at);
    if (intrinsic == Intrinsic::SizeOf)
        return parseSizeOf(at);
    if (intrinsic == Intrinsic::Format)
        return parseFormat(at);
    return m_build.intrinsic(intrinsic, parseArgumentList(), at);
}

// High(x) and Low(x) of a type, an array, a string or an ordinal variable.
ExprPtr Compiler::parseBounds(bool high, SourcePos at)
{
    expect(Tok::LeftParen, "'(' expected");
    const SourcePos operandAt = m_token.pos();
    auto [type, operand] = parseTypeOrExpression();
    expect(Tok::RightParen, "Closing parenthesis expected");
    return m_build.bounds(high, type, std::move(operand), at, operandAt);
}

// SizeOf(x) of a type or of a value's type; the value is not evaluated.
ExprPtr Compiler::parseSizeOf(SourcePos at)
{
    expect(Tok::LeftParen, "'(' expected");
    const SourcePos operandAt = m_token.pos();
    // Only the type is kept: the operand's node is dropped at the end of this line, so nothing of
    // it can reach the program.
    const Type *type = parseTypeOrExpression().first;
    expect(Tok::RightParen, "Closing parenthesis expected");
    return m_build.sizeOf(type, at, operandAt);
}

// The type is filled in either way; a null expression tells the caller that a type was named.
std::pair<const Type *, ExprPtr> Compiler::parseTypeOrExpression()
{
    const Symbol *symbol = m_token.is(Tok::Identifier) ? m_scopes.find(m_token.key) : nullptr;
    if (symbol && symbol->kind == Symbol::Kind::TypeName)
        return {parseType(), nullptr}; // string[N] included
    ExprPtr operand = parseExpression();
    const Type *type = operand->type;
    return {type, std::move(operand)};
}

// Format(fmt, [a, b, ...]).
ExprPtr Compiler::parseFormat(SourcePos at)
{
    expect(Tok::LeftParen, "'(' expected");
    const SourcePos formatAt = m_token.pos();
    ExprPtr format = parseExpression();
    // The list is required even when the format takes no values: Format('x') fails here,
    // Format('x', []) passes.
    if (!accept(Tok::Comma))
        failAt(at.row, at.col, "Invalid number of parameters");
    expect(Tok::LeftBracket, "'[' expected");
    std::vector<Argument> arguments = parseExpressionList(Tok::RightBracket, "']' expected");
    expect(Tok::RightParen, "Closing parenthesis expected");
    return m_build.format(std::move(format), std::move(arguments), at, formatAt);
}

} // namespace script
