/*
 * Checks that the program's list of windows matches the dialogs laid out in form files, and that
 * skinning and unloading follow the list's order. The data function scans the source tree for form
 * files and keeps each one whose top-level widget is a QDialog, giving one row per dialog name.
 * For each row, the test looks that name up among the list's entries by class name and loads the
 * window through a fresh TestForms. The last test reads the skin order, applies a skin file before
 * any window exists, and records the order in which unloadAll destroys the loaded windows.
 */
#include "app/formlist.h"
#include "common/uitesting.h"
#include "skins/ui/mdlskin.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The top-level dialog a form file describes, or nothing.
QString dialogOfForm(const QString &path)
{
    // A file that cannot be opened gives an empty name, so it adds no row.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    // The first start element read is the root ui, which is entered rather than skipped, so the
    // loop goes on to its children. Every other child, such as class, is skipped whole, so only
    // the first widget directly under ui decides the result.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"widget")
            return xml.attributes().value(QLatin1String("class")) == u"QDialog"
                ? xml.attributes().value(QLatin1String("name")).toString()
                : QString();
        if (xml.name() != u"ui")
            xml.skipCurrentElement();
    }
    return QString();
}

// Returns the address of the entry whose type's class name equals the given window name, or null
// when none matches.
const FormEntry *entryOf(const QString &window)
{
    for (const FormEntry &entry : FormList::all()) {
        if (QLatin1String(entry.type->className()) == window)
            return &entry;
    }
    return nullptr;
}

QStringList names(const QList<Form *> &forms)
{
    QStringList names;
    for (const Form *form : forms)
        names.append(form->objectName());
    return names;
}

} // namespace

class TestFormList : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowIsListed_data();
    void everyWindowIsListed();
    void skinAndUnloadFollowTheList();
};

void TestFormList::everyWindowIsListed_data()
{
    QTest::addColumn<QString>("window");
    // Every window of the program is laid out in a form file of its own; the
    // skin editor is a program of its own with its own windows.
    QDirIterator forms(QStringLiteral(SOLVIKA_SOURCE_DIR), { QStringLiteral("*.ui") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (forms.hasNext()) {
        const QString path = forms.next();
        if (path.contains(QLatin1String("/skinwright/")))
            continue;
        const QString window = dialogOfForm(path);
        // Form files whose top widget is not a QDialog give an empty name and add no row.
        if (!window.isEmpty())
            QTest::newRow(qPrintable(window)) << window;
    }
}

void TestFormList::everyWindowIsListed()
{
    QFETCH(QString, window);
    const FormEntry *entry = entryOf(window);
    QVERIFY2(entry, "not in the window list");
    TestForms env;
    // Asking for the form loads it. loaded must then hand back that same object, not a second one.
    Form *form = entry->form(env.forms);
    QCOMPARE(form->objectName(), window);
    QCOMPARE(entry->loaded(env.forms), form);
    // A negative unloadPlace fails the row, so each dialog found in a form file needs a place in
    // the unload order.
    QVERIFY(entry->unloadPlace >= 0);
}

void TestFormList::skinAndUnloadFollowTheList()
{
    TestForms env;
    QStringList skinned;
    // inSkinOrder yields the entries in the order skins are applied. The expected list below is
    // the whole order, so adding a skinned window or moving one changes it.
    for (const FormEntry &entry : env.forms.inSkinOrder())
        skinned.append(entry.id());
    QCOMPARE(skinned,
        QStringList({ "frmBikvadro", "frmDrob", "frmDrob2", "frmGraph", "frmKvadro", "frmLinee",
            "frmMain", "frmPifagor", "frmPloshad", "frmSkin", "frmSystem", "frmResult",
            "frmNeravenstvo" }));
    // Those windows take a skin applied before they are made, the others not.
    QTemporaryDir folder;
    const QString red = folder.filePath(QStringLiteral("red.vkn"));
    QFile skin(red);
    QVERIFY(skin.open(QIODevice::WriteOnly));
    // BackColor=&HFF in the Pictures section is the value that each skinned window is expected
    // below to show as pure red.
    skin.write("[Pictures]\r\nBackColor=&HFF\r\n");
    skin.close();
    mdlSkin::ApplySkin(env.forms, red);
    // Applying the skin loads no window, so every colour checked next comes from a window made
    // after the skin was applied.
    QVERIFY(env.forms.loadedForms().isEmpty());
    for (const FormEntry &entry : FormList::all()) {
        const Form *form = entry.form(env.forms);
        // The background is red for exactly the ids in the skin order and for no other entry. The
        // message names the entry that fails.
        QVERIFY2((form->backColor() == QColor(Qt::red)) == skinned.contains(entry.id()),
            qPrintable(entry.id()));
    }
    QStringList unloaded;
    // The loop above called form for every entry of the list, so this connects to each listed
    // window.
    for (Form *form : env.forms.loadedForms()) {
        // The name is copied when connecting, so the slot never reads from the object that is
        // being destroyed.
        connect(form, &QObject::destroyed, this,
            [&unloaded, name = form->objectName()] { unloaded.append(name); });
    }
    env.forms.unloadAll();
    // The windows are deleted only when the deferred deletes run, so the order can be read only
    // after this call.
    processDeferredDeletes();
    // frmSkin goes first and frmMain last. frmAbout and frmMenu are not in the skin order but are
    // unloaded too.
    QCOMPARE(unloaded,
        QStringList({ "frmSkin", "frmAbout", "frmBikvadro", "frmDrob", "frmDrob2", "frmGraph",
            "frmKvadro", "frmLinee", "frmMenu", "frmPifagor", "frmPloshad", "frmSystem",
            "frmResult", "frmNeravenstvo", "frmMain" }));
}

SOLVIKA_TEST_MAIN(TestFormList)
#include "tst_formlist.moc"
