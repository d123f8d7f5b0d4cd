/*
 * Drives the compilation of a script and parses its declarations. The constructor declares the
 * built-ins, the host may then register types and routines from short Pascal texts, and compile
 * reads the script itself; each of these works through the one current lexer and token.
 * Declarations become symbols in a stack of scopes, and their types, routines and starting values
 * go into the program. Variables get numbered slots, globals from the program's count and locals
 * from the context of the routine being parsed, which is saved and restored around nested
 * routines. An error is thrown as CompileFailure, so parsing ends at the first one.
 */
#include "scripting/engine/Compiler.h"

#include "scripting/engine/Builtins.h"
#include "scripting/engine/Format.h"
#include "scripting/engine/Random.h"
#include "scripting/engine/StmtNodes.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace script {

namespace {

// The parser calls itself for nested constructs, so this bounds how much of the native stack a
// script can use.
constexpr int MaxNesting = 200;

// high - low for bounds with low <= high, without overflow: Int64's whole
// range spans 2^64 - 1.
uint64_t boundsSpan(int64_t low, int64_t high)
{
    // Converting first makes the subtraction wrap modulo 2^64, which is defined for unsigned
    // numbers: -3 and 4 give 7.
    return uint64_t(high) - uint64_t(low);
}

} // namespace

// The built-ins are declared in the scope beneath the globals. A script's declaration of the same
// name then hides the built-in and is no duplicate.
Compiler::Compiler(Program &program, std::vector<CompileMessage> &messages)
    : m_program(program), m_types(program.types), m_build(program.types), m_messages(messages)
{
    declareBuiltins();
    m_scopes.push(); // globals
}

// ---- tokens

void Compiler::next()
{
    // Seldom enough to cost nothing, often enough for a prompt stop.
    constexpr unsigned TokensBetweenPolls = 4096;
    if (++m_tokensSincePoll >= TokensBetweenPolls) {
        m_tokensSincePoll = 0;
        // The host's check is optional. A stop leaves by the same way as an error in the script.
        if (m_interruptCheck && m_interruptCheck())
            fail("Script stopped by the host");
    }
    m_token = m_lexer->next();
}

// Consumes the token only when it matches. Callers can try one form after another and lose
// nothing.
bool Compiler::accept(Tok kind)
{
    if (!m_token.is(kind))
        return false;
    next();
    return true;
}

bool Compiler::accept(Keyword keyword)
{
    if (!m_token.is(keyword))
        return false;
    next();
    return true;
}

void Compiler::expect(Tok kind, const char *message)
{
    if (!accept(kind))
        fail(message);
}

void Compiler::expect(Keyword keyword, const char *message)
{
    if (!accept(keyword))
        fail(message);
}

// Returns the name as the script spells it, for messages and declarations. Lookups use the token's
// key.
std::string Compiler::expectIdentifier()
{
    if (!m_token.is(Tok::Identifier))
        fail("Identifier expected");
    std::string name = m_token.spelling;
    next();
    return name;
}

void Compiler::fail(const std::string &text) const
{
    // At the end of the text the particular message gives way to this one, whatever was expected.
    if (m_token.is(Tok::EndOfFile))
        failAt(m_token.row, m_token.col, "Unexpected end of file");
    failAt(m_token.row, m_token.col, text);
}

void Compiler::failAt(int row, int col, const std::string &text) const
{
    // compile does not catch this, so it reaches the caller together with the position.
    throw CompileFailure{row, col, text};
}

// Each call is paired with leaveNesting when the construct ends. The count is raised before the
// test, so 200 open levels pass and the next one fails.
void Compiler::enterNesting()
{
    if (++m_nesting > MaxNesting)
        fail("Nesting too deep");
}

// ---- host declarations and built-ins

void Compiler::declareBuiltins()
{
    auto declareType = [&](const char *name, const Type *type) {
        Symbol s{Symbol::Kind::TypeName, name};
        s.type = type;
        m_scopes.declare(std::move(s));
    };
    // Counts through the integer types by number, so IntegerRange has to run from 0 without gaps
    // and UInt64 has to come last. Each type is declared under its own name.
    for (int r = 0; r <= int(IntegerRange::UInt64); ++r)
        declareType(m_types.integer(IntegerRange(r))->name.c_str(), m_types.integer(IntegerRange(r)));
    declareType("LongInt", m_types.integerType());
    declareType("LongWord", m_types.integer(IntegerRange::Cardinal));
    declareType("QWord", m_types.uint64Type());
    // These names stand for one and the same type, so Single is no narrower than Extended. The
    // character and string names below are shared in the same way.
    for (const char *name : {"Single", "Double", "Extended", "Currency", "Real"})
        declareType(name, m_types.floatType());
    declareType("Boolean", m_types.booleanType());
    for (const char *name : {"Char", "AnsiChar", "WideChar"})
        declareType(name, m_types.charType());
    for (const char *name : {"String", "AnsiString", "UnicodeString", "WideString"})
        declareType(name, m_types.stringType());

    auto declareConstant = [&](const std::string &name, const Type *type, int64_t value) {
        Symbol s{Symbol::Kind::Constant, name};
        s.type = type;
        s.value.i = value;
        m_scopes.declare(std::move(s));
    };
    declareConstant("True", m_types.booleanType(), 1);
    declareConstant("False", m_types.booleanType(), 0);
    declareConstant("MaxInt", m_types.integerType(), 2147483647);

    auto declareEnumeration = [&](const char *name, const std::vector<std::string> &names) {
        Type enumeration{TypeKind::Enumeration, name};
        enumeration.enumNames = names;
        const Type *type = m_types.add(std::move(enumeration));
        declareType(name, type);
        // A name's place in the list is its ordinal, so the order of the names decides the values
        // that scripts see.
        for (size_t i = 0; i < names.size(); ++i)
            declareConstant(names[i], type, int64_t(i));
    };
    declareEnumeration("TPSExceptionType", errorKindNames());
    declareEnumeration("TFloatFormat", floatFormatNames());

    // Names that the parser treats by itself. The value stored with the symbol is what
    // parseSimpleStatement, parseRaise and parseIntrinsic go by, so one spelling here serves them
    // all.
    static const std::pair<const char *, Intrinsic> intrinsics[] = {
        {"Length", Intrinsic::Length},
        {"SetLength", Intrinsic::SetLength},
        {"GetArrayLength", Intrinsic::GetArrayLength},
        {"SetArrayLength", Intrinsic::SetArrayLength},
        {"High", Intrinsic::High},
        {"Low", Intrinsic::Low},
        {"SizeOf", Intrinsic::SizeOf},
        {"Ord", Intrinsic::Ord},
        {"Succ", Intrinsic::Succ},
        {"Pred", Intrinsic::Pred},
        {"Inc", Intrinsic::Inc},
        {"Dec", Intrinsic::Dec},
        {"Abs", Intrinsic::Abs},
        {"Max", Intrinsic::Max},
        {"Min", Intrinsic::Min},
        {"Include", Intrinsic::Include},
        {"Exclude", Intrinsic::Exclude},
        {"Format", Intrinsic::Format},
        {"IntToHex", Intrinsic::IntToHex},
        {"Val", Intrinsic::Val},
        {"Assigned", Intrinsic::Assigned},
        {"Copy", Intrinsic::Copy},
        {"Pos", Intrinsic::Pos},
        {"PosEx", Intrinsic::PosEx},
        {"Random", Intrinsic::Random},
        {"Break", Intrinsic::Break},
        {"Continue", Intrinsic::Continue},
        {"Exit", Intrinsic::Exit},
        {"Exception", Intrinsic::ExceptionClass},
    };
    for (const auto &[name, intrinsic] : intrinsics) {
        Symbol s{Symbol::Kind::Intrinsic, name};
        s.intrinsic = intrinsic;
        m_scopes.declare(std::move(s));
    }

    Symbol randSeed{Symbol::Kind::Variable, "RandSeed"};
    randSeed.type = m_types.integerType();
    // Takes the first global slot, so it has to come before the script or the host can declare a
    // variable. A wrong slot is an error in the program and not in a script, hence the
    // logic_error.
    randSeed.slot = m_program.globalCount++;
    if (randSeed.slot != RandSeedSlot)
        throw std::logic_error("RandSeed must be the first global");
    m_scopes.declare(std::move(randSeed));

    for (const auto &builtin : builtinDeclarations()) {
        // Built-in functions are declared in Pascal text and pass through the parser that also
        // reads a script's routine headers. The native function is attached afterwards.
        Routine *routine = registerRoutine(builtin.declaration);
        if (routine->params.size() > MaxNativeArguments)
            throw std::logic_error("built-in with too many parameters: " + routine->name);
        routine->native = builtin.function;
        routine->nativeForUInt64 = builtin.functionForUInt64;
    }
}

void Compiler::registerType(const std::string &name, std::string_view declaration)
{
    // Replaces the current lexer. Host declarations are therefore registered before or after a
    // compilation, not in the middle of one.
    m_lexer = std::make_unique<Lexer>(declaration);
    next();
    const Type *type = parseType();
    accept(Tok::Semicolon);
    if (!m_token.is(Tok::EndOfFile))
        fail("Semicolon (';') expected");
    // Only a new type without a name is given one. "Integer" registered under a second name keeps
    // its own in messages.
    if (type->name.empty())
        const_cast<Type *>(type)->name = name;
    Symbol s{Symbol::Kind::TypeName, name};
    s.type = type;
    // The name comes from the host and has no place in the text, so the start is reported.
    if (!m_scopes.declare(std::move(s)))
        failAt(1, 1, "Duplicate identifier '" + name + "'");
}

Routine *Compiler::registerRoutine(std::string_view declaration)
{
    m_lexer = std::make_unique<Lexer>(declaration);
    next();
    bool isFunction = m_token.is(Keyword::Function);
    if (!isFunction && !m_token.is(Keyword::Procedure))
        fail("'PROCEDURE' or 'FUNCTION' expected");
    next();
    auto routine = parseRoutineHeader(isFunction);
    if (!m_token.is(Tok::EndOfFile))
        fail("Semicolon (';') expected");
    // Taken before the move. It stays valid, since growth of the vector moves the owning pointers
    // and not the routines.
    Routine *stored = routine.get();
    m_program.routines.push_back(std::move(routine));
    Symbol s{Symbol::Kind::Routine, stored->name, stored->row, stored->col};
    s.routine = stored;
    declareSymbol(std::move(s));
    return stored;
}

// ---- program and declarations

void Compiler::compile(std::string_view utf8Source)
{
    m_lexer = std::make_unique<Lexer>(utf8Source);
    try {
        next();
        parseProgram();
    } catch (const std::bad_alloc &) {
        // Running out of memory is reported like an error in the script, at the token reached so
        // far.
        failAt(m_token.row, m_token.col, "Out of memory");
    } catch (const ScriptError &) {
        // Past the memory budget: the script is too large to compile.
        failAt(m_token.row, m_token.col, "Out of memory");
    }
    // Each routine reports its unused variables at its end, the globals
    // come last: put the hints back in source order.
    std::stable_sort(m_messages.begin(), m_messages.end(),
                     [](const CompileMessage &a, const CompileMessage &b) {
                         // Row first, then column; messages at the same place keep the order in
                         // which they were added.
                         return a.row != b.row ? a.row < b.row : a.col < b.col;
                     });
}

void Compiler::parseProgram()
{
    if (accept(Keyword::Program)) {
        expectIdentifier();
        // program Name(input, output); names the files of old Pascal,
        // which scripts have no use for.
        if (accept(Tok::LeftParen)) {
            // The names are checked for form and then dropped.
            do
                expectIdentifier();
            while (accept(Tok::Comma));
            expect(Tok::RightParen, "Closing parenthesis expected");
        }
        expect(Tok::Semicolon, "Semicolon (';') expected");
    }
    parseDeclarations(true);
    // parseDeclarations returns at the first token that starts no section, so a misspelt section
    // keyword ends up here.
    if (!m_token.is(Keyword::Begin))
        fail("'BEGIN' expected");
    next();
    m_program.main = parseStatementList(Keyword::End, "'END' expected");
    // Parsing ends with the period. Text after it is not parsed, though accept reads one token
    // beyond.
    if (!accept(Tok::Period))
        failAt(m_token.row, m_token.col, "period ('.') expected");
    // Read after the statements: for-in, with and exception handlers in the main program take
    // local slots while they are parsed.
    m_program.mainFrameSize = m_context.frameSize;
    // The list holds nested routines as well, so a forward declaration left open at any depth is
    // found here.
    for (const auto &routine : m_program.routines) {
        if (routine->forwardPending)
            failAt(routine->row, routine->col, "Unsatisfied forward declaration '" + routine->name + "'");
    }
    // The global scope is still the innermost one, which is the scope the report reads.
    reportUnusedVariables();
}

// Sections may come in any order and may repeat. The caller decides whether the token that stops
// the loop is acceptable.
void Compiler::parseDeclarations(bool global)
{
    for (;;) {
        if (accept(Keyword::Var))
            parseVarSection(global);
        else if (accept(Keyword::Const))
            parseConstSection();
        else if (accept(Keyword::Type))
            parseTypeSection();
        else if (accept(Keyword::Procedure))
            parseRoutine(false);
        else if (accept(Keyword::Function))
            parseRoutine(true);
        else
            return;
    }
}

void Compiler::declareSymbol(Symbol symbol)
{
    // The symbol is moved into the scope, so what the message needs is copied first.
    const int row = symbol.row, col = symbol.col;
    const std::string name = symbol.name;
    if (!m_scopes.declare(std::move(symbol)))
        failAt(row, col, "Duplicate identifier '" + name + "'");
}

int Compiler::allocateSlot()
{
    // Slots are numbered per routine. frameSize keeps the highest count reached, which is the room
    // the routine needs when it runs.
    const int slot = m_context.nextSlot++;
    m_context.frameSize = std::max(m_context.frameSize, m_context.nextSlot);
    return slot;
}

void Compiler::parseVarSection(bool global)
{
    do {
        std::vector<Token> names;
        do {
            // The type follows the names, so their tokens are kept, with the positions for
            // messages and hints, until it is known.
            names.push_back(m_token);
            expectIdentifier();
        } while (accept(Tok::Comma));
        expect(Tok::Colon, "colon (':') expected");
        const Type *type = parseType();
        if (m_token.is(Tok::Equal)) {
            parseInitialisedVariable(names, type, global);
            // In a do loop "continue" goes on to the condition, so a further variable can follow
            // the one with a value.
            continue;
        }
        expect(Tok::Semicolon, "Semicolon (';') expected");
        for (const Token &name : names) {
            Symbol s{Symbol::Kind::Variable, name.spelling, name.row, name.col};
            s.type = type;
            // Only variables from a var section get this mark or, through declareGlobalWithValue,
            // those with a starting value. Parameters and Result are not reported.
            s.reportUnused = true;
            if (global) {
                s.storage = Symbol::Storage::Global;
                s.slot = m_program.globalCount++;
                // A cell of such a type needs a value of its own from the start, so slot and type
                // are noted: in the program for globals, in the routine for locals.
                if (type->isCopiedByValue())
                    m_program.initialisedGlobals.emplace_back(s.slot, type);
            } else {
                s.storage = Symbol::Storage::Local;
                s.level = m_context.routine->level;
                s.slot = allocateSlot();
                if (type->isCopiedByValue())
                    m_context.routine->initialisedSlots.emplace_back(s.slot, type);
            }
            declareSymbol(std::move(s));
        }
    } while (m_token.is(Tok::Identifier));
}

void Compiler::parseConstSection()
{
    do {
        const Token name = m_token;
        expectIdentifier();
        // A colon makes it a typed constant, which has a cell at run time. Without one the value
        // is held by the symbol alone.
        if (accept(Tok::Colon)) {
            parseTypedConstant(name);
            continue;
        }
        expect(Tok::Equal, "'=' expected");
        const int row = m_token.row, col = m_token.col;
        ExprPtr value = parseExpression();
        // The reference may lead into the value's node, which lives to the end of this round. The
        // symbol takes a copy below.
        const Value &constant = m_build.constantValue(*value, {row, col});
        expect(Tok::Semicolon, "Semicolon (';') expected");
        Symbol s{Symbol::Kind::Constant, name.spelling, name.row, name.col};
        s.type = value->type;
        s.value = constant;
        // Declared after its value is parsed, so a constant cannot refer to itself.
        declareSymbol(std::move(s));
    } while (m_token.is(Tok::Identifier));
}

// Name: Type = value; a variable that keeps its value between calls, which
// the script reads but does not assign to.
void Compiler::parseTypedConstant(const Token &name)
{
    const Type *type = parseType();
    expect(Tok::Equal, "'=' expected");
    declareGlobalWithValue(name, type, true);
}

// var Name: Type = value; a global that starts with a value. As in Delphi,
// one variable at a time and globals only.
void Compiler::parseInitialisedVariable(const std::vector<Token> &names, const Type *type, bool global)
{
    // Tested first, while "=" is still the current token and so the place reported.
    if (!global)
        fail("Cannot initialize local variables");
    if (names.size() > 1)
        fail("Only one variable can be initialized");
    next();
    declareGlobalWithValue(names.front(), type, false);
}

// The value, up to the semicolon, of a global cell that starts with it.
void Compiler::declareGlobalWithValue(const Token &name, const Type *type, bool readOnly)
{
    Value value = parseConstantValue(type);
    expect(Tok::Semicolon, "Semicolon (';') expected");
    Symbol s{Symbol::Kind::Variable, name.spelling, name.row, name.col};
    s.type = type;
    // Read-only marks a typed constant, which is also spared the hint about unused variables.
    s.readOnly = readOnly;
    s.reportUnused = !readOnly;
    s.storage = Symbol::Storage::Global;
    // A typed constant inside a routine takes a global slot as well. That is how it keeps its
    // value from one call to the next, while its name stays in the routine's scope.
    s.slot = m_program.globalCount++;
    m_program.typedConstants.push_back({s.slot, type, std::move(value)});
    declareSymbol(std::move(s));
}

// A typed constant's value: (a, b, c) for an array, (x: 1; y: 2) for a
// record, a constant expression otherwise.
Value Compiler::parseConstantValue(const Type *type)
{
    // Arrays and records are read by recursion, one call per element. For an array[0..1] of
    // records with x and y, "((x: 1; y: 2), (x: 3; y: 4))" makes two calls for the records and
    // four for the numbers.
    Value value;
    if (type->kind != TypeKind::StaticArray && type->kind != TypeKind::Record) {
        const SourcePos at = m_token.pos();
        ExprPtr expr = m_build.coerce(parseExpression(type), type, at);
        return m_build.constantValue(*expr, at);
    }
    enterNesting();
    // Gives the value all its items before any is read. The array loop takes its count from them,
    // and a record field that the script leaves out keeps its initial value.
    initialiseValue(value, type);
    auto &items = aggregateOf(value)->items;
    expect(Tok::LeftParen, "'(' expected");
    if (type->kind == TypeKind::StaticArray) {
        // An array has to be given in full: array[1..3] wants exactly three values, and a missing
        // one fails at the comma.
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                expect(Tok::Comma, "Comma (',') expected");
            items[i] = parseConstantValue(type->element);
        }
    } else {
        while (m_token.is(Tok::Identifier)) {
            const Token field = m_token;
            next();
            const int index = type->fieldIndex(field.key);
            if (index < 0)
                failAt(field.row, field.col, "Unknown identifier '" + field.spelling + "'");
            expect(Tok::Colon, "colon (':') expected");
            items[size_t(index)] = parseConstantValue(type->fields[size_t(index)].type);
            // A semicolon before the closing parenthesis is allowed, because the loop then finds
            // no identifier and ends.
            if (!accept(Tok::Semicolon))
                break;
        }
    }
    expect(Tok::RightParen, "Closing parenthesis expected");
    leaveNesting();
    return value;
}

void Compiler::parseTypeSection()
{
    do {
        const Token name = m_token;
        expectIdentifier();
        expect(Tok::Equal, "'=' expected");
        const Type *type = parseType();
        expect(Tok::Semicolon, "Semicolon (';') expected");
        if (type->name.empty())
            const_cast<Type *>(type)->name = name.spelling;
        Symbol s{Symbol::Kind::TypeName, name.spelling, name.row, name.col};
        s.type = type;
        // The name exists only once its type is complete, so a record cannot contain itself.
        declareSymbol(std::move(s));
    } while (m_token.is(Tok::Identifier));
}

// Reads a type's name or its definition. Names and subranges return early, without the nesting
// count and the size check at the end.
const Type *Compiler::parseType()
{
    const Token start = m_token;
    const Type *type = nullptr;
    if (m_token.is(Tok::Identifier)) {
        const Symbol *symbol = m_scopes.find(m_token.key);
        if (symbol && symbol->kind == Symbol::Kind::TypeName) {
            next();
            // The test is by type and not by name, so AnsiString[20] works too, since both names
            // share one type.
            if (symbol->type == m_types.stringType() && accept(Tok::LeftBracket))
                return parseShortStringType();
            return symbol->type;
        }
        // A constant can only be the low end of a subrange, as in Monday..Friday.
        if (!symbol || symbol->kind != Symbol::Kind::Constant)
            fail("Unknown type '" + m_token.spelling + "'");
        return parseSubrangeType();
    }
    // Tokens that can begin a constant. A left parenthesis is not among them: it opens an
    // enumeration.
    if (m_token.is(Tok::IntegerLiteral) || m_token.is(Tok::StringLiteral) || m_token.is(Tok::Minus) ||
        m_token.is(Tok::Plus))
        return parseSubrangeType();
    // Records, arrays and sets call parseType again for their parts, so "array of array of ..." is
    // bounded here.
    enterNesting();
    if (accept(Keyword::Record))
        type = parseRecordType();
    else if (accept(Keyword::Array))
        type = parseArrayType();
    else if (accept(Keyword::Set))
        type = parseSetType();
    else if (accept(Tok::LeftParen))
        type = parseEnumType();
    else
        fail("Type expected");
    leaveNesting();
    // The fields of a record can each be within the limit and still exceed it together, so the
    // finished type is measured as well.
    if (type->cellCount() > MaxCellsPerValue)
        failAt(start.row, start.col, "Type too large");
    return type;
}

const Type *Compiler::parseShortStringType()
{
    const Token lengthStart = m_token;
    const int64_t maxLength = parseConstantOrdinal();
    if (maxLength < 1 || maxLength > 255)
        failAt(lengthStart.row, lengthStart.col, "String length must be a value from 1 to 255");
    expect(Tok::RightBracket, "']' expected");
    return m_types.shortStringOf(maxLength);
}

const Type *Compiler::parseRecordType()
{
    Type record{TypeKind::Record, ""};
    while (!m_token.is(Keyword::End)) {
        std::vector<Token> names;
        do {
            names.push_back(m_token);
            expectIdentifier();
        } while (accept(Tok::Comma));
        expect(Tok::Colon, "colon (':') expected");
        const Type *fieldType = parseType();
        for (const Token &name : names) {
            // Fields are added one at a time, so a repeat within the same list, as in "a, a:
            // Integer", is found too.
            if (record.fieldIndex(name.key) >= 0)
                failAt(name.row, name.col, "Duplicate identifier '" + name.spelling + "'");
            record.fields.push_back({name.spelling, name.key, fieldType});
        }
        if (!accept(Tok::Semicolon) && !m_token.is(Keyword::End))
            fail("Semicolon (';') expected");
    }
    next();
    return m_types.add(std::move(record));
}

const Type *Compiler::parseArrayType()
{
    // Without bounds the array is dynamic.
    if (!accept(Tok::LeftBracket)) {
        expect(Keyword::Of, "'OF' expected");
        return m_types.dynamicArrayOf(parseType());
    }
    std::vector<std::pair<int64_t, int64_t>> bounds;
    do {
        const Token start = m_token;
        const Symbol *symbol = m_token.is(Tok::Identifier) ? m_scopes.find(m_token.key) : nullptr;
        // An ordinal type's name can stand for its whole range: array[Boolean] has the bounds 0
        // and 1.
        if (symbol && symbol->kind == Symbol::Kind::TypeName) {
            next();
            if (!symbol->type->isOrdinal() ||
                boundsSpan(symbol->type->ordinalLow(), symbol->type->ordinalHigh()) > uint64_t(MaxLength))
                failAt(start.row, start.col, "Type too large");
            bounds.emplace_back(symbol->type->ordinalLow(), symbol->type->ordinalHigh());
            continue;
        }
        const int64_t low = parseConstantOrdinal();
        expect(Tok::DotDot, "'..' expected");
        const int64_t high = parseConstantOrdinal();
        // The order is tested first, because boundsSpan needs low <= high. The span is one less
        // than the number of elements, so ">=" allows MaxLength elements at most: 0..MaxLength-1
        // passes, 0..MaxLength does not.
        if (high < low || boundsSpan(low, high) >= uint64_t(MaxLength))
            failAt(start.row, start.col, "Invalid array bounds");
        bounds.emplace_back(low, high);
    } while (accept(Tok::Comma));
    expect(Tok::RightBracket, "']' expected");
    expect(Keyword::Of, "'OF' expected");
    const Type *element = parseType();
    // Works from the last dimension outwards, since each array needs its element type first.
    // array[1..2, 1..3] of Byte becomes an array 1..3 of Byte and then an array 1..2 of that.
    for (auto bound = bounds.rbegin(); bound != bounds.rend(); ++bound) {
        Type array{TypeKind::StaticArray, ""};
        array.low = bound->first;
        array.high = bound->second;
        array.element = element;
        // Measured after each dimension, so that several of moderate size cannot multiply far
        // beyond the limit before anyone looks.
        if (array.cellCount() > MaxCellsPerValue)
            fail("Type too large");
        element = m_types.add(std::move(array));
    }
    return element;
}

// low..high of an ordinal type: 1..10, 'a'..'z', Monday..Friday.
const Type *Compiler::parseSubrangeType()
{
    const SourcePos lowAt = m_token.pos();
    ExprPtr low = parseSimpleExpression(nullptr);
    const int64_t first = m_build.constantOrdinal(*low, lowAt);
    expect(Tok::DotDot, "'..' expected");
    const SourcePos highAt = m_token.pos();
    ExprPtr high = parseSimpleExpression(nullptr);
    const int64_t last = m_build.constantOrdinal(*high, highAt);
    const Type *base = low->type->ordinalBase();
    // Two integer bounds may have different integer types, so they are matched by kind. Other
    // bounds must share a base type: 'a'..'z' passes, 'a'..5 does not.
    const bool integers = base->kind == TypeKind::Integer && high->type->kind == TypeKind::Integer;
    if (!integers && base != high->type->ordinalBase())
        failAt(highAt.row, highAt.col, "Type mismatch");
    // Equal bounds are allowed and give a type with one value.
    if (first > last)
        failAt(highAt.row, highAt.col, "Low bound exceeds high bound");
    return m_types.subrangeOf(integers ? m_types.int64Type() : base, first, last);
}

const Type *Compiler::parseEnumType()
{
    // The type is registered before its names are read, because each name becomes a constant that
    // points to it.
    auto *enumeration = m_types.add(Type{TypeKind::Enumeration, ""});
    do {
        const Token name = m_token;
        expectIdentifier();
        Symbol s{Symbol::Kind::Constant, name.spelling, name.row, name.col};
        s.type = enumeration;
        // The number of names so far is the ordinal of the next: in (Red, Green, Blue) Blue finds
        // two and gets 2.
        s.value.i = int64_t(enumeration->enumNames.size());
        enumeration->enumNames.push_back(name.spelling);
        // The names go into the surrounding scope, so two enumerations in one scope cannot share a
        // name.
        declareSymbol(std::move(s));
    } while (accept(Tok::Comma));
    expect(Tok::RightParen, "Closing parenthesis expected");
    return enumeration;
}

const Type *Compiler::parseSetType()
{
    expect(Keyword::Of, "'OF' expected");
    const Token start = m_token;
    const Type *element = parseType();
    // The members' ordinals must lie within 0..255: "set of 1..10" passes, "set of Integer" does
    // not. Char is accepted whatever its range.
    const bool fits = element->kind == TypeKind::Char ||
                      (element->isOrdinal() && element->ordinalLow() >= 0 && element->ordinalHigh() <= 255);
    if (!fits)
        failAt(start.row, start.col, "Invalid set type");
    return m_types.setOf(element);
}

int64_t Compiler::parseConstantOrdinal()
{
    const SourcePos at = m_token.pos();
    ExprPtr value = parseSimpleExpression(nullptr);
    return m_build.constantOrdinal(*value, at);
}

std::unique_ptr<Routine> Compiler::parseRoutineHeader(bool isFunction)
{
    auto routine = std::make_unique<Routine>();
    routine->row = m_token.row;
    routine->col = m_token.col;
    routine->name = expectIdentifier();
    // The second test consumes the closing parenthesis of an empty list, so "procedure P();" skips
    // the loop and equals "procedure P;".
    if (accept(Tok::LeftParen) && !accept(Tok::RightParen)) {
        do {
            // The mode holds for one group of names. In "var a, b: Integer; c: String" a and b are
            // var parameters, c is passed by value.
            ParamMode mode = ParamMode::Value;
            if (accept(Keyword::Var))
                mode = ParamMode::Var;
            else if (accept(Keyword::Const))
                mode = ParamMode::Const;
            else if (accept(Keyword::Out))
                mode = ParamMode::Out;
            std::vector<std::string> names;
            do {
                names.push_back(expectIdentifier());
            } while (accept(Tok::Comma));
            expect(Tok::Colon, "colon (':') expected");
            const Type *type;
            // Has to be caught before parseType, which would make a dynamic array of it. Only in a
            // parameter list does "array of" mean an open array.
            if (accept(Keyword::Array)) {
                expect(Keyword::Of, "'OF' expected");
                type = m_types.openArrayOf(parseType());
            } else {
                type = parseType();
            }
            for (auto &name : names)
                routine->params.push_back({name, type, mode});
        } while (accept(Tok::Semicolon));
        expect(Tok::RightParen, "Closing parenthesis expected");
    }
    if (isFunction) {
        expect(Tok::Colon, "colon (':') expected");
        routine->result = parseType();
    }
    expect(Tok::Semicolon, "Semicolon (';') expected");
    if (routine->params.size() > 64)
        failAt(routine->row, routine->col, "Too many parameters");
    return routine;
}

void Compiler::parseRoutine(bool isFunction)
{
    auto header = parseRoutineHeader(isFunction);
    // Only the innermost scope is searched: a forward declaration is completed in the scope that
    // made it. The header's name is as spelled, so it is turned into a key first.
    Symbol *existing = m_scopes.findInInnermost(asciiUpper(header->name));
    Routine *routine;
    if (existing && existing->kind == Symbol::Kind::Routine && existing->routine->forwardPending) {
        // The body is attached to the routine that callers already refer to. Parameters and result
        // type stay those of the forward declaration, and the new header is dropped.
        routine = existing->routine;
        if (header->params.size() != routine->params.size())
            failAt(header->row, header->col, "Invalid number of parameters");
    } else {
        routine = header.get();
        routine->parent = m_context.routine;
        // Level 0 is the main program, a global routine has level 1, and one nested in it level 2.
        routine->level = m_context.routine ? m_context.routine->level + 1 : 1;
        m_program.routines.push_back(std::move(header));
        Symbol s{Symbol::Kind::Routine, routine->name, routine->row, routine->col};
        s.routine = routine;
        // Declared before the body is parsed, so that the routine can call itself.
        declareSymbol(std::move(s));
    }
    if (accept(Keyword::Forward)) {
        expect(Tok::Semicolon, "Semicolon (';') expected");
        routine->forwardPending = true;
        return;
    }
    routine->forwardPending = false;

    // The slot count of the outer routine has to survive this one, whose slots start anew. It is
    // put back at the end.
    const RoutineContext outer = m_context;
    m_context = RoutineContext{routine};
    m_scopes.push();
    // Slots are given out in a fixed order: parameters, the result, the link of a nested routine,
    // then the locals.
    for (const Param &param : routine->params) {
        Symbol s{Symbol::Kind::Variable, param.name, routine->row, routine->col};
        s.type = param.type;
        s.storage = param.byReference() ? Symbol::Storage::Reference : Symbol::Storage::Local;
        s.readOnly = param.mode == ParamMode::Const;
        s.level = routine->level;
        s.slot = allocateSlot();
        declareSymbol(std::move(s));
    }
    if (routine->result) {
        // Result is a variable in the same scope as parameters and locals, so none of them can
        // take its name.
        routine->resultSlot = allocateSlot();
        if (routine->result->isCopiedByValue())
            routine->initialisedSlots.emplace_back(routine->resultSlot, routine->result);
        Symbol s{Symbol::Kind::Variable, "Result", routine->row, routine->col};
        s.type = routine->result;
        s.storage = Symbol::Storage::Local;
        s.level = routine->level;
        s.slot = routine->resultSlot;
        declareSymbol(std::move(s));
    }
    if (routine->parent)
        routine->linkSlot = allocateSlot();
    parseDeclarations(false);
    if (!m_token.is(Keyword::Begin))
        fail("'BEGIN' expected");
    next();
    routine->body = unwrapped(parseStatementList(Keyword::End, "'END' expected"));
    expect(Tok::Semicolon, "Semicolon (';') expected");
    // Has to come before the pop, since it reads the innermost scope.
    reportUnusedVariables();
    m_scopes.pop();
    // Read before the outer context is restored, and after the body, whose hidden locals may have
    // raised it.
    routine->frameSize = m_context.frameSize;
    m_context = outer;
}

void Compiler::reportUnusedVariables()
{
    // Goes through the innermost scope alone, so each routine answers for its own variables when
    // it ends.
    for (const Symbol *symbol : m_scopes.innermostOrder()) {
        if (symbol->kind == Symbol::Kind::Variable && symbol->reportUnused && !symbol->used)
            m_messages.push_back({CompileMessage::Kind::Hint, symbol->row, symbol->col,
                                  "Variable '" + asciiUpper(symbol->name) + "' never used"});
    }
}

} // namespace script
