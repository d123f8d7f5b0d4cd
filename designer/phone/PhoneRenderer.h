#pragma once

#include "designer/phone/DeviceProfile.h"
#include "designer/phone/PhoneGeometry.h"
#include "designer/phone/PhoneLayout.h"
#include "designer/phone/PhoneMenu.h"
#include "designer/phone/PhonePainter.h"
#include "designer/preview/PreviewPictures.h"

#include <QHash>
#include <QImage>

#include <memory>
#include <optional>

class FormModel;

// The phone view of a form: the form laid out as a MIDP 2.0 phone of a device
// profile lays it out, and painted with the phone around it. Without a window,
// so lumora-cli and the tests render with it too.
class PhoneRenderer {
public:
    // `placeholderFolder` as for the design view's pictures; the phone shows no placeholder.
    explicit PhoneRenderer(const QString &placeholderFolder);
    ~PhoneRenderer();

    void setProfile(const DeviceProfile &profile);
    const DeviceProfile &profile() const { return m_profile; }
    // Whether the screen grows to show the whole form rather than one screenful.
    void setWholeForm(bool whole) { m_wholeForm = whole; }
    bool wholeForm() const { return m_wholeForm; }

    // Lays out the form; what follows reads this layout until the next one.
    void layOut(const FormModel &model);
    const PhoneFormLayout &layout() const { return m_layout; }
    const PhoneGeometry &geometry() const { return m_geometry; }
    const PhoneScene &scene() const { return m_scene; }
    // Sets the scene's insertion marker: above the item of this form index, -1 for none.
    void setDropBefore(int item) { m_scene.dropBefore = item; }
    // The form's index of the item at `point` of the phone, -1 for none.
    int itemAt(const QPoint &point, int scroll) const;
    // The menu of commands as it opens on this screen.
    PhoneMenuLayout menuLayout() const;
    // Moves the menu's highlight by `step` entries, no further than its first
    // and last entry, and the entries shown with it.
    void moveMenuHighlight(PhoneViewState &state, int step) const;
    // Whether `point` of the phone lies on the left soft key.
    bool onLeftSoftKey(const QPoint &point) const;

    // Paints the phone as last laid out.
    void paint(QPainter &painter, const PhoneViewState &state);
    // The whole phone as last laid out; a still image shows the ticker unmoved.
    QImage image(const PhoneViewState &state = PhoneViewState());

    // Why pictures were not shown, each reason once.
    QStringList takeNotices() { return m_pictures.takeNotices(); }

private:
    class Measures;

    DeviceProfile m_profile;
    bool m_wholeForm = false;
    PhoneFonts m_fonts;
    PreviewPictures m_pictures;
    std::optional<PreviewPictures::Painting> m_painting;
    std::unique_ptr<Measures> m_measures;      // in the item font
    std::unique_ptr<Measures> m_titleMeasures; // in the title's font
    PhoneFormLayout m_layout;
    PhoneGeometry m_geometry;
    PhoneScene m_scene;
};
