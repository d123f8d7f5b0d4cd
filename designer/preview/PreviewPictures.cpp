/*
 * Finds, decodes and keeps the pictures that image items show. A painting asks by Image value: the
 * value is resolved inside res, files outside the project are refused, and the rest go to a
 * decoder whose cache outlives the painting. A painting refers to its PreviewPictures and must not
 * outlive it. It starts with the full pixel allowance and spends it in the order pictures are
 * first asked for.
 */
#include "designer/preview/PreviewPictures.h"

#include "designer/model/FolderContainment.h"
#include "designer/model/ResPictureNames.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace {

// Room for the pictures of a form, and for one picture of the largest size.
constexpr qint64 DecodedCacheBytes = PreviewPictures::MaxPixels * 4;
const QString PlaceholderName = QStringLiteral("bird.png");

} // namespace

PreviewPictures::PreviewPictures(const QString &placeholderFolder)
    : m_placeholderFolder(placeholderFolder), m_decoded(DecodedCacheBytes)
{
}

PreviewPictures::Painting PreviewPictures::startPainting(const QString &projectPath)
{
    // No project: nothing is looked up beside the working folder.
    if (projectPath.isEmpty())
        return Painting(*this, QString(), QString());
    return Painting(*this, projectPath, ResPictureNames::resFolder(m_names, projectPath));
}

QStringList PreviewPictures::takeNotices()
{
    // The waiting list is emptied but m_noticed is kept, so a reason already taken is not queued
    // again.
    return std::exchange(m_notices, {});
}

void PreviewPictures::notice(const QString &reason)
{
    if (!m_noticed.contains(reason)) {
        m_noticed.insert(reason);
        m_notices.append(reason);
    }
}

QImage PreviewPictures::decode(const QFileInfo &file, qint64 pixelLimit, bool &overLimit)
{
    overLimit = false;
    const QString path = file.filePath();
    // Regular files only: a named pipe would block the painting for good.
    if (!file.isFile())
        return QImage();
    // Size and time are read before decoding: if the file changes meanwhile, the kept entry no
    // longer matches and the next look-up decodes it again.
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    if (const Decoded *known = m_decoded.object(path);
        known && known->size == size && known->modified == modified) {
        // The allowance differs between calls, so a kept picture is measured again. Sharing the
        // kept image also preserves its cacheKey, which the renderer compares to find changed
        // items.
        overLimit = qint64(known->image.width()) * known->image.height() > pixelLimit;
        return overLimit ? QImage() : known->image;
    }

    // At the full limit the reader may allocate 64 Mi * 8 bytes, or 512 MiB. The floor of 1
    // matters because Qt takes 0 as no limit.
    QImageReader reader(path);
    // Room for any picture within the limit, even at 16 bits a channel.
    reader.setAllocationLimit(static_cast<int>(qMax<qint64>(pixelLimit * 8 / (1024 * 1024), 1)));
    const QSize declared = reader.size();
    // A picture over the limit is not decoded, and not kept: under a higher
    // limit (another form) it may be shown.
    if (qint64(declared.width()) * declared.height() > pixelLimit) {
        overLimit = true;
        return QImage();
    }
    QImage image = reader.read(); // an invalid size is checked after reading
    if (qint64(image.width()) * image.height() > pixelLimit) {
        overLimit = true;
        return QImage();
    }
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An undecodable file is kept as a null image at cost 1, which spares reading it at every
    // painting.
    const qsizetype cost = qMax<qsizetype>(image.sizeInBytes(), 1);
    m_decoded.insert(path, new Decoded{image, size, modified}, cost);
    return image;
}

PreviewPictures::Painting::Painting(PreviewPictures &pictures, const QString &projectFolder,
                                    const QString &resFolder)
    : m_pictures(pictures), m_projectFolder(projectFolder), m_resFolder(resFolder)
{
}

QImage PreviewPictures::Painting::picture(const QString &image)
{
    const QImage found = pictureWithoutPlaceholder(image);
    return found.isNull() ? placeholder() : found;
}

QImage PreviewPictures::Painting::pictureWithoutPlaceholder(const QString &image)
{
    if (const auto seen = m_found.constFind(image); seen != m_found.cend())
        return seen.value();
    QImage found;
    const QString relative = ResPictureNames::pathInsideRes(image);
    if (!m_resFolder.isEmpty() && !relative.isEmpty())
        found = projectPicture(image, m_pictures.m_names.find(m_resFolder, relative));
    m_found.insert(image, found);
    return found;
}

QImage PreviewPictures::Painting::projectPicture(const QString &image, const QFileInfo &file)
{
    if (!file.exists())
        return QImage();
    if (leadsOutOfFolder(file.filePath(), m_projectFolder)) {
        m_pictures.notice(
            QStringLiteral("The picture %1 is not shown: %2.").arg(image, outsideProjectReason()));
        return QImage();
    }
    bool overLimit = false;
    const QImage decoded = m_pictures.decode(file, m_pixelsLeft, overLimit);
    // The text names the picture, so without this flag every further picture over the limit would
    // count as a new reason.
    if (overLimit && !m_overLimitNoticed) {
        m_pictures.notice(
            QStringLiteral("Some pictures are not shown (the first: %1): the pictures of a form "
                           "may hold %2 megapixels together.")
                .arg(image)
                .arg(MaxPixels / (1024 * 1024)));
        m_overLimitNoticed = true;
    }
    // Four different 4096 x 4096 pictures use up the 64 Mi pixels. A null image subtracts nothing,
    // so a smaller picture may still fit after a refused one.
    m_pixelsLeft -= qint64(decoded.width()) * decoded.height();
    return decoded;
}

QImage PreviewPictures::Painting::placeholder()
{
    // A flag, not a null test, so that a missing placeholder is tried once per painting. Its
    // pixels are not taken from m_pixelsLeft.
    if (!m_placeholderLoaded) {
        bool overLimit = false;
        m_placeholder = m_pictures.decode(
            QFileInfo(QDir(m_pictures.m_placeholderFolder).filePath(PlaceholderName)), MaxPixels, overLimit);
        m_placeholderLoaded = true;
    }
    return m_placeholder;
}
