#include "designer/preview/PreviewPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr int DecodedCacheBytes = 64 * 1024 * 1024;
const QString ResFolderName = QStringLiteral("res");
const QString PlaceholderName = QStringLiteral("bird.png");

// The folder named res in any letter case (projects made on Windows may say
// Res), preferring the exact name; empty when there is none.
QString findResFolder(const QString &projectPath)
{
    if (projectPath.isEmpty())
        return QString(); // no project: nothing is looked up beside the working folder
    const QDir project(projectPath);
    if (project.exists(ResFolderName))
        return project.filePath(ResFolderName);
    const QStringList folders = project.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders) {
        if (folder.compare(ResFolderName, Qt::CaseInsensitive) == 0)
            return project.filePath(folder);
    }
    return QString();
}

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
    return Painting(*this, findResFolder(projectPath));
}

QImage PreviewPictures::decode(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QImage();
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    if (const Decoded *known = m_decoded.object(path);
        known && known->size == size && known->modified == modified)
        return known->image;

    QImageReader reader(path);
    const QSize declared = reader.size();
    QImage image;
    if (declared.width() <= MaxSide &&
        declared.height() <= MaxSide) // an invalid size is checked after reading
        image = reader.read();
    if (image.width() > MaxSide || image.height() > MaxSide)
        image = QImage();
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype cost = qMax<qsizetype>(image.sizeInBytes(), 1);
    m_decoded.insert(path, new Decoded{image, size, modified},
                     static_cast<int>(qMin<qsizetype>(cost, INT_MAX)));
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
        found = m_pictures.decode(QDir(m_resFolder).filePath(relative));
    if (found.isNull())
        found = placeholder();
    m_seen.insert(image, found);
    return found;
}

QImage PreviewPictures::Painting::placeholder()
{
    if (!m_placeholderLoaded) {
        m_placeholder = m_pictures.decode(QDir(m_pictures.m_placeholderFolder).filePath(PlaceholderName));
        m_placeholderLoaded = true;
    }
    return m_placeholder;
}
