#include "app/frmresult.h"
#include "common/uitesting.h"
#include "geometry/ui/frmdrob.h"
#include "geometry/ui/frmdrob2.h"
#include "geometry/ui/frmpifagor.h"
#include "geometry/ui/frmploshad.h"

#include <QtTest>

namespace {

// What the detailed-solution window receives while showSolution runs.
QString solutionShownBy(QAbstractButton *button)
{
    QString shown;
    whenModal([&shown](QWidget *modal) {
        auto *result = qobject_cast<frmResult *>(modal);
        if (!result)
            return;
        shown = result->ui.txtResult->toPlainText();
        result->ui.cmdExit->click();
    });
    button->click();
    return shown;
}

QString displayed(QString text)
{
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

    void fractionZeroDenominatorChangesNothing();
    void fractionClearResetsAllSeven();

private:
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
    QVERIFY(!window->ui.cmdShow->isEnabled());

    const auto solve = [window](const char *a, const char *b) {
        window->ui.txtA->setText(QString::fromUtf8(a));
        window->ui.txtB->setText(QString::fromUtf8(b));
        window->ui.cmdMath->click();
    };
    solve("3", "5");
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Результат: Второй катет равен 4"));
    QVERIFY(window->ui.cmdShow->isEnabled());
    solve("abc", "5");
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Ошибка ввода данных!"));
    QVERIFY(!window->ui.cmdShow->isEnabled());
    solve("3", "5");
    solve("5", "5");
    QVERIFY(!window->ui.cmdShow->isEnabled());
    solve("3", "5");
    solve("6", "5");
    QCOMPARE(window->ui.lblMath->text(),
        QStringLiteral("Ошибка: Катет не может быть больше гипотенузы!"));
    QVERIFY(!window->ui.cmdShow->isEnabled());
    solve("3", "5");
    solve("1E400", "5");
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Введены слишком большие данные!"));
    QVERIFY(!window->ui.cmdShow->isEnabled());
}

void TestGeometryForms::pifagorModeChangesPromptOnly()
{
    frmPifagor *window = m_env->forms.form<frmPifagor>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->ui.txtA->setText(QStringLiteral("3"));
    window->ui.txtB->setText(QStringLiteral("5"));
    window->ui.cmdMath->click();

    window->ui.chkPif2->click();
    QCOMPARE(window->ui.lblDano2->text(), QStringLiteral("Введите 2-ой катет:"));
    QCOMPARE(QApplication::focusWidget(), window->ui.txtA);
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Результат: Второй катет равен 4"));
    QVERIFY(window->ui.cmdShow->isEnabled());

    window->ui.chkPif1->click();
    QCOMPARE(window->ui.lblDano2->text(), QStringLiteral("Введите гипотенузу:"));
}

void TestGeometryForms::pifagorSolutionTakesCurrentBoxTexts()
{
    frmPifagor *window = m_env->forms.form<frmPifagor>();
    window->ui.txtA->setText(QStringLiteral("3"));
    window->ui.txtB->setText(QStringLiteral("5"));
    window->ui.cmdMath->click();
    window->ui.txtA->setText(QStringLiteral("7"));

    QCOMPARE(solutionShownBy(window->ui.cmdShow),
        displayed(PythagorasSteps(PythagorasMode::LegAndHypotenuse, "7", "5", 3, 5, 4)));
    // After a switch of mode, the solution follows the mode with the same numbers.
    window->ui.chkPif2->click();
    QCOMPARE(solutionShownBy(window->ui.cmdShow),
        displayed(PythagorasSteps(PythagorasMode::TwoLegs, "7", "5", 3, 5, 4)));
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

    QTest::newRow("trapezoid") << QStringList { "o2" } << "Параллельные стороны и высота / -"
                               << "s1"
                               << "txtA txtB txtC"
                               << QStringList { "Введите 1-ую сторону:", "Введите 2-ую сторону:",
                                      "Введите высоту трапеции:" }
                               << "s1";
    QTest::newRow("circle") << QStringList { "o3" } << "Радиус круга / Длина круга"
                            << "s1"
                            << "txtA" << QStringList { "Введите радиус круга:", "", "" } << "s1";
    QTest::newRow("circle from leg and hypotenuse")
        << QStringList { "s2", "o3" } << "Радиус круга / Длина круга"
        << "s1"
        << "txtA" << QStringList { "Введите радиус круга:", "", "" } << "s1";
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
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *const boxes[] = { window->ui.txtA, window->ui.txtB, window->ui.txtC };
    for (QLineEdit *box : boxes)
        box->setText(QStringLiteral("7"));
    for (const QString &name : clicks)
        window->findChild<QRadioButton *>(name)->click();

    const auto caption = [](QRadioButton *button) {
        return button->isVisibleTo(button->window()) ? button->text() : QStringLiteral("-");
    };
    QCOMPARE(caption(window->ui.s1) + QStringLiteral(" / ") + caption(window->ui.s2), givens);
    QCOMPARE(window->ui.s1->isChecked() ? QStringLiteral("s1") : QStringLiteral("s2"), selected);
    QStringList enabledBoxes;
    for (QLineEdit *box : boxes) {
        if (box->isEnabled())
            enabledBoxes << box->objectName();
    }
    QCOMPARE(enabledBoxes.join(QLatin1Char(' ')), enabled);
    QCOMPARE((QStringList { window->ui.m1->text(), window->ui.m2->text(), window->ui.m3->text() }),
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
    window->ui.o3->click();
    window->ui.txtA->setText(QStringLiteral("1"));
    window->ui.txtB->setText(QStringLiteral("abc"));
    window->ui.cmdMath->click();
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Площадь круга равна: 3,14159265358979"));

    window->ui.o1->click();
    window->ui.txtA->setText(QStringLiteral("3"));
    window->ui.txtB->setText(QStringLiteral("abc"));
    window->ui.cmdMath->click();
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Ошибка ввода данных!"));
}

void TestGeometryForms::fractionZeroDenominatorChangesNothing()
{
    frmDrob2 *window = m_env->forms.form<frmDrob2>();
    const auto enter = [window](const QStringList &texts) {
        window->ui.txtA->setText(texts[0]);
        window->ui.txtB->setText(texts[1]);
        window->ui.txtC->setText(texts[2]);
        window->ui.txtD->setText(texts[3]);
        window->ui.cmdMath->click();
        return QStringList { window->ui.txtO->text(), window->ui.txtO1->text(),
            window->ui.txtO2->text() };
    };
    QCOMPARE(enter({ "5", "6", "3", "2" }), (QStringList { "1", "1", "4" }));
    QCOMPARE(enter({ "5", "6", "3", "0" }), (QStringList { "1", "1", "4" }));
    QCOMPARE(window->ui.txtD->text(), QStringLiteral("0"));
    QCOMPARE(enter({ "5", "x", "3", "2" }), (QStringList { "0", "0", "0" }));
    QVERIFY(window->ui.txtO->isReadOnly() && window->ui.txtO1->isReadOnly()
        && window->ui.txtO2->isReadOnly());
}

void TestGeometryForms::fractionClearResetsAllSeven()
{
    frmDrob *window = m_env->forms.form<frmDrob>();
    QLineEdit *const boxes[] = { window->ui.txtA, window->ui.txtB, window->ui.txtC, window->ui.txtD,
        window->ui.txtO, window->ui.txtO1, window->ui.txtO2 };
    window->ui.txtA->setText(QStringLiteral("2"));
    window->ui.txtB->setText(QStringLiteral("3"));
    window->ui.txtC->setText(QStringLiteral("2"));
    window->ui.txtD->setText(QStringLiteral("3"));
    window->ui.cmdMath->click();
    QCOMPARE(window->ui.txtO1->text(), QStringLiteral("1"));
    QCOMPARE(window->ui.txtO2->text(), QStringLiteral("3"));
    window->ui.cmdClear->click();
    for (QLineEdit *box : boxes)
        QCOMPARE(box->text(), QStringLiteral("0"));
}

SOLVIKA_TEST_MAIN(TestGeometryForms)
#include "tst_geometryforms.moc"
