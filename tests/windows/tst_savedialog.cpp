/*
 * Tests the picture save dialog by driving SaveDialog through a FakeDialogService that hands out
 * queued answers (file names, type indices, a yes or no) and records every save request, question,
 * message and warning it sees. Settings live in a MemorySettingsStore, and HOME points at a
 * temporary folder. Each test queues answers, calls save(), then checks the recorded requests, the
 * files on disk and the stored settings. init builds fresh fakes before each test and cleanup
 * restores the environment. m_files survives across save() calls within a test, and one test
 * replaces it to stand for another window.
 */
#include "common/fakedialogservice.h"
#include "common/filetesting.h"
#include "common/uitesting.h"
#include "core/memorysettingsstore.h"
#include "core/settingsstore.h"
#include "windows/cdlgex.h"
#include "windows/savedialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The settings section of the kind under test; the tests store and read saveFolder and saveType
// here to set up or check what SaveDialog remembers.
const QString section = QStringLiteral("Options\\Pictures");

// Types are listed in the order BMP, PNG, SVG, so indices 0, 1 and 2 in selectedFilter and
// typeAnswers mean those types; the default base name and the failure prefix seen in the expected
// texts come from here too.
const SavedFileKind &pictures()
{
    static const SavedFileKind kind {
        section,
        QStandardPaths::PicturesLocation,
        {
            { QStringLiteral("BMP"), QStringLiteral("bmp") },
            { QStringLiteral("PNG"), QStringLiteral("png") },
            { QStringLiteral("SVG"), QStringLiteral("svg") },
        },
        QString(),
        QStringLiteral("Рисунок"),
        QStringLiteral("Не удалось сохранить рисунок"),
    };
    return kind;
}

// The writer handed to save(): its bytes depend only on the type index, so a written file shows
// which type was chosen, e.g. index 2 gives "type 2".
QByteArray bytesOfType(int type)
{
    return QByteArray("type ") + QByteArray::number(type);
}

} // namespace

// A save dialog opens where the user can write, offers the type saved last,
// writes the file the chosen type names and keeps the choice when the file
// could not be written.
class TestSaveDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWhereTheUserCanWrite_data();
    void opensWhereTheUserCanWrite();
    void typeSavedLastIsOfferedFirst_data();
    void typeSavedLastIsOfferedFirst();
    void savedFileIsRememberedForTheKind();
    void replacingAsksAboutTheFileWritten_data();
    void replacingAsksAboutTheFileWritten();
    void nameThatIsOnlyAnExtensionIsRefused();
    void failedSaveKeepsTheChoice();

private:
    bool save();

    std::unique_ptr<QTemporaryDir> m_home;
    // Environment values from before the test, put back by cleanup.
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    std::unique_ptr<MemorySettingsStore> m_settingsStore;
    std::unique_ptr<FakeDialogService> m_dialogsService;
    // Kept across save() calls within a test; replacing it stands for a dialog of another window.
    std::unique_ptr<CdlgEx> m_files;
};

void TestSaveDialog::init()
{
    // A home of the test's own, with the desktop's standard folders.
    m_home = std::make_unique<QTemporaryDir>();
    m_oldHome = qgetenv("HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    // On Unix-like systems QStandardPaths derives home and the pictures folder from these, so the
    // dialog's folders fall inside the temporary home rather than the real one.
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral(".config"))));
    m_settingsStore = std::make_unique<MemorySettingsStore>();
    m_dialogsService = std::make_unique<FakeDialogService>();
    m_files = std::make_unique<CdlgEx>(*m_dialogsService);
}

void TestSaveDialog::cleanup()
{
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

bool TestSaveDialog::save()
{
    // Each call builds a new SaveDialog, so anything remembered between calls must live in the
    // settings store or in m_files.
    return SaveDialog(*m_files, *m_dialogsService, *m_settingsStore, pictures())
        .save(nullptr, bytesOfType);
}

void TestSaveDialog::opensWhereTheUserCanWrite_data()
{
    // An empty value means no saveFolder setting is stored.
    QTest::addColumn<QString>("remembered"); // relative to home; empty: none
    QTest::addColumn<bool>("picturesFolder");
    QTest::addColumn<QString>("opens");

    // Expected fallback: the remembered folder if it exists as a folder, else Pictures if present,
    // else home; "gone" is never created and "file" is a plain file.
    QTest::newRow("first time: pictures") << "" << true << "Pictures";
    QTest::newRow("first time, no pictures folder: home") << "" << false << "";
    QTest::newRow("folder saved in last") << "work" << true << "work";
    QTest::newRow("folder saved in last is gone") << "gone" << true << "Pictures";
    QTest::newRow("folder saved in last is a file") << "file" << false << "";
}

void TestSaveDialog::opensWhereTheUserCanWrite()
{
    QFETCH(QString, remembered);
    QFETCH(bool, picturesFolder);
    QFETCH(QString, opens);
    QDir home(m_home->path());
    // work and file are created in every row so that the rows naming them have real targets.
    QVERIFY(home.mkdir(QStringLiteral("work")));
    writeFileContents(home.filePath(QStringLiteral("file")), "x");
    if (picturesFolder)
        QVERIFY(home.mkdir(QStringLiteral("Pictures")));
    if (!remembered.isEmpty())
        m_settingsStore->SaveSetting(section, Settings::saveFolder, home.filePath(remembered));

    // One empty answer cancels the dialog, so save() returns false after exactly one request.
    m_dialogsService->fileAnswers = { std::nullopt };
    QVERIFY(!save());
    // cleanPath normalises the expected path so the row with an empty "opens" compares as the home
    // folder itself.
    const QString folder = QDir::cleanPath(home.filePath(opens));
    QCOMPARE(m_dialogsService->saveRequests.size(), 1);
    QCOMPARE(m_dialogsService->saveRequests.first().directory, folder);
    // The proposed name is the default base name with the first type's extension.
    QCOMPARE(
        m_dialogsService->saveRequests.first().fileName, folder + QStringLiteral("/Рисунок.bmp"));
    // The request leaves overwrite confirmation off; the replacing tests show the program asking
    // on its own.
    QVERIFY(!m_dialogsService->saveRequests.first().confirmOverwrite);
}

void TestSaveDialog::typeSavedLastIsOfferedFirst_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("offered");

    // saveType is matched by extension without regard to letter case; a value that names none of
    // the dialog's types falls back to index 0.
    QTest::newRow("none") << "" << 0;
    QTest::newRow("svg") << "svg" << 2;
    QTest::newRow("letter case") << "PNG" << 1;
    QTest::newRow("not a type of the dialog") << "gif" << 0;
}

void TestSaveDialog::typeSavedLastIsOfferedFirst()
{
    QFETCH(QString, saved);
    QFETCH(int, offered);
    if (!saved.isEmpty())
        m_settingsStore->SaveSetting(section, Settings::saveType, saved);
    m_dialogsService->fileAnswers = { std::nullopt };
    // The result is ignored here; only the recorded request is checked.
    save();
    QCOMPARE(m_dialogsService->saveRequests.first().selectedFilter, offered);
    QCOMPARE(m_dialogsService->saveRequests.first().nameFilters,
        QStringList({ QStringLiteral("BMP (*.bmp)"), QStringLiteral("PNG (*.png)"),
            QStringLiteral("SVG (*.svg)") }));
}

void TestSaveDialog::savedFileIsRememberedForTheKind()
{
    QDir home(m_home->path());
    QVERIFY(home.mkdir(QStringLiteral("work")));
    // A name without an extension plus type 2 should be written with ".svg" appended.
    m_dialogsService->fileAnswers = { home.filePath(QStringLiteral("work/график")) };
    m_dialogsService->typeAnswers = { 2 };
    QVERIFY(save());
    QCOMPARE(fileContents(home.filePath(QStringLiteral("work/график.svg"))), bytesOfType(2));
    QVERIFY(m_dialogsService->messages.isEmpty());

    // The next dialog of this window proposes the file written.
    m_dialogsService->fileAnswers = { std::nullopt };
    save();
    QCOMPARE(m_dialogsService->saveRequests.last().fileName,
        home.filePath(QStringLiteral("work/график.svg")));
    QCOMPARE(m_dialogsService->saveRequests.last().selectedFilter, 2);

    // Another window's dialog of the kind opens in that folder with that type.
    m_files = std::make_unique<CdlgEx>(*m_dialogsService);
    m_dialogsService->fileAnswers = { std::nullopt };
    save();
    QCOMPARE(
        m_dialogsService->saveRequests.last().directory, home.filePath(QStringLiteral("work")));
    QCOMPARE(m_dialogsService->saveRequests.last().fileName,
        home.filePath(QStringLiteral("work/Рисунок.svg")));
    QCOMPARE(m_dialogsService->saveRequests.last().selectedFilter, 2);
}

// The dialog knows only the name typed; the program asks about the file it
// will write, and on No the dialog comes back with the name for another.
void TestSaveDialog::replacingAsksAboutTheFileWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");

    QTest::newRow("extension added") << "keep" << 1 << "keep.png";
    QTest::newRow("extension as typed") << "keep.png" << 1 << "keep.png";
    // The dialog would have asked about keep.png.
    QTest::newRow("extension swapped") << "keep.png" << 0 << "keep.bmp";
}

void TestSaveDialog::replacingAsksAboutTheFileWritten()
{
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    QDir home(m_home->path());
    // Both candidates exist and hold "old", so every row meets an existing file whatever extension
    // results.
    for (const char *name : { "keep.png", "keep.bmp" })
        writeFileContents(home.filePath(QLatin1String(name)), "old");

    // The first pass answers No, the second Yes; the fake's records are cleared on each pass so
    // the counts cover that pass only.
    for (const bool replace : { false, true }) {
        m_dialogsService->fileAnswers = { home.filePath(typed) };
        m_dialogsService->typeAnswers = { type };
        m_dialogsService->questionAnswer = replace;
        m_dialogsService->questions.clear();
        m_dialogsService->saveRequests.clear();
        QCOMPARE(save(), replace);
        QCOMPARE(m_dialogsService->questions.size(), 1);
        QCOMPARE(m_dialogsService->questions.first().text,
            QStringLiteral("Файл «") + written + QStringLiteral("» уже существует. Заменить его?"));
        if (!replace) {
            // On No the dialog comes back a second time with the name that would have been
            // written; with only one file answer queued, the test expects save() to return false.
            QCOMPARE(m_dialogsService->saveRequests.size(), 2);
            QCOMPARE(m_dialogsService->saveRequests.last().fileName, home.filePath(written));
            QCOMPARE(m_dialogsService->saveRequests.last().selectedFilter, type);
        }
        // The file still holds "old" exactly when the answer was No.
        QCOMPARE(fileContents(home.filePath(written)) == "old", !replace);
    }
    // The other file is never touched.
    const QString other = written == QLatin1String("keep.png") ? "keep.bmp" : "keep.png";
    QCOMPARE(fileContents(home.filePath(other)), QByteArray("old"));
}

void TestSaveDialog::nameThatIsOnlyAnExtensionIsRefused()
{
    QDir home(m_home->path());
    // The first answer, ".png", should be refused with an information message; the second, with no
    // type answer queued, should be written as BMP, the default type.
    m_dialogsService->fileAnswers
        = { home.filePath(QStringLiteral(".png")), home.filePath(QStringLiteral("рисунок")) };
    QVERIFY(save());
    QCOMPARE(m_dialogsService->messages.size(), 1);
    QCOMPARE(m_dialogsService->messages.first().title, QStringLiteral("Информация!"));
    QCOMPARE(m_dialogsService->messages.first().text,
        QStringLiteral("Введите имя файла, а не только расширение «.png»."));
    // Hidden entries are listed too, so a stray ".png" file would make this comparison fail.
    QCOMPARE(home.entryList(QDir::Files | QDir::Hidden), QStringList { "рисунок.bmp" });
}

void TestSaveDialog::failedSaveKeepsTheChoice()
{
    QDir home(m_home->path());
    // Not created until later, so the first write fails.
    const QString missing = home.filePath(QStringLiteral("нет такой папки"));
    m_dialogsService->fileAnswers = { missing + QStringLiteral("/график") };
    m_dialogsService->typeAnswers = { 1 };
    QVERIFY(!save());
    // The warning joins the kind's failure message with a reason.
    QCOMPARE(m_dialogsService->warnings.size(), 1);
    QCOMPARE(m_dialogsService->warnings.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(m_dialogsService->warnings.first().text,
        QStringLiteral("Не удалось сохранить рисунок: Папка не найдена"));
    // Nothing is remembered for the next run.
    QVERIFY(m_settingsStore->GetSetting(section, Settings::saveFolder).isEmpty());
    QVERIFY(m_settingsStore->GetSetting(section, Settings::saveType).isEmpty());

    // The second try starts from the choice, extension included.
    QVERIFY(home.mkdir(QStringLiteral("нет такой папки")));
    m_dialogsService->fileAnswers = { missing + QStringLiteral("/график.png") };
    QVERIFY(save());
    // The request of the second try: it carries the earlier choice, with ".png" already added to
    // the name.
    const FileDialogRequest &again = m_dialogsService->saveRequests.last();
    QCOMPARE(again.directory, missing);
    QCOMPARE(again.fileName, missing + QStringLiteral("/график.png"));
    QCOMPARE(again.selectedFilter, 1);
    QCOMPARE(fileContents(missing + QStringLiteral("/график.png")), bytesOfType(1));
}

SOLVIKA_TEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
