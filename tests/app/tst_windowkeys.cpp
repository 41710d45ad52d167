#include "app/frmabout.h"
#include "app/frmresult.h"
#include "common/uitesting.h"
#include "geometry/ui/frmdrob.h"
#include "geometry/ui/frmdrob2.h"
#include "geometry/ui/frmpifagor.h"
#include "geometry/ui/frmploshad.h"
#include "graph/ui/frmgraph.h"
#include "skins/ui/frmskin.h"
#include "solvers/ui/frmbikvadro.h"
#include "solvers/ui/frmkvadro.h"
#include "solvers/ui/frmlinee.h"
#include "solvers/ui/frmsystem.h"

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

namespace {

Form *openWindow(FormRegistry &forms, const QString &name)
{
    if (name == QLatin1String("frmLinee"))
        return forms.form<frmLinee>();
    if (name == QLatin1String("frmKvadro"))
        return forms.form<frmKvadro>();
    if (name == QLatin1String("frmBikvadro"))
        return forms.form<frmBikvadro>();
    if (name == QLatin1String("frmSystem"))
        return forms.form<frmSystem>();
    if (name == QLatin1String("frmPifagor"))
        return forms.form<frmPifagor>();
    if (name == QLatin1String("frmPloshad"))
        return forms.form<frmPloshad>();
    if (name == QLatin1String("frmDrob"))
        return forms.form<frmDrob>();
    if (name == QLatin1String("frmDrob2"))
        return forms.form<frmDrob2>();
    if (name == QLatin1String("frmGraph"))
        return forms.form<frmGraph>();
    if (name == QLatin1String("frmSkin"))
        return forms.form<frmSkin>();
    if (name == QLatin1String("frmAbout"))
        return forms.form<frmAbout>();
    return forms.form<frmResult>();
}

} // namespace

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
    auto env = std::make_unique<TestForms>();
    Form *form = openWindow(env->forms, window);
    QCOMPARE(form->objectName(), window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

SOLVIKA_TEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
