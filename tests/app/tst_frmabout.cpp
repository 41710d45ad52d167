/*
 * Tests the about window: its caption and size, the licence text, the scrolling of that text
 * driven by tmrLicense, the underlining of its two link labels as the pointer moves, the addresses
 * the links hand to the shell fake, and its opening from the main window's button. Each test gets
 * a new TestForms from init and drops it in cleanup, so a window loaded or scrolled in one test is
 * never seen by the next. The scroll tests call the timer slot by hand and read the panel's top in
 * twips through frame2Top.
 */
#include "app/frmabout.h"
#include "app/frmmain.h"
#include "common/uitesting.h"
#include "windows/activelabel.h"
#include "windows/programinfo.h"

#include <QTimer>
#include <QtTest>

class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionAndText();
    void scrollWraps_data();
    void scrollWraps();
    void timerRunsWhileHidden();
    void linkUnderline_data();
    void linkUnderline();
    void linksOpenAddresses();
    void escPressesOkAndAboutButtonOpensIt();

private:
    // Owns the forms and the shell fake for one test; made in init and destroyed in cleanup.
    std::unique_ptr<TestForms> m_env;
};

void TestFrmAbout::init()
{
    m_env = std::make_unique<TestForms>();
}

void TestFrmAbout::cleanup()
{
    m_env.reset();
}

void TestFrmAbout::captionAndText()
{
    frmAbout *window = m_env->forms.form<frmAbout>();
    QCOMPARE(window->windowTitle(), QStringLiteral(" О программе"));
    QCOMPARE(window->size(), QSize(322, 310));

    // The text is split on CR LF into 11 parts. Parts 6 and 9 are not checked, and parts 4 and 5
    // only at their ends and middle.
    const QStringList lines = frmAbout::licenseText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[0],
        QStringLiteral("Универсальная программа по математике: решение уравнений, различные "
                       "вычисления и многое другое. "));
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[2], QStringLiteral("Автором программы является Тарнавин "));
    QCOMPARE(lines[3], QStringLiteral(" "));
    QVERIFY(
        lines[4].startsWith(QStringLiteral(" Автор благодарит всех тех, кто помогал советами")));
    QVERIFY(lines[4].endsWith(QStringLiteral("всех пользователей. ")));
    QVERIFY(lines[5].startsWith(QStringLiteral(" Отдельно спасибо ")));
    QVERIFY(lines[5].contains(QStringLiteral(" (за полезные советы) и ")));
    QVERIFY(lines[5].endsWith(QStringLiteral(" (за скины) ")));
    QCOMPARE(lines[7],
        QStringLiteral("По вопросам и предложениям, пишите: ") + ProgramInfo::mailAddress
            + QStringLiteral(" "));
    QCOMPARE(lines[8],
        QStringLiteral(" Посещайте сайт программы: ") + ProgramInfo::webAddressWithoutScheme);
    // Only that the last part has some text; its content is not pinned.
    QVERIFY(!lines[10].isEmpty());
}

void TestFrmAbout::scrollWraps_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("top"); // twips

    // Each tick moves the text up 10 twips. 1800 - 10 * 487 = -3070 still stands, while tick 488
    // would reach -3080, so it wraps the top to 1815 instead.
    QTest::newRow("start") << 0 << 1800.0;
    QTest::newRow("one step") << 1 << 1790.0;
    QTest::newRow("last step of the first pass") << 487 << -3070.0;
    QTest::newRow("first wrap at -3080") << 488 << 1815.0;
    // From 1815, 488 more ticks give 1815 - 4880 = -3065. One more tick would reach -3075 and
    // wraps, so every pass after the first lasts 489 ticks.
    QTest::newRow("second pass, at -3065") << 488 + 488 << -3065.0;
    QTest::newRow("second wrap at -3075") << 488 + 489 << 1815.0;
    // 488 + 2 * 489 = 1466 ticks ends the second 489-tick pass, back at 1815.
    QTest::newRow("third wrap") << 488 + 2 * 489 << 1815.0;
}

void TestFrmAbout::scrollWraps()
{
    QFETCH(int, ticks);
    QFETCH(double, top);

    frmAbout *window = m_env->forms.form<frmAbout>();
    // No events run during this loop, so the live timer adds no ticks of its own and the count is
    // exact.
    for (int i = 0; i < ticks; ++i)
        window->tmrLicense_Timer();
    QCOMPARE(window->frame2Top(), top);
    // The frame's pixel y is the twip top divided by 15 and rounded: 1800 gives 120, and -3065
    // gives -204.33, rounded to -204.
    QCOMPARE(control<QFrame>(window, "Frame2")->y(), qRound(top / 15));
}

void TestFrmAbout::timerRunsWhileHidden()
{
    frmAbout *window = m_env->forms.form<frmAbout>();
    auto *timer = window->findChild<QTimer *>(QStringLiteral("tmrLicense"));
    QVERIFY(timer);
    // One tick every 40 ms.
    QCOMPARE(timer->interval(), 40);
    QVERIFY(!window->isVisible());
    // The window was never shown, yet QTRY_VERIFY lets the event loop run until the timer has
    // moved the text up.
    QTRY_VERIFY(window->frame2Top() < 1800);

    // Unloading starts the text again from the top.
    m_env->forms.unload(window);
    // The old window is deleted only when the deferred deletes run. After that, form makes a new
    // window whose text starts again at 1800.
    processDeferredDeletes();
    QCOMPARE(m_env->forms.form<frmAbout>()->frame2Top(), 1800.0);
}

void TestFrmAbout::linkUnderline_data()
{
    // Pointer moves in order, then which links are underlined.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("underlined");

    // A link stays underlined when the pointer moves from it to the version, logo or author label.
    // It loses the underline on the background, the caption, the text or OK. Moving between the
    // two links moves the underline.
    QTest::newRow("web") << QStringList { "lblWeb" } << "lblWeb";
    QTest::newRow("web straight to mail") << QStringList { "lblWeb", "lblMail" } << "lblMail";
    QTest::newRow("mail to web") << QStringList { "lblMail", "lblWeb" } << "lblWeb";
    QTest::newRow("onto the version keeps it") << QStringList { "lblWeb", "Label2" } << "lblWeb";
    QTest::newRow("onto the logo keeps it") << QStringList { "lblMail", "Image1" } << "lblMail";
    QTest::newRow("onto the author keeps it") << QStringList { "lblMail", "Label5" } << "lblMail";
    QTest::newRow("background removes it") << QStringList { "lblWeb", "background" } << "";
    QTest::newRow("caption removes it") << QStringList { "lblWeb", "Label1" } << "";
    QTest::newRow("text removes it") << QStringList { "lblMail", "lblLicense" } << "";
    QTest::newRow("OK removes it") << QStringList { "lblMail", "cmdOK" } << "";
}

void TestFrmAbout::linkUnderline()
{
    QFETCH(QStringList, path);
    QFETCH(QString, underlined);

    frmAbout *window = m_env->forms.form<frmAbout>();
    // The text stands still over the middle of the panel.
    window->findChild<QTimer *>(QStringLiteral("tmrLicense"))->stop();
    for (int i = 0; i < 150; ++i)
        window->tmrLicense_Timer();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Start from the title strip, which leaves the links alone: the window
    // system drops a move to where the pointer already is.
    sendMouse(window, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    for (const QString &name : path) {
        if (name == QLatin1String("background")) {
            // The point (315, 300) must have no child under it, or the row would not be testing
            // the bare background.
            QVERIFY(!window->childAt(QPoint(315, 300)));
            sendMouse(window, QEvent::MouseMove, QPoint(315, 300), Qt::NoButton, Qt::NoButton);
            continue;
        }
        auto *target = window->findChild<QWidget *>(name);
        QVERIFY(target);
        // The scrolling label is aimed at through Frame1's centre, every other control through its
        // own centre. The check below makes sure the target is the topmost widget there, so the
        // move reaches that control.
        const QPoint inside = name == QLatin1String("lblLicense")
            ? control<QFrame>(window, "Frame1")->geometry().center()
            : target->mapTo(window, target->rect().center());
        QCOMPARE(window->childAt(inside), target);
        sendMouse(window, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    }
    QStringList shown;
    for (ActiveLabel *link :
        { control<ActiveLabel>(window, "lblWeb"), control<ActiveLabel>(window, "lblMail") }) {
        if (link->isUnderlined())
            shown << link->objectName();
    }
    // Underlined names are joined by spaces. An empty string means neither link is underlined, and
    // two names would mean both are.
    QCOMPARE(shown.join(QLatin1Char(' ')), underlined);
}

void TestFrmAbout::linksOpenAddresses()
{
    frmAbout *window = m_env->forms.form<frmAbout>();
    QCOMPARE(control<ActiveLabel>(window, "lblWeb")->text(), ProgramInfo::webAddress);
    QCOMPARE(control<ActiveLabel>(window, "lblMail")->text(), ProgramInfo::mailAddress);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(control<ActiveLabel>(window, "lblWeb"), Qt::LeftButton);
    QTest::mouseClick(control<ActiveLabel>(window, "lblMail"), Qt::LeftButton);
    // The shell fake records each address in click order. The mail link hands over a mailto
    // address with a subject instead of its bare text.
    QCOMPARE(m_env->shell.addresses,
        (QStringList { ProgramInfo::webAddress,
            QStringLiteral("mailto:") + ProgramInfo::mailAddress
                + QStringLiteral("?Subject=Программа Solvika") }));
}

void TestFrmAbout::escPressesOkAndAboutButtonOpensIt()
{
    frmMain *main = m_env->forms.form<frmMain>();
    bool shown = false;
    // whenModal runs this callback once a modal window appears inside the click below. Esc must
    // close the window so that the click returns.
    whenModal([&](QWidget *modal) {
        shown = qobject_cast<frmAbout *>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    control<QPushButton>(main, "cmdAbout")->click();
    QVERIFY(shown);
    // After Esc the about window is still loaded, only hidden.
    QVERIFY(!m_env->forms.loaded<frmAbout>()->isVisible());
}

SOLVIKA_TEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
