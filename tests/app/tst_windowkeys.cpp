/*
 * Opens each listed window by object name in a fresh TestForms, shows it, sends Esc, and expects
 * the window to be hidden.
 */
#include "common/uitesting.h"
#include "windows/form.h"

#include <QTest>

#include <memory>

// Esc closes every window that has a button to close it, as that button does.
class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void escClosesTheWindow_data();
    void escClosesTheWindow();
};

void TestWindowKeys::escClosesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : { "frmLinee", "frmKvadro", "frmBikvadro", "frmSystem", "frmPifagor",
             "frmPloshad", "frmDrob", "frmDrob2", "frmGraph", "frmSkin", "frmAbout", "frmResult" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowKeys::escClosesTheWindow()
{
    QFETCH(QString, window);
    // A new TestForms for every row keeps windows opened by earlier rows out of the next one.
    auto env = std::make_unique<TestForms>();
    Form *form = openForm(env->forms, window);
    QCOMPARE(form->objectName(), window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

SOLVIKA_TEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
