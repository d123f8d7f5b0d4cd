/*
 * Sorts display texts in place.
 */
#include "toolwindows/SortedTexts.h"

#include <algorithm>

namespace SortedTexts {

void sort(QStringList &texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // The case-sensitive tie-break gives "ab" and "AB" a fixed order, "AB" first.
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace SortedTexts
