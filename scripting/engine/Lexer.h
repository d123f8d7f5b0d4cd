#pragma once

#include "scripting/engine/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace script {

// Compilation stops at the first error; it travels up as this exception.
struct CompileFailure {
    int row;
    int col;
    std::string text;
};

enum class Tok {
    EndOfFile,
    Identifier,
    Keyword,
    IntegerLiteral,
    FloatLiteral,
    StringLiteral,
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Assign,
    Colon,
    Semicolon,
    Comma,
    Period,
    DotDot,
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    Caret,
    At,
};

// The reserved words; the lexer resolves them, so the parser compares
// enumerators, never spellings.
enum class Keyword {
    None,
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    End,
    Except,
    Finally,
    For,
    Forward,
    Function,
    If,
    In,
    Mod,
    Nil,
    Not,
    Of,
    Or,
    Out,
    Procedure,
    Program,
    Raise,
    Record,
    Repeat,
    Set,
    Shl,
    Shr,
    Then,
    To,
    Try,
    Type,
    Until,
    Uses,
    Var,
    While,
    With,
    Xor,
};

// A place in the source, for messages.
struct SourcePos {
    int row = 0;
    int col = 0;
};

struct Token {
    Tok kind = Tok::EndOfFile;
    Keyword keyword = Keyword::None; // with Tok::Keyword
    int row = 1;
    int col = 1;
    std::string key;      // upper-case identifier or keyword
    std::string spelling; // identifier as written (UTF-8)
    int64_t integer = 0;
    bool beyondInt64 = false; // a decimal literal above High(Int64): a UInt64's bits
    double real = 0;
    Text text; // string literal, UTF-16

    bool is(Tok k) const { return kind == k; }
    bool is(Keyword k) const { return keyword == k; }
    SourcePos pos() const { return {row, col}; }
};

class Lexer {
public:
    // The source is decoded to one code point per character, so columns in
    // messages count characters.
    explicit Lexer(std::string_view utf8Source);
    // Reads the next token; throws CompileFailure on a malformed one.
    Token next();

private:
    char32_t peek(size_t ahead = 0) const
    {
        return m_pos + ahead < m_source.size() ? m_source[m_pos + ahead] : U'\0';
    }
    bool atEnd() const { return m_pos >= m_source.size(); }
    void advance();
    void skipSpaceAndComments();
    Token number(Token token);
    Token string(Token token);
    [[noreturn]] void fail(int row, int col, const std::string &text) const;

    CodePoints m_source;
    size_t m_pos = 0;
    int m_row = 1;
    int m_col = 1;
};

// The keyword spelled `upper`, Keyword::None for any other word.
Keyword keywordOf(const std::string &upper);

} // namespace script
