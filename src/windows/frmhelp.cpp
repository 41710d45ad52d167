/*
 * A top-level help window that shows a local HTML document in a QTextBrowser, with Back, Contents
 * and Close buttons. showSection gives the window a new owner when the asking window changes,
 * sizes and centres it on the first showing, then loads the document at an anchor. Every clicked
 * link passes through followLink. Close only hides the window, so its history and place stay for
 * the next showSection.
 */
#include "windows/frmhelp.h"

#include "windows/datafolder.h"
#include "windows/desktopaddress.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

QString helpDocumentPath()
{
    return dataPath(QStringLiteral("help/solvika.html"));
}

frmHelp::frmHelp(ShellService &shell, DialogService &dialogs, const QString &document)
    : QWidget(nullptr, Qt::Window)
    , m_shell(shell)
    , m_dialogs(dialogs)
    , m_document(QUrl::fromLocalFile(document))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Справка Solvika"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Every link comes to followLink: the document's own are followed here,
    // the others belong to the desktop.
    m_browser->setOpenLinks(false);
    // The document is written for a light page whatever the windows look like.
    QPalette page = m_browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    page.setColor(QPalette::Link, QColor(0x1F, 0x4E, 0x79));
    m_browser->setPalette(page);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &frmHelp::followLink);

    m_back = new QPushButton(QStringLiteral("&Назад"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_back->setEnabled(false);
    auto *contents = new QPushButton(QStringLiteral("&Содержание"), this);
    contents->setObjectName(QStringLiteral("cmdContents"));
    auto *close = new QPushButton(QStringLiteral("&Закрыть"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(m_back, &QPushButton::clicked, this, &frmHelp::cmdBack_Click);
    connect(contents, &QPushButton::clicked, this, &frmHelp::cmdContents_Click);
    connect(close, &QPushButton::clicked, this, &frmHelp::cmdClose_Click);
    // Back is enabled only while the browser has a page to go back to; it starts disabled because
    // a new browser has no history.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    // Escape hides the window, just as the Close button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &frmHelp::cmdClose_Click);

    resize(720, 560);
}

void frmHelp::showSection(QWidget *owner, const QString &section)
{
    QWidget *window = owner ? owner->window() : nullptr;
    if (window != parentWidget()) {
        // A window that is shown modally blocks every window but those above
        // it: the help stands above the window it was asked from.
        const QPoint place = pos();
        // Passing windowFlags() keeps Qt::Window, so the help stays a separate window and does not
        // become a child widget.
        setParent(window, windowFlags());
        if (m_placed)
            move(place);
    }
    // On the first showing only, the window shrinks to fit the available screen area less 40 by
    // 80, then centres: 720×560 on a 1024×600 area becomes 720×520.
    if (!m_placed) {
        m_placed = true;
        // With no owner the primary screen is used; if no screen is found, placement is skipped
        // but still counted as done.
        if (QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            resize(size().boundedTo(available.size() - QSize(40, 80)));
            move(available.center() - rect().center());
        }
    }

    showDocument(section);
    // Show, raise and activate bring a window that is already open to the front; focus goes to the
    // text so the keys scroll it.
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

QUrl frmHelp::shown() const
{
    return m_browser->source();
}

void frmHelp::followLink(const QUrl &link)
{
    // Relative links resolve against the current page, so an anchor inside the document becomes
    // the document's file URL with that fragment.
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile()) {
        m_browser->setSource(target);
        return;
    }
    openDesktopAddress(m_shell, m_dialogs, this, target.toString());
}

void frmHelp::cmdBack_Click()
{
    m_browser->backward();
}

void frmHelp::cmdContents_Click()
{
    // The top of the document, where the contents are.
    showDocument(QString());
}

void frmHelp::showDocument(const QString &section)
{
    // Checked on each call, so a missing file shows its path as plain text instead of an empty
    // page.
    if (!QFileInfo::exists(m_document.toLocalFile())) {
        m_browser->setPlainText(
            QStringLiteral("Файл справки не найден:\n") + m_document.toLocalFile());
        return;
    }
    QUrl target = m_document;
    if (!section.isEmpty())
        target.setFragment(section);
    m_browser->setSource(target);
    // The same section again: the page may have been scrolled since.
    if (!section.isEmpty())
        m_browser->scrollToAnchor(section);
}

void frmHelp::cmdClose_Click()
{
    hide();
}
