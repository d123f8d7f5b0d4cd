#pragma once

#include "designer/model/ItemTypes.h"
#include "designer/preview/FormPainter.h"
#include "designer/preview/PreviewPictures.h"
#include "designer/preview/PreviewText.h"

#include <QImage>

#include <climits>
#include <optional>
#include <vector>

class FormModel;

// Paints a form as a phone screen shows it: the green screen, the ticker bar
// and the items stacked from the top, each its label and a picture of its
// control. Painting records every item's top and bottom in the model (the hit
// tests rely on them) and raises the model's designer height when the items
// need more room.
//
// A form of any height is laid out whole, but only the rows asked for are
// drawn: the designer asks for what is visible in its scrolling area. A form is
// repainted on every change and every pointer move of a drag, mostly with
// little changed: rows whose content is as at the previous painting are left as
// they are, which draws exactly what a whole painting would.
class PreviewRenderer {
public:
    static constexpr QRgb ScreenColour = Preview::ScreenColour;

    // Rows of the preview, from top to bottom (excluded).
    struct Rows {
        int top;
        int bottom;
    };
    static constexpr Rows AllRows{0, INT_MAX};

    // `placeholderFolder` holds "bird.png".
    explicit PreviewRenderer(const QString &placeholderFolder);

    void setPlaceholderFolder(const QString &folder) { m_pictures.setPlaceholderFolder(folder); }

    // Lays out the whole form and paints its `rows` into previewImage(); with no
    // rows it only lays out. `dropTarget` is set while an item is dragged: the
    // name of the item the insertion marker stands above.
    void paint(FormModel &model, const std::optional<QString> &dropTarget = std::nullopt,
               Rows rows = AllRows);

    // The preview is as wide as the designer and as high as the designer has
    // ever been (it is never made lower, not even for an emptied form).
    int previewHeight() const { return m_height; }
    // The rows of the last painting, in whole bands and within the preview's
    // height: row 0 of the image is row previewTop() of the preview. A null image
    // when there was no memory for them.
    const QImage &previewImage() const { return m_image; }
    int previewTop() const { return m_top; }
    // Why pictures were not shown, each reason once (PreviewPictures::takeNotices).
    QStringList takeNotices() { return m_pictures.takeNotices(); }

private:
    // What decides an item's pixels.
    struct ItemLook {
        int top;
        int bottom;
        bool selected;
        qint64 picture;
        const ItemTypeDescriptor *type; // null for a name that is no item type: nothing is drawn
        ItemTypes::FieldValues fields;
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

    void paintOnce(FormModel &model, const std::optional<QString> &dropTarget, Rows rows);
    Scene layOut(FormModel &model, const std::optional<QString> &dropTarget,
                 PreviewPictures::Painting &pictures);
    Rows moveImageTo(Rows window);
    void draw(const FormModel &model, const Scene &scene, PreviewPictures::Painting &pictures,
              Rows unchanged);

    QImage m_image;
    int m_top = 0;
    int m_height;
    PreviewText m_text;
    PreviewPictures m_pictures;
    // What the image shows, unless it was just made.
    std::optional<Scene> m_drawn;
};
