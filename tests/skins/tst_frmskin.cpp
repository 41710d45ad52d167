/*
 * Tests the skin manager window: how it lists registered skins, shows their author, site and mail,
 * adds and removes skins, and applies a skin by reloading the other windows. Each test gets a
 * fresh TestForms in init, and cleanup destroys it. That environment holds the settings, the form
 * registry and stubbed file, question and shell dialogs. The tests queue answers in the stubs,
 * then call the window's click handlers directly. The skin files are written once into a temporary
 * folder that every test shares.
 */
#include "app/frmmain.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "core/usersettingsstore.h"
#include "skins/clsini.h"
#include "skins/ui/frmskin.h"
#include "skins/ui/mdlskin.h"
#include "solvers/ui/frmkvadro.h"
#include "windows/activelabel.h"
#include "windows/programinfo.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads each row through frmSkin::skinName rather than the item text, because a skin whose file is
// gone has an empty text but a name of clsINI::missingValue().
QStringList listed(const frmSkin *window)
{
    QStringList names;
    for (int row = 0; row < control<QListWidget>(window, "lstSkins")->count(); ++row)
        names.append(frmSkin::skinName(control<QListWidget>(window, "lstSkins")->item(row)));
    return names;
}

// Changing the current row is what refills the author and site labels, as the information tests
// rely on.
void select(frmSkin *window, int row)
{
    control<QListWidget>(window, "lstSkins")->setCurrentRow(row);
}

} // namespace

class TestFrmSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void firstUseListsOnlyTheStandardSkin();
    void standardSkinInformation();
    void addedSkinInformationAndLinks();
    void missingMailHandsOverMailtoAlone();
    void addRefusesCancelAndNamelessFiles();
    void addingARegisteredSkinKeepsItsRow();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void removeStandardOrNothingChangesNothing();
    void applySkinReloadsEveryWindow();
    void applyStandardSkin();
    void applyWithoutPathChangesNothing();
    void unloadAllUnloadsEveryWindow();
    void enterAppliesEscCloses();
    void listComesFromTheSkinFiles();
    void skinInUseIsMarked_data();
    void skinInUseIsMarked();
    void listFollowsRegistrationElsewhere();

private:
    QString writeSkin(const QString &name, const QByteArray &text);
    frmSkin *openedFromMain();

    // Lives as long as the test object, so the files written in initTestCase stay on disk for
    // every test.
    QTemporaryDir m_folder;
    QString m_autumn;
    QString m_noMail;
    QString m_nameless;
    // Recreated in init before each test, so registered skins, saved settings and queued dialog
    // answers never carry over from one test to the next.
    std::unique_ptr<TestForms> m_env;
};

// Returns the path even when the file cannot be opened, so a failed write shows up later as a
// missing skin rather than here.
QString TestFrmSkin::writeSkin(const QString &name, const QByteArray &text)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void TestFrmSkin::initTestCase()
{
    // CRLF lines in the skin format; the [Pictures] colours are &H hex numbers with red in the low
    // byte, which the apply test checks.
    m_autumn = writeSkin(QStringLiteral("Осень.vkn"),
        "[Main]\r\nSkinName=Осень\r\nAuthor=Петров\r\n"
        "HomePage=http://autumn.example\r\nMail=petrov@autumn.example\r\n"
        "[Pictures]\r\nBackColor=&H336699\r\nForeColor=&HFFFF\r\n");
    // Has a name but no author or mail, for the empty author line and the bare "mailto:" link.
    m_noMail = writeSkin(QStringLiteral("no mail.vkn"), "[Main]\r\nSkinName=Без почты\r\n");
    // States no SkinName, so adding it must be refused.
    m_nameless = writeSkin(QStringLiteral("nameless.vkn"), "[Main]\r\nAuthor=Кто-то\r\n");
}

void TestFrmSkin::init()
{
    m_env = std::make_unique<TestForms>();
}

// Resetting first and then running deferred deletes destroys forms released with deleteLater
// before the next test builds its own.
void TestFrmSkin::cleanup()
{
    m_env.reset();
    processDeferredDeletes();
}

// Loads and shows the main window first, so the skin window opens with a live main window, as it
// does when chosen from there.
frmSkin *TestFrmSkin::openedFromMain()
{
    frmMain *main = m_env->forms.form<frmMain>();
    main->show();
    return m_env->forms.form<frmSkin>();
}

void TestFrmSkin::layout()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    QCOMPARE(window->size(), QSize(353, 340));
    QCOMPARE(control<QListWidget>(window, "lstSkins")->geometry(), QRect(8, 32, 193, 186));
    QCOMPARE(control<QPushButton>(window, "cmdNew")->geometry(), QRect(4, 308, 345, 25));
    QCOMPARE(control<QPushButton>(window, "cmdAdd")->text(), QStringLiteral("Добавит&ь"));
    QCOMPARE(control<QLabel>(window, "lblInfo_3")->text(), QStringLiteral("Web-Site:"));
    QVERIFY(control<QPushButton>(window, "cmdSkin")->isDefault());
}

void TestFrmSkin::firstUseListsOnlyTheStandardSkin()
{
    // A fresh environment has no registered skins, so only the built-in standard entry is listed.
    QCOMPARE(listed(m_env->forms.form<frmSkin>()), QStringList { QStringLiteral("Стандартный") });
}

void TestFrmSkin::standardSkinInformation()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    select(window, 0);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: Тарнавин"));
    QCOMPARE(control<QLabel>(window, "lblInfo_3")->text(),
        QStringLiteral("Сайт: ") + ProgramInfo::webAddress);
    // The standard skin's links come from ProgramInfo rather than from any file.
    QCOMPARE(window->mailLink(), ProgramInfo::mailAddress);
    QCOMPARE(window->siteLink(), ProgramInfo::webAddress);
}

void TestFrmSkin::addedSkinInformationAndLinks()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    // One queued answer, consumed by the single add click below.
    m_env->dialogs.fileAnswers = { m_autumn };
    window->cmdAdd_Click();

    const FileDialogRequest &request = m_env->dialogs.openRequests.value(0);
    QCOMPARE(request.nameFilters, QStringList { QStringLiteral("Solvika Skin File (*.vkn)") });
    QCOMPARE(request.directory, shippedSkinsFolder());
    QCOMPARE(
        listed(window), (QStringList { QStringLiteral("Стандартный"), QStringLiteral("Осень") }));
    // The lowercase key is expected to find the skin registered under its stated name, with the
    // chosen file's path.
    QCOMPARE(m_env->settings.skins().path(QStringLiteral("осень")), m_autumn);

    select(window, 1);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: Петров"));
    QCOMPARE(control<QLabel>(window, "lblInfo_3")->text(),
        QStringLiteral("Сайт: http://autumn.example"));
    // Label 3 opens the site, label 2 the mail with a subject, and label 1 adds nothing, so two
    // addresses are expected.
    window->lblInfo_Click(3);
    window->lblInfo_Click(2);
    window->lblInfo_Click(1);
    QCOMPARE(m_env->shell.addresses,
        (QStringList { QStringLiteral("http://autumn.example"),
            QStringLiteral("mailto:petrov@autumn.example?Subject=Скин") }));

    // The standard skin's lines come back; its links stay the last skin's.
    select(window, 0);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: Тарнавин"));
    QCOMPARE(window->siteLink(), QStringLiteral("http://autumn.example"));
}

void TestFrmSkin::missingMailHandsOverMailtoAlone()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    m_env->dialogs.fileAnswers = { m_noMail };
    window->cmdAdd_Click();
    select(window, 1);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: "));
    // With no Mail key the link holds the INI reader's missing value, and the click passes just
    // the scheme.
    QCOMPARE(window->mailLink(), clsINI::missingValue());
    window->lblInfo_Click(2);
    QCOMPARE(m_env->shell.addresses, QStringList { QStringLiteral("mailto:") });
}

void TestFrmSkin::addRefusesCancelAndNamelessFiles()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    // Named in its first line, but too large to be read whole.
    const QString oversized = writeSkin(QStringLiteral("big.vkn"),
        "[Main]\r\nSkinName=Big\r\n;" + QByteArray(clsINI::largestFile, 'x'));
    // Five answers for five clicks: the accepted skin, a cancel, a file with no name, a file that
    // does not exist and the oversized file. Only the first is registered.
    m_env->dialogs.fileAnswers = { m_autumn, std::nullopt, m_nameless,
        m_folder.filePath(QStringLiteral("gone.vkn")), oversized };
    for (int click = 0; click < 5; ++click)
        window->cmdAdd_Click();
    QCOMPARE(
        listed(window), (QStringList { QStringLiteral("Стандартный"), QStringLiteral("Осень") }));
    QCOMPARE(m_env->settings.skins().skins().size(), 1);
    // The dialog proposes the file chosen last.
    QCOMPARE(m_env->dialogs.openRequests.value(1).fileName, m_autumn);
}

void TestFrmSkin::addingARegisteredSkinKeepsItsRow()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    // The first skin is offered twice, and the second offer must not add a row or move it.
    m_env->dialogs.fileAnswers = { m_autumn, m_noMail, m_autumn };
    for (int click = 0; click < 3; ++click)
        window->cmdAdd_Click();
    const QStringList order { QStringLiteral("Стандартный"), QStringLiteral("Осень"),
        QStringLiteral("Без почты") };
    QCOMPARE(listed(window), order);
    // The skin added again is selected where it stands.
    QCOMPARE(control<QListWidget>(window, "lstSkins")->currentRow(), 1);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: Петров"));

    // The next opening shows the rows where they were.
    m_env->forms.unload(window);
    processDeferredDeletes();
    window = m_env->forms.form<frmSkin>();
    window->show();
    QCOMPARE(listed(window), order);
}

void TestFrmSkin::removeAsksFirst_data()
{
    // Runs the removal once with a yes answer and once with a no.
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestFrmSkin::removeAsksFirst()
{
    QFETCH(bool, answer);
    // Registered under a name its file no longer states: it is removed all
    // the same.
    m_env->settings.skins().add(QStringLiteral("Старое имя"), m_autumn);
    // Rows follow registration order: standard, then the first skin, then this one.
    m_env->settings.skins().add(QStringLiteral("Без почты"), m_noMail);
    frmSkin *window = m_env->forms.form<frmSkin>();
    window->show();
    select(window, 1);
    m_env->dialogs.questionAnswer = answer;
    window->cmdDelete_Click();

    QCOMPARE(m_env->dialogs.questions.size(), 1);
    QCOMPARE(m_env->dialogs.questions[0].title, QStringLiteral("Удаление скина"));
    // The question names the skin by the name its file states, not the name it was registered
    // under.
    QCOMPARE(m_env->dialogs.questions[0].text,
        QStringLiteral("Удалить скин «Осень» из списка? Файл скина останется на диске."));
    // On "no" the row stays at index 1; on "yes" the registered key is gone too.
    QStringList expected { QStringLiteral("Стандартный"), QStringLiteral("Без почты") };
    if (!answer)
        expected.insert(1, QStringLiteral("Осень"));
    QCOMPARE(listed(window), expected);
    QCOMPARE(m_env->settings.skins().path(QStringLiteral("Старое имя")).isEmpty(), answer);
    // Removal only drops the registration and never deletes the file.
    QVERIFY(QFileInfo::exists(m_autumn));
}

void TestFrmSkin::removeStandardOrNothingChangesNothing()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    m_env->dialogs.fileAnswers = { m_autumn };
    window->cmdAdd_Click();
    select(window, 0);
    // Row 0 is the standard skin, which cannot be removed; the delete after clearSelection has
    // nothing selected.
    window->cmdDelete_Click();
    control<QListWidget>(window, "lstSkins")->clearSelection();
    window->cmdDelete_Click();
    // Applying with no selection must leave the window loaded, as the last check shows.
    window->cmdSkin_Click();
    QCOMPARE(listed(window).size(), 2);
    QCOMPARE(m_env->settings.skins().skins().size(), 1);
    QCOMPARE(m_env->forms.loaded<frmSkin>(), window);
}

// Opens the manager modally from the main window and applies the second row from inside the modal
// callback. Applying destroys the old main window and builds a visible new one. BackColor &H336699
// becomes QColor(0x99, 0x66, 0x33), and ForeColor &HFFFF becomes (0xFF, 0xFF, 0).
void TestFrmSkin::applySkinReloadsEveryWindow()
{
    m_env->settings.skins().add(QStringLiteral("Осень"), m_autumn);
    QPointer<frmMain> oldMain = m_env->forms.form<frmMain>();
    oldMain->show();
    whenModal([](QWidget *modal) {
        QPointer<frmSkin> window = qobject_cast<frmSkin *>(modal);
        // A failing QVERIFY returns from the lambda only, so the hide below is skipped and the
        // later checks report the failure.
        QVERIFY(window);
        select(window, 1);
        control<QPushButton>(window, "cmdSkin")->click();
        if (window && window->isVisible())
            window->hide(); // nothing applied: end the modal display
    });
    // Blocks until the modal display ends, through the apply or the hide in the callback.
    oldMain->cmdScins_Click();
    processDeferredDeletes();

    QVERIFY(!oldMain);
    frmMain *fresh = m_env->forms.loaded<frmMain>();
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->backColor(), QColor(0x99, 0x66, 0x33));
    QCOMPARE(control<QLabel>(fresh, "lblStatus")->palette().color(QPalette::WindowText),
        QColor(0xFF, 0xFF, 0));
    QCOMPARE(
        m_env->settings.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Осень"));
    // Applying may set a busy cursor, and it must be restored afterwards.
    QVERIFY(!QApplication::overrideCursor());
    // The skin manager, made anew when it is used again, has the skin's colours.
    QVERIFY(!m_env->forms.loaded<frmSkin>());
    frmSkin *manager = m_env->forms.form<frmSkin>();
    QVERIFY(!manager->isVisible());
    QCOMPARE(control<QLabel>(manager, "lblInfo_0")->palette().color(QPalette::WindowText),
        QColor(0xFF, 0xFF, 0));
}

void TestFrmSkin::applyStandardSkin()
{
    m_env->settings.skins().add(QStringLiteral("Осень"), m_autumn);
    // With the autumn skin saved as chosen, the main window is built with its colours, as the next
    // check confirms.
    m_env->settings.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Осень"));
    QPointer<frmMain> oldMain = m_env->forms.form<frmMain>();
    QCOMPARE(oldMain->backColor(), QColor(0x99, 0x66, 0x33));
    oldMain->show();
    // Applying the standard skin twice in a row; each pass asks for the manager anew because
    // applying unloads it.
    for (int twice = 0; twice < 2; ++twice) {
        frmSkin *window = m_env->forms.form<frmSkin>();
        select(window, 0);
        window->cmdSkin_Click();
        processDeferredDeletes();
    }
    QVERIFY(!oldMain);
    frmMain *fresh = m_env->forms.loaded<frmMain>();
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->backColor(), QColor(53, 53, 53));
    // Choosing the standard skin removes the saved name, so the default "none" comes back.
    QCOMPARE(
        m_env->settings.GetSetting(Settings::options, Settings::skinName, QStringLiteral("none")),
        QStringLiteral("none"));
}

void TestFrmSkin::applyWithoutPathChangesNothing()
{
    // Listed by the name its file states, which is not the name registered.
    m_env->settings.skins().add(QStringLiteral("Старое имя"), m_autumn);
    // The row shows the file's name, which matches no registered key, so no path is found to
    // apply.
    frmSkin *window = openedFromMain();
    window->show();
    select(window, 1);
    frmMain *main = m_env->forms.loaded<frmMain>();
    window->cmdSkin_Click();
    processDeferredDeletes();
    // Nothing was applied, so the same window objects stay loaded and no busy cursor is left.
    QCOMPARE(m_env->forms.loaded<frmSkin>(), window);
    QCOMPARE(m_env->forms.loaded<frmMain>(), main);
    QVERIFY(!QApplication::overrideCursor());
}

void TestFrmSkin::unloadAllUnloadsEveryWindow()
{
    // Applying a skin loads every window that takes a skin, which gives UnloadAll something to
    // unload.
    mdlSkin::ApplySkin(m_env->forms, m_autumn);
    // Every window that takes a skin but the quadratic one, which is owed it.
    QList<QPointer<Form>> windows;
    // Guarded pointers turn null once each form is really deleted, after the deferred deletes
    // below.
    for (const FormEntry &entry : m_env->forms.inSkinOrder()) {
        if (entry.id() != QLatin1String("frmKvadro"))
            windows.append(entry.form(m_env->forms));
    }
    QCOMPARE(m_env->forms.loadedForms().size(), 12);

    m_env->forms.loaded<frmSkin>()->UnloadAll();
    QVERIFY(m_env->forms.loadedForms().isEmpty());
    processDeferredDeletes();
    for (const QPointer<Form> &window : std::as_const(windows))
        QVERIFY(!window);
    // The graph window wrote its settings as it went.
    QVERIFY(!m_env->settings.GetAllSettings(Settings::graph).isEmpty());
    // A window loaded again has its design look, and so has one made only now.
    QCOMPARE(m_env->forms.form<frmMain>()->backColor(), QColor(53, 53, 53));
    QCOMPARE(m_env->forms.form<frmKvadro>()->backColor(), QColor(53, 53, 53));
}

void TestFrmSkin::enterAppliesEscCloses()
{
    frmSkin *window = openedFromMain();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy applied(control<QPushButton>(window, "cmdSkin"), &QPushButton::clicked);
    // Return on the list triggers cmdSkin, the default button, exactly once; waiting for exposure
    // first lets the key events arrive.
    QTest::keyClick(control<QListWidget>(window, "lstSkins"), Qt::Key_Return);
    QCOMPARE(applied.size(), 1);
    // Escape hides the window but keeps it loaded for the next use.
    QTest::keyClick(control<QListWidget>(window, "lstSkins"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(m_env->forms.loaded<frmSkin>(), window);
}

void TestFrmSkin::listComesFromTheSkinFiles()
{
    // The name shown is the one the file states; a file that is gone gives
    // an item without text.
    m_env->settings.skins().add(QStringLiteral("Старое имя"), m_autumn);
    // A registration whose file does not exist, for the empty row.
    m_env->settings.skins().add(
        QStringLiteral("Пропал"), m_folder.filePath(QStringLiteral("gone.vkn")));
    frmSkin *window = m_env->forms.form<frmSkin>();
    // Loaded hidden, as applying a skin at every start loads it, the window
    // looks at no skin file; it lists them once it is shown.
    QCOMPARE(listed(window), QStringList { QStringLiteral("Стандартный") });
    window->show();
    QCOMPARE(listed(window),
        (QStringList {
            QStringLiteral("Стандартный"), QStringLiteral("Осень"), clsINI::missingValue() }));
    QCOMPARE(control<QListWidget>(window, "lstSkins")->item(2)->text(), QString());
}

void TestFrmSkin::skinInUseIsMarked_data()
{
    // chosen is the saved skin name (empty for none), and marked is the row expected in bold with
    // a tool tip, or -1 for no row.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("marked");
    QTest::newRow("none chosen") << QString() << 0;
    // The lowercase name is expected to match the skin registered as "Без почты" in row 2.
    QTest::newRow("registered") << QStringLiteral("без почты") << 2;
    QTest::newRow("standard by name") << QStringLiteral("Стандартный") << 0;
    QTest::newRow("removed since") << QStringLiteral("Пропавший") << -1;
}

void TestFrmSkin::skinInUseIsMarked()
{
    QFETCH(QString, chosen);
    QFETCH(int, marked);
    m_env->settings.skins().add(QStringLiteral("Осень"), m_autumn);
    m_env->settings.skins().add(QStringLiteral("Без почты"), m_noMail);
    if (!chosen.isEmpty())
        m_env->settings.SaveSetting(Settings::options, Settings::skinName, chosen);
    frmSkin *window = m_env->forms.form<frmSkin>();
    window->show();
    const QListWidget *list = control<QListWidget>(window, "lstSkins");
    QCOMPARE(list->count(), 3);
    for (int row = 0; row < list->count(); ++row) {
        // Only the marked row is bold, and only it has a tool tip.
        QCOMPARE(list->item(row)->font().bold(), row == marked);
        QCOMPARE(list->item(row)->toolTip().isEmpty(), row != marked);
    }
}

void TestFrmSkin::listFollowsRegistrationElsewhere()
{
    // The settings and the skin list in files, as the program keeps them.
    QTemporaryDir folder;
    // Stores backed by real files, because the change below is made through a separate registry on
    // the same file.
    UserSettingsStore settings(folder.filePath(QStringLiteral("Solvika.ini")));
    settings.skins().add(QStringLiteral("Осень"), m_autumn);
    // A registry of its own over the file-backed settings, still using the shared shell and dialog
    // stubs.
    FormRegistry forms(FormList::all(), m_env->shell, settings, &m_env->dialogs);
    auto *window = forms.form<frmSkin>();
    window->show();
    select(window, 1);

    // SkinWright registers a skin in the same file while the window is open.
    SkinRegistry elsewhere(settings.skins().fileName());
    elsewhere.add(QStringLiteral("Без почты"), m_noMail);
    // QTRY_COMPARE polls, because the window learns of the outside change only later; the selected
    // row stays at 1 after the addition.
    QTRY_COMPARE(listed(window),
        (QStringList {
            QStringLiteral("Стандартный"), QStringLiteral("Осень"), QStringLiteral("Без почты") }));
    QCOMPARE(control<QListWidget>(window, "lstSkins")->currentRow(), 1);

    elsewhere.remove(QStringLiteral("Осень"));
    QTRY_COMPARE(listed(window),
        (QStringList { QStringLiteral("Стандартный"), QStringLiteral("Без почты") }));

    // Hidden, the window lists them anew when it is shown again.
    window->hide();
    elsewhere.add(QStringLiteral("Осень"), m_autumn);
    window->show();
    QCOMPARE(listed(window).size(), 3);
    // The forms are local here, so they are unloaded and deleted before the temporary folder and
    // the settings go out of scope.
    forms.unloadAll();
    processDeferredDeletes();
}

SOLVIKA_TEST_MAIN(TestFrmSkin)
#include "tst_frmskin.moc"
