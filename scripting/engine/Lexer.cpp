/*
 * Splits script source into tokens, one per call of next(). next() skips white space and comments,
 * notes the row and column, and picks the token by its first character, handing numbers and
 * strings to their own methods along with the started token. All of them move through the source
 * with peek(), which yields 0 past the end, and advance(), which keeps row and column in step. A
 * malformed token throws CompileFailure through fail(), so no partial token reaches the caller.
 */
#include "scripting/engine/Lexer.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace script {

namespace {

bool isIdentStart(char32_t c)
{
    // Only ASCII letters count, which lets next() narrow the characters of a word to char without
    // loss. A letter outside ASCII ends a word, and is a syntax error where a token should start.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char32_t c)
{
    if (isDigit(c))
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    // -1 marks a character that is no hex digit. The 0 that peek() gives at the end of the source
    // is one of these, so digit loops stop there without testing atEnd().
    return -1;
}

} // namespace

Keyword keywordOf(const std::string &upper)
{
    // The table is built once, on the first call, and its keys are upper case, so callers must
    // convert a word before looking it up.
    static const std::unordered_map<std::string, Keyword> keywords = {
        {"AND", Keyword::And},         {"ARRAY", Keyword::Array},     {"BEGIN", Keyword::Begin},
        {"CASE", Keyword::Case},       {"CONST", Keyword::Const},     {"DIV", Keyword::Div},
        {"DO", Keyword::Do},           {"DOWNTO", Keyword::Downto},   {"ELSE", Keyword::Else},
        {"END", Keyword::End},         {"EXCEPT", Keyword::Except},   {"FINALLY", Keyword::Finally},
        {"FOR", Keyword::For},         {"FORWARD", Keyword::Forward}, {"FUNCTION", Keyword::Function},
        {"IF", Keyword::If},           {"IN", Keyword::In},           {"MOD", Keyword::Mod},
        {"NIL", Keyword::Nil},         {"NOT", Keyword::Not},         {"OF", Keyword::Of},
        {"OR", Keyword::Or},           {"OUT", Keyword::Out},         {"PROCEDURE", Keyword::Procedure},
        {"PROGRAM", Keyword::Program}, {"RAISE", Keyword::Raise},     {"RECORD", Keyword::Record},
        {"REPEAT", Keyword::Repeat},   {"SET", Keyword::Set},         {"SHL", Keyword::Shl},
        {"SHR", Keyword::Shr},         {"THEN", Keyword::Then},       {"TO", Keyword::To},
        {"TRY", Keyword::Try},         {"TYPE", Keyword::Type},       {"UNTIL", Keyword::Until},
        {"USES", Keyword::Uses},       {"VAR", Keyword::Var},         {"WHILE", Keyword::While},
        {"WITH", Keyword::With},       {"XOR", Keyword::Xor},
    };
    const auto found = keywords.find(upper);
    return found == keywords.end() ? Keyword::None : found->second;
}

Lexer::Lexer(std::string_view utf8Source) : m_source(codePointsOf(utf8Source)) {}

void Lexer::fail(int row, int col, const std::string &text) const
{
    throw CompileFailure{row, col, text};
}

void Lexer::advance()
{
    // Reads the source without a bounds check, so callers must know that a character is left.
    if (m_source[m_pos] == '\n') {
        ++m_row;
        // A carriage return takes no column and starts no row, so positions are the same for both
        // common kinds of line ending.
        m_col = 1;
    } else if (m_source[m_pos] != '\r') {
        ++m_col;
    }
    ++m_pos;
}

void Lexer::skipSpaceAndComments()
{
    // Loops because a comment may be followed by more space or another comment; it ends at the
    // first character that is neither.
    for (;;) {
        // The end must be tested first, since the 0 from peek() would count as white space. A byte
        // order mark (0xFEFF) is skipped like a blank.
        while (!atEnd() && (peek() <= ' ' || peek() == 0xFEFF))
            advance();
        if (atEnd())
            return;
        // Remembers where the comment opens, so an unclosed one is reported there and not at the
        // end of the source.
        const int row = m_row, col = m_col;
        if (peek() == '/' && peek(1) == '/') {
            while (!atEnd() && peek() != '\n')
                advance();
        } else if (peek() == '{') {
            // Comments do not nest: the first closing brace ends this one, even after a second
            // opening brace.
            while (!atEnd() && peek() != '}')
                advance();
            if (atEnd())
                fail(row, col, "Unexpected end of file");
            advance();
        } else if (peek() == '(' && peek(1) == '*') {
            // Both opening characters are passed before the search starts; otherwise the star in
            // "(*)" would also serve as part of the closing pair.
            advance();
            advance();
            while (!atEnd() && !(peek() == '*' && peek(1) == ')'))
                advance();
            if (atEnd())
                fail(row, col, "Unexpected end of file");
            advance();
            advance();
        } else {
            return;
        }
    }
}

Token Lexer::next()
{
    skipSpaceAndComments();
    Token token;
    token.row = m_row;
    token.col = m_col;
    // The token still has its default kind, EndOfFile. Further calls at the end return the same
    // again.
    if (atEnd())
        return token;

    const char32_t c = peek();
    if (isIdentStart(c)) {
        std::string word;
        while (!atEnd() && (isIdentStart(peek()) || isDigit(peek()))) {
            word.push_back(char(peek()));
            advance();
        }
        token.spelling = word;
        // The upper-case key makes names and keywords case-insensitive, while the spelling keeps
        // the word as written.
        token.key = asciiUpper(word);
        token.keyword = keywordOf(token.key);
        token.kind = token.keyword == Keyword::None ? Tok::Identifier : Tok::Keyword;
        return token;
    }
    // A sign is never part of a number: -5 arrives as Minus and then the literal 5.
    if (isDigit(c) || c == '$')
        return number(std::move(token));
    if (c == '\'' || c == '#')
        return string(std::move(token));

    // Consumes the given count of characters and finishes the token. Cases with a two-character
    // form test that form first, so ":=" does not become a colon and an equals sign.
    auto single = [&](Tok kind, int length = 1) {
        for (int i = 0; i < length; ++i)
            advance();
        token.kind = kind;
        return token;
    };
    switch (c) {
    case '+':
        return single(Tok::Plus);
    case '-':
        return single(Tok::Minus);
    case '*':
        return single(Tok::Star);
    case '/':
        return single(Tok::Slash);
    case '=':
        return single(Tok::Equal);
    case '<':
        if (peek(1) == '>')
            return single(Tok::NotEqual, 2);
        if (peek(1) == '=')
            return single(Tok::LessEqual, 2);
        return single(Tok::Less);
    case '>':
        if (peek(1) == '=')
            return single(Tok::GreaterEqual, 2);
        return single(Tok::Greater);
    case ':':
        if (peek(1) == '=')
            return single(Tok::Assign, 2);
        return single(Tok::Colon);
    case ';':
        return single(Tok::Semicolon);
    case ',':
        return single(Tok::Comma);
    case '.':
        if (peek(1) == '.')
            return single(Tok::DotDot, 2);
        return single(Tok::Period);
    case '(':
        return single(Tok::LeftParen);
    case ')':
        return single(Tok::RightParen);
    case '[':
        return single(Tok::LeftBracket);
    case ']':
        return single(Tok::RightBracket);
    case '^':
        return single(Tok::Caret);
    case '@':
        return single(Tok::At);
    default:
        // Nothing has been consumed yet, so the position is that of the offending character.
        // fail() does not return, which is why no return follows the switch.
        fail(m_row, m_col, "Syntax error");
    }
}

Token Lexer::number(Token token)
{
    if (peek() == '$') {
        advance();
        // A dollar sign needs at least one hex digit after it.
        if (hexValue(peek()) < 0)
            fail(token.row, token.col, "Invalid number");
        uint64_t value = 0;
        while (hexValue(peek()) >= 0) {
            // If one of the top four bits is set, another digit would push it out. Sixteen F
            // digits are accepted and give -1 as Int64; a seventeenth fails. Leading zeros do not
            // count against the limit.
            if (value >> 60)
                fail(token.row, token.col, "Invalid number");
            value = value * 16 + uint64_t(hexValue(peek()));
            advance();
        }
        token.kind = Tok::IntegerLiteral;
        token.integer = int64_t(value);
        return token;
    }
    std::string digits;
    while (isDigit(peek())) {
        digits.push_back(char(peek()));
        advance();
    }
    bool isFloat = false;
    // The digit after the period is required so that a range like 1..5 yields 1, DotDot and 5
    // instead of a float.
    if (peek() == '.' && isDigit(peek(1))) {
        isFloat = true;
        digits.push_back('.');
        advance();
        while (isDigit(peek())) {
            digits.push_back(char(peek()));
            advance();
        }
    }
    // An exponent counts only if a digit follows, directly or after a sign. Otherwise the letter
    // stays unread and starts the next token: 2em gives 2 and the identifier em.
    if ((peek() == 'e' || peek() == 'E') &&
        (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
        isFloat = true;
        digits.push_back('e');
        advance();
        if (peek() == '+' || peek() == '-') {
            digits.push_back(char(peek()));
            advance();
        }
        while (isDigit(peek())) {
            digits.push_back(char(peek()));
            advance();
        }
    }
    if (isFloat) {
        token.kind = Tok::FloatLiteral;
        token.real = std::strtod(digits.c_str(), nullptr);
        // strtod returns infinity for a value that is too large, such as 1e999, which is rejected
        // here. One too small to represent is not an error.
        if (!std::isfinite(token.real))
            fail(token.row, token.col, "Invalid number");
        return token;
    }
    token.kind = Tok::IntegerLiteral;
    // strtoull sets errno only on failure, so an old value must be cleared for the test below to
    // mean anything.
    errno = 0;
    char *end = nullptr;
    const unsigned long long value = std::strtoull(digits.c_str(), &end, 10);
    if (errno == ERANGE)
        fail(token.row, token.col, "Invalid number");
    // Values above High(Int64) keep their 64 bits and are flagged: 9223372036854775808 is stored
    // as the lowest Int64 with beyondInt64 set. From 18446744073709551616 on, ERANGE has already
    // stopped them.
    token.integer = int64_t(value);
    token.beyondInt64 = value > uint64_t(INT64_MAX);
    return token;
}

// A literal is a run of quoted parts and #-codes: 'it''s'#13#10'x'.
Token Lexer::string(Token token)
{
    token.kind = Tok::StringLiteral;
    // Each pass reads one quoted part or one #-code and appends it to the same text; the first
    // other character ends the literal. Parts must touch, since a blank between them ends it too.
    for (;;) {
        if (peek() == '\'') {
            advance();
            for (;;) {
                // A quoted part must close on its own line. The error points to the start of the
                // whole literal, not to the line's end.
                if (atEnd() || peek() == '\n' || peek() == '\r')
                    fail(token.row, token.col, "String error");
                if (peek() == '\'') {
                    // A single quote closes the part. For a doubled one the first is skipped and
                    // the second appended, so 'it''s' gives it's.
                    if (peek(1) != '\'')
                        break;
                    advance();
                }
                appendCodePoint(token.text, peek());
                advance();
            }
            advance();
        } else if (peek() == '#') {
            advance();
            uint32_t code = 0;
            if (peek() == '$') {
                advance();
                if (hexValue(peek()) < 0)
                    fail(token.row, token.col, "String error");
                while (hexValue(peek()) >= 0) {
                    code = code * 16 + uint32_t(hexValue(peek()));
                    // Testing after every digit keeps the code at or below 0x10FFFF, the last
                    // Unicode code point, so the next multiplication cannot overflow 32 bits.
                    if (code > 0x10FFFF)
                        fail(token.row, token.col, "String error");
                    advance();
                }
            } else {
                // At least one digit must follow the number sign. Decimal #13 and hexadecimal #$0D
                // append the same character.
                if (!isDigit(peek()))
                    fail(token.row, token.col, "String error");
                while (isDigit(peek())) {
                    code = code * 10 + uint32_t(peek() - '0');
                    if (code > 0x10FFFF)
                        fail(token.row, token.col, "String error");
                    advance();
                }
            }
            appendCodePoint(token.text, code);
        } else {
            return token;
        }
    }
}

} // namespace script
