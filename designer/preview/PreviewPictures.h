#pragma once

#include "designer/model/CaseInsensitiveNames.h"

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

// The pictures ImageItems show: a file of the project's res folder, else the
// placeholder "bird.png". Decoded pictures are kept between paintings and
// decoded again once their file changes (another size or modification time).
// Why a picture is not shown is told once, through takeNotices().
class PreviewPictures {
public:
    // The pictures of one form together hold at most this many pixels (64
    // megapixels, 256 MiB decoded): pictures past it show the placeholder, so
    // that no form takes minutes and gigabytes to open. Any side length is drawn.
    static constexpr qint64 MaxPixels = qint64(64) * 1024 * 1024;

    // `placeholderFolder` holds "bird.png"; the program's folder in the program.
    explicit PreviewPictures(const QString &placeholderFolder);
    void setPlaceholderFolder(const QString &folder) { m_placeholderFolder = folder; }

    // The look-ups of one painting: each file is looked at once per painting.
    class Painting {
    public:
        // The picture for an Image value: the project's res/<image>, its names
        // matched in any letter case (forms made on Windows), else the
        // placeholder; a null image when neither decodes. A value that is an
        // absolute path or leads out of res is never opened, nor is a file
        // that is a link leading out of the project folder.
        QImage picture(const QString &image);
        // The project's picture alone: a null image where picture() gives the
        // placeholder (a phone shows no picture then).
        QImage pictureWithoutPlaceholder(const QString &image);

    private:
        friend class PreviewPictures;
        Painting(PreviewPictures &pictures, const QString &projectFolder, const QString &resFolder);
        QImage placeholder();
        QImage projectPicture(const QString &image, const QFileInfo &file);

        PreviewPictures &m_pictures;
        QString m_projectFolder;
        QString m_resFolder;
        QHash<QString, QImage> m_found;
        qint64 m_pixelsLeft = MaxPixels;
        bool m_overLimitNoticed = false;
        bool m_placeholderLoaded = false;
        QImage m_placeholder;
    };

    // `projectPath` is the project's folder; its res folder is found whatever
    // the case of its name.
    Painting startPainting(const QString &projectPath);

    // Why pictures were not shown, each reason once: those not taken before.
    QStringList takeNotices();

private:
    struct Decoded {
        QImage image;
        qint64 size;
        QDateTime modified;
    };

    // The decoded picture of an existing file, or a null image; also null, with
    // `overLimit` set, for a picture of more than `pixelLimit` pixels.
    QImage decode(const QFileInfo &file, qint64 pixelLimit, bool &overLimit);
    void notice(const QString &reason);

    QString m_placeholderFolder;
    QSet<QString> m_noticed;
    QStringList m_notices;
    CaseInsensitiveNames m_names;
    QCache<QString, Decoded> m_decoded;
};
