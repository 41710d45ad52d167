/*
 * Tests the built-in help window. It checks that each listed window names a section present in the
 * shipped help document, and that F1 and the main window's help controls open that section. It
 * also checks that help works over a modal window and that links inside the document stay inside.
 * Outside addresses go to the shell fake, with an offer to copy them when the shell cannot open
 * them. Each test starts with a fresh TestForms pointed at the shipped document, and cleanup runs
 * the deferred deletes after dropping it. helpBrowser reaches the help window's text browser
 * through the registry.
 */
#include "app/formlist.h"
#include "app/frmmain.h"
#include "common/uitesting.h"
#include "windows/desktopaddress.h"
#include "windows/frmhelp.h"
#include "windows/programinfo.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Path of the shipped help document, supplied to the build as a macro.
const QString shippedHelp = QStringLiteral(SOLVIKA_HELP_DOCUMENT);

QString helpText()
{
    QFile file(shippedHelp);
    // An unreadable file gives an empty text, which everyWindowHasItsSection then rejects.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QTextBrowser *helpBrowser(FormRegistry &forms)
{
    // Meaningful only after the registry has made the help window.
    return control<QTextBrowser>(forms.helpWindow(), "txtHelp");
}

} // namespace

// The help is shown by the program itself, at the section of the window it
// was asked from; addresses outside it go to the desktop.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWindowHasItsSection();
    void f1OpensTheWindowsSection_data();
    void f1OpensTheWindowsSection();
    void helpButtonsOfTheMainWindow_data();
    void helpButtonsOfTheMainWindow();
    void panelNamesItsOwnSection();
    void helpOverAModalWindowTakesInput();
    void linksInsideAreFollowed();
    void addressesGoToTheDesktop_data();
    void addressesGoToTheDesktop();
    void missingDocumentIsSaid();

private:
    std::unique_ptr<TestForms> m_env;
};

void TestHelp::init()
{
    m_env = std::make_unique<TestForms>();
    m_env->forms.setHelpDocument(shippedHelp);
}

void TestHelp::cleanup()
{
    m_env.reset();
    // Windows that are waiting for deletion are removed here, so none outlives the test that made
    // them.
    processDeferredDeletes();
}

void TestHelp::everyWindowHasItsSection()
{
    const QString text = helpText();
    QVERIFY(!text.isEmpty());
    for (const FormEntry &window : FormList::all()) {
        QVERIFY2(!window.helpSection.isEmpty(), qPrintable(window.id()));
        // A section counts as present when the document literally contains id="section". For
        // example, the section graph needs id="graph".
        QVERIFY2(text.contains(QStringLiteral("id=\"%1\"").arg(window.helpSection)),
            qPrintable(window.id() + QStringLiteral(": no section ") + window.helpSection));
    }
}

void TestHelp::f1OpensTheWindowsSection_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("section");
    QTest::newRow("quadratic") << "frmKvadro"
                               << "quadratic";
    QTest::newRow("addition of fractions") << "frmDrob"
                                           << "fractions";
    QTest::newRow("graph") << "frmGraph"
                           << "graph";
    QTest::newRow("skins") << "frmSkin"
                           << "skins";
    QTest::newRow("about, with a caption") << "frmAbout"
                                           << "about";
}

void TestHelp::f1OpensTheWindowsSection()
{
    QFETCH(QString, window);
    QFETCH(QString, section);
    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // From whichever control has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_F1);
    frmHelp *help = m_env->forms.helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // shown() is the URL on display: its fragment is the section, and the rest is the document's
    // file URL.
    QCOMPARE(help->shown().fragment(), section);
    QCOMPARE(help->shown().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(shippedHelp));
    // The section is in view: the page is scrolled to it, past the contents.
    QVERIFY(helpBrowser(m_env->forms)->verticalScrollBar()->value() > 0);
    form->hide();
}

void TestHelp::helpButtonsOfTheMainWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("help button") << "cmdHelp";
    QTest::newRow("help picture") << "imgHelp";
}

void TestHelp::helpButtonsOfTheMainWindow()
{
    QFETCH(QString, button);
    auto *main = m_env->forms.form<frmMain>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTest::mouseClick(
        main->findChild<QWidget *>(button), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Both controls open the main section in the program's own help window.
    QVERIFY(m_env->forms.helpWindow() && m_env->forms.helpWindow()->isVisible());
    QCOMPARE(m_env->forms.helpWindow()->shown().fragment(), QStringLiteral("main"));
    // Nothing is handed to the desktop for the help.
    QVERIFY(m_env->shell.addresses.isEmpty());
    QVERIFY(m_env->shell.startAttempts.isEmpty());
}

void TestHelp::panelNamesItsOwnSection()
{
    Form *graph = openForm(m_env->forms, QStringLiteral("frmGraph"));
    auto *panel = new QWidget(graph);
    auto *inside = new QLabel(panel);
    panel->setProperty("helpSection", QStringLiteral("graph-rules"));
    // A widget inside a panel whose helpSection property is set takes the panel's section. The
    // form itself gives its own section, and null gives an empty string.
    QCOMPARE(m_env->forms.helpSection(inside), QStringLiteral("graph-rules"));
    QCOMPARE(m_env->forms.helpSection(graph), QStringLiteral("graph"));
    QCOMPARE(m_env->forms.helpSection(nullptr), QString());
}

void TestHelp::helpOverAModalWindowTakesInput()
{
    Form *quadratic = openForm(m_env->forms, QStringLiteral("frmKvadro"));
    bool helpClosed = false;
    // The callback runs while frmKvadro is shown by the showModal call below.
    whenModal([&](QWidget *modal) {
        QTest::keyClick(modal, Qt::Key_F1);
        frmHelp *help = m_env->forms.helpWindow();
        // If the help never appears, helpClosed stays false and the check after showModal fails.
        if (QTest::qWaitForWindowExposed(help)) {
            // A click on the help reaches it while the exercise stays open.
            auto *close = control<QPushButton>(help, "cmdClose");
            // Press and release reach the help's close button while frmKvadro is still modal. This
            // is the input the test name asks for.
            sendMouse(
                close, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
            sendMouse(
                close, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
            helpClosed = !help->isVisible();
        }
        // Hiding the modal window lets showModal return.
        modal->hide();
    });
    quadratic->showModal();
    QVERIFY(helpClosed);
}

void TestHelp::linksInsideAreFollowed()
{
    m_env->forms.showHelp(openForm(m_env->forms, QStringLiteral("frmMain")));
    QTextBrowser *browser = helpBrowser(m_env->forms);
    // Emitting anchorClicked stands for a click. A link with only a fragment moves within the
    // document and sends nothing to the shell.
    emit browser->anchorClicked(QUrl(QStringLiteral("#fractions")));
    QCOMPARE(m_env->forms.helpWindow()->shown().fragment(), QStringLiteral("fractions"));
    QVERIFY(m_env->shell.addresses.isEmpty());
    auto *back = control<QPushButton>(m_env->forms.helpWindow(), "cmdBack");
    // The jump left a step to go back to, so Back is enabled and returns to main.
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(m_env->forms.helpWindow()->shown().fragment(), QStringLiteral("main"));
}

void TestHelp::addressesGoToTheDesktop_data()
{
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("link"); // "web button", "mail button" or a link in the help
    QTest::addColumn<QString>("copied");

    const QString mail = QStringLiteral("mailto:") + ProgramInfo::mailAddress
        + QStringLiteral("?Subject=Программа Solvika");
    // desktopOpensIt sets whether the shell fake opens the address. copy is the answer the dialogs
    // fake gives to the question about copying.
    QTest::newRow("web button") << true << false << "web button" << QString();
    QTest::newRow("web button, no browser, copied")
        << false << true << "web button" << ProgramInfo::webAddress;
    QTest::newRow("web button, no browser, not copied")
        << false << false << "web button" << QString();
    // For the mail button the plain mail address is copied, not the mailto link handed to the
    // shell.
    QTest::newRow("mail, no mail program: the plain address")
        << false << true << "mail button" << ProgramInfo::mailAddress;
    QTest::newRow("link in the help") << true << false << mail << QString();
    QTest::newRow("link in the help, no browser")
        << false << true << ProgramInfo::webAddress << ProgramInfo::webAddress;
}

void TestHelp::addressesGoToTheDesktop()
{
    QFETCH(bool, desktopOpensIt);
    QFETCH(bool, copy);
    QFETCH(QString, link);
    QFETCH(QString, copied);

    m_env->shell.opensAddresses = desktopOpensIt;
    m_env->dialogs.questionAnswer = copy;
    // The clipboard starts with a known text, so an untouched clipboard can be told apart from a
    // copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto *main = m_env->forms.form<frmMain>();
    QString address = link;
    if (link == QLatin1String("web button")) {
        control<QPushButton>(main, "cmdWeb")->click();
        address = ProgramInfo::webAddress;
    } else if (link == QLatin1String("mail button")) {
        control<QPushButton>(main, "cmdMail")->click();
        // mailLink is the address the mail button hands to the shell.
        address = ProgramInfo::mailLink();
    } else {
        m_env->forms.showHelp(main);
        emit helpBrowser(m_env->forms)->anchorClicked(QUrl(link));
    }
    // The shell fake is asked once in every row, whether or not it opens the address.
    QCOMPARE(m_env->shell.addresses, QStringList { address });
    // A question is asked only when the shell fails. Its text must show the readableAddress form
    // of the address and end with the copy question.
    QCOMPARE(m_env->dialogs.questions.size(), desktopOpensIt ? 0 : 1);
    if (!desktopOpensIt) {
        const QString text = m_env->dialogs.questions.first().text;
        QVERIFY2(text.contains(readableAddress(address))
                && text.endsWith(QStringLiteral("Скопировать адрес?")),
            qPrintable(text));
    }
    QCOMPARE(
        QGuiApplication::clipboard()->text(), copied.isEmpty() ? QStringLiteral("before") : copied);
}

void TestHelp::missingDocumentIsSaid()
{
    m_env->forms.setHelpDocument(QStringLiteral("/nonexistent/help/solvika.html"));
    // showHelp with null still opens the help window, which here shows the missing-file text.
    m_env->forms.showHelp(nullptr);
    QTextBrowser *browser = helpBrowser(m_env->forms);
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Файл справки не найден:")));
    // The contents button has nothing else to show either.
    control<QPushButton>(m_env->forms.helpWindow(), "cmdContents")->click();
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Файл справки не найден:")));
}

SOLVIKA_TEST_MAIN(TestHelp)
#include "tst_help.moc"
