#pragma once

#include "designer/model/FormModel.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// Small fixtures for the preview and designer tests.
namespace FormItems {

using Properties = QList<QPair<QString, QString>>;

// Appends an item of `type` the way a click with that palette tool does, then
// sets `properties` on it; the item is left unselected.
inline void add(FormModel &model, const QString &type, const Properties &properties = {})
{
    model.setAction(type);
    model.applyAction(0, 0);
    for (const auto &property : properties)
        model.setSelectedProperty(property.first, property.second);
    model.unselectAll();
}

// A picture of one colour, written as PNG.
inline bool writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

} // namespace FormItems
