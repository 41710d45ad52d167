/*
 * Drives the geometry windows through their controls, found by object name, and checks what they
 * show. It covers the Pythagoras window, the area window and the two fraction windows. init gives
 * each test a fresh TestForms and cleanup destroys it, so no window state carries from one test to
 * the next. solutionShownBy captures the text the detailed-solution window receives, and displayed
 * puts expected text into the same line-break form. Tests that check keyboard focus first show the
 * window and wait for it to become active.
 */
#include "common/uitesting.h"
#include "geometry/ui/frmdrob.h"
#include "geometry/ui/frmdrob2.h"
#include "geometry/ui/frmpifagor.h"
#include "geometry/ui/frmploshad.h"
#include "solution/ui/frmresult.h"

#include <QtTest>

namespace {

// What the detailed-solution window receives while showSolution runs.
QString solutionShownBy(QAbstractButton *button)
{
    QString shown;
    // The handler is registered before the click because the modal window opens during the click.
    // It reads the text and presses cmdExit so the window closes and the click returns.
    whenModal([&shown](QWidget *modal) {
        auto *result = qobject_cast<frmResult *>(modal);
        // Other modal windows are ignored, leaving the result empty.
        if (!result)
            return;
        shown = control<QPlainTextEdit>(result, "txtResult")->toPlainText();
        control<QPushButton>(result, "cmdExit")->click();
    });
    button->click();
    return shown;
}

QString displayed(QString text)
{
    // Expected steps are joined with \r\n and turned into \n here, so they compare with the text
    // read from txtResult.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class TestGeometryForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pifagorShowFollowsTheLastSolve();
    void pifagorModeChangesPromptOnly();
    void pifagorSolutionTakesCurrentBoxTexts();

    void ploshadOptions_data();
    void ploshadOptions();
    void ploshadReadsOnlyTheBoxesOfItsCase();

    void fractionErrorLeavesNoResult_data();
    void fractionErrorLeavesNoResult();
    void fractionClearResetsAllSeven();

private:
    // Owns the forms of one test; it is made in init and dropped in cleanup.
    std::unique_ptr<TestForms> m_env;
};

void TestGeometryForms::init()
{
    m_env = std::make_unique<TestForms>();
}

void TestGeometryForms::cleanup()
{
    m_env.reset();
}

void TestGeometryForms::pifagorShowFollowsTheLastSolve()
{
    frmPifagor *window = m_env->forms.form<frmPifagor>();
    // Nothing has been solved yet, so Show starts off.
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());

    const auto solve = [window](const char *a, const char *b) {
        control<QLineEdit>(window, "txtA")->setText(QString::fromUtf8(a));
        control<QLineEdit>(window, "txtB")->setText(QString::fromUtf8(b));
        control<QPushButton>(window, "cmdMath")->click();
    };
    // Leg 3 and hypotenuse 5 give the other leg 4, and a good solve turns Show on.
    solve("3", "5");
    QCOMPARE(control<QLabel>(window, "lblMath")->text(),
        QStringLiteral("Результат: Второй катет равен 4"));
    QVERIFY(control<QPushButton>(window, "cmdShow")->isEnabled());
    solve("abc", "5");
    QCOMPARE(control<QLabel>(window, "lblMath")->text(), QStringLiteral("Ошибка ввода данных!"));
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());
    // Each failing case first follows a good solve, so it is seen to turn Show off rather than
    // merely find it off. Here 5 and 5 is a leg equal to the hypotenuse.
    solve("3", "5");
    solve("5", "5");
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());
    solve("3", "5");
    // A leg of 6 over a hypotenuse of 5 gives its own message.
    solve("6", "5");
    QCOMPARE(control<QLabel>(window, "lblMath")->text(),
        QStringLiteral("Ошибка: Катет не может быть больше гипотенузы!"));
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());
    solve("3", "5");
    // 1E400 is out of the double range.
    solve("1E400", "5");
    QCOMPARE(control<QLabel>(window, "lblMath")->text(),
        QStringLiteral("Введены слишком большие данные!"));
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());
}

void TestGeometryForms::pifagorModeChangesPromptOnly()
{
    frmPifagor *window = m_env->forms.form<frmPifagor>();
    // The window is shown and made active because focus is checked below.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("3"));
    control<QLineEdit>(window, "txtB")->setText(QStringLiteral("5"));
    control<QPushButton>(window, "cmdMath")->click();

    // Switching to two legs changes only the second prompt and sends focus to txtA. The last
    // result and Show stay as they were.
    control<QRadioButton>(window, "chkPif2")->click();
    QCOMPARE(control<QLabel>(window, "lblDano2")->text(), QStringLiteral("Введите 2-ой катет:"));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window, "txtA"));
    QCOMPARE(control<QLabel>(window, "lblMath")->text(),
        QStringLiteral("Результат: Второй катет равен 4"));
    QVERIFY(control<QPushButton>(window, "cmdShow")->isEnabled());

    control<QRadioButton>(window, "chkPif1")->click();
    QCOMPARE(control<QLabel>(window, "lblDano2")->text(), QStringLiteral("Введите гипотенузу:"));
}

void TestGeometryForms::pifagorSolutionTakesCurrentBoxTexts()
{
    frmPifagor *window = m_env->forms.form<frmPifagor>();
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("3"));
    control<QLineEdit>(window, "txtB")->setText(QStringLiteral("5"));
    control<QPushButton>(window, "cmdMath")->click();
    // The box changes after the solve. The solution takes the box texts as they are now, "7" and
    // "5", but the numbers 3, 5 and 4 from the last solve.
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("7"));

    QCOMPARE(solutionShownBy(control<QPushButton>(window, "cmdShow")),
        displayed(PythagorasSteps(PythagorasMode::LegAndHypotenuse, "7", "5", 3, 5, 4)
                      .lines.join(QStringLiteral("\r\n"))));
    // After a switch of mode, the solution follows the mode with the same numbers.
    control<QRadioButton>(window, "chkPif2")->click();
    QCOMPARE(solutionShownBy(control<QPushButton>(window, "cmdShow")),
        displayed(PythagorasSteps(PythagorasMode::TwoLegs, "7", "5", 3, 5, 4)
                      .lines.join(QStringLiteral("\r\n"))));
}

void TestGeometryForms::ploshadOptions_data()
{
    // Clicks from a fresh window, then what the window shows: the captions of
    // s1 and s2 ("-" when hidden), the enabled boxes, the prompts, the boxes'
    // texts, the focused control.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("givens");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("focus");

    // The trapezoid hides s2, which reads as "-", and enables all three boxes.
    QTest::newRow("trapezoid") << QStringList { "o2" } << "Параллельные стороны и высота / -"
                               << "s1"
                               << "txtA txtB txtC"
                               << QStringList { "Введите 1-ую сторону:", "Введите 2-ую сторону:",
                                      "Введите высоту трапеции:" }
                               << "s1";
    QTest::newRow("circle") << QStringList { "o3" } << "Радиус круга / Длина круга"
                            << "s1"
                            << "txtA" << QStringList { "Введите радиус круга:", "", "" } << "s1";
    // s2 chosen for the triangle does not carry over to the circle, which comes back with s1.
    QTest::newRow("circle from leg and hypotenuse")
        << QStringList { "s2", "o3" } << "Радиус круга / Длина круга"
        << "s1"
        << "txtA" << QStringList { "Введите радиус круга:", "", "" } << "s1";
    // Choosing s2 after the circle asks for its length and moves focus to txtA.
    QTest::newRow("circumference")
        << QStringList { "o3", "s2" } << "Радиус круга / Длина круга"
        << "s2"
        << "txtA" << QStringList { "Введите длину круга:", "", "" } << "txtA";
    QTest::newRow("leg and hypotenuse")
        << QStringList { "s2" } << "Два катета / Катет и гипотенуза"
        << "s2"
        << "txtA txtB" << QStringList { "Введите 1-ый катет:", "Введите гипотенузу:", "" }
        << "txtA";
    QTest::newRow("triangle after trapezoid")
        << QStringList { "o2", "o1" } << "Два катета / Катет и гипотенуза"
        << "s1"
        << "txtA txtB" << QStringList { "Введите 1-ый катет:", "Введите 2-ой катет:", "" } << "s1";
    // The trapezoid's s1 only moves the focus: its prompts stay.
    QTest::newRow("trapezoid, s1")
        << QStringList { "o2", "s1" } << "Параллельные стороны и высота / -"
        << "s1"
        << "txtA txtB txtC"
        << QStringList { "Введите 1-ую сторону:", "Введите 2-ую сторону:",
               "Введите высоту трапеции:" }
        << "txtA";
}

void TestGeometryForms::ploshadOptions()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, givens);
    QFETCH(QString, selected);
    QFETCH(QString, enabled);
    QFETCH(QStringList, prompts);
    QFETCH(QString, focus);

    frmPloshad *window = m_env->forms.form<frmPloshad>();
    // Shown and active so the focused control can be read.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *const boxes[] = { control<QLineEdit>(window, "txtA"),
        control<QLineEdit>(window, "txtB"), control<QLineEdit>(window, "txtC") };
    // Every box first holds 7, so the check at the end can tell which ones a figure button set to
    // 0.
    for (QLineEdit *box : boxes)
        box->setText(QStringLiteral("7"));
    for (const QString &name : clicks)
        window->findChild<QRadioButton *>(name)->click();

    const auto caption = [](QRadioButton *button) {
        // Visibility is taken relative to the window; a hidden button reads as "-".
        return button->isVisibleTo(button->window()) ? button->text() : QStringLiteral("-");
    };
    QCOMPARE(caption(control<QRadioButton>(window, "s1")) + QStringLiteral(" / ")
            + caption(control<QRadioButton>(window, "s2")),
        givens);
    QCOMPARE(control<QRadioButton>(window, "s1")->isChecked() ? QStringLiteral("s1")
                                                              : QStringLiteral("s2"),
        selected);
    QStringList enabledBoxes;
    // Only enabled boxes are named, in the order txtA, txtB, txtC.
    for (QLineEdit *box : boxes) {
        if (box->isEnabled())
            enabledBoxes << box->objectName();
    }
    QCOMPARE(enabledBoxes.join(QLatin1Char(' ')), enabled);
    QCOMPARE((QStringList { control<QLabel>(window, "m1")->text(),
                 control<QLabel>(window, "m2")->text(), control<QLabel>(window, "m3")->text() }),
        prompts);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A figure button resets the boxes; a given button leaves them.
    const bool figureLast = clicks.last().startsWith(QLatin1Char('o'));
    if (figureLast) {
        for (QLineEdit *box : boxes) {
            if (box != QApplication::focusWidget())
                QCOMPARE(box->text(), QStringLiteral("0"));
        }
    }
}

void TestGeometryForms::ploshadReadsOnlyTheBoxesOfItsCase()
{
    frmPloshad *window = m_env->forms.form<frmPloshad>();
    // The circle reads only txtA, so the letters in txtB do not matter, and radius 1 gives π.
    control<QRadioButton>(window, "o3")->click();
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("1"));
    control<QLineEdit>(window, "txtB")->setText(QStringLiteral("abc"));
    control<QPushButton>(window, "cmdMath")->click();
    QCOMPARE(control<QLabel>(window, "lblMath")->text(),
        QStringLiteral("Площадь круга равна: 3,14159265358979"));

    // The triangle reads txtB too, so the same letters now give the input error. The figure is
    // picked before typing because picking it resets the boxes.
    control<QRadioButton>(window, "o1")->click();
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("3"));
    control<QLineEdit>(window, "txtB")->setText(QStringLiteral("abc"));
    control<QPushButton>(window, "cmdMath")->click();
    QCOMPARE(control<QLabel>(window, "lblMath")->text(), QStringLiteral("Ошибка ввода данных!"));
}

void TestGeometryForms::fractionErrorLeavesNoResult_data()
{
    // Names the fraction window to open; the rows are split between frmDrob and frmDrob2.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("boxes"); // A, B, C, D after a solve of 1/2 and 3/4
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused"); // the box the pupil is sent to, if any

    QTest::newRow("zero B") << "frmDrob" << QStringList { "1", "0", "1", "3" }
                            << "Знаменатель не может быть равен нулю!"
                            << "txtB";
    QTest::newRow("zero D") << "frmDrob2" << QStringList { "5", "6", "3", "0" }
                            << "Знаменатель не может быть равен нулю!"
                            << "txtD";
    QTest::newRow("letter") << "frmDrob" << QStringList { "5", "x", "3", "2" }
                            << "Ошибка ввода данных!"
                            << "";
    QTest::newRow("too large") << "frmDrob2" << QStringList { "1E300", "1", "1E300", "1" }
                               << "Введены слишком большие данные!"
                               << "";
}

void TestGeometryForms::fractionErrorLeavesNoResult()
{
    QFETCH(QString, window);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    // openForm finds the window by its name.
    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    const char *const names[] = { "txtA", "txtB", "txtC", "txtD" };
    // Types the four texts, presses Solve and returns the texts of the three result boxes.
    const auto solve = [form, &names](const QStringList &texts) {
        for (int index = 0; index < 4; ++index)
            control<QLineEdit>(form, names[index])->setText(texts[index]);
        control<QPushButton>(form, "cmdMath")->click();
        return QStringList { control<QLineEdit>(form, "txtO")->text(),
            control<QLineEdit>(form, "txtO1")->text(), control<QLineEdit>(form, "txtO2")->text() };
    };
    QLabel *lblMath = control<QLabel>(form, "lblMath");

    // A good solve fills every result box and leaves the message label empty, so the error after
    // it is seen to clear them.
    QVERIFY(!solve({ "1", "2", "3", "4" }).contains(QString()));
    QCOMPARE(lblMath->text(), QString());

    // A failing solve empties all three result boxes.
    QCOMPARE(solve(boxes), (QStringList { "", "", "" }));
    QCOMPARE(lblMath->text(), message);
    // Only the zero-denominator rows send focus to a box.
    if (!focused.isEmpty()) {
        // The box keeps showing the 0 the pupil typed, ready to be typed over.
        auto *box = control<QLineEdit>(form, qPrintable(focused));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(box->selectedText(), QStringLiteral("0"));
    }

    // The next good solve takes the message away; Clear empties it too.
    QVERIFY(!solve({ "1", "2", "1", "4" }).contains(QString()));
    QCOMPARE(lblMath->text(), QString());
    // After another failing solve, Clear must empty the message.
    solve(boxes);
    control<QPushButton>(form, "cmdClear")->click();
    QCOMPARE(lblMath->text(), QString());
    // Clear leaves the result boxes read-only.
    QVERIFY(control<QLineEdit>(form, "txtO")->isReadOnly()
        && control<QLineEdit>(form, "txtO1")->isReadOnly()
        && control<QLineEdit>(form, "txtO2")->isReadOnly());
    form->hide();
}

void TestGeometryForms::fractionClearResetsAllSeven()
{
    frmDrob *window = m_env->forms.form<frmDrob>();
    QLineEdit *const boxes[] = { control<QLineEdit>(window, "txtA"),
        control<QLineEdit>(window, "txtB"), control<QLineEdit>(window, "txtC"),
        control<QLineEdit>(window, "txtD"), control<QLineEdit>(window, "txtO"),
        control<QLineEdit>(window, "txtO1"), control<QLineEdit>(window, "txtO2") };
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("2"));
    control<QLineEdit>(window, "txtB")->setText(QStringLiteral("3"));
    control<QLineEdit>(window, "txtC")->setText(QStringLiteral("2"));
    control<QLineEdit>(window, "txtD")->setText(QStringLiteral("3"));
    // 2/3 + 2/3 = 4/3, so the fraction boxes hold 1 and 3 before Clear.
    control<QPushButton>(window, "cmdMath")->click();
    QCOMPARE(control<QLineEdit>(window, "txtO1")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(window, "txtO2")->text(), QStringLiteral("3"));
    // Clear sets the four input boxes and the three result boxes to 0.
    control<QPushButton>(window, "cmdClear")->click();
    for (QLineEdit *box : boxes)
        QCOMPARE(box->text(), QStringLiteral("0"));
}

SOLVIKA_TEST_MAIN(TestGeometryForms)
#include "tst_geometryforms.moc"
