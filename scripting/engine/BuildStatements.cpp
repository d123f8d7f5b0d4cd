/*
 * Chooses the statement node that carries out an assignment, and checks and folds the labels of a
 * case statement. An assignment passes through in a fixed order: the target must be writable, the
 * value is coerced to the target's type, and that type then decides which node is built. Ownership
 * of both expressions moves into the node, so the shortcuts for strings must decide before they
 * move anything.
 */
#include "scripting/engine/NodeBuilder.h"
#include "scripting/engine/StmtNodes.h"

#include <typeinfo>

namespace script {

namespace {

// Whether two variable nodes name the same cell, for the s := s + x shortcut.
bool sameVariable(const Expr &a, const Expr &b)
{
    // The type comparison is needed because slots are numbered per kind of variable: local 3 and
    // global 3 both give slot 3 but are different cells.
    return typeid(a) == typeid(b) && plainSlot(a) >= 0 && plainSlot(a) == plainSlot(b);
}

// s := s + a + b as an in-place append: the left spine of the concatenation
// must end in the target itself; s := a + b + s as an in-place prepend.
StmtPtr makeAppend(ExprPtr &target, ExprPtr &value)
{
    // Concatenations nest to the left, so in s := a + b + s the outermost node has s on its right
    // and a + b, whole, on its left.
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
    // Nothing has been moved up to here, so on nullptr the caller still holds both expressions and
    // can build the ordinary assignment.
    if (spine.empty() || spine.size() > AppendString::MaxPieces || !sameVariable(*leftmost, *target))
        return nullptr;
    auto append = std::make_unique<AppendString>();
    // The spine was collected from the outside in: s + a + b gives the node adding b, then the one
    // adding a. Walking it backwards restores the order a, b.
    for (auto concat = spine.rbegin(); concat != spine.rend(); ++concat)
        append->pieces.push_back(std::move((*concat)->right));
    append->target = std::move(target);
    return append;
}

} // namespace

// Gives the slot of a bare local, global or reference parameter, and -1 for other expressions,
// such as fields and elements.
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

StmtPtr NodeBuilder::assignment(ExprPtr target, ExprPtr value, SourcePos at, SourcePos valueAt)
{
    if (auto *character = dynamic_cast<StringChar *>(target.get())) {
        if (!character->text->isWritable())
            failAt(at, "Variable expected");
        // The value becomes a Char here, not the String that the target's text holds.
        value = coerce(std::move(value), m_types.charType(), valueAt);
        return std::make_unique<StringCharAssign>(std::move(character->text), std::move(character->index),
                                                  std::move(value));
    }
    if (!target->isWritable() || !target->type)
        failAt(at, "Variable expected");
    const Type *type = target->type;
    value = coerce(std::move(value), type, valueAt);
    if (type->isOrdinal()) {
        // The reference is taken before the move because the node is both the object called and
        // the argument. Moving the pointer does not move the node, so it stays valid. ScriptCall
        // uses this to turn itself into an AssignLocalCall.
        Expr &node = *value;
        if (auto *local = dynamic_cast<LocalVar *>(target.get()))
            return node.assignedTo(Scope::Local, local->slot, std::move(value));
        if (auto *global = dynamic_cast<GlobalVar *>(target.get()))
            return node.assignedTo(Scope::Global, global->slot, std::move(value));
        return std::make_unique<AssignOrdinal>(std::move(target), std::move(value));
    }
    if (type->kind == TypeKind::Float) {
        Expr &node = *value;
        if (auto *local = dynamic_cast<LocalVar *>(target.get()))
            return node.floatAssignedTo(Scope::Local, local->slot, std::move(value));
        if (auto *global = dynamic_cast<GlobalVar *>(target.get()))
            return node.floatAssignedTo(Scope::Global, global->slot, std::move(value));
        return std::make_unique<AssignFloat>(std::move(target), std::move(value));
    }
    if (type->kind == TypeKind::String) {
        if (StmtPtr append = makeAppend(target, value))
            return append;
    }
    if (type->isCopiedByValue() && value->isVariable())
        return std::make_unique<AssignCopy>(std::move(target), std::move(value));
    return std::make_unique<AssignValue>(std::move(target), std::move(value));
}

Value NodeBuilder::caseLabel(const Type *selector, ExprPtr label, SourcePos at)
{
    // For ordinals the label's base type must match the selector's, except that two integer types
    // may differ.
    if (selector->kind == TypeKind::String) {
        label = coerce(std::move(label), m_types.stringType(), at);
    } else if (!label->type || !label->type->isOrdinal() ||
               (label->type->ordinalBase() != selector->ordinalBase() &&
                !(label->type->kind == TypeKind::Integer && selector->kind == TypeKind::Integer))) {
        failAt(at, "Type mismatch");
    }
    return constantValue(*label, at);
}

} // namespace script
