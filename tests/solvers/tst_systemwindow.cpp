#include "app/formregistry.h"
#include "app/frmresult.h"
#include "common/uitesting.h"
#include "solvers/system.h"
#include "solvers/ui/frmsystem.h"

#include <QtTest>

class TestSystemWindow : public QObject
{
    Q_OBJECT

private slots:
    void showFollowsTheLastSolve();
    void failedReadKeepsLaterStoredNumbers();
    void solutionGoesToResultWindow();
};

void TestSystemWindow::showFollowsTheLastSolve()
{
    TestForms env;
    frmSystem *window = env.forms.form<frmSystem>();
    QVERIFY(!window->ui.cmdShow->isEnabled());

    const auto solve = [&](const QStringList &texts) {
        QLineEdit *const boxes[] = { window->ui.txtA, window->ui.txtB, window->ui.txtC,
            window->ui.txtA1, window->ui.txtB1, window->ui.txtC1 };
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(texts[i]);
        window->ui.cmdMath->click();
    };

    solve({ "1", "1", "3", "1", "-1", "1" });
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("X = 2 Y = 1"));
    QVERIFY(window->ui.cmdShow->isEnabled());

    solve({ "1", "abc", "3", "1", "-1", "1" });
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Ошибка ввода данных!"));
    QVERIFY(!window->ui.cmdShow->isEnabled());

    solve({ "1", "1", "3", "1", "-1", "1" });
    QVERIFY(window->ui.cmdShow->isEnabled());
    solve({ "1", "1", "1E400", "1", "-1", "1" });
    QCOMPARE(window->ui.lblMath->text(), QStringLiteral("Неверный ввод данных"));
    QVERIFY(!window->ui.cmdShow->isEnabled());

    solve({ "1", "1", "3", "1", "-1", "1" });
    solve({ "2", "4", "6", "1", "2", "3" });
    QCOMPARE(
        window->ui.lblMath->text(), QStringLiteral("Система имеет бесконечное множество решений"));
    QVERIFY(!window->ui.cmdShow->isEnabled());

    // Clear leaves the button and the stored numbers alone.
    solve({ "1", "1", "3", "1", "-1", "1" });
    window->ui.cmdClear->click();
    QVERIFY(window->ui.cmdShow->isEnabled());
    QCOMPARE(window->ui.lblMath->text(), QString());
    QCOMPARE(window->values().X, 2.0);
}

void TestSystemWindow::failedReadKeepsLaterStoredNumbers()
{
    TestForms env;
    frmSystem *window = env.forms.form<frmSystem>();
    window->ui.txtA->setText(QStringLiteral("1"));
    window->ui.txtB->setText(QStringLiteral("1"));
    window->ui.txtC->setText(QStringLiteral("3"));
    window->ui.txtA1->setText(QStringLiteral("1"));
    window->ui.txtB1->setText(QStringLiteral("-1"));
    window->ui.txtC1->setText(QStringLiteral("1"));
    window->ui.cmdMath->click();

    window->ui.txtA->setText(QStringLiteral("5"));
    window->ui.txtB->setText(QStringLiteral("x"));
    window->ui.cmdMath->click();
    const SystemValues &values = window->values();
    QCOMPARE(values.A, 5.0); // read before the failing box
    QCOMPARE(values.B, 1.0);
    QCOMPARE(values.T, -2.0);
    QCOMPARE(values.X, 2.0);
}

void TestSystemWindow::solutionGoesToResultWindow()
{
    TestForms env;
    frmSystem *window = env.forms.form<frmSystem>();
    window->ui.txtA->setText(QStringLiteral("1"));
    window->ui.txtB->setText(QStringLiteral("1"));
    window->ui.txtC->setText(QStringLiteral("3"));
    window->ui.txtA1->setText(QStringLiteral("1"));
    window->ui.txtB1->setText(QStringLiteral("-1"));
    window->ui.txtC1->setText(QStringLiteral("1"));
    window->ui.cmdMath->click();

    QString shown;
    whenModal([&](QWidget *modal) {
        auto *result = qobject_cast<frmResult *>(modal);
        QVERIFY(result);
        shown = result->ui.txtResult->toPlainText();
        result->ui.cmdExit->click();
    });
    window->ui.cmdShow->click();
    QCOMPARE(
        shown, SystemSteps(window->values()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

SOLVIKA_TEST_MAIN(TestSystemWindow)
#include "tst_systemwindow.moc"
