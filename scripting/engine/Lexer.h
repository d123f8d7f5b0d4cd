#pragma once

#include "scripting/engine/Text.h"

#include <cstdint>
#include <string>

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

// Keywords are identified by their upper-case spelling in `key`.
struct Token {
    Tok kind = Tok::EndOfFile;
    int row = 1;
    int col = 1;
    std::string key;      // upper-case identifier or keyword
    std::string spelling; // identifier as written (UTF-8)
    int64_t integer = 0;
    double real = 0;
    Text text; // string literal

    bool is(Tok k) const { return kind == k; }
    bool isKeyword(const char *upper) const { return kind == Tok::Keyword && key == upper; }
};

class Lexer {
public:
    explicit Lexer(Text source);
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

    Text m_source;
    size_t m_pos = 0;
    int m_row = 1;
    int m_col = 1;
};

bool isKeyword(const std::string &upper);

} // namespace script
