/*
 * Looks a picture up by its exact name first and then by its case-folded form, using two indexes
 * the constructor fills once.
 */
#include "designer/model/PictureNames.h"

#include "designer/model/FormRulesView.h"

PictureNames::PictureNames(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        m_names.insert(name);
        // Of two names that differ only in letter case, the later one in the list stays here.
        m_byFoldedName.insert(name.toCaseFolded(), name);
    }
}

std::u16string PictureNames::fileFor(std::u16string_view name) const
{
    const QString wanted = fromUtf16(name);
    if (m_names.contains(wanted))
        return std::u16string(name);
    return m_byFoldedName.value(wanted.toCaseFolded()).toStdU16String();
}
