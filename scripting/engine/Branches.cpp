/*
 * Builds the if, while and repeat nodes. An integer comparison as condition gets a statement type
 * made for its operator and operand kinds; another condition is kept as a node and wrapped in
 * NodeCondition.
 */
#include "scripting/engine/OrdinalOperands.h"
#include "scripting/engine/StmtNodes.h"

namespace script {

namespace {

// Operator and operand kinds are template arguments, so only the two operands are stored.
template <Compare Op, Operand K1, Operand K2> struct ComparisonCondition {
    bool holds(Frame &frame) const { return compareOperands<Op, K1, K2>(left, right, frame); }
    OperandSource left, right;
};

// Statement<Condition>(args...) with the condition `condition` stands for:
// its own operands for an integer comparison, else the node itself.
template <template <class> class Statement, class... Args> StmtPtr make(ExprPtr condition, Args... args)
{
    if (auto *comparison = dynamic_cast<IntCompareNode *>(condition.get())) {
        return withComparisonKinds(*comparison, [&](auto op, auto left, auto right) -> StmtPtr {
            using Condition = ComparisonCondition<op.value, left.value, right.value>;
            // The operands are moved out of the comparison node, which `condition` still owns
            // until make returns.
            return std::make_unique<Statement<Condition>>(
                Condition{std::move(comparison->left), std::move(comparison->right)}, std::move(args)...);
        });
    }
    return std::make_unique<Statement<NodeCondition>>(NodeCondition{std::move(condition)},
                                                      std::move(args)...);
}

} // namespace

StmtPtr makeIf(ExprPtr condition, StmtPtr thenBranch, StmtPtr elseBranch)
{
    return make<IfStatement>(std::move(condition), std::move(thenBranch), std::move(elseBranch));
}

StmtPtr makeWhile(ExprPtr condition, StmtPtr body)
{
    return make<WhileStatement>(std::move(condition), std::move(body));
}

StmtPtr makeRepeat(StmtPtr body, ExprPtr condition)
{
    // make takes the condition first, although a repeat loop runs its body before testing it.
    return make<RepeatStatement>(std::move(condition), std::move(body));
}

} // namespace script
