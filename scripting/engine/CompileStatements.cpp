#include "scripting/engine/CallNodes.h"
#include "scripting/engine/Compiler.h"
#include "scripting/engine/StmtNodes.h"

#include <typeinfo>

namespace script {

namespace {

bool isTerminator(const Token &token)
{
    return token.isKeyword("END") || token.isKeyword("UNTIL") || token.isKeyword("EXCEPT") ||
           token.isKeyword("FINALLY") || token.isKeyword("ELSE");
}

// The slot of a local, global or var-parameter node, a variable whose cell is
// found without evaluating anything; -1 for any other node.
int plainSlot(const Expr &e)
{
    if (auto *local = dynamic_cast<const LocalVar *>(&e))
        return local->slot;
    if (auto *global = dynamic_cast<const GlobalVar *>(&e))
        return global->slot;
    if (auto *reference = dynamic_cast<const RefParam *>(&e))
        return reference->slot;
    return -1;
}

// Whether two variable nodes name the same cell, for the s := s + x shortcut.
bool sameVariable(const Expr &a, const Expr &b)
{
    return typeid(a) == typeid(b) && plainSlot(a) >= 0 && plainSlot(a) == plainSlot(b);
}

// s := s + a + b as an in-place append: the left spine of the concatenation
// must end in the target itself; s := a + b + s as an in-place prepend.
StmtPtr makeAppend(ExprPtr &target, ExprPtr &value)
{
    if (auto *concat = dynamic_cast<Concat *>(value.get()); concat && sameVariable(*concat->right, *target)) {
        auto prepend = std::make_unique<PrependString>();
        prepend->prefix = std::move(concat->left);
        prepend->target = std::move(target);
        return prepend;
    }
    std::vector<Concat *> spine;
    Expr *leftmost = value.get();
    while (auto *concat = dynamic_cast<Concat *>(leftmost)) {
        spine.push_back(concat);
        leftmost = concat->left.get();
    }
    if (spine.empty() || spine.size() > AppendString::MaxPieces || !sameVariable(*leftmost, *target))
        return nullptr;
    auto append = std::make_unique<AppendString>();
    for (auto concat = spine.rbegin(); concat != spine.rend(); ++concat)
        append->pieces.push_back(std::move((*concat)->right));
    append->target = std::move(target);
    return append;
}

} // namespace

std::unique_ptr<Block> Compiler::parseStatementList(const char *terminator, const char *message)
{
    auto block = std::make_unique<Block>();
    block->row = m_token.row;
    block->col = m_token.col;
    for (;;) {
        if (m_token.isKeyword(terminator)) {
            next();
            return block;
        }
        if (m_token.is(Tok::EndOfFile) || isTerminator(m_token))
            fail(message);
        if (StmtPtr stmt = parseStatement())
            block->statements.push_back(std::move(stmt));
        if (!accept(Tok::Semicolon) && !m_token.isKeyword(terminator)) {
            if (m_token.is(Tok::EndOfFile))
                fail(message);
            fail("Semicolon (';') expected");
        }
    }
}

StmtPtr Compiler::parseStatement()
{
    enterNesting();
    const Token start = m_token;
    StmtPtr stmt;
    if (m_token.is(Tok::Semicolon) || isTerminator(m_token)) {
        leaveNesting();
        return nullptr; // the empty statement
    }
    if (acceptKeyword("BEGIN")) {
        std::unique_ptr<Block> block = parseStatementList("END", "'END' expected");
        // A block of one statement is that statement, one node less to run.
        if (block->statements.size() == 1)
            stmt = std::move(block->statements.front());
        else
            stmt = std::move(block);
    } else if (acceptKeyword("IF"))
        stmt = parseIf();
    else if (acceptKeyword("WHILE"))
        stmt = parseWhile();
    else if (acceptKeyword("REPEAT"))
        stmt = parseRepeat();
    else if (acceptKeyword("FOR"))
        stmt = parseFor();
    else if (acceptKeyword("CASE"))
        stmt = parseCase();
    else if (acceptKeyword("WITH"))
        stmt = parseWith();
    else if (acceptKeyword("TRY"))
        stmt = parseTry();
    else if (m_token.is(Tok::Identifier))
        stmt = parseSimpleStatement();
    else
        fail("Identifier expected");
    if (stmt->row == 0) {
        stmt->row = start.row;
        stmt->col = start.col;
    }
    leaveNesting();
    return stmt;
}

ExprPtr Compiler::parseCondition()
{
    const Token start = m_token;
    return coerce(parseExpression(), m_types.booleanType(), start.row, start.col);
}

// The statement after then, else, do or a case label; it may be empty.
StmtPtr Compiler::parseBody()
{
    StmtPtr body = parseStatement();
    if (!body)
        body = std::make_unique<Block>();
    return body;
}

StmtPtr Compiler::parseLoopBody()
{
    ++m_loopDepth;
    StmtPtr body = parseBody();
    --m_loopDepth;
    return body;
}

StmtPtr Compiler::parseIf()
{
    auto stmt = std::make_unique<IfStatement>();
    stmt->condition = parseCondition();
    expectKeyword("THEN", "'THEN' expected");
    stmt->thenBranch = parseBody();
    if (acceptKeyword("ELSE"))
        stmt->elseBranch = parseBody();
    return stmt;
}

StmtPtr Compiler::parseWhile()
{
    auto stmt = std::make_unique<WhileStatement>();
    stmt->condition = parseCondition();
    expectKeyword("DO", "'DO' expected");
    stmt->body = parseLoopBody();
    return stmt;
}

StmtPtr Compiler::parseRepeat()
{
    auto stmt = std::make_unique<RepeatStatement>();
    ++m_loopDepth;
    stmt->body = parseStatementList("UNTIL", "'UNTIL' expected");
    --m_loopDepth;
    stmt->condition = parseCondition();
    return stmt;
}

StmtPtr Compiler::parseFor()
{
    auto stmt = std::make_unique<ForStatement>();
    const Token start = m_token;
    if (!m_token.is(Tok::Identifier))
        fail("Identifier expected");
    ExprPtr variable = parseIdentifier();
    if (!variable->isVariable() || !variable->type || !variable->type->isOrdinal())
        failAt(start.row, start.col, "Variable expected");
    const Type *type = variable->type;
    stmt->plainVariable = plainSlot(*variable) >= 0;
    stmt->variable = std::move(variable);
    expect(Tok::Assign, "Assignment expected");
    Token bound = m_token;
    stmt->first = coerce(parseExpression(), type, bound.row, bound.col);
    if (acceptKeyword("DOWNTO"))
        stmt->downto = true;
    else
        expectKeyword("TO", "'TO' expected");
    bound = m_token;
    stmt->last = coerce(parseExpression(), type, bound.row, bound.col);
    expectKeyword("DO", "'DO' expected");
    stmt->body = parseLoopBody();
    return stmt;
}

StmtPtr Compiler::parseCase()
{
    const Token start = m_token;
    ExprPtr selector = parseExpression();
    const Type *type = selector->type;
    if (!type || !(type->isOrdinal() || type->kind == TypeKind::String))
        failAt(start.row, start.col, "Type mismatch");
    expectKeyword("OF", "'OF' expected");
    const bool byText = type->kind == TypeKind::String;
    auto ordinalCase = std::make_unique<OrdinalCase>();
    auto stringCase = std::make_unique<StringCase>();

    auto labelValue = [&](Value &out) {
        const Token labelStart = m_token;
        ExprPtr label = parseSimpleExpression(nullptr);
        if (byText)
            label = coerce(std::move(label), m_types.stringType(), labelStart.row, labelStart.col);
        else if (!label->type || !label->type->isOrdinal() ||
                 (label->type != type &&
                  !(label->type->kind == TypeKind::Integer && type->kind == TypeKind::Integer)))
            failAt(labelStart.row, labelStart.col, "Type mismatch");
        auto *constant = dynamic_cast<ConstExpr *>(label.get());
        if (!constant)
            failAt(labelStart.row, labelStart.col, "Constant expression expected");
        out = constant->value;
    };

    size_t branch = 0;
    while (!m_token.isKeyword("END") && !m_token.isKeyword("ELSE")) {
        do {
            Value low, high;
            labelValue(low);
            high = low;
            if (accept(Tok::DotDot))
                labelValue(high);
            if (byText)
                stringCase->labels.push_back({textOf(low), textOf(high), branch});
            else
                ordinalCase->labels.push_back({low.i, high.i, branch});
        } while (accept(Tok::Comma));
        expect(Tok::Colon, "colon (':') expected");
        StmtPtr body = parseBody();
        (byText ? stringCase->branches : ordinalCase->branches).push_back(std::move(body));
        ++branch;
        if (!accept(Tok::Semicolon) && !m_token.isKeyword("END") && !m_token.isKeyword("ELSE"))
            fail("Semicolon (';') expected");
    }
    StmtPtr elseBranch;
    if (acceptKeyword("ELSE"))
        elseBranch = parseStatementList("END", "'END' expected");
    else
        expectKeyword("END", "'END' expected");
    if (byText) {
        stringCase->selector = std::move(selector);
        stringCase->elseBranch = std::move(elseBranch);
        return stringCase;
    }
    ordinalCase->selector = std::move(selector);
    ordinalCase->elseBranch = std::move(elseBranch);
    return ordinalCase;
}

StmtPtr Compiler::parseWith()
{
    auto stmt = std::make_unique<WithStatement>();
    const size_t outerScopes = m_withScopes.size();
    std::vector<std::unique_ptr<WithStatement>> nested;
    do {
        const Token start = m_token;
        ExprPtr record = parseExpression();
        if (!record->type || record->type->kind != TypeKind::Record)
            failAt(start.row, start.col, "Type mismatch");
        auto with = std::make_unique<WithStatement>();
        with->row = start.row;
        with->col = start.col;
        with->byReference = record->isVariable();
        with->slot = allocateSlot();
        m_withScopes.push_back({record->type, with->slot, with->byReference});
        with->record = std::move(record);
        nested.push_back(std::move(with));
    } while (accept(Tok::Comma));
    expectKeyword("DO", "'DO' expected");
    StmtPtr body = parseBody();
    m_withScopes.resize(outerScopes);
    // "with a, b do s" is "with a do with b do s".
    for (auto with = nested.rbegin(); with != nested.rend(); ++with) {
        (*with)->body = std::move(body);
        body = std::move(*with);
    }
    return body;
}

StmtPtr Compiler::parseTry()
{
    auto body = std::make_unique<Block>();
    for (;;) {
        if (m_token.isKeyword("EXCEPT") || m_token.isKeyword("FINALLY"))
            break;
        if (m_token.is(Tok::EndOfFile))
            fail("'EXCEPT' or 'FINALLY' expected");
        if (StmtPtr stmt = parseStatement())
            body->statements.push_back(std::move(stmt));
        if (!accept(Tok::Semicolon) && !m_token.isKeyword("EXCEPT") && !m_token.isKeyword("FINALLY"))
            fail("Semicolon (';') expected");
    }
    if (acceptKeyword("FINALLY")) {
        auto stmt = std::make_unique<TryFinally>();
        stmt->body = std::move(body);
        stmt->finally = parseStatementList("END", "'END' expected");
        return stmt;
    }
    next();
    auto stmt = std::make_unique<TryExcept>();
    stmt->body = std::move(body);
    stmt->handler = parseStatementList("END", "'END' expected");
    return stmt;
}

StmtPtr Compiler::parseExit()
{
    if (!accept(Tok::LeftParen))
        return std::make_unique<FlowStatement>(Flow::Exit);
    const Token start = m_token;
    const Routine *routine = m_context.routine;
    if (!routine || !routine->result)
        failAt(start.row, start.col, "Invalid number of parameters");
    ExprPtr value = parseExpression(routine->result);
    expect(Tok::RightParen, "Closing parenthesis expected");
    return std::make_unique<ExitWithResult>(
        makeAssignment(resultVariable(*routine), std::move(value), start.row, start.col));
}

StmtPtr Compiler::parseSimpleStatement()
{
    const Token start = m_token;
    const bool shadowed = m_scopes.find(start.key) != nullptr;
    if (!shadowed && (start.key == "BREAK" || start.key == "CONTINUE")) {
        next();
        if (m_loopDepth == 0)
            failAt(start.row, start.col, "Not inside a loop");
        return std::make_unique<FlowStatement>(start.key == "BREAK" ? Flow::Break : Flow::Continue);
    }
    if (!shadowed && start.key == "EXIT") {
        next();
        return parseExit();
    }
    // Assigning to the function's own name sets its result.
    const Routine *current = m_context.routine;
    if (current && current->result && asciiUpper(current->name) == start.key) {
        const Symbol *symbol = m_scopes.find(start.key);
        if (symbol && symbol->kind == Symbol::Kind::Routine && symbol->routine == current) {
            next();
            if (accept(Tok::Assign)) {
                const Token valueStart = m_token;
                return makeAssignment(resultVariable(*current), parseExpression(current->result),
                                      valueStart.row, valueStart.col);
            }
            return std::make_unique<ExprStatement>(
                parseSelectors(callRoutine(*current, start.row, start.col)));
        }
    }
    ExprPtr target = parseIdentifier();
    if (accept(Tok::Assign)) {
        const Token valueStart = m_token;
        ExprPtr value = parseExpression(target->type);
        return makeAssignment(std::move(target), std::move(value), valueStart.row, valueStart.col);
    }
    if (!dynamic_cast<CallExpr *>(target.get()) && target->type)
        fail(m_token.is(Tok::Equal) ? "Assignment expected" : "Semicolon (';') expected");
    return std::make_unique<ExprStatement>(std::move(target));
}

// The function result's cell, as the target of an assignment.
ExprPtr Compiler::resultVariable(const Routine &routine)
{
    ExprPtr result = std::make_unique<LocalVar>(routine.resultSlot);
    result->type = routine.result;
    return result;
}

StmtPtr Compiler::makeAssignment(ExprPtr target, ExprPtr value, int row, int col)
{
    if (auto *character = dynamic_cast<StringChar *>(target.get())) {
        if (!character->text->isVariable())
            failAt(target->row, target->col, "Variable expected");
        value = coerce(std::move(value), m_types.charType(), row, col);
        return std::make_unique<StringCharAssign>(std::move(character->text), std::move(character->index),
                                                  std::move(value));
    }
    if (!target->isVariable() || !target->type)
        failAt(target->row, target->col, "Variable expected");
    const Type *type = target->type;
    value = coerce(std::move(value), type, row, col);
    if (type->isOrdinal()) {
        if (auto *local = dynamic_cast<LocalVar *>(target.get()))
            return std::make_unique<AssignLocalOrdinal>(local->slot, std::move(value));
        if (auto *global = dynamic_cast<GlobalVar *>(target.get()))
            return std::make_unique<AssignGlobalOrdinal>(global->slot, std::move(value));
        return std::make_unique<AssignOrdinal>(std::move(target), std::move(value));
    }
    if (type->kind == TypeKind::Float)
        return std::make_unique<AssignFloat>(std::move(target), std::move(value));
    if (type->kind == TypeKind::String) {
        if (StmtPtr append = makeAppend(target, value))
            return append;
    }
    if (type->isCopiedByValue() && value->isVariable())
        value = std::make_unique<CopyOf>(std::move(value));
    return std::make_unique<AssignValue>(std::move(target), std::move(value));
}

} // namespace script
