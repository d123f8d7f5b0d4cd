/*
 * Reads files in layers: readLines splits what readText decodes from the bytes readBytes fetched,
 * and a failure below is passed up with its reason. The results are assigned only on success, so a
 * failed read leaves the caller's old value alone. writeLines goes the other way, joining and
 * encoding the lines before SafeFileWrite stores them.
 */
#include "designer/model/TextFile.h"

#include "designer/model/FileLog.h"
#include "designer/model/SafeFileWrite.h"

#include "textio/FileBytes.h"
#include "textio/TextDecoding.h"

#include <QByteArray>

namespace TextFile {

QString decode(const QByteArray &bytes)
{
    const std::u16string text = textio::decodeText(std::string_view(bytes.constData(), size_t(bytes.size())));
    // Copied as it is: QString's UTF-16 conversions would drop a leading U+FEFF.
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// CR, LF and CR LF each end one line, so "a\r\nb\n\nc" gives "a", "b", an empty line and "c". An
// empty text gives no lines at all.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as a line end of its own and
        // add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A final line without a line end still counts; a trailing line end adds none.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

bool readBytes(const QString &path, QByteArray &bytes, QString &error)
{
    std::string read;
    std::string reason;
    if (!textio::readFileBytes(path.toStdString(), read, reason)) {
        error = QString::fromStdString(reason);
        qCInfo(fileLog) << "cannot read" << path << error;
        return false;
    }
    // Copies the bytes, since `read` is gone when the function returns; the explicit size keeps
    // zero bytes, as pictures contain them.
    bytes = QByteArray(read.data(), qsizetype(read.size()));
    qCInfo(fileLog) << "read" << path << bytes.size() << "bytes";
    return true;
}

bool readText(const QString &path, QString &text, QString &error)
{
    QByteArray bytes;
    if (!readBytes(path, bytes, error))
        return false;
    text = decode(bytes);
    return true;
}

bool readLines(const QString &path, QStringList &lines, QString &error)
{
    QString text;
    if (!readText(path, text, error))
        return false;
    lines = splitLines(text);
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString &error)
{
    const QString lineEnd = QStringLiteral("\r\n");
    // The join puts line ends only between lines, so the last one is added after it. No lines must
    // give an empty file: a lone CR LF would read back as one empty line.
    const QByteArray bytes = lines.isEmpty() ? QByteArray() : (lines.join(lineEnd) + lineEnd).toUtf8();
    // What could not be read back is not written: the old file stays.
    if (bytes.size() > MaxFileBytes) {
        error = QStringLiteral("The file would be larger than %1 MiB, more than can be opened again.")
                    .arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    const bool written = SafeFileWrite::write(path, bytes, error);
    if (written)
        qCInfo(fileLog) << "wrote" << path << bytes.size() << "bytes";
    else
        qCInfo(fileLog) << "cannot write" << path << error;
    return written;
}

} // namespace TextFile
