#pragma once

#include <QStringList>

namespace SortedTexts {

// Sorts alphabetically as the item chooser shows its entries: letter case
// counts only between texts that are otherwise equal.
void sort(QStringList &texts);

} // namespace SortedTexts
