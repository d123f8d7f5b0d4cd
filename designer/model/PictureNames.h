#pragma once

#include "formrules/FormRules.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// The pictures of a project's res folder as the form rules look them up: by
// their exact name, else in any letter case, as Windows finds them.
class PictureNames final : public formrules::PictureFolder {
public:
    explicit PictureNames(const QStringList &fileNames);
    std::u16string fileFor(std::u16string_view name) const override;

private:
    QSet<QString> m_names;
    QHash<QString, QString> m_byFoldedName;
};
