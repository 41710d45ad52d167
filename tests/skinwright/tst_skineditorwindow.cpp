/*
 * Drives SkinEditorWindow as a user would, through its public calls and the widgets it names, with
 * the scripted dialogs and settings of a TestForms. Each test gets a fresh temporary folder,
 * services and editor from init; the editor's skins folder is skins inside that folder and is not
 * made in advance. Answers queued in the dialogs (colours, files, yes or no, what to do with
 * unsaved changes) are taken by the editor in order, and the warnings, questions and open requests
 * it raised are read back afterwards. Saved skins are judged by applying them with
 * mdlSkin::ApplySkin to a separate TestForms, as the program would. The preview is judged by the
 * windows SkinPreview makes, which come after the first paint and one tab at a time.
 */
#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/filetesting.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "skins/ui/frmskin.h"
#include "skins/ui/mdlskin.h"
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinpreview.h"
#include "solvers/ui/frmkvadro.h"
#include "windows/appearance.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The colour a named control draws its text with; the skin's ForeColor shows here, e.g. orange
// once the editor has taken it.
QColor textColor(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name))->palette().color(QPalette::WindowText);
}

// Types the text as the keyboard of the desktop would, Cyrillic included.
void typeText(QWidget *box, const QString &text)
{
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QApplication::sendEvent(box, &typing);
}

// Two far-apart colours, so a picture or text that takes one cannot be mistaken for the other or
// for the standard look.
const QColor orange(0xF0, 0x90, 0x20);
const QColor navy(0x10, 0x20, 0x60);

} // namespace

class TestSkinEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedSkinIsTheSkinTheProgramApplies();
    void previewFollowsEachChange();
    void poorContrastIsListedAndSavingStays();
    void drawnPicturesHaveTheSizeOfTheirPlace_data();
    void drawnPicturesHaveTheSizeOfTheirPlace();
    void drawingThroughItsDialog();
    void badPicturesAreRefused_data();
    void badPicturesAreRefused();
    void nameTakenOrEmpty();
    void renamedSkinIsListedOnce();
    void unsavedChangesWhenClosing();
    void refusedSkinFileIsReported();
    void refusedNames_data();
    void refusedNames();
    void pictureThatChangedSinceItWasChosen_data();
    void pictureThatChangedSinceItWasChosen();
    void failedSaveSaysWhy();
    void fullDiskSaysWhy();
    void openStartsWhereSkinsAre();
    void sizeFitsTheScreenAndIsKept();
    void previewIsMadeAfterTheFirstPaint();
    void windowsAreMadeWhenLookedAt();
    void workFoldersOfKilledEditorsAreRemoved();

private:
    QString writePicture(const QString &name, QSize size, const QColor &color);

    // Made anew in init for every test function, so no draft, answer or setting carries over to
    // the next test.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestForms> m_services;
    std::unique_ptr<SkinEditorWindow> m_editor;
};

void TestSkinEditorWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_services = std::make_unique<TestForms>();
    m_editor = std::make_unique<SkinEditorWindow>(
        m_services->settings, m_services->dialogs, m_folder->filePath(QStringLiteral("skins")));
}

void TestSkinEditorWindow::cleanup()
{
    // The editor goes first: it was made with references to the services' settings and dialogs.
    m_editor.reset();
    m_services.reset();
    processDeferredDeletes();
}

// Returns an empty path when the image cannot be saved; callers pass the result straight to
// takePicture.
QString TestSkinEditorWindow::writePicture(const QString &name, QSize size, const QColor &color)
{
    const QString path = m_folder->filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path) ? path : QString();
}

void TestSkinEditorWindow::savedSkinIsTheSkinTheProgramApplies()
{
    auto *name = m_editor->findChild<QLineEdit *>(QStringLiteral("txtSkinName"));
    name->selectAll();
    typeText(name, QStringLiteral("Лето"));
    // Taken in order: ForeColor gets orange, then BackColor gets navy.
    m_services->dialogs.colorAnswers = { orange, navy };
    m_editor->chooseColor(&SkinDraft::ForeColor);
    m_editor->chooseColor(&SkinDraft::BackColor);
    // Index 3 is the a1 key; index 0, removed next, is the title picture imgMain.
    QVERIFY(m_editor->takePicture(3, writePicture(QStringLiteral("wave.png"), { 20, 20 }, orange)));
    m_editor->removePicture(0);
    QVERIFY(m_editor->isModified());

    QVERIFY(m_editor->save());
    QVERIFY(!m_editor->isModified());
    // The skin's name gives both its folder and its file name under the editor's skins folder.
    const QString saved = m_folder->filePath(QStringLiteral("skins/Лето/Лето.vkn"));
    QCOMPARE(m_editor->skinFile(), saved);

    // Registered as the skin manager registers a file: it lists it.
    QCOMPARE(m_services->settings.skins().path(QStringLiteral("Лето")), saved);
    QListWidget list;
    mdlSkin::LoadSkinList(m_services->settings.skins(), &list);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), QStringLiteral("Лето"));

    // The program applies it with the edited colours and pictures.
    TestForms program;
    mdlSkin::ApplySkin(program.forms, saved);
    // Skin colours are kept as BGR integers; colorFromBgr makes them comparable with the colours
    // chosen.
    QCOMPARE(colorFromBgr(quint32(program.forms.skinState().ForeColor)), orange);
    QCOMPARE(colorFromBgr(quint32(program.forms.skinState().BackColor)), navy);
    auto *main = program.forms.form<frmMain>();
    // The a1 picture appears on the main window's imgWS label, and the removed title leaves
    // imgMain with no pixmap.
    const QPixmap button = main->findChild<QLabel *>(QStringLiteral("imgWS"))->pixmap();
    QCOMPARE(button.toImage().pixelColor(5, 5), orange);
    QVERIFY(main->findChild<QLabel *>(QStringLiteral("imgMain"))->pixmap().isNull());
    // frmKvadro's labels take ForeColor as well.
    QCOMPARE(textColor(program.forms.form<frmKvadro>(), "lblInfo_0"), orange);
}

void TestSkinEditorWindow::previewFollowsEachChange()
{
    SkinPreview &preview = m_editor->preview();
    auto *tabs = m_editor->findChild<QTabWidget *>(QStringLiteral("previewTabs"));
    QVERIFY(tabs);
    // Choosing frmMenu's tab and then frmKvadro's makes both windows, so each can be checked after
    // the colour changes.
    tabs->setCurrentIndex(int(SkinPreview::previewed().indexOf(QStringLiteral("frmMenu"))));
    tabs->setCurrentIndex(int(SkinPreview::previewed().indexOf(QStringLiteral("frmKvadro"))));
    auto *kvadro = preview.forms().loaded<frmKvadro>();
    QVERIFY(kvadro);
    // The standard look writes this label in white, so the change to orange can be seen.
    QCOMPARE(textColor(kvadro, "lblInfo_0"), QColor(Qt::white));
    m_services->dialogs.colorAnswers = { orange };
    // chooseColor alone starts the update; no refreshPreview call follows.
    m_editor->chooseColor(&SkinDraft::ForeColor);
    // Shortly after the change, without anything else to trigger it.
    QTRY_COMPARE_WITH_TIMEOUT(textColor(kvadro, "lblInfo_0"), orange, 2000);
    // The functions menu, which takes a skin as it loads, takes each change too.
    QCOMPARE(textColor(preview.forms().loaded<frmMenu>(), "lblLink_0"), orange);
    // The example is solved: its answer shows in the skin's colour too.
    QVERIFY(!kvadro->findChild<QLabel *>(QStringLiteral("lblMath"))->text().isEmpty());
    QCOMPARE(textColor(kvadro, "lblMath"), orange);
    const QLabel *shown = m_editor->findChild<QLabel *>(QStringLiteral("preview_frmKvadro"));
    QVERIFY(shown);
    // The tab shows a picture of the whole window, with the same size and pixels as a fresh grab
    // of it.
    QCOMPARE(shown->pixmap().size(), kvadro->size());
    QCOMPARE(shown->pixmap().toImage(), kvadro->grab().toImage());
}

void TestSkinEditorWindow::poorContrastIsListedAndSavingStays()
{
    auto *warnings = m_editor->findChild<QListWidget *>(QStringLiteral("lstWarnings"));
    SkinPreview &preview = m_editor->preview();
    // True when a warning row holds the window's name in UserRole and the control's name in
    // UserRole + 1, and its text begins with that window's title as the preview gives it.
    const auto namesWindow = [warnings, &preview](const QString &window, const QString &control) {
        for (int row = 0; row < warnings->count(); ++row) {
            const QListWidgetItem *item = warnings->item(row);
            if (item->data(Qt::UserRole) == window && item->data(Qt::UserRole + 1) == control)
                return item->text().startsWith(preview.windowTitle(window));
        }
        return false;
    };
    // Once the window looked at is drawn, every other window is made and
    // checked, one at a time.
    m_editor->show();
    // Polls until frmNeravenstvo has been made by the pass over the other windows that show()
    // starts.
    QTRY_VERIFY(preview.isMade(QStringLiteral("frmNeravenstvo")));
    // The standard colours raise no contrast warning for frmKvadro's lblMath.
    QVERIFY(!namesWindow(QStringLiteral("frmKvadro"), QStringLiteral("lblMath")));

    // Grey on a slightly darker grey.
    m_services->dialogs.colorAnswers = { QColor(0x60, 0x60, 0x60) };
    m_editor->chooseColor(&SkinDraft::ForeColor);
    // Refreshes at once, so the warnings list is current before it is read.
    m_editor->refreshPreview();
    QVERIFY(namesWindow(QStringLiteral("frmKvadro"), QStringLiteral("lblMath")));
    QVERIFY(namesWindow(QStringLiteral("frmGraph"), QStringLiteral("lblInfo_1")));
    // A window no tab shows is checked too.
    QVERIFY(
        !warnings->findItems(preview.windowTitle(QStringLiteral("frmPloshad")), Qt::MatchStartsWith)
             .isEmpty());
    // Warnings do not stop a save.
    QVERIFY(m_editor->save());
}

void TestSkinEditorWindow::drawnPicturesHaveTheSizeOfTheirPlace_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bevel");
    // Each row gives a picture key's index, the size of its place in the window and the bevel to
    // draw; index 11 is s3.
    QTest::newRow("imgMain") << 0 << QSize(760, 15) << int(ColorPicture::Bevel::None);
    QTest::newRow("imgSubMain") << 1 << QSize(100, 40) << int(ColorPicture::Bevel::None);
    QTest::newRow("imgFon") << 2 << QSize(760, 442) << int(ColorPicture::Bevel::None);
    QTest::newRow("a1 raised") << 3 << QSize(20, 20) << int(ColorPicture::Bevel::Raised);
    QTest::newRow("s3 sunken") << 11 << QSize(20, 20) << int(ColorPicture::Bevel::Sunken);
}

void TestSkinEditorWindow::drawnPicturesHaveTheSizeOfTheirPlace()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(int, bevel);
    ColorPicture recipe;
    recipe.top = orange;
    recipe.bottom = navy;
    recipe.fill = ColorPicture::Fill::Gradient;
    recipe.bevel = ColorPicture::Bevel(bevel);
    // The drawn image becomes the draft's picture for the index, a file that the QImage below
    // reads.
    QVERIFY(m_editor->drawPicture(index, recipe));

    const QImage image(m_editor->draft().pictures[index]);
    QCOMPARE(image.size(), size);
    // Middle column, first and last rows: a flat gradient must begin exactly at top and end at
    // bottom; with a bevel, only which edge is lighter is checked.
    const QColor top = image.pixelColor(size.width() / 2, 0);
    const QColor bottom = image.pixelColor(size.width() / 2, size.height() - 1);
    if (recipe.bevel == ColorPicture::Bevel::None) {
        QCOMPARE(top, orange);
        QCOMPARE(bottom, navy);
    } else {
        // A raised button is lit from above, a pressed one from below.
        const bool litAbove = top.lightness() > bottom.lightness();
        QCOMPARE(litAbove, recipe.bevel == ColorPicture::Bevel::Raised);
    }
}

void TestSkinEditorWindow::drawingThroughItsDialog()
{
    m_services->dialogs.colorAnswers = { orange };
    // The handler runs when the drawing dialog opens modally: it chooses a flat fill, takes the
    // top colour from the queued orange, and finds the bevel already on for s2, a pressed button.
    whenModal([](QWidget *dialog) {
        dialog->findChild<QRadioButton *>(QStringLiteral("optFlat"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("cmdTop"))->click();
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("chkBevel"))->isChecked());
        qobject_cast<QDialog *>(dialog)->accept();
    });
    // The picture rows, and with them the cmdDraw buttons, exist only once the window is complete.
    m_editor->completeWindow();
    m_editor->findChild<QPushButton *>(QStringLiteral("cmdDraw_s2"))->click();

    // s2 is index 8; its picture is 20 × 20, orange in the middle.
    const QImage image(m_editor->draft().pictures[8]);
    QCOMPARE(image.size(), QSize(20, 20));
    QCOMPARE(image.pixelColor(10, 10), orange);
    // Pressed: the edge is dark above, light below.
    QVERIFY(image.pixelColor(10, 0).lightness() < image.pixelColor(10, 19).lightness());
    // The row's thumbnail shows the new picture at once.
    const QLabel *thumbnail = m_editor->findChild<QLabel *>(QStringLiteral("img_s2"));
    QCOMPARE(thumbnail->pixmap().toImage().pixelColor(10, 10), orange);
    QVERIFY(m_editor->isModified());
}

void TestSkinEditorWindow::badPicturesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("not a picture") << "notes.png";
    // 5000 × 2 points, as the test writes it, is over the size a skin takes.
    QTest::newRow("larger than a skin takes") << "huge.png";
    QTest::newRow("not there") << "gone.png";
    // An absolute path, used as it stands; the other names are taken in the test's folder.
    QTest::newRow("a device") << "/dev/zero";
}

void TestSkinEditorWindow::badPicturesAreRefused()
{
    QFETCH(QString, name);
    QDir(m_folder->path()).mkdir(QStringLiteral("folder"));
    QFile notes(m_folder->filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("это текст, а не картинка");
    notes.close();
    writePicture(QStringLiteral("huge.png"), QSize(5000, 2), orange);

    const SkinDraft before = m_editor->draft();
    const QString path = name.startsWith(QLatin1Char('/')) ? name : m_folder->filePath(name);
    m_services->dialogs.fileAnswers = { path };
    // Refusing leaves the draft unchanged and unmodified, and raises one warning that names the
    // file with native separators.
    QVERIFY(!m_editor->choosePicture(4));
    QCOMPARE(m_editor->draft(), before);
    QVERIFY(!m_editor->isModified());
    QCOMPARE(m_services->dialogs.warnings.size(), 1);
    QVERIFY(m_services->dialogs.warnings.first().text.contains(QDir::toNativeSeparators(path)));
}

void TestSkinEditorWindow::nameTakenOrEmpty()
{
    // A skin of the same name registered elsewhere; the editor's draft is named Мой скин unless it
    // is changed.
    m_services->settings.skins().add(
        QStringLiteral("Мой скин"), QStringLiteral("/elsewhere/mine.vkn"));
    const QString target = m_folder->filePath(QStringLiteral("skins/Мой скин/Мой скин.vkn"));

    // Declining to replace it: nothing is written, and the registration keeps pointing at the
    // other file.
    m_services->dialogs.questionAnswer = false;
    QVERIFY(!m_editor->save());
    QCOMPARE(m_services->dialogs.questions.size(), 1);
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(m_services->settings.skins().path(QStringLiteral("Мой скин")),
        QStringLiteral("/elsewhere/mine.vkn"));

    // Agreeing: the skin is saved in its own folder, and the name now points there.
    m_services->dialogs.questionAnswer = true;
    QVERIFY(m_editor->save());
    QCOMPARE(m_services->settings.skins().path(QStringLiteral("Мой скин")), target);

    auto *name = m_editor->findChild<QLineEdit *>(QStringLiteral("txtSkinName"));
    name->selectAll();
    // An emptied name counts as a change, yet Save As refuses it even with a file chosen and says
    // the skin has no name.
    QTest::keyClick(name, Qt::Key_Delete);
    QVERIFY(m_editor->isModified());
    m_services->dialogs.fileAnswers = { m_folder->filePath(QStringLiteral("nameless.vkn")) };
    QVERIFY(!m_editor->saveAs());
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("nameless.vkn"))));
    QVERIFY(m_services->dialogs.warnings.last().text.contains(QStringLiteral("нет имени")));
}

void TestSkinEditorWindow::renamedSkinIsListedOnce()
{
    const QString chosen = m_folder->filePath(QStringLiteral("мои/зима.vkn"));
    m_services->dialogs.fileAnswers = { chosen };
    // Save As to a path outside the skins folder, while the draft still has its first name.
    QVERIFY(m_editor->saveAs());
    auto *name = m_editor->findChild<QLineEdit *>(QStringLiteral("txtSkinName"));
    name->selectAll();
    typeText(name, QStringLiteral("Зима"));
    // "Сохранить" keeps to the file chosen before.
    QVERIFY(m_editor->save());
    QCOMPARE(m_editor->skinFile(), chosen);

    QListWidget list;
    mdlSkin::LoadSkinList(m_services->settings.skins(), &list);
    // After the rename the list holds only the new name, pointing at the same file.
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), QStringLiteral("Зима"));
    QCOMPARE(m_services->settings.skins().path(QStringLiteral("Зима")), chosen);
}

void TestSkinEditorWindow::unsavedChangesWhenClosing()
{
    m_editor->show();
    // With nothing changed, closing asks nothing.
    QVERIFY(m_editor->close());
    QCOMPARE(m_services->dialogs.unsavedQuestions.size(), 0);
    m_editor->show();
    m_editor->removePicture(1);
    // Cancel keeps the window open and shown, Discard lets it close; each attempt asks once, two
    // questions in all.
    m_services->dialogs.unsavedAnswer = UnsavedAnswer::Cancel;
    QVERIFY(!m_editor->close());
    QVERIFY(m_editor->isVisible());
    m_services->dialogs.unsavedAnswer = UnsavedAnswer::Discard;
    QVERIFY(m_editor->close());
    QCOMPARE(m_services->dialogs.unsavedQuestions.size(), 2);
}

void TestSkinEditorWindow::refusedSkinFileIsReported()
{
    const QString path = m_folder->filePath(QStringLiteral("picture.vkn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The beginning of a PNG file, which the editor must refuse as a skin file.
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    file.close();
    const SkinDraft before = m_editor->draft();
    m_services->dialogs.fileAnswers = { path };
    // Refused: the open draft is kept and one warning is shown.
    QVERIFY(!m_editor->openSkin());
    QCOMPARE(m_editor->draft(), before);
    QCOMPARE(m_services->dialogs.warnings.size(), 1);
}

void TestSkinEditorWindow::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    // The program takes this name for its own look.
    QTest::newRow("the standard look") << "Стандартный"
                                       << "Имя «Стандартный» занято";
    // Case is ignored, and the message names the reserved name in its own spelling.
    QTest::newRow("in another case") << "стандартный"
                                     << "Имя «Стандартный» занято";
    // 130 Cyrillic letters are 260 bytes: more than a file name holds.
    QTest::newRow("too long for a file") << QString(130, QChar(u'ж')) << "слишком длинное";
}

void TestSkinEditorWindow::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    auto *box = m_editor->findChild<QLineEdit *>(QStringLiteral("txtSkinName"));
    box->selectAll();
    typeText(box, name);
    // A refused name: nothing is written, not even the skins folder, nothing is registered, and
    // the draft stays modified.
    QVERIFY(!m_editor->save());
    QCOMPARE(m_services->dialogs.warnings.size(), 1);
    QVERIFY2(m_services->dialogs.warnings.first().text.contains(said),
        qPrintable(m_services->dialogs.warnings.first().text));
    QVERIFY(m_editor->isModified());
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("skins"))));
    QVERIFY(m_services->settings.skins().skins().isEmpty());
}

void TestSkinEditorWindow::pictureThatChangedSinceItWasChosen_data()
{
    QTest::addColumn<QByteArray>("now"); // empty: the file is gone
    QTest::newRow("gone") << QByteArray();
    QTest::newRow("no longer a picture") << QByteArray("это текст, а не картинка");
}

// Only pictures are copied into a skin: a file that is no picture by the
// time the skin is saved is left out and named, and the rest is saved.
void TestSkinEditorWindow::pictureThatChangedSinceItWasChosen()
{
    QFETCH(QByteArray, now);
    const QString chosen = writePicture(QStringLiteral("wave.png"), { 20, 20 }, orange);
    // Both are pictures when taken; the a1 source is then removed or overwritten with text before
    // the save.
    QVERIFY(m_editor->takePicture(3, chosen));
    QVERIFY(m_editor->takePicture(4, writePicture(QStringLiteral("i1.png"), { 20, 20 }, navy)));
    if (now.isEmpty())
        QVERIFY(QFile::remove(chosen));
    else
        writeFileContents(chosen, now);

    // The save still succeeds, with one warning naming the source left out; only i1.png reaches
    // the skin folder.
    QVERIFY(m_editor->save());
    QCOMPARE(m_services->dialogs.warnings.size(), 1);
    QVERIFY(m_services->dialogs.warnings.first().text.startsWith(
        QStringLiteral("Скин сохранён без этих картинок")));
    QVERIFY(m_services->dialogs.warnings.first().text.contains(QDir::toNativeSeparators(chosen)));
    const QString folder = m_folder->filePath(QStringLiteral("skins/Мой скин"));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/a1.png")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/i1.png")));

    // The program keeps its own button there.
    TestForms program;
    auto *main = program.forms.form<frmMain>();
    // The standard a1 button before applying: a skin that names no a1 picture leaves it as it was,
    // while i1 takes navy.
    const QImage standard = control<QLabel>(main, "a1")->pixmap().toImage();
    mdlSkin::ApplySkin(program.forms, folder + QStringLiteral("/Мой скин.vkn"));
    QCOMPARE(control<QLabel>(main, "a1")->pixmap().toImage(), standard);
    QCOMPARE(control<QLabel>(main, "i1")->pixmap().toImage().pixelColor(5, 5), navy);
}

void TestSkinEditorWindow::failedSaveSaysWhy()
{
    // Where the skin's folder would go, there is a file.
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("skins"))));
    // A file where the skin's folder would go, so the folder cannot be made.
    writeFileContents(m_folder->filePath(QStringLiteral("skins/Мой скин")), "not a folder");
    // A change, so the editor is modified and must stay so after the failed save.
    m_editor->removePicture(1);
    QVERIFY(!m_editor->save());
    QCOMPARE(m_services->dialogs.warnings.size(), 1);
    QVERIFY(m_services->dialogs.warnings.first().text.startsWith(
        QStringLiteral("Скин не сохранён: не создана папка")));
    QVERIFY(m_editor->isModified());
    // No status message is shown and no skin is registered.
    QVERIFY(m_editor->statusBar()->currentMessage().isEmpty());
    QVERIFY(m_services->settings.skins().skins().isEmpty());
}

void TestSkinEditorWindow::fullDiskSaysWhy()
{
    const QString disk = m_folder->filePath(QStringLiteral("skins"));
    // A small disk made at the skins folder; the test is skipped, with the reason, where it cannot
    // be made.
    SmallDisk smallDisk(disk, "256k");
    if (!smallDisk.failure().isEmpty())
        QSKIP(qPrintable(smallDisk.failure()));
    // The first save fits; its skin file and its a1.png are kept to compare with later.
    QVERIFY(m_editor->save());
    const QString skinFile = m_editor->skinFile();
    const QByteArray saved = fileContents(skinFile);
    const QByteArray savedButton = fileContents(disk + QStringLiteral("/Мой скин/a1.png"));

    // With the disk filled, a new colour and a new a1 picture cannot be saved: the message gives
    // the full disk as the reason, and the old files stay as they were.
    smallDisk.fill();
    m_services->dialogs.colorAnswers = { orange };
    m_editor->chooseColor(&SkinDraft::ForeColor);
    QVERIFY(m_editor->takePicture(3, writePicture(QStringLiteral("wave.png"), { 20, 20 }, navy)));
    QVERIFY(!m_editor->save());
    QCOMPARE(m_services->dialogs.warnings.size(), 1);
    const QString said = m_services->dialogs.warnings.first().text;
    QVERIFY2(said.startsWith(QStringLiteral("Скин не сохранён:"))
            && said.contains(QStringLiteral("недостаточно места на диске")),
        qPrintable(said));
    QVERIFY(m_editor->isModified());
    QCOMPARE(fileContents(skinFile), saved);
    QCOMPARE(fileContents(disk + QStringLiteral("/Мой скин/a1.png")), savedButton);

    // With room again, the same draft saves and the skin file changes.
    smallDisk.makeRoom();
    QVERIFY(m_editor->save());
    QVERIFY(fileContents(skinFile) != saved);
}

void TestSkinEditorWindow::openStartsWhereSkinsAre()
{
    // No skin of the user's own yet: the skins that come with the program.
    QVERIFY(!m_editor->openSkin());
    // No file answer is queued, so openSkin returns false, but the directory the dialog was
    // offered is recorded.
    QCOMPARE(m_services->dialogs.openRequests.last().directory, shippedSkinsFolder());

    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("skins"))));
    // Once the user's skins folder exists, the dialog starts there.
    QVERIFY(!m_editor->openSkin());
    QCOMPARE(m_services->dialogs.openRequests.last().directory,
        m_folder->filePath(QStringLiteral("skins")));
}

void TestSkinEditorWindow::sizeFitsTheScreenAndIsKept()
{
    // The screen's room, less what the desktop takes for itself.
    const QSize room = m_editor->screen()->availableGeometry().size();
    const QSize minimum = m_editor->minimumSizeHint();
    QVERIFY2(minimum.width() <= room.width() && minimum.height() <= room.height(),
        qPrintable(
            QStringLiteral("the editor needs %1 × %2").arg(minimum.width()).arg(minimum.height())));
    const auto fits = [&room](QSize size) {
        return size.width() <= room.width() && size.height() <= room.height();
    };
    QVERIFY(fits(m_editor->size()));

    m_editor->show();
    // At least 700 × 500 and never below the minimum; closing keeps this size in the settings, and
    // a new editor takes it.
    m_editor->resize(minimum.expandedTo(QSize(700, 500)));
    const QSize chosen = m_editor->size();
    QVERIFY(m_editor->close());
    // The new editors get no skins folder; only their size is checked.
    SkinEditorWindow again(m_services->settings, m_services->dialogs, QString());
    QCOMPARE(again.size(), chosen);

    // A size kept from a larger screen is made to fit this one.
    m_services->settings.SaveSetting(
        QStringLiteral("Options\\SkinWright"), QStringLiteral("Width"), QStringLiteral("5000"));
    // A kept width of 5000 is cut to the screen's width, while the kept height stays.
    SkinEditorWindow larger(m_services->settings, m_services->dialogs, QString());
    QVERIFY(fits(larger.size()));
    QCOMPARE(larger.height(), chosen.height());
}

void TestSkinEditorWindow::previewIsMadeAfterTheFirstPaint()
{
    const auto waiting
        = [this] { return m_editor->findChild<QLabel *>(QStringLiteral("lblPreviewWaiting")); };
    // Before show(), a waiting label holds the preview's place, and neither the preview of frmMain
    // nor the picture rows exist yet.
    QVERIFY(waiting());
    QCOMPARE(waiting()->text(), QStringLiteral("Готовится предпросмотр…"));
    QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("preview_frmMain")));
    QVERIFY(!m_editor->findChild<QWidget *>(QStringLiteral("row_imgMain")));

    m_editor->show();
    // After the first paint the preview is made; QTRY_VERIFY waits for it, and the waiting label
    // is then gone.
    QTRY_VERIFY(m_editor->findChild<QLabel *>(QStringLiteral("preview_frmMain")));
    QVERIFY(!waiting());
    // The rows show the pictures of the skin.
    QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("img_a1"))->pixmap().isNull());
}

void TestSkinEditorWindow::windowsAreMadeWhenLookedAt()
{
    SkinPreview &preview = m_editor->preview();
    // Only the window looked at first.
    QVERIFY(preview.isMade(QStringLiteral("frmMain")));
    // previewed() lists the windows in tab order, frmMain first; none of the rest is made before
    // its tab is chosen.
    for (const QString &name : SkinPreview::previewed().mid(1))
        QVERIFY2(!preview.isMade(name), qPrintable(name));
    QVERIFY(m_editor->findChild<QLabel *>(QStringLiteral("preview_frmGraph"))->pixmap().isNull());

    auto *tabs = m_editor->findChild<QTabWidget *>(QStringLiteral("previewTabs"));
    // Choosing its tab makes the window at once and fills its picture, while the other windows
    // stay unmade.
    tabs->setCurrentIndex(int(SkinPreview::previewed().indexOf(QStringLiteral("frmGraph"))));
    QVERIFY(preview.isMade(QStringLiteral("frmGraph")));
    QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("preview_frmGraph"))->pixmap().isNull());
    QVERIFY(!preview.isMade(QStringLiteral("frmKvadro")));
    // A window made later wears the skin as the others do.
    m_services->dialogs.colorAnswers = { orange };
    m_editor->chooseColor(&SkinDraft::ForeColor);
    m_editor->refreshPreview();
    tabs->setCurrentIndex(int(SkinPreview::previewed().indexOf(QStringLiteral("frmKvadro"))));
    QCOMPARE(textColor(preview.forms().loaded<frmKvadro>(), "lblMath"), orange);
}

void TestSkinEditorWindow::workFoldersOfKilledEditorsAreRemoved()
{
    // The old TMPDIR is kept, to be restored once the preview exists.
    const QByteArray before = qgetenv("TMPDIR");
    const QString temporary = m_folder->filePath(QStringLiteral("tmp"));
    // A work folder as an editor that was killed would leave it, with a skin subfolder inside.
    QVERIFY(QDir().mkpath(temporary + QStringLiteral("/Solvika-preview-0123abcd/skin")));
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // The preview, made at this first call, puts its work folder under TMPDIR and removes the
    // stale one found there.
    SkinPreview &preview = m_editor->preview();
    qputenv("TMPDIR", before);

    const QStringList left = QDir(temporary).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only the preview's own folder remains, and destroying the editor removes that one too.
    QCOMPARE(left.size(), 1);
    QCOMPARE(QDir(temporary).filePath(left.first()), preview.workFolder());
    m_editor.reset();
    QVERIFY(QDir(temporary).isEmpty());
}

SOLVIKA_TEST_MAIN(TestSkinEditorWindow)
#include "tst_skineditorwindow.moc"
