/*
 * The skin editor's main window. On the left are the skin's texts, colours and picture rows. On
 * the right are tabs showing the program's windows wearing the skin, and a list of texts that are
 * hard to read. Every edit goes into m_draft, marks the window modified and restarts a short
 * single-shot timer, whose timeout rebuilds the preview. Slow work waits until it is needed. The
 * picture rows and the SkinPreview are made only after the waiting label is first painted. Each
 * tab is drawn when it is shown, and the remaining windows are made one per event-loop turn so
 * their contrast can be checked. Saving writes through WriteSkinDraft and registers the file with
 * the SkinRegistry.
 */
#include "skinwright/ui/skineditorwindow.h"

#include "core/runtimeerror.h"
#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"
#include "skins/ui/frmskin.h"
#include "skins/ui/mdlskin.h"
#include "skins/ui/skincontrast.h"
#include "skinwright/ui/colorpicturedialog.h"
#include "skinwright/ui/picturerow.h"
#include "skinwright/ui/skinpreview.h"
#include "windows/appearance.h"
#include "windows/dialogservice.h"
#include "windows/standardpicture.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The title of the editor's message boxes.
const QString editorCaption = QStringLiteral("SkinWright");

// Long enough to wait for the next key of a word being typed, short enough
// that the windows follow each change at once.
constexpr int previewDelayMs = 150;
// This value appears only in the heading of the warnings. Which texts are listed is decided by
// SkinPreview.
constexpr double leastContrast = 4.5;

const QString skinFilter = QStringLiteral("Скины Solvika (*.vkn)");

// The editor's size, kept from one run to the next.
const QString sizeSection = QStringLiteral("Options\\SkinWright");
// Sizes are stored as text and read back with toInt, so a missing or non-numeric value falls back
// to usualSize.
const QString widthKey = QStringLiteral("Width");
const QString heightKey = QStringLiteral("Height");
const QSize usualSize(1200, 800);
// What the window manager adds around the window: a title bar and a border.
const QSize frameAllowance(16, 48);

// The longest name a file or folder can have on the usual file systems, in bytes.
constexpr int longestFileName = 255;
const QString everyFile = QStringLiteral("Все файлы (*)");

// Gives one decimal in the user's locale followed by ":1", so 4.5 gives "4.5:1" or "4,5:1"
// depending on the locale.
QString ratioText(double ratio)
{
    return QLocale().toString(ratio, 'f', 1) + QStringLiteral(":1");
}

// Turns backslashes into slashes, makes both paths absolute and cleans "." and "..". This makes
// "skins\a\..\b.vkn" match "skins/b.vkn". Case must match exactly, and links are not followed.
bool sameFile(const QString &a, const QString &b)
{
    const QString left
        = QFileInfo(QString(a).replace(QLatin1Char('\\'), QLatin1Char('/'))).absoluteFilePath();
    const QString right
        = QFileInfo(QString(b).replace(QLatin1Char('\\'), QLatin1Char('/'))).absoluteFilePath();
    return QDir::cleanPath(left) == QDir::cleanPath(right);
}

// What the picture dialog says of a file that is no picture for a skin.
QString refusedPictureText(const QString &path)
{
    return QStringLiteral("Картинка «%1» не подходит: это не файл PNG, BMP, GIF или JPEG, "
                          "он не читается или больше 4096 × 4096 точек.")
        .arg(QDir::toNativeSeparators(path));
}

// Collapses runs of white space, then cuts the text to 40 characters: a longer text keeps its
// first 39 and an ellipsis.
QString shortText(const QString &text)
{
    QString line = text.simplified();
    if (line.size() > 40)
        line = line.left(39) + QStringLiteral("…");
    return line;
}

} // namespace

SkinEditorWindow::SkinEditorWindow(
    SettingsStore &settings, DialogService &dialogs, const QString &skinsFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_dialogs(dialogs)
    , m_skinsFolder(skinsFolder)
    , m_refresh(new QTimer(this))
{
    setObjectName(QStringLiteral("SkinEditorWindow"));
    // The editor keeps the look it is made with; the program's own look,
    // which the previewed windows take, goes on the application only when
    // they are made.
    QFont ownFont = font();
    // A resolve mask with every bit set makes Qt treat each font and palette property as the
    // window's own. Later changes to the application's font and palette then do not reach the
    // editor's widgets.
    ownFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(ownFont);
    QPalette ownPalette = palette();
    ownPalette.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(ownPalette);
    // The timer fires once. Each restart inside 150 ms pushes the refresh back, so a burst of
    // edits gives one refresh.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(previewDelayMs);
    connect(m_refresh, &QTimer::timeout, this, &SkinEditorWindow::refreshPreview);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(createEditorSide());
    splitter->addWidget(createPreviewSide());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 470, 730 });
    setCentralWidget(splitter);
    createActions();
    // Called for its effect: it creates the status bar now, so the window is laid out with it from
    // the start.
    statusBar();

    // The window starts unmodified, since a new window has nothing to save. m_preview is still
    // null here, so no preview is made yet. The rows do not exist either, so showPicture does
    // nothing.
    setDraft(standardDraft(), false);
    fitToScreen();
}

SkinEditorWindow::~SkinEditorWindow() = default;

// Builds the skin that a new editor shows, which is also the base that a read skin fills in. It
// uses the form's own back colour, white text and the standard pictures from resources under
// ":/pictures/". The third picture stays empty.
SkinDraft SkinEditorWindow::standardDraft()
{
    SkinDraft draft;
    draft.SkinName = QStringLiteral("Мой скин");
    draft.BackColor = qint32(formBackColor);
    draft.ForeColor = qint32(bgrFromColor(Qt::white));
    const QString pictures[skinPictureCount] = { QStringLiteral("title"), QStringLiteral("submain"),
        QString(), QStringLiteral("a1"), QStringLiteral("i1"), QStringLiteral("s1"),
        QStringLiteral("a2"), QStringLiteral("i2"), QStringLiteral("s2"), QStringLiteral("a3"),
        QStringLiteral("i3"), QStringLiteral("s3") };
    for (int index = 0; index < skinPictureCount; ++index) {
        if (!pictures[index].isEmpty())
            draft.pictures[index] = QStringLiteral(":/pictures/%1.png").arg(pictures[index]);
    }
    return draft;
}

QWidget *SkinEditorWindow::createEditorSide()
{
    auto *side = new QWidget;
    auto *layout = new QVBoxLayout(side);

    auto *about = new QGroupBox(QStringLiteral("Скин"), side);
    auto *aboutForm = new QFormLayout(about);
    // Each line edit writes straight into its own field of m_draft through the member pointer.
    // textEdited fires only for the user's typing, not for setText in showDraft, so showing a
    // draft never marks it changed.
    const auto addText = [this, about, aboutForm](
                             const char *name, const QString &caption, QString SkinDraft::*field) {
        auto *edit = new QLineEdit(about);
        edit->setObjectName(QLatin1String(name));
        aboutForm->addRow(caption, edit);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            m_draft.*field = text;
            changed();
        });
        return edit;
    };
    m_name = addText("txtSkinName", QStringLiteral("Имя скина:"), &SkinDraft::SkinName);
    m_author = addText("txtAuthor", QStringLiteral("Автор:"), &SkinDraft::Author);
    m_homePage = addText("txtHomePage", QStringLiteral("Сайт:"), &SkinDraft::HomePage);
    m_mail = addText("txtMail", QStringLiteral("Почта:"), &SkinDraft::Mail);
    layout->addWidget(about);

    auto *colors = new QGroupBox(QStringLiteral("Цвета"), side);
    auto *colorForm = new QFormLayout(colors);
    m_backColor = new QPushButton(colors);
    m_backColor->setObjectName(QStringLiteral("cmdBackColor"));
    m_foreColor = new QPushButton(colors);
    m_foreColor->setObjectName(QStringLiteral("cmdForeColor"));
    colorForm->addRow(QStringLiteral("Фон окон:"), m_backColor);
    colorForm->addRow(QStringLiteral("Цвет надписей:"), m_foreColor);
    connect(
        m_backColor, &QPushButton::clicked, this, [this] { chooseColor(&SkinDraft::BackColor); });
    connect(
        m_foreColor, &QPushButton::clicked, this, [this] { chooseColor(&SkinDraft::ForeColor); });
    layout->addWidget(colors);

    // Its rows are made once the editor is painted.
    auto *pictures = new QGroupBox(QStringLiteral("Картинки"), side);
    // Only the layout is kept. createPictureRows finds the group box again as the layout's parent
    // widget.
    m_pictureRows = new QVBoxLayout(pictures);
    layout->addWidget(pictures);
    layout->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setWidget(side);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(420);
    return scroll;
}

QWidget *SkinEditorWindow::createPreviewSide()
{
    auto *side = new QWidget;
    m_previewLayout = new QVBoxLayout(side);

    // Until the windows are made, after the editor is on the screen.
    m_previewWaiting = new QLabel(QStringLiteral("Готовится предпросмотр…"), side);
    m_previewWaiting->setObjectName(QStringLiteral("lblPreviewWaiting"));
    m_previewWaiting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // eventFilter watches this label, and its first paint starts the postponed work.
    m_previewWaiting->installEventFilter(this);
    m_previewLayout->addWidget(m_previewWaiting, 1);

    m_warningTitle = new QLabel(side);
    m_warningTitle->setWordWrap(true);
    m_warnings = new QListWidget(side);
    m_warnings->setObjectName(QStringLiteral("lstWarnings"));
    m_warnings->setMaximumHeight(140);
    // Shown once the windows are checked and some text is hard to read.
    m_warnings->hide();
    m_previewLayout->addWidget(m_warningTitle);
    m_previewLayout->addWidget(m_warnings);
    return side;
}

// Replaces the waiting label with one tab per previewed window, each holding a scrolling label.
// Every tab starts outdated, so its picture is drawn when it is first shown.
void SkinEditorWindow::createPreviewTabs()
{
    // The tabs are made once; later refreshes find them already there.
    if (m_previewTabs)
        return;
    // Deleting the label also takes it out of the layout. The pointer is cleared so that
    // eventFilter no longer matches it.
    delete m_previewWaiting;
    m_previewWaiting = nullptr;
    // A tab for each window: the window is made and drawn once its tab is
    // looked at, and drawn again after a change only while it is.
    m_previewTabs = new QTabWidget;
    m_previewTabs->setObjectName(QStringLiteral("previewTabs"));
    for (const QString &name : SkinPreview::previewed()) {
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("preview_") + name);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A paint of this label starts the contrast checks of the other windows; see eventFilter.
        picture->installEventFilter(this);
        auto *scroll = new QScrollArea;
        scroll->setWidget(picture);
        scroll->setWidgetResizable(true);
        m_previewTabs->addTab(scroll, m_preview->windowTitle(name));
        m_outdatedViews.insert(name);
    }
    m_previewLayout->insertWidget(0, m_previewTabs, 1);
    // Index 0 puts the tabs above the warnings heading and list.
    connect(m_previewTabs, &QTabWidget::currentChanged, this, &SkinEditorWindow::showCurrentView);
}

void SkinEditorWindow::showCurrentView()
{
    const int current = m_previewTabs->currentIndex();
    // previewed() gives the names in tab order, so the tab index picks the name. value() gives an
    // empty name for the index -1 of an empty tab widget.
    const QString name = SkinPreview::previewed().value(current);
    // A tab that is not outdated keeps its picture. remove() both tests and clears the mark.
    if (!m_outdatedViews.remove(name))
        return;
    // This is asked before picture(), which makes the window when it does not exist yet.
    const bool made = m_preview->isMade(name);
    const QPixmap picture = m_preview->picture(name);
    m_previewTabs->widget(current)->findChild<QLabel *>()->setPixmap(picture);
    // A window made just now has its texts checked too.
    if (!made)
        listPoorContrast(m_preview->poorContrast(), true);
}

void SkinEditorWindow::checkNextWindow()
{
    // Cleared first, so that once this round ends, a later paint of a preview can start a new one.
    m_checking = false;
    if (!m_preview)
        return;
    // When no window is made, the round stops with m_checking false.
    Form *made = m_preview->makeNextWindow();
    if (!made)
        return;
    // Only the new window's problems are added; the lines already listed stay.
    listPoorContrast(m_preview->poorContrast(made), false);
    m_checking = true;
    // A zero timer makes the next window in a later turn of the event loop, so the user's input is
    // handled between windows.
    QTimer::singleShot(0, this, &SkinEditorWindow::checkNextWindow);
}

void SkinEditorWindow::listPoorContrast(const QList<TextContrast> &poor, bool all)
{
    if (all)
        m_warnings->clear();
    for (const TextContrast &text : poor) {
        auto *item = new QListWidgetItem(
            QStringLiteral("%1: «%2» (%3), контраст %4")
                .arg(m_preview->windowTitle(text.window), shortText(text.text), text.control,
                    ratioText(text.ratio)));
        item->setData(Qt::UserRole, text.window);
        item->setData(Qt::UserRole + 1, text.control);
        m_warnings->addItem(item);
    }
    // none counts the whole list, so lines added earlier count too.
    const bool none = m_warnings->count() == 0;
    m_warningTitle->setText(none ? QStringLiteral("Все надписи читаются: контраст не ниже %1.")
                                       .arg(ratioText(leastContrast))
                                 : QStringLiteral("Эти надписи трудно прочитать (контраст ниже "
                                                  "%1). Сохранить скин можно и так.")
                                       .arg(ratioText(leastContrast)));
    m_warnings->setVisible(!none);
}

void SkinEditorWindow::createActions()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QToolBar *tools = addToolBar(QStringLiteral("Скин"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [this, file, tools](const char *name, const QString &text,
                         QKeySequence::StandardKey key, auto slot) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        // slot is a lambda here. With this as the context, the connection goes when the window
        // goes.
        connect(action, &QAction::triggered, this, slot);
        file->addAction(action);
        tools->addAction(action);
    };
    // Each action is one QAction with one shortcut, shown both in the File menu and on the
    // toolbar.
    add("actNew", QStringLiteral("&Новый скин"), QKeySequence::New, [this] { newSkin(); });
    add("actOpen", QStringLiteral("&Открыть…"), QKeySequence::Open, [this] { openSkin(); });
    add("actSave", QStringLiteral("&Сохранить"), QKeySequence::Save, [this] { save(); });
    add("actSaveAs", QStringLiteral("Сохранить &как…"), QKeySequence::SaveAs, [this] { saveAs(); });
    file->addSeparator();
    // Closing goes through closeEvent, which asks about unsaved changes.
    QAction *quit = file->addAction(QStringLiteral("В&ыход"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
}

// Loads a whole draft. It shows the fields, sets the modified mark and the title, and rebuilds the
// preview at once, without the timer, when the preview exists.
void SkinEditorWindow::setDraft(const SkinDraft &draft, bool modified)
{
    m_draft = draft;
    showDraft();
    setWindowModified(modified);
    updateTitle();
    if (m_preview)
        refreshPreview();
}

void SkinEditorWindow::showDraft()
{
    m_name->setText(m_draft.SkinName);
    m_author->setText(m_draft.Author);
    m_homePage->setText(m_draft.HomePage);
    m_mail->setText(m_draft.Mail);
    // The colours are kept as &H00BBGGRR numbers, and colorFromBgr turns them into QColor for the
    // swatches.
    showColorOn(m_backColor, colorFromBgr(quint32(m_draft.BackColor)));
    showColorOn(m_foreColor, colorFromBgr(quint32(m_draft.ForeColor)));
    for (int index = 0; index < skinPictureCount; ++index)
        showPicture(index);
}

void SkinEditorWindow::createPictureRows()
{
    // All rows are made together, so if the first exists, they all do.
    if (m_rows[0])
        return;
    QWidget *pictures = m_pictureRows->parentWidget();
    for (int index = 0; index < skinPictureCount; ++index) {
        auto *row = new PictureRow(skinPictureSlots()[index], pictures);
        m_rows[index] = row;
        m_pictureRows->addWidget(row);
        // index is captured by value, so each row's buttons act on that row's picture.
        connect(row, &PictureRow::chooseClicked, this, [this, index] { choosePicture(index); });
        connect(row, &PictureRow::removeClicked, this, [this, index] { removePicture(index); });
        connect(row, &PictureRow::drawClicked, this, [this, index] { askDrawPicture(index); });
        // Shows whatever the draft holds now, which may have changed since the window was made.
        showPicture(index);
    }
}

// Runs after the waiting label is first painted, or when preview() is first asked for. Both steps
// check whether they are already done, so a second call does nothing.
void SkinEditorWindow::completeWindow()
{
    createPictureRows();
    if (!m_preview)
        refreshPreview();
}

void SkinEditorWindow::showPicture(int index)
{
    // Before the rows exist there is nothing to show. createPictureRows shows each picture as it
    // makes that row.
    if (!m_rows[index])
        return;
    // The standard look's pictures come from their raw copies, which take
    // no decoding; the file of the picture is what the skin gets all the same.
    const QString &path = m_draft.pictures[index];
    const QString standardPrefix = QStringLiteral(":/pictures/");
    const QString standardSuffix = QStringLiteral(".png");
    QPixmap picture;
    // ":/pictures/a1.png" has 17 characters; mid(2, 17 - 2 - 4) gives "pictures/a1", dropping the
    // ":/" and the ".png".
    if (path.startsWith(standardPrefix) && path.endsWith(standardSuffix))
        picture = standardPicture(path.mid(2, path.size() - 2 - standardSuffix.size()));
    // Any other path, or a standard one that standardPicture does not give, is loaded as a skin
    // loads it. If that fails, the row shows no picture.
    if (picture.isNull() && !mdlSkin::LoadSkinPicture(path, picture))
        picture = QPixmap();
    m_rows[index]->setPicture(picture);
}

// The preview is rebuilt once typing pauses for 150 ms.
void SkinEditorWindow::changed()
{
    setWindowModified(true);
    updateTitle();
    m_refresh->start();
}

void SkinEditorWindow::updateTitle()
{
    // "[*]" is where Qt shows the modified mark. A blank or whitespace-only name shows as «Скин
    // без имени».
    const QString name = m_draft.SkinName.trimmed();
    setWindowTitle(QStringLiteral("%1[*] — SkinWright")
                       .arg(name.isEmpty() ? QStringLiteral("Скин без имени") : name));
}

// Makes the rows and the preview first if the editor has not been painted yet, so the reference
// returned never points to a null preview.
SkinPreview &SkinEditorWindow::preview()
{
    completeWindow();
    return *m_preview;
}

bool SkinEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Once the editor is painted, the rows of pictures and the previewed
    // window looked at are made, to be drawn together.
    if (watched == m_previewWaiting && event->type() == QEvent::Paint && !m_completing) {
        // m_completing stops the label's later paints from queueing the work again.
        m_completing = true;
        // A zero timer lets the editor's first paint finish before the slow work starts.
        QTimer::singleShot(0, this, &SkinEditorWindow::completeWindow);
    }
    // Once a previewed window is drawn, the other windows are made one by
    // one, between the user's doings, for their texts to be checked.
    if (event->type() == QEvent::Paint && !m_checking && m_preview
        && watched->objectName().startsWith(QLatin1String("preview_"))) {
        // Only one round of checks runs at a time. checkNextWindow clears the flag once it makes
        // no more windows.
        m_checking = true;
        QTimer::singleShot(0, this, &SkinEditorWindow::checkNextWindow);
    }
    return QMainWindow::eventFilter(watched, event);
}

void SkinEditorWindow::fitToScreen()
{
    QSize wanted = usualSize;
    bool widthRead = false;
    bool heightRead = false;
    const int width = m_settings.GetSetting(sizeSection, widthKey).toInt(&widthRead);
    const int height = m_settings.GetSetting(sizeSection, heightKey).toInt(&heightRead);
    // A saved size is used only when both numbers read and both are positive; otherwise the window
    // is 1200 × 800.
    if (widthRead && heightRead && width > 0 && height > 0)
        wanted = QSize(width, height);
    // The size is capped to the screen's free area minus the frame. A 1366 × 728 free area caps it
    // at 1350 × 680.
    if (const QScreen *shownOn = screen())
        wanted = wanted.boundedTo(shownOn->availableGeometry().size() - frameAllowance);
    // The layout keeps the window from growing smaller than its controls need.
    resize(wanted);
}

void SkinEditorWindow::refreshPreview()
{
    // The timer is stopped because a direct call, as from setDraft, does the work the pending
    // timeout would do.
    m_refresh->stop();
    // The preview object is made here on first use. Its windows are made later, as tabs are shown.
    if (!m_preview)
        m_preview = std::make_unique<SkinPreview>(m_dialogs);
    const QString error = m_preview->show(m_draft);
    // The tabs are made even when show fails, so the waiting label is replaced in any case.
    createPreviewTabs();
    if (!error.isEmpty()) {
        // A full stop is added unless the error already ends with one.
        statusBar()->showMessage(QStringLiteral("Окна не обновлены: %1").arg(error)
            + (error.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")));
        // On failure no tab is marked outdated, so the pictures already shown stay.
        return;
    }
    statusBar()->clearMessage();
    // Every tab is marked outdated, but only the current one is drawn now; the others are drawn
    // when they are picked.
    for (const QString &name : SkinPreview::previewed())
        m_outdatedViews.insert(name);
    showCurrentView();
    listPoorContrast(m_preview->poorContrast(), true);
}

// Returns whether the caller may go on. It does when nothing has changed, when the answer is
// Discard, or when Save succeeds. A Cancel or a failed save stops the caller.
bool SkinEditorWindow::keepUnsavedChanges()
{
    if (!isWindowModified())
        return true;
    switch (m_dialogs.askUnsaved(
        this, editorCaption, QStringLiteral("Скин изменён. Сохранить изменения?"))) {
    // A failed save counts like Cancel: the caller stops.
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

bool SkinEditorWindow::newSkin()
{
    if (!keepUnsavedChanges())
        return false;
    // The new skin has no file, so the next save picks one by its name.
    m_skinFile.clear();
    m_chosenFile.clear();
    setDraft(standardDraft(), false);
    return true;
}

bool SkinEditorWindow::openSkin()
{
    if (!keepUnsavedChanges())
        return false;
    FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Открыть скин");
    request.nameFilters = { skinFilter, everyFile };
    // The user's own skins once there are any, else those that come with the program.
    request.directory = QFileInfo(m_skinsFolder).isDir() ? m_skinsFolder : shippedSkinsFolder();
    const std::optional<QString> path = m_dialogs.openFile(request);
    // A cancelled dialog and a failed open both give false.
    return path && openSkinFile(*path);
}

bool SkinEditorWindow::openSkinFile(const QString &path)
{
    SkinDraft read;
    QStringList notes;
    // The standard draft is the base, so whatever the file lacks, or cannot give, comes from the
    // standard look.
    const QString error = ReadSkinDraft(path, standardDraft(), read, &notes);
    if (!error.isEmpty()) {
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("Скин «%1» не открыт.\n%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // The pictures read from the file are tried now. Those that do not load are swapped for
    // standard ones and added to the notes.
    const QString refused = takenPictures(read);
    if (!refused.isEmpty())
        notes.append(refused);
    // "Сохранить" puts the skin into the user's own skins, wherever it came from.
    m_skinFile.clear();
    m_chosenFile.clear();
    // The skin is opened unmodified, so closing straight away asks nothing.
    setDraft(read, false);
    if (!notes.isEmpty())
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("Скин «%1» открыт, но не все его картинки взяты: вместо них "
                           "стоят стандартные.\n%2")
                .arg(QDir::toNativeSeparators(path), notes.join(QLatin1Char('\n'))));
    return true;
}

// Only what the windows can show is taken from a skin file: a picture that
// does not load as a skin picture loads (not a picture, too large, a pipe or
// a device) gives way to the standard one. Gives a line for each.
QString SkinEditorWindow::takenPictures(SkinDraft &draft) const
{
    const SkinDraft standard = standardDraft();
    QStringList refused;
    for (int index = 0; index < skinPictureCount; ++index) {
        const QString &path = draft.pictures[index];
        // Empty pictures and standard ones are not loaded, since the standard ones come from
        // resources.
        if (path.isEmpty() || path == standard.pictures[index])
            continue;
        QPixmap picture;
        if (!mdlSkin::LoadSkinPicture(path, picture)) {
            refused.append(refusedPictureText(path));
            // The slot falls back to its standard picture, which is empty for the slot that has
            // none.
            draft.pictures[index] = standard.pictures[index];
        }
    }
    return refused.join(QLatin1Char('\n'));
}

QString SkinEditorWindow::nameProblem(const QString &name) const
{
    // The comparison ignores case, so the standard look's name is refused in any mix of capitals.
    if (name.compare(Settings::standardSkin, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Имя «%1» занято: так программа называет свой обычный вид. "
                              "Введите другое имя скина.")
            .arg(Settings::standardSkin);
    return QString();
}

bool SkinEditorWindow::save()
{
    // A file picked in "Save As" is saved to again.
    if (!m_chosenFile.isEmpty())
        return saveTo(m_chosenFile);
    const QString folder = SkinFolderName(m_draft.SkinName);
    // With no usable folder name, saveTo gets an empty path and refuses it with the no-name
    // warning.
    if (folder.isEmpty())
        return saveTo(QString());
    // The skin's folder and file are named after it.
    if (QFile::encodeName(folder + QStringLiteral(".vkn")).size() > longestFileName) {
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("Имя скина слишком длинное: под ним не создать файл скина. "
                           "Сократите имя или выберите файл в «Сохранить как…»."));
        return false;
    }
    // A skin named «Мой скин» goes to "Мой скин/Мой скин.vkn" inside the skins folder.
    return saveTo(
        QDir(m_skinsFolder).filePath(folder + QLatin1Char('/') + folder + QStringLiteral(".vkn")));
}

bool SkinEditorWindow::saveAs()
{
    FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Сохранить скин как");
    request.nameFilters = { skinFilter };
    request.directory = m_skinsFolder;
    request.fileName = SkinFolderName(m_draft.SkinName) + QStringLiteral(".vkn");
    request.defaultSuffix = QStringLiteral("vkn");
    const std::optional<QString> path = m_dialogs.saveFile(request);
    if (!path || !saveTo(*path))
        return false;
    // m_skinFile is the absolute path that saveTo has just stored, so later saves go to that file.
    m_chosenFile = m_skinFile;
    return true;
}

bool SkinEditorWindow::saveTo(const QString &path)
{
    const QString name = m_draft.SkinName.trimmed();
    // An empty path gets the same warning as an empty name.
    if (name.isEmpty() || path.isEmpty()) {
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("У скина нет имени. Введите имя скина: под ним скин появится "
                           "в списке скинов."));
        return false;
    }
    const QString problem = nameProblem(name);
    if (!problem.isEmpty()) {
        m_dialogs.warning(this, editorCaption, problem);
        return false;
    }
    SkinRegistry &skins = m_settings.skins();
    const QString registered = skins.path(name);
    // If a skin of this name is registered to another file, the user is asked before it is
    // replaced. If no such skin exists, the user is asked before overwriting an existing file
    // other than the one this skin was last saved to. Saving again to the skin's own file asks
    // nothing.
    if (!registered.isEmpty() && !sameFile(registered, path)) {
        if (!m_dialogs.question(this, editorCaption,
                QStringLiteral("Скин «%1» уже есть в списке скинов. Заменить его этим скином?")
                    .arg(name)))
            return false;
    } else if (registered.isEmpty() && QFileInfo::exists(path) && !sameFile(path, m_skinFile)) {
        if (!m_dialogs.question(this, editorCaption,
                QStringLiteral("Файл «%1» уже есть. Заменить его?")
                    .arg(QDir::toNativeSeparators(path))))
            return false;
    }

    // The name the file had: once the file carries another one, that name
    // no longer names this skin in the skin manager's list.
    const QString previousName = SkinNameInFile(path);

    SkinSaving saving;
    // Only pictures are copied into a skin, whatever file a picture names now.
    saving.pictureProblem = [](const QString &source, const QByteArray &bytes) {
        return mdlSkin::IsSkinPicture(bytes) ? QString() : refusedPictureText(source);
    };
    // The writing is durable by default, so a failure leaves the skin that was there as it was.
    const QString error = WriteSkinDraft(m_draft, path, saving);
    if (!error.isEmpty()) {
        m_dialogs.warning(this, editorCaption, QStringLiteral("Скин не сохранён: %1.").arg(error));
        return false;
    }
    m_skinFile = QFileInfo(path).absoluteFilePath();
    setWindowModified(false);
    updateTitle();
    // Registered as the skin manager's "Добавить" registers a file.
    if (previousName != name && previousName != clsINI::missingValue() && !previousName.isEmpty()
        && sameFile(skins.path(previousName), path)) {
        // Reached when the file held another skin name that the registry maps to this same file.
        // The old entry is removed, so the list does not also keep the skin under its old name.
        try {
            skins.remove(previousName);
        } catch (const RuntimeError &) {
            // Removed meanwhile by another copy of the program: nothing left to remove.
        }
    }
    mdlSkin::RegisterSkin(skins, m_skinFile);
    // The skin is on disk and the window is already unmodified, but false is returned, so a close
    // that asked to save is cancelled.
    if (skins.hasUnsavedChanges()) {
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("Скин сохранён, но не добавлен в список скинов: настройки "
                           "не записываются."));
        return false;
    }
    statusBar()->showMessage(
        QStringLiteral("Скин сохранён: %1").arg(QDir::toNativeSeparators(m_skinFile)), 5000);
    // Pictures that were left out do not make the save fail; they are only reported.
    if (!saving.leftOut.isEmpty())
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("Скин сохранён без этих картинок: вместо них окна покажут "
                           "стандартные.\n%1")
                .arg(saving.leftOut.join(QLatin1Char('\n'))));
    return true;
}

void SkinEditorWindow::chooseColor(qint32 SkinDraft::*color)
{
    ColorDialogRequest request;
    request.owner = this;
    request.initial = colorFromBgr(quint32(m_draft.*color));
    const std::optional<QColor> chosen = m_dialogs.chooseColor(request);
    // A cancelled dialog, or an invalid colour, changes nothing.
    if (!chosen || !chosen->isValid())
        return;
    m_draft.*color = qint32(bgrFromColor(*chosen));
    // The member pointer tells which button shows the colour.
    showColorOn(color == &SkinDraft::BackColor ? m_backColor : m_foreColor, *chosen);
    changed();
}

bool SkinEditorWindow::choosePicture(int index)
{
    FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Картинка: %1").arg(skinPictureSlots()[index].title);
    request.nameFilters
        = { QStringLiteral("Картинки (*.png *.bmp *.gif *.jpg *.jpeg)"), everyFile };
    const QString current = m_draft.pictures[index];
    // A resource picture, or no picture, opens the home folder; a file picture opens its own
    // folder.
    request.directory = current.isEmpty() || current.startsWith(QLatin1Char(':'))
        ? QDir::homePath()
        : QFileInfo(current).absolutePath();
    const std::optional<QString> path = m_dialogs.openFile(request);
    return path && takePicture(index, *path);
}

bool SkinEditorWindow::takePicture(int index, const QString &path)
{
    QPixmap picture;
    // The file is loaded as a skin would load it before it is taken. A refused file leaves the
    // draft and its modified mark as they were.
    if (path.isEmpty() || !mdlSkin::LoadSkinPicture(path, picture) || picture.isNull()) {
        m_dialogs.warning(
            this, editorCaption, refusedPictureText(path) + QStringLiteral(" Скин не изменён."));
        return false;
    }
    // The path is stored absolute, so the draft does not depend on the current folder.
    m_draft.pictures[index] = QFileInfo(path).absoluteFilePath();
    showPicture(index);
    changed();
    return true;
}

void SkinEditorWindow::removePicture(int index)
{
    // An empty path means the skin file names no picture here, and the windows keep their own.
    m_draft.pictures[index].clear();
    showPicture(index);
    changed();
}

bool SkinEditorWindow::drawPicture(int index, const ColorPicture &recipe)
{
    const SkinPictureSlot &slot = skinPictureSlots()[index];
    // The picture is drawn at the slot's size, the size the windows show it at.
    const QImage image = drawColorPicture(slot.size, recipe);
    // Goes through preview(), which makes the preview first if needed, to get its work folder.
    QDir work(preview().workFolder());
    work.mkpath(QStringLiteral("drawn"));
    // A new name each time: the picture shown before may still be in use.
    const QString path = work.filePath(
        QStringLiteral("drawn/%1-%2.png").arg(QLatin1String(slot.key)).arg(++m_drawnPictures));
    if (!image.save(path, "PNG")) {
        m_dialogs.warning(this, editorCaption,
            QStringLiteral("Картинка не создана: нет места во временной папке."));
        return false;
    }
    // The draft names the drawn file, such as drawn/<key>-1.png and then drawn/<key>-2.png,
    // because the counter grows for the life of the window.
    m_draft.pictures[index] = path;
    showPicture(index);
    changed();
    return true;
}

void SkinEditorWindow::askDrawPicture(int index)
{
    const SkinPictureSlot &slot = skinPictureSlots()[index];
    ColorPicture initial;
    // The picture starts from the skin's back colour: a gradient from a shade 30% lighter down to
    // the colour itself.
    initial.top = colorFromBgr(quint32(m_draft.BackColor)).lighter(130);
    initial.bottom = colorFromBgr(quint32(m_draft.BackColor));
    initial.fill = ColorPicture::Fill::Gradient;
    // A pressed button's picture gets a sunken edge and any other a raised one. The dialog shows
    // the edge box only for button pictures.
    initial.bevel = slot.pressed ? ColorPicture::Bevel::Sunken : ColorPicture::Bevel::Raised;
    ColorPictureDialog dialog(m_dialogs, initial, slot.button, this);
    // The dialog is modal, and its recipe is read only when it is accepted.
    if (dialog.exec() == QDialog::Accepted)
        drawPicture(index, dialog.recipe());
}

void SkinEditorWindow::closeEvent(QCloseEvent *event)
{
    if (!keepUnsavedChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    // For a maximised or full-screen window the normal size is kept, so the next run opens at the
    // restored size.
    const QSize kept = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    // The size is written only when it differs from what is stored. A missing stored value reads
    // as 0 × 0, so a valid size is then always written.
    if (kept.isValid()
        && kept
            != QSize(m_settings.GetSetting(sizeSection, widthKey).toInt(),
                m_settings.GetSetting(sizeSection, heightKey).toInt()))
        m_settings.SaveSettings(sizeSection,
            { { widthKey, QString::number(kept.width()) },
                { heightKey, QString::number(kept.height()) } });
}
