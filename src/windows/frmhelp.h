#pragma once

#include <QUrl>
#include <QWidget>

class DialogService;
class QPushButton;
class QTextBrowser;
class ShellService;

// Where the help document is: next to the program or in its data folder.
QString helpDocumentPath();

// The program's help: the help document in a window of its own, opened at
// the section of the window the pupil asked from. Links inside the document
// are followed here; web and mail addresses go to the desktop. It needs no
// skin and no browser.
class frmHelp : public QWidget
{
    Q_OBJECT

public:
    frmHelp(ShellService &shell, DialogService &dialogs, const QString &document);

    // Shows the document at section (an anchor of it; empty: the top) above
    // owner, a window that may be modal; nullptr: a window of its own.
    void showSection(QWidget *owner, const QString &section);

    // What the window shows: the document with the anchor last asked for.
    QUrl shown() const;

public slots:
    void cmdBack_Click();
    void cmdContents_Click();
    void cmdClose_Click();

private:
    void followLink(const QUrl &link);
    // The document at section (empty: its top), or what keeps it from showing.
    void showDocument(const QString &section);

    ShellService &m_shell;
    DialogService &m_dialogs;
    QUrl m_document;
    QTextBrowser *m_browser;
    QPushButton *m_back;
    bool m_placed = false;
};
