/*
 * Tests the main window and the menu it opens. This covers the layout converted from twips, the
 * information text, status texts on hover, the pictures of the title buttons, requests sent to the
 * shell fake, the clock, and moving the window by dragging its background. It also covers the
 * menu's placement, unloading, underlining, keyboard use and calculator start. Before each test,
 * init makes a new TestForms and shows the main window, and cleanup drops it. Two tests build
 * their own TestForms so they can see the window before it is shown. Pictures are compared as
 * images through samePicture.
 */
#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "windows/activelabel.h"
#include "windows/focusmark.h"
#include "windows/programinfo.h"

#include <QtTest>

namespace {

// Compares the two pixmaps as QImages, pixel by pixel, so labels showing equal pictures match even
// when they hold separate QPixmap objects.
bool samePicture(const QLabel *a, const QLabel *b)
{
    return a->pixmap().toImage() == b->pixmap().toImage();
}

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutInTwips();
    void infoText();
    void infoBoxHoldsTheText_data();
    void infoBoxHoldsTheText();
    void statusTexts_data();
    void statusTexts();
    void titleButtonStates();
    void shellRequests_data();
    void shellRequests();
    void endAndWindowManagerCloseEndTheProgram();
    void clockShowsSeconds();
    void menuOpensUnderButtonRowOfMovedWindow();
    void menuUnloadsWhenItLosesActivation();
    void menuLinkUnderline();
    void menuByKeyboard();
    void menuOpenedByClickMarksNoLink();
    void calculatorFirstInstalled();
    void shippedSkinsAfterTheFirstPaint();

private:
    std::unique_ptr<TestForms> m_env;
    // Points into m_env's forms, so it is valid only until cleanup resets m_env.
    frmMain *m_main = nullptr;
};

void TestFrmMain::init()
{
    m_env = std::make_unique<TestForms>();
    m_main = m_env->forms.form<frmMain>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestFrmMain::cleanup()
{
    m_env.reset();
}

void TestFrmMain::layoutInTwips()
{
    // 8940 x 5385 twips; the buttons at 120, 840 ... twips from the left.
    QCOMPARE(m_main->size(), QSize(596, 359));
    // At 15 twips a pixel, 8940 x 5385 gives 596 x 359 and 120 gives 8. cmdEnd's x of 296 is 4440
    // twips.
    QCOMPARE(control<QPushButton>(m_main, "cmdFunctions")->geometry(), QRect(8, 20, 41, 41));
    QCOMPARE(control<QPushButton>(m_main, "cmdEnd")->geometry(), QRect(296, 20, 41, 41));
    QCOMPARE(control<QPlainTextEdit>(m_main, "txtInfo")->geometry(), QRect(8, 68, 581, 253));
    QCOMPARE(control<ActiveLabel>(m_main, "imgEnd")->geometry(), QRect(560, 8, 20, 20));
    QCOMPARE(m_main->palette().color(QPalette::Window), QColor(53, 53, 53));
    // The information box holds the focus once the window is shown.
    QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>(m_main, "txtInfo"));
}

void TestFrmMain::infoText()
{
    const QString text = frmMain::infoText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 15); // fourteen lines, each ended by CR LF
    // The last CR LF leaves an empty final part, which is why there are 15 parts for fourteen
    // lines.
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[0],
        QStringLiteral("Solvika v.1.6 - Универсальная программа по математике: решение уравнений, "
                       "различные "));
    QCOMPARE(lines[5], QStringLiteral("+ Полное решение задач по теореме Пифагора "));
    // The windows that came after: the inequalities, the graph's panel, the
    // task as printed.
    QCOMPARE(lines[6],
        QStringLiteral("+ Линейные и квадратные неравенства (метод интервалов, числовая прямая)"));
    QCOMPARE(lines[7],
        QStringLiteral(
            "+ Графики: до пяти формул сразу, нули, вершины, пересечения, таблица значений"));
    QCOMPARE(lines[8],
        QStringLiteral("+ Задание как в учебнике: уравнения, неравенства и системы в записи из "
                       "учебника"));
    QCOMPARE(lines[9],
        QStringLiteral("Новые версии программы всегда можно на сайте: ") + ProgramInfo::webAddress);
    QCOMPARE(lines[11],
        QStringLiteral("каталоге или пишете мнение о программе напишите мне об этом ")
            + ProgramInfo::mailAddress + QStringLiteral(" "));
    QCOMPARE(
        lines[12], QStringLiteral("По вопросам и предложениям пишите:") + ProgramInfo::mailAddress);
    QVERIFY(lines[13].startsWith(QStringLiteral("Автор программы: Тарнавин  ")));
    QVERIFY(control<QPlainTextEdit>(m_main, "txtInfo")->isReadOnly());
}

void TestFrmMain::infoBoxHoldsTheText_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    // As the skin editor's preview draws it.
    QTest::newRow("drawn without being shown") << false;
}

void TestFrmMain::infoBoxHoldsTheText()
{
    QFETCH(bool, shown);
    TestForms env;
    frmMain *main = env.forms.form<frmMain>();
    if (shown) {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    } else {
        // grab paints the window without showing it. The box must already hold its text for a
        // paint like this.
        QVERIFY(!main->grab().isNull());
    }
    // The box holds plain line feeds, so the CR LF text is converted before comparing.
    QCOMPARE(control<QPlainTextEdit>(main, "txtInfo")->toPlainText(),
        frmMain::infoText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TestFrmMain::statusTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("functions") << "cmdFunctions"
                               << "Функции программы";
    QTest::newRow("skins") << "cmdScins"
                           << "Скины";
    QTest::newRow("help") << "cmdHelp"
                          << "Справка";
    QTest::newRow("about") << "cmdAbout"
                           << "О программе";
    QTest::newRow("web") << "cmdWeb"
                         << "Сайт программы";
    QTest::newRow("mail") << "cmdMail"
                          << "E-mail автору";
    QTest::newRow("exit") << "cmdEnd"
                          << "Выход";
}

void TestFrmMain::statusTexts()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    auto *widget = m_main->findChild<QWidget *>(button);
    QVERIFY(widget);
    // A move inside a button sets the status label to that button's text.
    sendMouse(widget, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(control<QLabel>(m_main, "lblStatus")->text(), text);
    // The information text and the title pictures leave the status alone.
    sendMouse(control<QPlainTextEdit>(m_main, "txtInfo")->viewport(), QEvent::MouseMove,
        QPoint(20, 20), Qt::NoButton, Qt::NoButton);
    sendMouse(control<ActiveLabel>(m_main, "imgHelp"), QEvent::MouseMove, QPoint(5, 5),
        Qt::NoButton, Qt::NoButton);
    QCOMPARE(control<QLabel>(m_main, "lblStatus")->text(), text);
    // The background empties it.
    sendMouse(m_main, QEvent::MouseMove, QPoint(450, 40), Qt::NoButton, Qt::NoButton);
    // The status becomes empty rather than keeping the last button's text.
    QCOMPARE(control<QLabel>(m_main, "lblStatus")->text(), QString());
}

void TestFrmMain::titleButtonStates()
{
    auto *imgHelp = control<ActiveLabel>(m_main, "imgHelp");
    auto *a2 = control<QLabel>(m_main, "a2");
    auto *i2 = control<QLabel>(m_main, "i2");
    auto *s2 = control<QLabel>(m_main, "s2");
    auto *imgWS = control<ActiveLabel>(m_main, "imgWS");
    auto *a1 = control<QLabel>(m_main, "a1");
    auto *imgEnd = control<ActiveLabel>(m_main, "imgEnd");
    auto *i3 = control<QLabel>(m_main, "i3");
    auto *a3 = control<QLabel>(m_main, "a3");
    // At rest, imgHelp shows the same picture as a2. a2 also differs from i2 and from s2, so each
    // state checked below can be told apart.
    QVERIFY(samePicture(imgHelp, a2));
    QVERIFY(!samePicture(a2, i2));
    QVERIFY(!samePicture(a2, s2));

    sendMouse(imgHelp, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    // Hovering imgHelp gives it i2's picture, while imgWS is checked to show a1's.
    QVERIFY(samePicture(imgHelp, i2));
    QVERIFY(samePicture(imgWS, a1));

    // Pressed, and held with the left button while moving: stays pressed.
    sendMouse(imgHelp, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(samePicture(imgHelp, s2));
    sendMouse(imgHelp, QEvent::MouseMove, QPoint(7, 7), Qt::NoButton, Qt::LeftButton);
    QVERIFY(samePicture(imgHelp, s2));
    // Released outside: no click, and the picture stays until the next move.
    sendMouse(imgHelp, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
    QVERIFY(samePicture(imgHelp, s2));
    // No click happened, so no help window was made.
    QVERIFY(!m_env->forms.helpWindow());

    // Moving onto another title button or the background restores normal pictures.
    sendMouse(imgEnd, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    QVERIFY(samePicture(imgEnd, i3));
    QVERIFY(samePicture(imgHelp, a2));
    sendMouse(m_main, QEvent::MouseMove, QPoint(450, 40), Qt::NoButton, Qt::NoButton);
    QVERIFY(samePicture(imgEnd, a3));
}

void TestFrmMain::shellRequests_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    QTest::newRow("web page") << "cmdWeb" << ProgramInfo::webAddress;
    QTest::newRow("mail") << "cmdMail"
                          << QStringLiteral("mailto:") + ProgramInfo::mailAddress
            + QStringLiteral("?Subject=Программа Solvika");
}

void TestFrmMain::shellRequests()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    auto *widget = m_main->findChild<QWidget *>(control);
    QVERIFY(widget);
    // One click hands exactly one address to the shell fake.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(m_env->shell.addresses, QStringList { address });
}

void TestFrmMain::endAndWindowManagerCloseEndTheProgram()
{
    // The title picture, the button and close() each add one end request to the shell fake, giving
    // the counts 1, 2 and 3. The test goes on with the window, so none of them ends the program
    // here.
    QTest::mouseClick(
        control<ActiveLabel>(m_main, "imgEnd"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(m_env->shell.endRequests, 1);
    control<QPushButton>(m_main, "cmdEnd")->click();
    QCOMPARE(m_env->shell.endRequests, 2);
    m_main->close();
    QCOMPARE(m_env->shell.endRequests, 3);
    // Esc does not hide the home window.
    m_main->show();
    QTest::keyClick(m_main, Qt::Key_Escape);
    QVERIFY(m_main->isVisible());
}

void TestFrmMain::clockShowsSeconds()
{
    const QString shown = control<QLabel>(m_main, "lblTime")->text();
    // Hours have one or two digits, minutes and seconds two each. So 9:05:07 matches and 09:5:07
    // does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d$")).match(shown).hasMatch(),
        qPrintable(shown));
    // The text must change within 1.5 seconds, so the seconds part has to be updating.
    QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>(m_main, "lblTime")->text() != shown, 1500);
}

void TestFrmMain::menuOpensUnderButtonRowOfMovedWindow()
{
    m_main->move(40, 30);
    // Pressing on the background at (450, 40) and moving to (470, 65) drags the window by (20,
    // 25), from (40, 30) to (60, 55).
    sendMouse(m_main, QEvent::MouseButtonPress, QPoint(450, 40), Qt::LeftButton, Qt::LeftButton);
    sendMouse(m_main, QEvent::MouseMove, QPoint(470, 65), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_main->pos(), QPoint(60, 55));
    // The pointer has stayed over the same point of the moved window.
    sendMouse(m_main, QEvent::MouseButtonRelease, QPoint(450, 40), Qt::LeftButton, Qt::NoButton);
    // The release does not move the window again.
    QCOMPARE(m_main->pos(), QPoint(60, 55));

    control<QPushButton>(m_main, "cmdFunctions")->click();
    frmMenu *menu = m_env->forms.loaded<frmMenu>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Left + 120 and Top + 1020 twips.
    QCOMPARE(menu->pos(), QPoint(60 + 8, 55 + 68));
    // With the groups of inequalities and of tasks as printed.
    QCOMPARE(menu->height(), 347);
    // The width only has a lower bound.
    QVERIFY(menu->width() >= 214);
    // Each link fits inside with its focus frame.
    for (ActiveLabel *link : menu->lblLink) {
        // Each link's rectangle, grown by the focus mark's gap plus thickness, must lie inside the
        // menu shrunk by one pixel on every side.
        const int outset = FocusMark::gap + FocusMark::thickness;
        QVERIFY2(menu->rect()
                     .adjusted(1, 1, -1, -1)
                     .contains(link->geometry().adjusted(-outset, -outset, outset, outset)),
            qPrintable(link->text()));
    }
}

void TestFrmMain::menuUnloadsWhenItLosesActivation()
{
    control<QPushButton>(m_main, "cmdFunctions")->click();
    QPointer<frmMenu> menu = m_env->forms.loaded<frmMenu>();
    QVERIFY(menu);
    // The menu must be the active window first, so that activating the main window takes
    // activation away from it.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    m_main->activateWindow();
    // QPointer turns null once the menu object is deleted. QTRY_VERIFY keeps the event loop
    // running until that has happened.
    QTRY_VERIFY(menu.isNull());
    // The registry no longer reports a loaded menu either.
    QCOMPARE(m_env->forms.loaded<frmMenu>(), nullptr);

    // The next opening loads a fresh menu.
    control<QPushButton>(m_main, "cmdFunctions")->click();
    QVERIFY(m_env->forms.loaded<frmMenu>());
}

void TestFrmMain::menuLinkUnderline()
{
    control<QPushButton>(m_main, "cmdFunctions")->click();
    frmMenu *menu = m_env->forms.loaded<frmMenu>();
    QCOMPARE(menu->lblLink[0]->text(), QStringLiteral("Линейное уравнение"));
    QCOMPARE(menu->lblLink[7]->text(), QStringLiteral("Нахождение гипотенузы и катетов "));
    // lblTree[3] is bold while lblLink[3] is not.
    QVERIFY(menu->lblTree[3]->font().bold());
    QVERIFY(!menu->lblLink[3]->font().bold());

    sendMouse(menu->lblLink[2], QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    // Moving onto link 5 after link 2 moves the underline, so of indexes 0 to 9 only 5 stays
    // underlined.
    sendMouse(menu->lblLink[5], QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    for (int index = 0; index < 10; ++index)
        QCOMPARE(menu->lblLink[index]->isUnderlined(), index == 5);
    // A point near the menu's lower right, away from the links, clears every underline.
    sendMouse(menu, QEvent::MouseMove, QPoint(205, 340), Qt::NoButton, Qt::NoButton);
    for (int index = 0; index < 10; ++index)
        QVERIFY(!menu->lblLink[index]->isUnderlined());
}

void TestFrmMain::menuByKeyboard()
{
    auto *functions = control<QPushButton>(m_main, "cmdFunctions");
    functions->setFocus();
    // Space on the focused button is a keyboard opening, unlike the mouse click in
    // menuOpenedByClickMarksNoLink.
    QTest::keyClick(functions, Qt::Key_Space);
    QPointer<frmMenu> menu = m_env->forms.loaded<frmMenu>();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // linksInOrder is the order used by the keys. It differs from the lblLink indexes, since its
    // first link is not lblLink[0].
    const QList<ActiveLabel *> links = menu->linksInOrder();
    QCOMPARE(links.first()->text(), QStringLiteral("Задание как в учебнике"));
    QCOMPARE(links.last()->text(), QStringLiteral("Построение графиков"));

    // Opened by a key, the first link is marked: focused and underlined.
    const auto marked = [&menu, &links]() -> int {
        // indexOf gives -1 when the focus is on no link, so marked() returns -1 there unless an
        // underline disagrees.
        const int focused = links.indexOf(qobject_cast<ActiveLabel *>(menu->focusWidget()));
        for (int index = 0; index < links.size(); ++index) {
            if (links[index]->isUnderlined() != (index == focused))
                return -2; // the underline and the focus disagree
        }
        return focused;
    };
    QCOMPARE(marked(), 0);
    // Two Downs from 0 reach 2, and the Up after them returns to 1.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(marked(), 2);
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(marked(), 1);
    QTest::keyClick(menu, Qt::Key_End);
    QCOMPARE(marked(), int(links.size()) - 1);
    QTest::keyClick(menu, Qt::Key_Down); // round to the top
    QCOMPARE(marked(), 0);
    QTest::keyClick(menu, Qt::Key_Up); // and back to the bottom
    QCOMPARE(marked(), int(links.size()) - 1);
    // Tab from the last link also goes round to the first.
    QTest::keyClick(menu, Qt::Key_Tab);
    QCOMPARE(marked(), 0);

    // Return opens the marked link and closes the menu.
    QTest::keyClick(menu, Qt::Key_Down);
    QString opened;
    // The opened window runs modally inside the Return key press. The callback records its name
    // and hides it so that the key handler can return.
    whenModal([&opened](QWidget *modal) {
        opened = modal->objectName();
        modal->hide();
    });
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    QCOMPARE(opened, QStringLiteral("frmLinee"));
    // The menu is deleted only when the deferred deletes run, so those must run before the
    // QPointer is checked.
    processDeferredDeletes();
    QVERIFY(menu.isNull());

    // Esc closes it.
    QTest::keyClick(functions, Qt::Key_Space);
    menu = m_env->forms.loaded<frmMenu>();
    QVERIFY(menu);
    // Esc is sent to the focused link, not to the menu window itself, and it still closes the
    // menu.
    QTest::keyClick(menu->focusWidget(), Qt::Key_Escape);
    processDeferredDeletes();
    QVERIFY(menu.isNull());
}

void TestFrmMain::menuOpenedByClickMarksNoLink()
{
    QTest::mouseClick(control<QPushButton>(m_main, "cmdFunctions"), Qt::LeftButton);
    frmMenu *menu = m_env->forms.loaded<frmMenu>();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    const QList<ActiveLabel *> links = menu->linksInOrder();
    // After a mouse opening, no link has the focus and none is underlined.
    QVERIFY(!links.contains(qobject_cast<ActiveLabel *>(menu->focusWidget())));
    for (ActiveLabel *link : links)
        QVERIFY(!link->isUnderlined());
    // The first arrow marks the first link.
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->focusWidget(), links.first());
    QVERIFY(links.first()->isUnderlined());
}

void TestFrmMain::calculatorFirstInstalled()
{
    // The shell fake reports only these two programs as installed.
    m_env->shell.installed = { QStringLiteral("galculator"), QStringLiteral("xcalc") };
    control<QPushButton>(m_main, "cmdFunctions")->click();
    frmMenu *menu = m_env->forms.loaded<frmMenu>();
    // The candidates are tried in order until one is installed: gnome-calculator and kcalc fail,
    // galculator starts, and xcalc is never tried.
    QTest::mouseClick(menu->lblLink[6], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(
        m_env->shell.startAttempts, (QStringList { "gnome-calculator", "kcalc", "galculator" }));
    // Starting the calculator also unloads the menu.
    QCOMPARE(m_env->forms.loaded<frmMenu>(), nullptr);

    // None installed: every one is tried, nothing else happens.
    m_env->shell.installed.clear();
    m_env->shell.startAttempts.clear();
    // openLink is called on the class with the registry, so no menu has to be loaded. The list has
    // six candidates in all.
    frmMenu::openLink(m_env->forms, 6);
    QCOMPARE(m_env->shell.startAttempts.size(), 6);
}

// A first start writes the list of shipped skins to the disk; the window
// does not wait for it.
void TestFrmMain::shippedSkinsAfterTheFirstPaint()
{
    TestForms env;
    frmMain *main = env.forms.form<frmMain>();
    const auto registered = [&env] {
        // Reads the ShippedSkins option from the settings fake; it is empty before the window is
        // first shown.
        return env.settings.GetSetting(Settings::options, QStringLiteral("ShippedSkins"));
    };
    QCOMPARE(registered(), QString());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // QTRY_COMPARE keeps the event loop running, so the value may be written some time after the
    // window is exposed.
    QTRY_COMPARE(registered(), QStringLiteral("1"));
}

SOLVIKA_TEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
