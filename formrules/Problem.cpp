/*
 * Joins the texts of a Problem into one line, with "Warning: " in front for the generator.
 */
#include "formrules/Problem.h"

namespace formrules {

std::u16string problemText(const Problem &problem)
{
    std::u16string text = problem.owner;
    // An empty value still shows, as a pair of quotes.
    if (!problem.property.empty())
        text += u", " + problem.property + u" \"" + problem.value + u'"';
    text += u": " + problem.reason;
    if (!problem.written.empty())
        text += u"; " + problem.written + u" written instead";
    return text;
}

std::u16string generatorWarning(const Problem &problem)
{
    return u"Warning: " + problemText(problem);
}

} // namespace formrules
