#include "designer/model/TextFile.h"

#include "designer/model/SafeFileWrite.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// codes map to the C1 controls of the same value, as Windows itself does.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(kCp1252High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
}

} // namespace

namespace TextFile {

QString decode(const QByteArray &bytes)
{
    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = whole.decode(bytes);
    if (!whole.hasError())
        return text;

    // Files edited on Windows may mix encodings line by line: each line is
    // UTF-8 when it is valid UTF-8, else Windows-1252. Line ends are the same
    // bytes in both, so they are kept as they are.
    text.clear();
    text.reserve(bytes.size());
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        const QByteArrayView line(bytes.constData() + start, end - start);
        // Only the file's first line may start with a byte-order mark.
        QStringDecoder utf8(QStringDecoder::Utf8, start == 0 ? QStringDecoder::Flag::Stateless
                                                             : QStringDecoder::Flag::Stateless |
                                                                   QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = utf8.decode(line);
        text += utf8.hasError() ? decodeWindows1252(line) : decoded;
        while (end < bytes.size() && (bytes.at(end) == '\r' || bytes.at(end) == '\n'))
            text += QLatin1Char(bytes.at(end++));
        start = end;
    }
    return text;
}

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QString tooLarge =
        QStringLiteral("the file is larger than %1 MiB").arg(MaxFileBytes / (1024 * 1024));
    // A regular file tells its size; a device (/dev/zero) says 0 and may never
    // end, so the reading itself stops at the limit.
    if (file.size() > MaxFileBytes) {
        error = tooLarge;
        return false;
    }
    constexpr qint64 ChunkBytes = 1024 * 1024;
    bytes.clear();
    for (;;) {
        const QByteArray chunk = file.read(ChunkBytes);
        if (chunk.isEmpty())
            break;
        if (bytes.size() + chunk.size() > MaxFileBytes) {
            error = tooLarge;
            return false;
        }
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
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
    const QByteArray bytes = lines.isEmpty() ? QByteArray() : (lines.join(lineEnd) + lineEnd).toUtf8();
    // What could not be read back is not written: the old file stays.
    if (bytes.size() > MaxFileBytes) {
        error = QStringLiteral("The file would be larger than %1 MiB, more than can be opened again.")
                    .arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    return SafeFileWrite::write(path, bytes, error);
}

} // namespace TextFile
