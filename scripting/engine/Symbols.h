#pragma once

#include "scripting/engine/Routine.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace script {

// Built-in routines that accept several types or a variable and so get
// their own nodes instead of a fixed signature.
enum class Intrinsic {
    Length,
    SetLength,
    GetArrayLength,
    SetArrayLength,
    High,
    Low,
    SizeOf,
    Ord,
    Succ,
    Pred,
    Inc,
    Dec,
    Abs,
    Max,
    Min,
    Include,
    Exclude,
    Format,
    IntToHex,
    Val,
    Assigned,
    Copy,
    Pos,
    PosEx,
    Random,
    ExceptionClass, // raise Exception.Create(...)
    // Statements that read like calls; a declaration of the same name hides them.
    Break,
    Continue,
    Exit,
};

struct Symbol {
    enum class Kind { Variable, Constant, TypeName, Routine, Intrinsic };
    enum class Storage { Global, Local, Reference };

    Symbol(Kind k, std::string n, int r = 0, int c = 0) : kind(k), name(std::move(n)), row(r), col(c) {}

    Kind kind;
    std::string name; // as declared
    int row;
    int col;
    const Type *type = nullptr;

    Storage storage = Storage::Global;
    int slot = 0;
    int level = 0; // locals: the level of the routine they belong to
    bool readOnly = false;
    bool used = false;
    bool reportUnused = false;

    Value value; // constants
    Routine *routine = nullptr;
    Intrinsic intrinsic = Intrinsic::Length;
};

// Nested name scopes: built-ins, then globals (host registrations and the
// script's), then the locals of the routine being compiled.
class Scopes {
public:
    Scopes() { push(); }
    void push() { m_levels.emplace_back(); }
    void pop() { m_levels.pop_back(); }
    int depth() const { return int(m_levels.size()); }

    // Null when the innermost scope already has the name.
    Symbol *declare(Symbol symbol);
    Symbol *find(const std::string &upperName) const;
    Symbol *findInInnermost(const std::string &upperName) const;
    // Variables of the innermost scope, in declaration order.
    const std::vector<Symbol *> &innermostOrder() const { return m_levels.back().order; }

private:
    struct Level {
        std::unordered_map<std::string, Symbol *> names;
        std::vector<Symbol *> order;
    };
    std::deque<Symbol> m_symbols;
    std::vector<Level> m_levels;
};

} // namespace script
