#pragma once

#include <QObject>
#include <QString>

class FormDocument;

// The form last open in each project, kept in the user's settings under the
// project's folder as the phone view's device is: reopening a project opens
// the form the user worked on, and the project's files stay as other tools
// read them. It follows the document's file as forms are opened and renamed.
class LastOpenForm : public QObject {
    Q_OBJECT

public:
    explicit LastOpenForm(const FormDocument &document, QObject *parent = nullptr);

    // The file name of the form last open in the project of that folder;
    // empty when none was.
    static QString of(const QString &projectFolder);

private:
    void remember(const QString &formPath) const;

    const FormDocument &m_document;
};
