#pragma once

#include "scripting/engine/ExprNodes.h"
#include "scripting/engine/Lexer.h"
#include "scripting/engine/Symbols.h"

#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace script {

// The arithmetic and logical operators; which node they become depends on
// the operand types.
enum class Operator { Add, Subtract, Multiply, Divide, IntDiv, Mod, And, Or, Xor, Shl, Shr };

// An argument as the parser read it, with where it starts for messages.
struct Argument {
    ExprPtr expr;
    SourcePos pos;
};

// One entry of a set constructor: an element or a range, where it starts.
struct SetEntry {
    ExprPtr first;
    ExprPtr last; // null for a single element
    SourcePos pos;
};

// The type rules of the language: the parser hands it operands it has read
// and gets typed nodes back. It checks and converts operands (coercion),
// picks the node that fits their types, folds constant operands and reports
// misuse with the position it is given. It knows nothing of tokens.
class NodeBuilder {
public:
    explicit NodeBuilder(TypeTable &types) : m_types(types) {}

    // ---- values (NodeBuilder.cpp)
    // `isUInt64`: the bits of a literal above High(Int64).
    ExprPtr integerConstant(int64_t value, bool isUInt64, SourcePos at);
    ExprPtr floatConstant(double value, SourcePos at);
    ExprPtr textConstant(const Text &text, SourcePos at);
    // A String even of one character, for a literal that is indexed.
    ExprPtr stringConstant(const Text &text, SourcePos at);
    ExprPtr constant(const Value &value, const Type *type, SourcePos at);
    ExprPtr nil(SourcePos at);
    // A variable as seen from the routine `current` (null in the main block).
    ExprPtr variable(const Symbol &symbol, SourcePos at, const Routine *current);
    ExprPtr withField(const Type *record, int slot, bool byReference, int field, SourcePos at);
    ExprPtr field(ExprPtr record, const std::string &upperName, const std::string &spelling, SourcePos at,
                  SourcePos nameAt);
    ExprPtr element(ExprPtr base, ExprPtr index, SourcePos at, SourcePos indexAt);
    // The value converted to `to` where the language converts implicitly;
    // "Type mismatch" at `at` otherwise.
    ExprPtr coerce(ExprPtr expr, const Type *to, SourcePos at);
    ExprPtr condition(ExprPtr expr, SourcePos at)
    {
        return coerce(std::move(expr), m_types.booleanType(), at);
    }
    ExprPtr requireVariable(ExprPtr expr, SourcePos at);
    // The constant an expression folded to; "Constant expression expected" if
    // it did not.
    const Value &constantValue(const Expr &expr, SourcePos at);
    int64_t constantOrdinal(const Expr &expr, SourcePos at);

    // ---- operators (NodeBuilder.cpp)
    ExprPtr negate(ExprPtr operand, SourcePos at);
    ExprPtr logicalNot(ExprPtr operand, SourcePos at);
    ExprPtr binary(Operator op, ExprPtr left, ExprPtr right, SourcePos at);
    // `tree` as the start of an OperatorChain that further binary() calls
    // extend, so a long run of operators stays flat.
    ExprPtr chain(ExprPtr tree);
    ExprPtr comparison(Compare op, ExprPtr left, ExprPtr right, SourcePos at);
    ExprPtr membership(ExprPtr element, ExprPtr set, SourcePos at);
    // Integer(c), Char(65), TColor(2).
    ExprPtr ordinalCast(const Type *target, ExprPtr operand, SourcePos at);
    ExprPtr setConstructor(std::vector<SetEntry> entries, SourcePos at);
    ExprPtr openArray(const Type *openArray, std::vector<Argument> elements, SourcePos at);

    // ---- calls and built-ins (BuildCalls.cpp)
    ExprPtr argument(const Param &param, ExprPtr value, SourcePos at);
    ExprPtr call(const Routine &routine, std::vector<ExprPtr> arguments, SourcePos at,
                 const Routine *current);
    ExprPtr intrinsic(Intrinsic intrinsic, std::vector<Argument> args, SourcePos at);
    // High(x) or Low(x) of a type (operand null) or of a value.
    ExprPtr bounds(bool high, const Type *type, ExprPtr operand, SourcePos at, SourcePos operandAt);
    ExprPtr sizeOf(const Type *type, SourcePos at, SourcePos operandAt);
    ExprPtr format(ExprPtr format, std::vector<Argument> args, SourcePos at, SourcePos formatAt);
    // value, value:width or value:width:decimals of Write and Writeln, as text.
    ExprPtr writeArgument(Argument value, std::optional<Argument> width, std::optional<Argument> decimals);

    // ---- statements (BuildStatements.cpp)
    StmtPtr assignment(ExprPtr target, ExprPtr value, SourcePos at, SourcePos valueAt);
    // The value of a case label for a selector of `selector` type.
    Value caseLabel(const Type *selector, ExprPtr label, SourcePos at);

private:
    ExprPtr asFloat(ExprPtr expr);
    ExprPtr asString(ExprPtr expr);
    // The text cut to fit the string[N] `to`; unchanged for any other String.
    ExprPtr truncated(ExprPtr text, const Type *to);
    // `expr` evaluated into a constant when its operands all are constants.
    ExprPtr fold(ExprPtr expr, bool operandsConstant);
    ExprPtr placed(ExprPtr expr, SourcePos at);
    ExprPtr shift(IntOp op, ExprPtr left, ExprPtr right);
    ExprPtr typedByValue(ExprPtr expr);
    const Type *bitwiseType(const Expr &left, const Expr &right) const;
    ExprPtr flipSignBit(ExprPtr operand);
    // Integer when `value` fits 32 bits, Int64 otherwise.
    const Type *integerTypeFor(int64_t value) const;
    ExprPtr joinConstants(ExprPtr left, ExprPtr right, SourcePos at);
    ExprPtr compareWithNil(Compare cmp, ExprPtr array);
    [[noreturn]] static void failAt(SourcePos at, const std::string &text);

    TypeTable &m_types;
};

// Integer arithmetic is 64-bit when either side is Int64 or Cardinal, 32-bit
// otherwise, whatever the order of the operands.
bool isWide(const Type *a, const Type *b);
// Whether integer operands work as UInt64: one is, and neither is an Int64
// other than a constant of at least 0 (UInt64 with Int64 works as Int64, as
// in Free Pascal).
bool isUnsigned64(const Expr &a, const Expr &b);

// The link slots that lead from the frame of `from` out to the frame of its
// enclosing routine at `level` (1 for routines of the program itself).
std::vector<int> staticLinks(const Routine *from, int level);

// The values the labels of one case statement cover, so that a value two
// labels claim is refused.
template <class Key> class CaseLabelSet {
public:
    // False when low..high overlaps a label already added.
    bool add(const Key &low, const Key &high)
    {
        const auto next = m_ranges.lower_bound(low);
        if (next != m_ranges.end() && !(high < next->first))
            return false;
        if (next != m_ranges.begin() && !(std::prev(next)->second < low))
            return false;
        m_ranges.emplace(low, high);
        return true;
    }

private:
    std::map<Key, Key> m_ranges; // first value -> last value
};

// A constant ordinal node of `type`, with no position of its own.
ExprPtr ordinalConstant(int64_t value, const Type *type);

// The slot of a local, global or var-parameter node, a variable whose cell is
// found without evaluating anything; -1 for any other node.
int plainSlot(const Expr &e);

} // namespace script
