// Feeds arbitrary bytes to the form file reader and the token functions: as a
// whole file (decoded and split into lines) and as one pasted text.
#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/TextFile.h"
#include "scripting/Tokens.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = TextFile::decode(bytes);

    FormModel model;
    model.clearForm();
    for (const QString &line : TextFile::splitLines(text))
        model.readLine(line);
    model.readLine(text);

    const QStringList lines = model.lines();
    FormModel reread;
    reread.clearForm();
    for (const QString &line : lines)
        reread.readLine(line);
    const QStringList again = reread.lines();
    // Values never hold "#", but a pasted text may give them line breaks, which a
    // file cannot carry; without those every form must survive a round trip.
    const bool oneLine = !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
    if (oneLine && again != lines)
        std::abort();

    if (!text.isEmpty()) {
        const std::u16string_view whole(reinterpret_cast<const char16_t *>(text.utf16()),
                                        size_t(text.size()));
        const std::u16string_view separator = whole.substr(0, 1);
        const int count = NumToken(whole, separator);
        for (int n = -1; n <= count + 1 && n < 64; ++n)
            GetToken(whole, separator, n);
    }
    return 0;
}
