#include "common/uitesting.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

// The standard dialogs speak the user's language: the test main installs
// Qt's translation as the program does, under a Russian locale.
class TestQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void standardButtons_data();
    void standardButtons();
};

void TestQtTranslation::standardButtons_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<QString>("text");

    QTest::newRow("cancel") << QDialogButtonBox::Cancel << QStringLiteral("Отмена");
    QTest::newRow("save") << QDialogButtonBox::Save << QStringLiteral("Сохранить");
    QTest::newRow("open") << QDialogButtonBox::Open << QStringLiteral("Открыть");
}

void TestQtTranslation::standardButtons()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(QString, text);
    QDialogButtonBox box(button);
    QCOMPARE(box.button(button)->text().remove(QLatin1Char('&')), text);
}

SOLVIKA_TEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
