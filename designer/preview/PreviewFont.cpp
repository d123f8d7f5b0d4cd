#include "designer/preview/PreviewFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString Arial = QStringLiteral("Arial");

QString loadBundledFamily()
{
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/lumora/fonts/LiberationSans-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return Arial; // built without the font file: the system decides
    QFont::insertSubstitution(Arial, families.first());
    return families.first();
}

} // namespace

namespace PreviewFont {

QFont font()
{
    static const QString family = loadBundledFamily();
    QFont font(family);
    font.setPixelSize(PixelSize);
    // Whole-pixel glyph advances and no kerning, as Windows measures and draws
    // text: label widths, and therefore where labels wrap, come out the same.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

} // namespace PreviewFont
