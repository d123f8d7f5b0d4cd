/*
 * Builds the text of an empty form and writes it to a given path, asking before an existing file
 * is replaced and telling the caller whether it was written, kept or failed.
 */
#include "project/NewForm.h"

#include "designer/model/FolderContainment.h"
#include "designer/model/FormFile.h"
#include "designer/model/TextFile.h"
#include "project/FileErrors.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace NewForm {

QStringList lines(const QString &formName)
{
    // The name lands between "#" separators, so it must hold none itself: "Login" gives
    // "#Type:Form#Name:Login#Label:Login#FormTickerText:#" after the prefix.
    return {FormFile::HeaderLine, FormFile::ObjectPrefix + QStringLiteral("#Type:Form#Name:") + formName +
                                      QStringLiteral("#Label:") + formName +
                                      QStringLiteral("#FormTickerText:#")};
}

Result addNewForm(Dialogs &dialogs, QWidget *parent, const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    if (QFileInfo::exists(path) &&
        !dialogs.question(
            parent, QCoreApplication::translate("NewForm", "File Exists"),
            QCoreApplication::translate("NewForm", "A file %1 already exists. Overwrite it?").arg(fileName),
            Dialogs::DefaultAnswer::No))
        return Result::Kept;
    const QString formName =
        fileName.endsWith(FormFile::Extension) ? fileName.chopped(FormFile::Extension.size()) : fileName;
    // The forms folder lies in the project folder; nothing is written through a link out of it.
    const QString projectFolder = QDir::cleanPath(QFileInfo(path).absolutePath() + QStringLiteral("/.."));
    // For "/work/app/forms/Login.form" the project folder is "/work/app". A reason set here
    // already skips the write below, so both kinds of failure share one report.
    QString error = leadsOutOfFolder(path, projectFolder) ? outsideProjectReason() : QString();
    if (!error.isEmpty() || !TextFile::writeLines(path, lines(formName), error)) {
        dialogs.error(parent, QCoreApplication::translate("NewForm", "Error"),
                      cannotCreateFileMessage(path, error));
        return Result::Failed;
    }
    return Result::Written;
}

} // namespace NewForm
