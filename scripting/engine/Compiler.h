#pragma once

#include "scripting/engine/ExprNodes.h"
#include "scripting/engine/Lexer.h"
#include "scripting/engine/Messages.h"
#include "scripting/engine/Program.h"
#include "scripting/engine/Symbols.h"

#include <memory>
#include <string>
#include <vector>

namespace script {

struct Block;

// The arithmetic and logical operators; which node they become depends on
// the operand types.
enum class Operator { Add, Subtract, Multiply, Divide, IntDiv, Mod, And, Or, Xor, Shl, Shr };

// Integer arithmetic is 64-bit when either side is Int64 or Cardinal, 32-bit
// otherwise, whatever the order of the operands.
bool isWide(const Type *a, const Type *b);

// Parses and resolves in one pass: declarations become symbols, statements
// and expressions become typed nodes. Stops at the first error by throwing
// CompileFailure; hints are collected as they arise.
class Compiler {
public:
    Compiler(Program &program, std::vector<CompileMessage> &messages);

    // Host declarations; they throw CompileFailure with positions inside the
    // declaration text.
    void registerType(const std::string &name, const Text &declaration);
    Routine *registerRoutine(const Text &declaration);

    void compile(const Text &source);

private:
    struct WithScope {
        const Type *record;
        int slot;
        bool byReference;
    };
    struct RoutineContext {
        Routine *routine = nullptr; // null in the main block
        int nextSlot = 0;
        int frameSize = 0;
    };

    // ---- tokens
    void next();
    bool accept(Tok kind);
    bool acceptKeyword(const char *upper);
    void expect(Tok kind, const char *message);
    void expectKeyword(const char *upper, const char *message);
    std::string expectIdentifier();
    [[noreturn]] void fail(const std::string &text) const;
    [[noreturn]] void failAt(int row, int col, const std::string &text) const;
    void enterNesting();
    void leaveNesting() { --m_nesting; }
    void deepenUnlessConstant(const Expr &built);

    // ---- declarations (Compiler.cpp)
    void declareBuiltins();
    void parseProgram();
    void parseDeclarations(bool global);
    void parseVarSection(bool global);
    void parseConstSection();
    void parseTypeSection();
    const Type *parseType();
    const Type *parseRecordType();
    const Type *parseArrayType();
    const Type *parseEnumType();
    const Type *parseSetType();
    int64_t parseConstantOrdinal();
    std::unique_ptr<Routine> parseRoutineHeader(bool isFunction);
    void parseRoutine(bool isFunction);
    void declareSymbol(Symbol symbol);
    void reportUnusedVariables();
    int allocateSlot();

    // ---- statements (CompileStatements.cpp)
    StmtPtr parseStatement();
    std::unique_ptr<Block> parseStatementList(const char *terminator, const char *message);
    ExprPtr parseCondition();
    StmtPtr parseBody();
    StmtPtr parseLoopBody();
    StmtPtr parseIf();
    StmtPtr parseWhile();
    StmtPtr parseRepeat();
    StmtPtr parseFor();
    StmtPtr parseCase();
    StmtPtr parseWith();
    StmtPtr parseTry();
    StmtPtr parseSimpleStatement();
    StmtPtr parseExit();
    StmtPtr makeAssignment(ExprPtr target, ExprPtr value, int row, int col);
    static ExprPtr resultVariable(const Routine &routine);

    // ---- expressions (CompileExpressions.cpp)
    ExprPtr parseExpression(const Type *expected = nullptr);
    ExprPtr parseSimpleExpression(const Type *expected);
    ExprPtr parseTerm(const Type *expected);
    ExprPtr parseFactor(const Type *expected);
    ExprPtr parseIdentifier();
    ExprPtr parseSelectors(ExprPtr base);
    ExprPtr parseBracketList(const Type *expected);
    ExprPtr variableNode(Symbol &symbol) const;
    ExprPtr callRoutine(const Routine &routine, int row, int col);
    std::vector<ExprPtr> parseArguments(const Routine &routine, int row, int col);
    ExprPtr negate(ExprPtr operand, int row, int col);
    ExprPtr binary(Operator op, ExprPtr left, ExprPtr right, int row, int col);
    ExprPtr comparison(Compare op, ExprPtr left, ExprPtr right, int row, int col);
    ExprPtr membership(ExprPtr element, ExprPtr set, int row, int col);
    ExprPtr coerce(ExprPtr expr, const Type *to, int row, int col);
    ExprPtr asFloat(ExprPtr expr);
    ExprPtr asString(ExprPtr expr);
    // `expr` evaluated into a constant when its operands all are constants.
    ExprPtr fold(ExprPtr expr, bool operandsConstant);
    ExprPtr requireVariable(ExprPtr expr, int row, int col);

    // ---- built-ins with their own nodes (CompileIntrinsics.cpp)
    ExprPtr parseIntrinsic(Intrinsic intrinsic, int row, int col);
    ExprPtr parseBounds(bool high, int row, int col);
    ExprPtr parseFormat(int row, int col);

    Program &m_program;
    TypeTable &m_types;
    std::vector<CompileMessage> &m_messages;
    Scopes m_scopes;
    std::unique_ptr<Lexer> m_lexer;
    Token m_token;
    std::vector<WithScope> m_withScopes;
    RoutineContext m_context;
    int m_nesting = 0;
    int m_loopDepth = 0;
};

} // namespace script
