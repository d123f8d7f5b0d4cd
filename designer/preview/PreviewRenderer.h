#pragma once

#include "designer/preview/FormPainter.h"
#include "designer/preview/PreviewPictures.h"
#include "designer/preview/PreviewText.h"

#include <QImage>

#include <optional>
#include <vector>

class FormModel;

// Paints a form as a phone screen shows it: the green screen, the ticker bar
// and the items stacked from the top, each its label and a picture of its
// control. Painting records every item's top and bottom in the model (the hit
// tests rely on them) and raises the model's designer height when the items
// need more room.
//
// A form is repainted on every change and every pointer move of a drag, mostly
// with little changed: rows whose content is as at the previous painting are
// left as they are, which draws exactly what a whole painting would.
class PreviewRenderer {
public:
    static constexpr QRgb ScreenColour = Preview::ScreenColour;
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
    // What decides an item's pixels.
    struct ItemLook {
        int top;
        int bottom;
        bool selected;
        qint64 picture;
        QString Typ, LabelM, Text, Mode, Layout, maxValue, initValue, ItemList, ChoiceType;
        bool operator==(const ItemLook &other) const;
    };
    struct Marker {
        int item; // drawn just before this item
        int y;
        bool operator==(const Marker &other) const { return item == other.item && y == other.y; }
    };
    // Everything a painting draws.
    struct Scene {
        QString ticker;
        int height = 0; // the designer's height, which bounds the screen colour
        std::vector<ItemLook> items;
        std::vector<Marker> markers;
    };

    void paintOnce(FormModel &model, const std::optional<QString> &dropTarget);
    Scene layOut(FormModel &model, const std::optional<QString> &dropTarget,
                 PreviewPictures::Painting &pictures);
    void draw(const FormModel &model, const Scene &scene, PreviewPictures::Painting &pictures);
    bool growImageTo(int height);

    QImage m_image;
    PreviewText m_text;
    PreviewPictures m_pictures;
    // What the image shows, unless it was just made or grown.
    std::optional<Scene> m_drawn;
};
