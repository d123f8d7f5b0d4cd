#pragma once

#include "designer/PreviewPictures.h"
#include "designer/PreviewText.h"

#include <QColor>
#include <QImage>

#include <optional>

class FormModel;

// Draws a form as a phone screen shows it: the green screen, the ticker bar and
// the items stacked from the top, each its label and a picture of its control.
// Painting records every item's top and bottom in the model (the hit tests rely
// on them) and raises the model's designer height when the items need more room.
class PreviewRenderer {
public:
    static constexpr QRgb ScreenColour = qRgb(106, 153, 98);
    // Beyond this the image stops growing (the designer's height does not): a
    // form of many thousand items must not take all the memory there is.
    static constexpr int MaxImageHeight = 100000;

    // `placeholderFolder` holds "bird.png".
    explicit PreviewRenderer(const QString &placeholderFolder);

    void setPlaceholderFolder(const QString &folder) { m_pictures.setPlaceholderFolder(folder); }

    // Paints the whole preview of `model` into PreviewImage. `dropTarget` is set
    // while an item is dragged: the name of the item the insertion marker stands
    // above.
    void Paint(FormModel &model, const std::optional<QString> &dropTarget = std::nullopt);

    // The off-screen image: as wide as the designer, and as high as the designer
    // has ever been (it is never made lower, not even for an emptied form).
    const QImage &PreviewImage() const { return m_image; }

private:
    void paintOnce(FormModel &model, const std::optional<QString> &dropTarget);
    bool growImageTo(int height);

    QImage m_image;
    PreviewText m_text;
    PreviewPictures m_pictures;
};
