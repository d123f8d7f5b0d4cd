#pragma once

#include <QStringList>

namespace SortedTexts {

// Sorts alphabetically as the chooser and the commands list show their
// entries: letter case counts only between texts that are otherwise equal.
void sort(QStringList &texts);

} // namespace SortedTexts
