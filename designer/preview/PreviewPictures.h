#pragma once

#include "designer/model/CaseInsensitiveNames.h"

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

// The pictures ImageItems show: a file of the project's res folder, else the
// placeholder "bird.png". Decoded pictures are kept between paintings and
// decoded again once their file changes (another size or modification time).
class PreviewPictures {
public:
    // Pictures of more pixels than this (64 megapixels, 256 MiB decoded) count
    // as undecodable and show the placeholder; any side length is drawn.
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
        // absolute path or leads out of res is never opened.
        QImage picture(const QString &image);

    private:
        friend class PreviewPictures;
        Painting(PreviewPictures &pictures, const QString &resFolder);
        QImage placeholder();

        PreviewPictures &m_pictures;
        QString m_resFolder;
        QHash<QString, QImage> m_seen;
        bool m_placeholderLoaded = false;
        QImage m_placeholder;
    };

    // `projectPath` is the project's folder; its res folder is found whatever
    // the case of its name.
    Painting startPainting(const QString &projectPath);

private:
    struct Decoded {
        QImage image;
        qint64 size;
        QDateTime modified;
    };

    // The decoded picture of an existing file, or a null image.
    QImage decode(const QFileInfo &file);

    QString m_placeholderFolder;
    CaseInsensitiveNames m_names;
    QCache<QString, Decoded> m_decoded;
};
