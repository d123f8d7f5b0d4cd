/*
 * Asks for what a run needs, then has the shipped generator scripts work through the project's
 * forms and reports the outcome. The order is fixed: save the open form, list the form files, ask
 * for folder, vendor and version, read the scripts, generate, report. Leaving at a step before
 * generateProject ends the run with nothing generated. The hooks handed to generateProject fill
 * run's local lists of written files and messages and share its cancel flag. Folder, vendor and
 * version stay in the object as the next run's suggestions.
 */
#include "mainwindow/GenerateAllForms.h"

#include "designer/model/TextFile.h"
#include "project/FormOpener.h"
#include "project/ProjectFolders.h"
#include "project/ProjectState.h"
#include "scripting/ProjectGeneration.h"
#include "scripting/ScriptForm.h"
#include "scripting/forms/LoadedScriptForm.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QProgressDialog>
#include <QStringList>

#include <atomic>

namespace {

// A message box shows this many of the scripts' messages; the rest are counted.
constexpr int ShownMessages = 20;

// With 23 messages this gives the first 20 and "(and 3 more)"; with exactly 20 there is no extra
// line.
QString someLines(const QStringList &lines)
{
    QStringList shown = lines.mid(0, ShownMessages);
    if (lines.size() > ShownMessages)
        shown << GenerateAllForms::tr("(and %1 more)").arg(lines.size() - ShownMessages);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

GenerateAllForms::GenerateAllForms(Dialogs &dialogs, FormOpener &forms, QWidget *parent)
    : m_dialogs(dialogs), m_forms(forms), m_parent(parent)
{
}

void GenerateAllForms::run(const QString &projectFolder, const QString &scriptsFolder)
{
    const QString caption = tr("Generate all forms");
    // The scripts read the form files: the open form's edits must be there.
    if (!m_forms.saveChanges())
        return;
    const QString formsFolder = ProjectFolders::formsFolder(projectFolder);
    const QStringList formFiles = ProjectFolders::formFiles(formsFolder);
    if (formFiles.isEmpty()) {
        m_dialogs.information(m_parent, caption, tr("The project has no forms."));
        return;
    }
    const QString folder = m_dialogs.chooseFolder(m_parent, tr("Generate all forms into"),
                                                  m_folder.isEmpty() ? projectFolder : m_folder);
    if (folder.isEmpty())
        return;
    // Copies, because textInput puts the answers into them: cancelling the second question must
    // not leave the first answer behind in the members.
    QString vendor = m_vendor;
    QString version = m_version;
    if (!m_dialogs.textInput(m_parent, caption, tr("MIDlet-Vendor (empty: the generator's default)"),
                             vendor) ||
        !m_dialogs.textInput(m_parent, caption, tr("MIDlet-Version (empty: the generator's default)"),
                             version))
        return;
    // Stored before the generation starts, so a run that fails or is cancelled still offers these
    // answers next time.
    m_folder = folder;
    m_vendor = vendor;
    m_version = version;

    ProjectGenerationJob job;
    job.outputFolder = folder.toStdString();
    job.answers = {{VendorQuestion, vendor.toStdString()}, {VersionQuestion, version.toStdString()}};
    for (const QString &name : formFiles)
        job.forms.push_back(QString(formsFolder + name).toStdString());
    // The scripts are all read before generation starts, so an unreadable one ends the run early.
    for (const char *shipped : ShippedGenerators) {
        const QString path = QDir(scriptsFolder).filePath(QString::fromLatin1(shipped));
        QString source;
        QString error;
        if (!TextFile::readText(path, source, error)) {
            m_dialogs.error(m_parent, caption, tr("Cannot read the script %1: %2").arg(path, error));
            return;
        }
        job.scripts.push_back({shipped, source.toStdString()});
    }

    // One step for each form with each script: 3 forms and 2 scripts make 6.
    QProgressDialog progress(tr("Generating the forms of the project..."), tr("Cancel"), 0,
                             int(job.forms.size() * job.scripts.size()), m_parent);
    progress.setObjectName(QStringLiteral("generationProgress"));
    progress.setWindowTitle(caption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // By default the dialog would reset and hide itself on reaching the maximum; it has to stay
    // until generateProject returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Set on the window's thread, read on the script's.
    std::atomic<bool> cancelled{false};
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

    QStringList written;
    QStringList messages;
    ProjectGenerationHooks hooks;
    // The hooks capture this and other locals by reference, so they must not be called after run
    // returns.
    const QString project = withTrailingSeparator(projectFolder);
    hooks.readForm = [&project](const std::string &path, std::string &error) {
        QString reason;
        std::unique_ptr<ScriptForm> form = readScriptForm(QString::fromStdString(path), project, reason);
        error = reason.toStdString();
        return form;
    };
    hooks.written = [&written](const std::string &path) { written << QString::fromStdString(path); };
    hooks.message = [&messages](const std::string &line) { messages << QString::fromStdString(line); };
    hooks.progress = [&progress, &cancelled](int done, int) {
        progress.setValue(done); // lets the Cancel button be pressed
        if (progress.wasCanceled())
            cancelled = true;
        return !cancelled;
    };
    // Asked on the script's thread, so it reads only the atomic flag and leaves the dialog alone.
    hooks.interrupted = [&cancelled] { return cancelled.load(); };
    const ProjectGenerationOutcome outcome = generateProject(job, hooks);
    // Closing a QProgressDialog emits canceled as well and so sets the flag; the outcome is
    // already fixed by then.
    progress.close();

    switch (outcome) {
    case ProjectGenerationOutcome::Written: {
        const QString shownFolder = QDir::toNativeSeparators(folder);
        QString text = written.size() == 1
                           ? tr("One file written into %1.").arg(shownFolder)
                           : tr("%1 files written into %2.").arg(written.size()).arg(shownFolder);
        if (!messages.isEmpty())
            text += QStringLiteral("\n\n") + someLines(messages);
        m_dialogs.information(m_parent, caption, text);
        break;
    }
    case ProjectGenerationOutcome::Cancelled:
        m_dialogs.information(m_parent, caption,
                              tr("Cancelled: %1 is left as it was.").arg(QDir::toNativeSeparators(folder)));
        break;
    // Each remaining outcome is reported as a failure, with the collected messages as its
    // explanation.
    default:
        m_dialogs.error(m_parent, caption,
                        tr("Nothing was written into %1:").arg(QDir::toNativeSeparators(folder)) +
                            QStringLiteral("\n\n") + someLines(messages));
        break;
    }
}
