#include "designer/phone/PhoneRenderer.h"

#include "designer/model/FormModel.h"
#include "designer/preview/PreviewFont.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Text widths in the item font, kept between layouts: a form is laid out
// again on every change, mostly with the same texts.
class PhoneRenderer::Measures : public PhoneMeasures {
public:
    Measures(const QFont &font, std::optional<PreviewPictures::Painting> &painting)
        : m_metrics(font), m_painting(painting)
    {
    }

    int textWidth(const QString &text) override
    {
        if (const auto known = m_widths.constFind(text); known != m_widths.cend())
            return known.value();
        if (m_widths.size() > 100000)
            m_widths.clear();
        const int width = m_metrics.horizontalAdvance(text);
        m_widths.insert(text, width);
        return width;
    }
    int lineHeight() const override { return m_metrics.height(); }
    QSize pictureSize(const QString &name) override
    {
        return m_painting ? m_painting->pictureWithoutPlaceholder(name).size() : QSize();
    }

private:
    QFontMetrics m_metrics;
    std::optional<PreviewPictures::Painting> &m_painting;
    QHash<QString, int> m_widths;
};

namespace {

QFont phoneFont(int pixelSize, bool bold = false)
{
    QFont font = PreviewFont::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

PhoneRenderer::PhoneRenderer(const QString &placeholderFolder)
    : m_profile(DeviceProfiles::standard()), m_pictures(placeholderFolder)
{
}

PhoneRenderer::~PhoneRenderer() = default;

void PhoneRenderer::setProfile(const DeviceProfile &profile)
{
    m_profile = profile;
    m_measures.reset();
}

void PhoneRenderer::layOut(const FormModel &model)
{
    // The fonts are made at the first layout: a phone view never shown loads none.
    if (!m_measures) {
        m_fonts = PhoneFonts{phoneFont(m_profile.smallFont), phoneFont(m_profile.largeFont, true),
                             phoneFont(m_profile.mediumFont), phoneFont(m_profile.mediumFont, true)};
        m_measures = std::make_unique<Measures>(m_fonts.item, m_painting);
        m_titleMeasures = std::make_unique<Measures>(m_fonts.title, m_painting);
    }
    m_painting.emplace(m_pictures.startPainting(model.projectPath()));
    const PhoneGeometry::Lines lines{QFontMetrics(m_fonts.ticker).height(),
                                     QFontMetrics(m_fonts.title).height(),
                                     QFontMetrics(m_fonts.softKey).height()};
    const bool hasTicker = !model.tickerText().isEmpty();
    // The rows are as wide whether the screen shows one screenful or the whole form.
    const int rowWidth = PhoneGeometry::of(m_profile, lines, hasTicker).rowWidth();
    m_layout = PhoneLayout::layOut(model, rowWidth, *m_measures);
    m_geometry = PhoneGeometry::of(m_profile, lines, hasTicker, m_wholeForm ? m_layout.height : -1);

    std::vector<GeneratedCommand> commands;
    for (const FormCommand &command : model.commands()) {
        if (!command.isFree())
            commands.push_back(generatedCommand(command));
    }
    const int dropBefore = m_scene.dropBefore;
    // A title too long for its bar ends with an ellipsis, not in the middle of a letter.
    const QString title = PhoneLayout::elide(
        model.formLabel(), PhoneGeometry::titleText(m_geometry.title).width(), *m_titleMeasures);
    m_scene = PhoneScene{
        title,     model.tickerText(),
        &m_layout, SoftKeys::fromCommands(commands, QCoreApplication::translate("PhoneScreen", "Menu")),
        {},        dropBefore};
    for (int i = 0; i < model.itemCount(); ++i) {
        if (model.items().at(i).selected)
            m_scene.selected.push_back(i);
    }
}

int PhoneRenderer::itemAt(const QPoint &point, int scroll) const
{
    if (!m_geometry.form.contains(point))
        return -1;
    const QPoint inForm = point - m_geometry.formOrigin(scroll);
    // An item answers for what it draws, not for the items beside its content
    // under its label.
    for (const PhoneItem &item : m_layout.items) {
        for (const QRect &box : item.boxes) {
            if (box.adjusted(-1, -1, 1, 1).contains(inForm))
                return item.index;
        }
    }
    return -1;
}

PhoneMenuLayout PhoneRenderer::menuLayout() const
{
    return PhoneMenuLayout::of(m_geometry, m_fonts.item, PhoneMenuLayout::entries(m_scene.keys.menu));
}

void PhoneRenderer::moveMenuHighlight(PhoneViewState &state, int step) const
{
    const int count = int(m_scene.keys.menu.size());
    const int rows = std::max(1, menuLayout().rows);
    state.menuHighlight = std::clamp(state.menuHighlight + step, 0, std::max(0, count - 1));
    // The list follows the highlight, and shows no room after its last entry.
    state.menuTop = std::clamp(state.menuTop, state.menuHighlight - rows + 1, state.menuHighlight);
    state.menuTop = std::clamp(state.menuTop, 0, std::max(0, count - rows));
}

bool PhoneRenderer::onLeftSoftKey(const QPoint &point) const
{
    const QRect bar = m_geometry.softKeys;
    return QRect(bar.left(), bar.top(), bar.width() / 2, bar.height()).contains(point);
}

void PhoneRenderer::paint(QPainter &painter, const PhoneViewState &state)
{
    PhonePainter(painter, m_fonts, [this](const QString &name) {
        return m_painting ? m_painting->pictureWithoutPlaceholder(name) : QImage();
    }).paint(m_geometry, m_scene, state);
}

QImage PhoneRenderer::image(const PhoneViewState &state)
{
    QImage image(m_geometry.phone.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, state);
    return image;
}
