#pragma once

#include "scripting/engine/Lexer.h"
#include "scripting/engine/Messages.h"
#include "scripting/engine/NodeBuilder.h"
#include "scripting/engine/Program.h"
#include "scripting/engine/Symbols.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace script {

struct Block;
struct ExceptionHandler;

// The grammar: parses in one pass, resolving names through the scopes and
// handing what it read to the NodeBuilder, which applies the type rules and
// makes the nodes. Declarations become symbols. Stops at the first error by
// throwing CompileFailure; hints are collected as they arise.
class Compiler {
public:
    Compiler(Program &program, std::vector<CompileMessage> &messages);

    // Host declarations; they throw CompileFailure with positions inside the
    // declaration text.
    void registerType(const std::string &name, std::string_view declaration);
    Routine *registerRoutine(std::string_view declaration);

    void compile(std::string_view utf8Source);
    // Polled every few thousand tokens; returning true ends the compilation
    // with "Script stopped by the host", so a huge script honours a timeout.
    void setInterruptCheck(std::function<bool()> check) { m_interruptCheck = std::move(check); }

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
    bool accept(Keyword keyword);
    void expect(Tok kind, const char *message);
    void expect(Keyword keyword, const char *message);
    std::string expectIdentifier();
    [[noreturn]] void fail(const std::string &text) const;
    [[noreturn]] void failAt(int row, int col, const std::string &text) const;
    void enterNesting();
    void leaveNesting() { --m_nesting; }
    ExprPtr deepenOrChain(ExprPtr built, int operators);

    // ---- declarations (Compiler.cpp)
    void declareBuiltins();
    void parseProgram();
    void parseDeclarations(bool global);
    void parseVarSection(bool global);
    void parseConstSection();
    void parseTypedConstant(const Token &name);
    void parseInitialisedVariable(const std::vector<Token> &names, const Type *type, bool global);
    void declareGlobalWithValue(const Token &name, const Type *type, bool readOnly);
    Value parseConstantValue(const Type *type);
    void parseTypeSection();
    const Type *parseType();
    // string[N], after the '['.
    const Type *parseShortStringType();
    const Type *parseRecordType();
    const Type *parseArrayType();
    const Type *parseEnumType();
    const Type *parseSubrangeType();
    const Type *parseSetType();
    int64_t parseConstantOrdinal();
    std::unique_ptr<Routine> parseRoutineHeader(bool isFunction);
    void parseRoutine(bool isFunction);
    void declareSymbol(Symbol symbol);
    void reportUnusedVariables();
    int allocateSlot();

    // ---- statements (CompileStatements.cpp)
    StmtPtr parseStatement();
    std::unique_ptr<Block> parseStatementList(Keyword terminator, const char *message);
    ExprPtr parseCondition();
    StmtPtr parseBody();
    StmtPtr parseLoopBody();
    StmtPtr parseIf();
    StmtPtr parseWhile();
    StmtPtr parseRepeat();
    StmtPtr parseFor();
    StmtPtr parseForIn(ExprPtr variable, SourcePos variableAt);
    Symbol hiddenLocal(const Type *type);
    StmtPtr parseCase();
    StmtPtr parseWith();
    StmtPtr parseTry();
    bool atExceptionHandler() const;
    ExceptionHandler parseExceptionHandler();
    const Type *exceptionRecordType();
    StmtPtr parseRaise(SourcePos at);
    StmtPtr parseSimpleStatement();
    StmtPtr parseExit();
    ExprPtr resultVariable(const Routine &routine, SourcePos at);

    // ---- expressions (CompileExpressions.cpp)
    ExprPtr parseExpression(const Type *expected = nullptr);
    ExprPtr parseSimpleExpression(const Type *expected);
    ExprPtr parseTerm(const Type *expected);
    ExprPtr parseFactor(const Type *expected);
    ExprPtr parseIdentifier();
    ExprPtr parseSelectors(ExprPtr base);
    ExprPtr parseBracketList(const Type *expected);
    ExprPtr callRoutine(const Routine &routine, SourcePos at);
    std::vector<Argument> parseArgumentList();
    static bool isTextWriter(const Routine &routine);
    ExprPtr parseWriteArguments(SourcePos at);
    void rejectWidthFormatting();
    std::vector<Argument> parseExpressionList(Tok close, const char *message, const Type *expected = nullptr);

    // ---- built-ins with their own nodes (CompileIntrinsics.cpp)
    ExprPtr parseIntrinsic(Intrinsic intrinsic, SourcePos at);
    ExprPtr parseBounds(bool high, SourcePos at);
    ExprPtr parseSizeOf(SourcePos at);
    // The operand of High, Low and SizeOf: a type name or an expression.
    std::pair<const Type *, ExprPtr> parseTypeOrExpression();
    ExprPtr parseFormat(SourcePos at);

    Program &m_program;
    TypeTable &m_types;
    NodeBuilder m_build;
    std::vector<CompileMessage> &m_messages;
    Scopes m_scopes;
    std::unique_ptr<Lexer> m_lexer;
    Token m_token;
    std::vector<WithScope> m_withScopes;
    RoutineContext m_context;
    int m_nesting = 0;
    int m_loopDepth = 0;
    int m_handlerDepth = 0;                  // except blocks around the statement being read
    const Type *m_exceptionRecord = nullptr; // E of `on E: Exception do`
    std::function<bool()> m_interruptCheck;
    unsigned m_tokensSincePoll = 0;
};

} // namespace script
