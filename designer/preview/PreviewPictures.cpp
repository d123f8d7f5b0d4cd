#include "designer/preview/PreviewPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Room for the pictures of a form, and for one picture of the largest size.
constexpr qint64 DecodedCacheBytes = PreviewPictures::MaxPixels * 4;
const QString ResFolderName = QStringLiteral("res");
const QString PlaceholderName = QStringLiteral("bird.png");

// The Image value as a path inside res, or empty when it must not be opened:
// form files come from outside, and a picture name must not reach other files.
QString pathInsideRes(const QString &image)
{
    QString relative = image;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/')); // names written on Windows
    const bool hasDrive = relative.size() >= 2 && relative.at(1) == QLatin1Char(':');
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || hasDrive)
        return QString();
    relative = QDir::cleanPath(relative);
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        return QString();
    return relative;
}

} // namespace

PreviewPictures::PreviewPictures(const QString &placeholderFolder)
    : m_placeholderFolder(placeholderFolder), m_decoded(DecodedCacheBytes)
{
}

PreviewPictures::Painting PreviewPictures::startPainting(const QString &projectPath)
{
    // No project: nothing is looked up beside the working folder.
    if (projectPath.isEmpty())
        return Painting(*this, QString());
    const QFileInfo res = m_names.find(projectPath, ResFolderName);
    return Painting(*this, res.isDir() ? res.filePath() : QString());
}

QImage PreviewPictures::decode(const QFileInfo &file)
{
    const QString path = file.filePath();
    if (!file.isFile())
        return QImage();
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    if (const Decoded *known = m_decoded.object(path);
        known && known->size == size && known->modified == modified)
        return known->image;

    QImageReader reader(path);
    // Room for any picture within the limit, even at 16 bits a channel.
    reader.setAllocationLimit(static_cast<int>(MaxPixels * 8 / (1024 * 1024)));
    const QSize declared = reader.size();
    QImage image;
    if (qint64(declared.width()) * declared.height() <= MaxPixels) // an invalid size is checked after reading
        image = reader.read();
    if (qint64(image.width()) * image.height() > MaxPixels)
        image = QImage();
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype cost = qMax<qsizetype>(image.sizeInBytes(), 1);
    m_decoded.insert(path, new Decoded{image, size, modified}, cost);
    return image;
}

PreviewPictures::Painting::Painting(PreviewPictures &pictures, const QString &resFolder)
    : m_pictures(pictures), m_resFolder(resFolder)
{
}

QImage PreviewPictures::Painting::picture(const QString &image)
{
    if (const auto seen = m_seen.constFind(image); seen != m_seen.cend())
        return seen.value();
    QImage found;
    const QString relative = pathInsideRes(image);
    if (!m_resFolder.isEmpty() && !relative.isEmpty())
        found = m_pictures.decode(m_pictures.m_names.find(m_resFolder, relative));
    if (found.isNull())
        found = placeholder();
    m_seen.insert(image, found);
    return found;
}

QImage PreviewPictures::Painting::placeholder()
{
    if (!m_placeholderLoaded) {
        m_placeholder =
            m_pictures.decode(QFileInfo(QDir(m_pictures.m_placeholderFolder).filePath(PlaceholderName)));
        m_placeholderLoaded = true;
    }
    return m_placeholder;
}
