#include "app/frmmain.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "skins/clsini.h"
#include "skins/ui/frmskin.h"
#include "skins/ui/mdlskin.h"
#include "windows/activelabel.h"
#include "windows/programinfo.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList listed(const frmSkin *window)
{
    QStringList names;
    for (int row = 0; row < control<QListWidget>(window, "lstSkins")->count(); ++row)
        names.append(frmSkin::skinName(control<QListWidget>(window, "lstSkins")->item(row)));
    return names;
}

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
    void removeTwiceListedSkin();
    void removeStandardOrNothingChangesNothing();
    void applySkinReloadsEveryWindow();
    void applyStandardSkin();
    void applyWithoutPathChangesNothing();
    void unloadAllUnloadsEveryWindow();
    void enterAppliesEscCloses();
    void listComesFromTheSkinFiles();

private:
    QString writeSkin(const QString &name, const QByteArray &text);
    frmSkin *openedFromMain();

    QTemporaryDir m_folder;
    QString m_autumn;
    QString m_noMail;
    QString m_nameless;
    std::unique_ptr<TestForms> m_env;
};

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
    m_autumn = writeSkin(QStringLiteral("Осень.vkn"),
        "[Main]\r\nSkinName=Осень\r\nAuthor=Петров\r\n"
        "HomePage=http://autumn.example\r\nMail=petrov@autumn.example\r\n"
        "[Pictures]\r\nBackColor=&H336699\r\nForeColor=&HFFFF\r\n");
    m_noMail = writeSkin(QStringLiteral("no mail.vkn"), "[Main]\r\nSkinName=Без почты\r\n");
    m_nameless = writeSkin(QStringLiteral("nameless.vkn"), "[Main]\r\nAuthor=Кто-то\r\n");
}

void TestFrmSkin::init()
{
    m_env = std::make_unique<TestForms>();
}

void TestFrmSkin::cleanup()
{
    m_env.reset();
    processDeferredDeletes();
}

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
    QCOMPARE(listed(m_env->forms.form<frmSkin>()), QStringList { QStringLiteral("Стандартный") });
}

void TestFrmSkin::standardSkinInformation()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    select(window, 0);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: Тарнавин"));
    QCOMPARE(control<QLabel>(window, "lblInfo_3")->text(),
        QStringLiteral("Сайт: ") + ProgramInfo::webAddress);
    QCOMPARE(window->mailLink(), ProgramInfo::mailAddress);
    QCOMPARE(window->siteLink(), ProgramInfo::webAddress);
}

void TestFrmSkin::addedSkinInformationAndLinks()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    m_env->dialogs.fileAnswers = { m_autumn };
    window->cmdAdd_Click();

    const FileDialogRequest &request = m_env->dialogs.openRequests.value(0);
    QCOMPARE(request.nameFilters, QStringList { QStringLiteral("Solvika Skin File (*.vkn)") });
    QCOMPARE(request.directory, shippedSkinsFolder());
    QCOMPARE(
        listed(window), (QStringList { QStringLiteral("Стандартный"), QStringLiteral("Осень") }));
    QCOMPARE(m_env->settings.skins().path(QStringLiteral("осень")), m_autumn);

    select(window, 1);
    QCOMPARE(control<QLabel>(window, "lblInfo_2")->text(), QStringLiteral("Автор: Петров"));
    QCOMPARE(control<QLabel>(window, "lblInfo_3")->text(),
        QStringLiteral("Сайт: http://autumn.example"));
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

void TestFrmSkin::removeTwiceListedSkin()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    m_env->dialogs.fileAnswers = { m_autumn, m_autumn };
    window->cmdAdd_Click();
    window->cmdAdd_Click();
    QCOMPARE(listed(window).size(), 3);
    QCOMPARE(m_env->settings.skins().skins().size(), 1);

    select(window, 1);
    window->cmdDelete_Click();
    QCOMPARE(
        listed(window), (QStringList { QStringLiteral("Стандартный"), QStringLiteral("Осень") }));
    QVERIFY(m_env->settings.skins().skins().isEmpty());

    // The other entry has no path left: removing it fails and it stays.
    select(window, 1);
    window->cmdDelete_Click();
    QCOMPARE(listed(window).size(), 2);
}

void TestFrmSkin::removeStandardOrNothingChangesNothing()
{
    frmSkin *window = m_env->forms.form<frmSkin>();
    m_env->dialogs.fileAnswers = { m_autumn };
    window->cmdAdd_Click();
    select(window, 0);
    window->cmdDelete_Click();
    control<QListWidget>(window, "lstSkins")->clearSelection();
    window->cmdDelete_Click();
    window->cmdSkin_Click();
    QCOMPARE(listed(window).size(), 2);
    QCOMPARE(m_env->settings.skins().skins().size(), 1);
    QCOMPARE(m_env->forms.loaded<frmSkin>(), window);
}

void TestFrmSkin::applySkinReloadsEveryWindow()
{
    m_env->settings.skins().add(QStringLiteral("Осень"), m_autumn);
    QPointer<frmMain> oldMain = m_env->forms.form<frmMain>();
    oldMain->show();
    whenModal([](QWidget *modal) {
        QPointer<frmSkin> window = qobject_cast<frmSkin *>(modal);
        QVERIFY(window);
        select(window, 1);
        control<QPushButton>(window, "cmdSkin")->click();
        if (window && window->isVisible())
            window->hide(); // nothing applied: end the modal display
    });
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
    QVERIFY(!QApplication::overrideCursor());
    // The skin manager is loaded anew, hidden, with the skin's colours.
    frmSkin *manager = m_env->forms.loaded<frmSkin>();
    QVERIFY(manager && !manager->isVisible());
    QCOMPARE(control<QLabel>(manager, "lblInfo_0")->palette().color(QPalette::WindowText),
        QColor(0xFF, 0xFF, 0));
}

void TestFrmSkin::applyStandardSkin()
{
    m_env->settings.skins().add(QStringLiteral("Осень"), m_autumn);
    m_env->settings.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Осень"));
    QPointer<frmMain> oldMain = m_env->forms.form<frmMain>();
    QCOMPARE(oldMain->backColor(), QColor(0x99, 0x66, 0x33));
    oldMain->show();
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
    QCOMPARE(
        m_env->settings.GetSetting(Settings::options, Settings::skinName, QStringLiteral("none")),
        QStringLiteral("none"));
}

void TestFrmSkin::applyWithoutPathChangesNothing()
{
    frmSkin *window = openedFromMain();
    m_env->dialogs.fileAnswers = { m_autumn, m_autumn };
    window->cmdAdd_Click();
    window->cmdAdd_Click();
    select(window, 2);
    window->cmdDelete_Click();
    select(window, 1);
    frmMain *main = m_env->forms.loaded<frmMain>();
    window->cmdSkin_Click();
    processDeferredDeletes();
    QCOMPARE(m_env->forms.loaded<frmSkin>(), window);
    QCOMPARE(m_env->forms.loaded<frmMain>(), main);
    QVERIFY(!QApplication::overrideCursor());
}

void TestFrmSkin::unloadAllUnloadsEveryWindow()
{
    mdlSkin::ApplySkin(m_env->forms, m_autumn);
    QList<QPointer<Form>> windows;
    for (Form *form : m_env->forms.loadedForms())
        windows.append(form);
    QCOMPARE(windows.size(), 13);

    m_env->forms.loaded<frmSkin>()->UnloadAll();
    QVERIFY(m_env->forms.loadedForms().isEmpty());
    processDeferredDeletes();
    for (const QPointer<Form> &window : std::as_const(windows))
        QVERIFY(!window);
    // The graph window wrote its settings as it went.
    QVERIFY(!m_env->settings.GetAllSettings(Settings::graph).isEmpty());
    // A window loaded again has its design look.
    QCOMPARE(m_env->forms.form<frmMain>()->backColor(), QColor(53, 53, 53));
}

void TestFrmSkin::enterAppliesEscCloses()
{
    frmSkin *window = openedFromMain();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy applied(control<QPushButton>(window, "cmdSkin"), &QPushButton::clicked);
    QTest::keyClick(control<QListWidget>(window, "lstSkins"), Qt::Key_Return);
    QCOMPARE(applied.size(), 1);
    QTest::keyClick(control<QListWidget>(window, "lstSkins"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(m_env->forms.loaded<frmSkin>(), window);
}

void TestFrmSkin::listComesFromTheSkinFiles()
{
    // The name shown is the one the file states; a file that is gone gives
    // an item without text.
    m_env->settings.skins().add(QStringLiteral("Старое имя"), m_autumn);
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

SOLVIKA_TEST_MAIN(TestFrmSkin)
#include "tst_frmskin.moc"
