/*
 * Parses statements by recursive descent and builds the tree of statement nodes. parseStatement
 * looks at the first token and passes control to one parser per construct, which comes back to it
 * through parseBody or parseStatementList for the statements inside. Depth counters, with scopes
 * for records and handlers, are raised around those inner calls and tell them what is allowed
 * where they stand, such as Break or a bare raise. Constructs without a node of their own, such as
 * for-in and a named exception, are rewritten into simpler statements over hidden local slots. An
 * error throws, so a parser that returns has read its whole construct.
 */
#include "scripting/engine/CallNodes.h"
#include "scripting/engine/Compiler.h"
#include "scripting/engine/IntrinsicNodes.h"
#include "scripting/engine/StmtNodes.h"

namespace script {

namespace {

// The keywords that can close the list a statement stands in. They mark an empty statement, and
// also a list that runs into the end of some other construct.
bool isTerminator(const Token &token)
{
    return token.is(Keyword::End) || token.is(Keyword::Until) || token.is(Keyword::Except) ||
           token.is(Keyword::Finally) || token.is(Keyword::Else);
}

} // namespace

// Reads statements up to the terminator and consumes it. The caller has already consumed the
// keyword that opens the list.
std::unique_ptr<Block> Compiler::parseStatementList(Keyword terminator, const char *message)
{
    auto block = std::make_unique<Block>();
    block->row = m_token.row;
    block->col = m_token.col;
    for (;;) {
        if (m_token.is(terminator)) {
            next();
            return block;
        }
        // A foreign terminator, as in "begin x; until", is caught here so that the message names
        // the keyword that is missing. parseStatement would take it for an empty statement, and
        // the complaint would be about a semicolon.
        if (m_token.is(Tok::EndOfFile) || isTerminator(m_token))
            fail(message);
        if (StmtPtr stmt = parseStatement())
            block->statements.push_back(std::move(stmt));
        // Semicolons separate statements, so the last one needs none. The terminator is only
        // looked at here; the next round consumes it.
        if (!accept(Tok::Semicolon) && !m_token.is(terminator)) {
            if (m_token.is(Tok::EndOfFile))
                fail(message);
            fail("Semicolon (';') expected");
        }
    }
}

// Returns null for an empty statement and leaves the token that ends it to the caller. Each return
// path undoes enterNesting, which bounds how deep statements can recurse.
StmtPtr Compiler::parseStatement()
{
    enterNesting();
    const Token start = m_token;
    StmtPtr stmt;
    // "else" counts as an end too, so "if a then else b" has an empty then branch.
    if (m_token.is(Tok::Semicolon) || isTerminator(m_token)) {
        leaveNesting();
        return nullptr; // the empty statement
    }
    if (accept(Keyword::Begin)) {
        stmt = unwrapped(parseStatementList(Keyword::End, "'END' expected"));
    } else if (accept(Keyword::If))
        stmt = parseIf();
    else if (accept(Keyword::While))
        stmt = parseWhile();
    else if (accept(Keyword::Repeat))
        stmt = parseRepeat();
    else if (accept(Keyword::For))
        stmt = parseFor();
    else if (accept(Keyword::Case))
        stmt = parseCase();
    else if (accept(Keyword::With))
        stmt = parseWith();
    else if (accept(Keyword::Try))
        stmt = parseTry();
    else if (accept(Keyword::Raise))
        stmt = parseRaise(start.pos());
    else if (m_token.is(Tok::Identifier))
        stmt = parseSimpleStatement();
    else
        fail("Identifier expected");
    // Row 0 means that no position has been set. A node that brings its own, as those of parseWith
    // do, keeps it; the others get that of the statement's first token.
    if (stmt->row == 0) {
        stmt->row = start.row;
        stmt->col = start.col;
    }
    leaveNesting();
    return stmt;
}

ExprPtr Compiler::parseCondition()
{
    // Taken into a local first: as an argument next to parseExpression() it could be read after
    // the tokens have moved on, since C++ leaves the order of arguments open.
    const SourcePos at = m_token.pos();
    return m_build.condition(parseExpression(), at);
}

// The statement after then, else, do or a case label; it may be empty.
StmtPtr Compiler::parseBody()
{
    StmtPtr body = parseStatement();
    // An empty body becomes an empty block, so the nodes that hold a body need not allow for null.
    if (!body)
        body = std::make_unique<Block>();
    return body;
}

StmtPtr Compiler::parseLoopBody()
{
    // parseSimpleStatement accepts Break and Continue only while this count is above zero. It is a
    // count and not a flag so that the end of an inner loop leaves the outer one open.
    ++m_loopDepth;
    StmtPtr body = parseBody();
    --m_loopDepth;
    return body;
}

StmtPtr Compiler::parseIf()
{
    ExprPtr condition = parseCondition();
    expect(Keyword::Then, "'THEN' expected");
    StmtPtr thenBranch = parseBody();
    // An inner if takes the "else" before this line is reached: in "if a then if b then x else y"
    // the else belongs to b.
    StmtPtr elseBranch = accept(Keyword::Else) ? parseBody() : nullptr;
    return makeIf(std::move(condition), std::move(thenBranch), std::move(elseBranch));
}

StmtPtr Compiler::parseWhile()
{
    ExprPtr condition = parseCondition();
    expect(Keyword::Do, "'DO' expected");
    return makeWhile(std::move(condition), parseLoopBody());
}

StmtPtr Compiler::parseRepeat()
{
    // The body is a list closed by "until" and not a single statement, so the depth is counted
    // here and not by parseLoopBody. The condition is parsed after the count has dropped again.
    ++m_loopDepth;
    StmtPtr body = unwrapped(parseStatementList(Keyword::Until, "'UNTIL' expected"));
    --m_loopDepth;
    return makeRepeat(std::move(body), parseCondition());
}

StmtPtr Compiler::parseFor()
{
    auto stmt = std::make_unique<ForStatement>();
    const Token start = m_token;
    if (!m_token.is(Tok::Identifier))
        fail("Identifier expected");
    ExprPtr variable = parseIdentifier();
    // Both forms start with the variable, so only the token after it tells them apart.
    if (accept(Keyword::In))
        return parseForIn(std::move(variable), start.pos());
    // A for-in variable may have a type that is not ordinal, such as a string for an array of
    // strings. This check therefore comes after the branch above.
    if (!variable->isWritable() || !variable->type || !variable->type->isOrdinal())
        failAt(start.row, start.col, "Variable expected");
    const Type *type = variable->type;
    // Must be asked before the next line moves the variable away.
    stmt->plainVariable = plainSlot(*variable) >= 0;
    stmt->variable = std::move(variable);
    expect(Tok::Assign, "Assignment expected");
    SourcePos bound = m_token.pos();
    // Both bounds are converted to the variable's type, each with its own position for a message.
    stmt->first = m_build.coerce(parseExpression(), type, bound);
    if (accept(Keyword::Downto))
        stmt->downto = true;
    else
        expect(Keyword::To, "'TO' expected");
    bound = m_token.pos();
    stmt->last = m_build.coerce(parseExpression(), type, bound);
    expect(Keyword::Do, "'DO' expected");
    stmt->body = parseLoopBody();
    return stmt;
}

// for x in c do s: the elements of an array, the characters of a string or
// the members of a set, in order. The collection is kept in a hidden local
// and a for loop counts over it, so break and continue work as in any loop.
StmtPtr Compiler::parseForIn(ExprPtr variable, SourcePos variableAt)
{
    if (!variable->isWritable())
        failAt(variableAt.row, variableAt.col, "Variable expected");
    const SourcePos at = m_token.pos();
    ExprPtr collection = parseExpression();
    const Type *type = collection->type;
    if (!type || !(type->isArray() || type->kind == TypeKind::String || type->kind == TypeKind::Set))
        failAt(at.row, at.col, "Type mismatch");
    expect(Keyword::Do, "'DO' expected");
    // The collection expression is evaluated once, by the assignment ahead of the loop. The bounds
    // and the element access below read this slot, so a call in that place does not run again on
    // each pass.
    const Symbol kept = hiddenLocal(type);
    // Makes a new node at each call: a node has a single owner and the slot is read in several
    // places of the tree.
    auto keptValue = [&] { return m_build.variable(kept, at, m_context.routine); };
    auto loop = std::make_unique<Block>();
    loop->statements.push_back(m_build.assignment(keptValue(), std::move(collection), at, at));

    const bool overSet = type->kind == TypeKind::Set;
    // Over a set the counter is itself the item, so it has the element type. Otherwise it is an
    // index.
    const Symbol counter = hiddenLocal(overSet ? type->element : m_types.integerType());
    auto counterValue = [&] { return m_build.variable(counter, at, m_context.routine); };
    auto counting = std::make_unique<ForStatement>();
    counting->variable = counterValue();
    // No script name leads to the counter, and it is a fresh local slot, so it counts as plain
    // without being asked.
    counting->plainVariable = true;
    // A set is walked by trying each value its element type allows: for a "set of 1..10" holding 3
    // and 7 the counter runs from 1 to 10, and the membership test below lets the step run for 3
    // and 7.
    if (overSet) {
        counting->first = ordinalConstant(type->element->ordinalLow(), type->element);
        counting->last = ordinalConstant(type->element->ordinalHigh(), type->element);
    } else if (type->kind == TypeKind::String) {
        // Characters are numbered from 1, so "abc" gives the bounds 1 and 3 and an empty string 1
        // and 0.
        counting->first = m_build.integerConstant(1, false, at);
        std::vector<Argument> operand;
        operand.push_back({keptValue(), at});
        counting->last = m_build.intrinsic(Intrinsic::Length, std::move(operand), at);
    } else {
        // The same nodes as Low(x) and High(x), so an array[5..8] is counted from 5 to 8.
        counting->first = m_build.bounds(false, type, keptValue(), at, at);
        counting->last = m_build.bounds(true, type, keptValue(), at, at);
    }
    ExprPtr item = overSet ? counterValue() : m_build.element(keptValue(), counterValue(), at, at);
    auto step = std::make_unique<Block>();
    // The loop variable is set first on each pass, before the script's own statement runs.
    step->statements.push_back(m_build.assignment(std::move(variable), std::move(item), variableAt, at));
    // No token is read between "do" and this call, which is why the body can be parsed in the
    // middle of building the tree.
    step->statements.push_back(parseLoopBody());
    counting->body =
        overSet ? makeIf(m_build.membership(counterValue(), keptValue(), at), std::move(step), nullptr)
                : std::move(step);
    loop->statements.push_back(std::move(counting));
    return loop;
}

// A local of the routine being compiled that no name reaches.
Symbol Compiler::hiddenLocal(const Type *type)
{
    // The empty name is never declared in m_scopes, so no lookup can find it. Each call takes a
    // new slot, so two nested for-in loops use four. Level 0 is the main program.
    Symbol s{Symbol::Kind::Variable, ""};
    s.type = type;
    s.storage = Symbol::Storage::Local;
    s.level = m_context.routine ? m_context.routine->level : 0;
    s.slot = allocateSlot();
    return s;
}

StmtPtr Compiler::parseCase()
{
    const Token start = m_token;
    ExprPtr selector = parseExpression();
    const Type *type = selector->type;
    if (!type || !(type->isOrdinal() || type->kind == TypeKind::String))
        failAt(start.row, start.col, "Type mismatch");
    expect(Keyword::Of, "'OF' expected");
    const bool byText = type->kind == TypeKind::String;
    // Both nodes are made up front; the selector's type decides which one is filled and returned.
    auto ordinalCase = std::make_unique<OrdinalCase>();
    auto stringCase = std::make_unique<StringCase>();

    auto labelValue = [&](Value &out) {
        // Labels are converted against the selector's type, so the fields read from the result
        // below match byText.
        const SourcePos at = m_token.pos();
        out = m_build.caseLabel(type, parseSimpleExpression(nullptr), at);
    };

    // These sets last for the whole case statement, so a label is checked against those of earlier
    // branches and not just its own.
    CaseLabelSet<int64_t> ordinalLabels;
    CaseLabelSet<Text> textLabels;
    size_t branch = 0;
    while (!m_token.is(Keyword::End) && !m_token.is(Keyword::Else)) {
        do {
            const Token labelStart = m_token;
            Value low, high;
            labelValue(low);
            // A single label is stored as a range of one: 7 becomes 7..7, while 1..5 replaces the
            // high end.
            high = low;
            if (accept(Tok::DotDot))
                labelValue(high);
            const bool fresh =
                byText ? textLabels.add(textOf(low), textOf(high)) : ordinalLabels.add(low.i, high.i);
            if (!fresh)
                failAt(labelStart.row, labelStart.col, "Duplicate case label");
            // The branch number joins several labels to one body. "1, 3..5: a; 9: b" is stored as
            // (1, 1, 0), (3, 5, 0) and (9, 9, 1), with a and b as branches 0 and 1.
            if (byText)
                stringCase->labels.push_back({textOf(low), textOf(high), branch});
            else
                ordinalCase->labels.push_back({low.i, high.i, branch});
        } while (accept(Tok::Comma));
        expect(Tok::Colon, "colon (':') expected");
        StmtPtr body = parseBody();
        (byText ? stringCase->branches : ordinalCase->branches).push_back(std::move(body));
        // Raised once per body, so that it stays the index the next body will get.
        ++branch;
        // The last branch may leave out its semicolon, before "end" as well as before "else".
        if (!accept(Tok::Semicolon) && !m_token.is(Keyword::End) && !m_token.is(Keyword::Else))
            fail("Semicolon (';') expected");
    }
    // Stays null when there is no else part. With one, parseStatementList consumes the closing
    // "end".
    StmtPtr elseBranch;
    if (accept(Keyword::Else))
        elseBranch = parseStatementList(Keyword::End, "'END' expected");
    else
        expect(Keyword::End, "'END' expected");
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
    // The scopes pushed below are dropped again by cutting the list back to this size, however
    // many records the statement names.
    const size_t outerScopes = m_withScopes.size();
    std::vector<std::unique_ptr<WithStatement>> nested;
    do {
        const Token start = m_token;
        // In "with a, b do" the scope of a is already pushed when b is parsed, so b can be a field
        // of a.
        ExprPtr record = parseExpression();
        if (!record->type || record->type->kind != TypeKind::Record)
            failAt(start.row, start.col, "Type mismatch");
        auto with = std::make_unique<WithStatement>();
        with->row = start.row;
        with->col = start.col;
        // A record that can be written is used in place. The scope entry gets the same flag, so
        // that field access and this statement agree on what the slot holds. The flag and the type
        // must be read before the record is moved.
        with->byReference = record->isWritable();
        with->slot = allocateSlot();
        m_withScopes.push_back({record->type, with->slot, with->byReference});
        with->record = std::move(record);
        nested.push_back(std::move(with));
    } while (accept(Tok::Comma));
    expect(Keyword::Do, "'DO' expected");
    StmtPtr body = parseBody();
    // The records are in reach of the body alone, so their scopes end as soon as it is parsed.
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
    // parseStatementList does not fit here: two keywords can end this list, and the one found has
    // to stay unread for the choice after the loop.
    auto body = std::make_unique<Block>();
    for (;;) {
        if (m_token.is(Keyword::Except) || m_token.is(Keyword::Finally))
            break;
        // "except" and "finally" have left the loop above, so a terminator seen here belongs to
        // some other construct.
        if (m_token.is(Tok::EndOfFile) || isTerminator(m_token))
            fail("'EXCEPT' or 'FINALLY' expected");
        if (StmtPtr stmt = parseStatement())
            body->statements.push_back(std::move(stmt));
        if (!accept(Tok::Semicolon) && !m_token.is(Keyword::Except) && !m_token.is(Keyword::Finally))
            fail("Semicolon (';') expected");
    }
    if (accept(Keyword::Finally)) {
        auto stmt = std::make_unique<TryFinally>();
        stmt->body = std::move(body);
        stmt->finally = parseStatementList(Keyword::End, "'END' expected");
        return stmt;
    }
    // Skips "except", the only other token that ends the loop.
    next();
    auto stmt = std::make_unique<TryExcept>();
    stmt->body = std::move(body);
    // Allows a bare raise in the handlers and in the else part. The try body was parsed before
    // this, so a raise there needs an enclosing handler of its own.
    ++m_handlerDepth;
    // Without an "on" the whole part is one list that handles whatever is raised.
    if (!atExceptionHandler()) {
        stmt->otherwise = parseStatementList(Keyword::End, "'END' expected");
        --m_handlerDepth;
        return stmt;
    }
    // Once the first "on" is read, only more handlers, "else" or "end" may follow; a loose
    // statement fails.
    while (atExceptionHandler()) {
        stmt->handlers.push_back(parseExceptionHandler());
        if (!accept(Tok::Semicolon) && !m_token.is(Keyword::End) && !m_token.is(Keyword::Else))
            fail("Semicolon (';') expected");
    }
    if (accept(Keyword::Else))
        stmt->otherwise = parseStatementList(Keyword::End, "'END' expected");
    else
        expect(Keyword::End, "'END' expected");
    --m_handlerDepth;
    return stmt;
}

// `on` is no reserved word: a script may have a variable of that name.
bool Compiler::atExceptionHandler() const
{
    // Keys are in upper case, so "on" matches in any spelling. If a variable has that name, the
    // token starts an ordinary statement.
    return m_token.is(Tok::Identifier) && m_token.key == "ON" && !m_scopes.find(m_token.key);
}

// on [E:] Class do statement. E is a record of the exception's Message and
// ClassName, a local of the handler alone.
ExceptionHandler Compiler::parseExceptionHandler()
{
    next();
    const Token name = m_token;
    expectIdentifier();
    // The first identifier may be either part: "on E: Exception" moves the class name on to the
    // second, "on Exception" keeps the first.
    Token className = name;
    const bool named = accept(Tok::Colon);
    if (named) {
        className = m_token;
        expectIdentifier();
    }
    const std::optional<ExceptionClass> handles = exceptionClassNamed(className.key);
    if (!handles)
        failAt(className.row, className.col, "Unknown exception class '" + className.spelling + "'");
    expect(Keyword::Do, "'DO' expected");
    if (!named)
        return {*handles, parseBody()};
    // A hidden local supplies the slot; giving it a name and declaring it is what lets the script
    // reach it.
    Symbol variable = hiddenLocal(exceptionRecordType());
    variable.name = name.spelling;
    // A scope of its own lets the name hide an outer variable and end with the handler.
    m_scopes.push();
    const Symbol *declared = m_scopes.declare(variable);
    // Stands for the exception at run time. Its type is set by hand, since the assignment below
    // needs one for its value.
    auto exception = std::make_unique<HandledException>();
    exception->type = variable.type;
    auto body = std::make_unique<Block>();
    body->statements.push_back(m_build.assignment(m_build.variable(*declared, name.pos(), m_context.routine),
                                                  std::move(exception), name.pos(), name.pos()));
    body->statements.push_back(parseBody());
    m_scopes.pop();
    return {*handles, std::move(body)};
}

const Type *Compiler::exceptionRecordType()
{
    // Built on first use and then kept, so that each handler's variable has the same type.
    if (!m_exceptionRecord) {
        Type record(TypeKind::Record, "Exception");
        // The second entry is the key used for lookup, in upper case like the keys of names in a
        // script.
        record.fields = {{"Message", "MESSAGE", m_types.stringType()},
                         {"ClassName", "CLASSNAME", m_types.stringType()}};
        m_exceptionRecord = m_types.add(std::move(record));
    }
    return m_exceptionRecord;
}

// raise Exception.Create(text), or a bare raise that passes the exception
// being handled on.
StmtPtr Compiler::parseRaise(SourcePos at)
{
    // Nothing after "raise" makes it a bare one. The word itself is already consumed, so its
    // position comes in as a parameter.
    if (m_token.is(Tok::Semicolon) || isTerminator(m_token)) {
        if (m_handlerDepth == 0)
            failAt(at.row, at.col, "'raise' without an exception outside an except block");
        return std::make_unique<Reraise>();
    }
    const Symbol *symbol = m_token.is(Tok::Identifier) ? m_scopes.find(m_token.key) : nullptr;
    // "Exception" is a built-in symbol and not a keyword. A script that declares the name for
    // itself hides it and ends up here.
    if (!symbol || symbol->kind != Symbol::Kind::Intrinsic || symbol->intrinsic != Intrinsic::ExceptionClass)
        fail("'Exception.Create' expected");
    next();
    expect(Tok::Period, "'Exception.Create' expected");
    if (!m_token.is(Tok::Identifier) || m_token.key != "CREATE")
        fail("'Exception.Create' expected");
    next();
    expect(Tok::LeftParen, "'(' expected");
    const SourcePos textAt = m_token.pos();
    ExprPtr text = m_build.coerce(parseExpression(), m_types.stringType(), textAt);
    expect(Tok::RightParen, "Closing parenthesis expected");
    return std::make_unique<RaiseStatement>(std::move(text));
}

// The name Exit is already consumed. Without a parenthesis the result stays as it is.
StmtPtr Compiler::parseExit()
{
    if (!accept(Tok::LeftParen))
        return std::make_unique<FlowStatement>(Flow::Exit);
    const Token start = m_token;
    const Routine *routine = m_context.routine;
    // The main program has no routine and a procedure has no result, so neither can take a value
    // here.
    if (!routine || !routine->result)
        failAt(start.row, start.col, "Invalid number of parameters");
    ExprPtr value = parseExpression(routine->result);
    expect(Tok::RightParen, "Closing parenthesis expected");
    // The value takes the same way as an assignment to Result, and the node leaves the routine in
    // addition.
    return std::make_unique<ExitWithResult>(m_build.assignment(resultVariable(*routine, start.pos()),
                                                               std::move(value), start.pos(), start.pos()));
}

StmtPtr Compiler::parseSimpleStatement()
{
    const Token start = m_token;
    const Symbol *named = m_scopes.find(start.key);
    if (named && named->kind == Symbol::Kind::Intrinsic) {
        switch (named->intrinsic) {
        // Break, Continue and Exit are symbols and not keywords, so a script may declare these
        // names for itself. Then this branch is not taken.
        case Intrinsic::Break:
        case Intrinsic::Continue:
            next();
            if (m_loopDepth == 0)
                failAt(start.row, start.col, "Not inside a loop");
            return std::make_unique<FlowStatement>(named->intrinsic == Intrinsic::Break ? Flow::Break
                                                                                        : Flow::Continue);
        case Intrinsic::Exit:
            next();
            return parseExit();
        // The other built-ins are called like functions and go through parseIdentifier below.
        default:
            break;
        }
    }
    // Assigning to the name of the function being compiled, or of one it is
    // nested in, sets that function's result.
    if (named && named->kind == Symbol::Kind::Routine) {
        // Walks from the innermost routine outwards: in a function G nested in F, "F := 1" finds F
        // on the second round. A procedure has no result and is skipped, so its name takes the
        // general path.
        for (const Routine *enclosing = m_context.routine; enclosing; enclosing = enclosing->parent) {
            if (enclosing != named->routine || !enclosing->result)
                continue;
            next();
            if (accept(Tok::Assign)) {
                const SourcePos valueAt = m_token.pos();
                return m_build.assignment(resultVariable(*enclosing, start.pos()),
                                          parseExpression(enclosing->result), start.pos(), valueAt);
            }
            // Without ":=" the name is a recursive call. It has been consumed already, so the call
            // is parsed from here and not by parseIdentifier.
            return std::make_unique<ExprStatement>(parseSelectors(callRoutine(*enclosing, start.pos())));
        }
    }
    ExprPtr target = parseIdentifier();
    if (accept(Tok::Assign)) {
        const SourcePos valueAt = m_token.pos();
        ExprPtr value = parseExpression(target->type);
        return m_build.assignment(std::move(target), std::move(value), start.pos(), valueAt);
    }
    // Only a call, or an expression without a type, can stand alone. For "x = 1" the message
    // points to the missing ":=".
    if (!dynamic_cast<CallExpr *>(target.get()) && target->type)
        fail(m_token.is(Tok::Equal) ? "Assignment expected" : "Semicolon (';') expected");
    return std::make_unique<ExprStatement>(std::move(target));
}

// The function result's cell, as the target of an assignment.
ExprPtr Compiler::resultVariable(const Routine &routine, SourcePos at)
{
    // Built anew and not looked up: inside a nested function the name Result would find that
    // function's own result. The level leads to the routine that is meant.
    Symbol result{Symbol::Kind::Variable, "Result"};
    result.type = routine.result;
    result.storage = Symbol::Storage::Local;
    result.level = routine.level;
    result.slot = routine.resultSlot;
    return m_build.variable(result, at, m_context.routine);
}

} // namespace script
