// A seeded run of random input through the whole program: every window is
// opened through the menu, then random clicks, keys and texts go to random
// controls of whatever window is in front, modal or not, also while a graph
// is being drawn. The run fails on a crash or a sanitizer report (the test
// process dies), on a modal loop that does not end once every window is
// closed, and on a settings file that no longer parses.
//
// The suite runs a fixed seed, so every run of it takes the same path; the
// seed is printed, SOLVIKA_RANDOM_SEED runs another one and
// SOLVIKA_RANDOM_ACTIONS makes it longer (the suite runs a short one; a run
// beyond five minutes also needs QTEST_FUNCTION_TIMEOUT in milliseconds).

#include "app/formlist.h"
#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "core/usersettingsstore.h"
#include "graph/ui/frmgraph.h"
#include "windows/formregistry.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

namespace {

// What a pupil (or a cat on the keyboard) might type into a box.
const QStringList &sampleTexts()
{
    static const QStringList texts = { QStringLiteral("0"), QStringLiteral("1"),
        QStringLiteral("-3"), QStringLiteral("2,5"), QStringLiteral("0,09"), QStringLiteral("-10"),
        QStringLiteral("1E-17"), QStringLiteral("1E-300"), QStringLiteral("1E99"),
        QStringLiteral("1E308"), QStringLiteral("-1,7E308"), QStringLiteral("99999999999999999999"),
        QStringLiteral("4,9E-324"), QStringLiteral(","), QStringLiteral(",,5"),
        QStringLiteral("1.5"), QStringLiteral("Привет"), QStringLiteral("ёЁйЙ"),
        QStringLiteral("x^2-3*x+2"), QStringLiteral("sin(x)/x"), QStringLiteral("sqrt(x)"),
        QStringLiteral("tg(x)*ctg(x)"), QStringLiteral("x^0,5"), QStringLiteral("1/0"),
        QStringLiteral("0/0"), QStringLiteral("((("), QStringLiteral(")))"),
        QStringLiteral("exp(exp(x))"), QStringLiteral("-x^x"), QStringLiteral("&HFFFF"),
        QStringLiteral(" "), QStringLiteral("\t"), QString(), QString(200, QLatin1Char('9')),
        QStringLiteral("x") + QString(300, QLatin1Char('+')) };
    return texts;
}

const Qt::Key sampleKeys[] = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,
    Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down,
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_0, Qt::Key_7,
    Qt::Key_Minus, Qt::Key_Comma, Qt::Key_Period, Qt::Key_X, Qt::Key_F1 };

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Whether QSettings reads the file without a format error, judged on a copy
// so that no parsed copy of the real file is shared.
bool settingsParse(const QString &fileName, const QString &scratch)
{
    if (!QFile::exists(fileName))
        return true;
    QFile::remove(scratch);
    if (!QFile::copy(fileName, scratch))
        return false;
    QSettings copy(scratch, QSettings::IniFormat);
    copy.allKeys();
    return copy.status() == QSettings::NoError;
}

// Sends one action per turn of whatever event loop runs: the next turn is
// set before the action, so it also comes inside a modal window that the
// action opens and inside a drawing that lets events run.
class RandomInput : public QObject
{
public:
    RandomInput(FormRegistry &forms, FakeDialogService &dialogs, quint32 seed, int actions,
        const QString &folder)
        : m_forms(forms)
        , m_dialogs(dialogs)
        , m_random(seed)
        , m_left(actions)
        , m_folder(folder)
    {
    }

    void openEveryWindowFirst(int actionsInEach);
    void start() { post(); }
    bool unwound() const { return m_finished && m_depth == 0; }
    bool settingsBroke() const { return m_settingsBroke; }
    void setSettingsCheck(std::function<bool()> check) { m_settingsParse = std::move(check); }

private:
    void post()
    {
        QTimer::singleShot(0, this, [this] { turn(); });
    }
    void turn();
    void finish();
    void randomAction();
    void scriptAction(const std::function<void()> &action) { m_script.push_back(action); }
    void topUpDialogAnswers();

    QWidget *frontWindow();
    void click(QWidget *target, QPoint at, Qt::MouseButton button);
    void pressKey(QWidget *target, Qt::Key key);
    void clickByName(QWidget *window, const QString &name);
    void closeFrontWindow();

    static constexpr int maxDepth = 25;

    int pick(int size) { return int(m_random.bounded(quint32(size))); }
    bool chance(int percent) { return pick(100) < percent; }

    FormRegistry &m_forms;
    FakeDialogService &m_dialogs;
    QRandomGenerator m_random;
    int m_left;
    int m_done = 0;
    int m_depth = 0;
    // What a turn runs inside: the modal window in front and whether a
    // graph is being drawn.
    struct Frame {
        QWidget *modal = nullptr;
        bool drawing = false;
        QElapsedTimer started;
        bool operator==(const Frame &other) const
        {
            return modal == other.modal && drawing == other.drawing;
        }
    };
    Frame currentFrame() const
    {
        const frmGraph *graph = m_forms.loaded<frmGraph>();
        Frame frame { QApplication::activeModalWidget(), graph && graph->isDrawing(), {} };
        frame.started.start();
        return frame;
    }
    QList<Frame> m_frames;
    bool m_finished = false;
    bool m_settingsBroke = false;
    QString m_folder;
    std::deque<std::function<void()>> m_script;
    std::function<bool()> m_settingsParse;
};

void RandomInput::openEveryWindowFirst(int actionsInEach)
{
    // The ten links of the functions menu, then the skin manager and the
    // about window of the main window.
    for (int link = 0; link < 10; ++link) {
        scriptAction(
            [this] { clickByName(m_forms.form<frmMain>(), QStringLiteral("cmdFunctions")); });
        scriptAction([this, link] {
            if (frmMenu *menu = m_forms.loaded<frmMenu>())
                clickByName(menu, QStringLiteral("lblLink_%1").arg(link));
        });
        for (int action = 0; action < actionsInEach; ++action)
            scriptAction([this] { randomAction(); });
        scriptAction([this] { closeFrontWindow(); });
    }
    for (const char *button : { "cmdScins", "cmdAbout" }) {
        scriptAction(
            [this, button] { clickByName(m_forms.form<frmMain>(), QLatin1String(button)); });
        for (int action = 0; action < actionsInEach; ++action)
            scriptAction([this] { randomAction(); });
        scriptAction([this] { closeFrontWindow(); });
    }
}

void RandomInput::turn()
{
    if (m_finished)
        return;
    if (m_done >= m_left) {
        finish();
        return;
    }
    // Sending input lets pending events run: a turn that comes then, with
    // no new modal window and no drawing begun by the action under way,
    // waits for the action to end, unless the action goes on so long that
    // it must run a loop of its own (a drawing started inside a drawing).
    if (!m_frames.isEmpty() && m_frames.last() == currentFrame()
        && m_frames.last().started.elapsed() < 50) {
        post();
        return;
    }
    ++m_done;
    post();
    ++m_depth;
    m_frames.append(currentFrame());
    topUpDialogAnswers();
    if (m_depth > maxDepth) {
        // Each drawing started inside a drawing, each window opened from a
        // window, and each event that the test's own input lets run nests
        // deeper; a pupil stops long before the stack ends. Hiding lets
        // the loops end without sending more input.
        QWidget *window = frontWindow();
        if (window != m_forms.loaded<frmMain>())
            window->hide();
    } else if (!m_script.empty()) {
        const std::function<void()> action = m_script.front();
        m_script.pop_front();
        action();
    } else {
        randomAction();
    }
    if (m_done % 250 == 0 && m_settingsParse && !m_settingsParse())
        m_settingsBroke = true;
    m_frames.removeLast();
    --m_depth;
}

void RandomInput::finish()
{
    m_finished = true;
    // Every window that shows is closed, the modal ones first, again and
    // again: an action that was cut short by a modal window goes on once
    // that window closes and may open another one. Every loop must then end
    // and give control back; one that does not keeps the run from ending.
    auto *closer = new QTimer(this);
    connect(closer, &QTimer::timeout, this, [this] {
        for (int round = 0; round < 20 && QApplication::activeModalWidget(); ++round)
            QApplication::activeModalWidget()->hide();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != m_forms.loaded<frmMain>())
                window->hide();
        }
    });
    closer->start(10);
    QTimer::singleShot(20000, this, [this] {
        if (m_depth == 0)
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                qWarning() << "still showing:" << window->objectName();
        }
        qFatal("random input: a modal loop did not end after its window closed");
    });
}

QWidget *RandomInput::frontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    if (shown.isEmpty())
        return m_forms.form<frmMain>();
    return shown.at(pick(int(shown.size())));
}

void RandomInput::click(QWidget *target, QPoint at, Qt::MouseButton button)
{
    // The press may open a modal window whose actions unload this one.
    QPointer<QWidget> guard(target);
    QTest::mousePress(target, button, Qt::NoModifier, at);
    if (guard)
        QTest::mouseRelease(guard, button, Qt::NoModifier, at);
}

void RandomInput::pressKey(QWidget *target, Qt::Key key)
{
    // Return may open a modal window whose actions unload this one.
    QPointer<QWidget> guard(target);
    QTest::keyPress(target, key);
    if (guard)
        QTest::keyRelease(guard, key);
}

void RandomInput::clickByName(QWidget *window, const QString &name)
{
    if (auto *control = window->findChild<QWidget *>(name); control && control->isVisible())
        click(control, control->rect().center(), Qt::LeftButton);
}

void RandomInput::closeFrontWindow()
{
    QWidget *window = frontWindow();
    if (window == m_forms.loaded<frmMain>())
        return;
    if (auto *close = window->findChild<QWidget *>(QStringLiteral("cmdExit"));
        close && close->isVisible() && close->isEnabled())
        click(close, close->rect().center(), Qt::LeftButton);
    else
        window->hide();
}

void RandomInput::randomAction()
{
    QWidget *window = frontWindow();
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisible() && control->isEnabled())
            controls.append(control);
    }
    controls.append(window);
    QWidget *target = controls.at(pick(int(controls.size())));
    const QPoint somewhere(pick(qMax(1, target->width())), pick(qMax(1, target->height())));

    QPointer<QWidget> guard(target);
    const int kind = pick(100);
    if (kind < 45) {
        click(target, chance(80) ? target->rect().center() : somewhere,
            chance(90) ? Qt::LeftButton : Qt::RightButton);
    } else if (kind < 55) {
        click(target, somewhere, Qt::LeftButton);
        if (guard)
            QTest::mouseDClick(guard, Qt::LeftButton, Qt::NoModifier, somewhere);
    } else if (kind < 65) {
        // A drag, as on a title strip.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, somewhere);
        if (guard)
            QTest::mouseMove(guard, somewhere + QPoint(pick(61) - 30, pick(61) - 30));
        if (guard)
            QTest::mouseRelease(guard, Qt::LeftButton, Qt::NoModifier, somewhere);
    } else if (kind < 80) {
        target->setFocus();
        pressKey(target, sampleKeys[pick(int(std::size(sampleKeys)))]);
    } else {
        // A text into a box of the window, replacing or adding to what it holds.
        QList<QWidget *> boxes;
        for (QWidget *control : controls) {
            if (qobject_cast<QLineEdit *>(control) || qobject_cast<QTextEdit *>(control)
                || qobject_cast<QPlainTextEdit *>(control))
                boxes.append(control);
        }
        if (boxes.isEmpty())
            return;
        QWidget *box = boxes.at(pick(int(boxes.size())));
        const QString text = sampleTexts().at(pick(int(sampleTexts().size())));
        if (auto *line = qobject_cast<QLineEdit *>(box); line && chance(70))
            line->clear();
        box->setFocus();
        QPointer<QWidget> guard(box);
        for (const QChar c : text) {
            if (!guard)
                return;
            QTest::sendKeyEvent(QTest::Click, guard, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (guard && chance(30))
            pressKey(guard, Qt::Key_Return);
    }
}

void RandomInput::topUpDialogAnswers()
{
    // Dialogs answer at once: a file in the scratch folder, a shipped skin,
    // something that is no skin, or a cancel; a colour or a cancel.
    if (m_dialogs.fileAnswers.size() < 2) {
        const QStringList skins
            = QDir(m_folder + QStringLiteral("/skins"))
                  .entryList({ QStringLiteral("*") }, QDir::Dirs | QDir::NoDotAndDotDot);
        std::optional<QString> answer;
        switch (pick(5)) {
        case 0:
            answer = m_folder + QStringLiteral("/график.bmp");
            break;
        case 1:
            if (!skins.isEmpty()) {
                const QDir folder(
                    m_folder + QStringLiteral("/skins/") + skins.at(pick(int(skins.size()))));
                const QStringList files = folder.entryList({ QStringLiteral("*.vkn") });
                if (!files.isEmpty())
                    answer = folder.filePath(files.first());
            }
            break;
        case 2:
            answer = m_folder; // a folder, not a file
            break;
        case 3:
            answer = m_folder + QStringLiteral("/график.bmp"); // a picture taken for a skin
            break;
        default:
            break;
        }
        m_dialogs.fileAnswers.append(answer);
    }
    if (m_dialogs.colorAnswers.size() < 2) {
        if (chance(75))
            m_dialogs.colorAnswers.append(QColor::fromRgb(m_random.generate() & 0xFFFFFF));
        else
            m_dialogs.colorAnswers.append(std::nullopt);
    }
}

} // namespace

// Any seed will do; this one is kept so that runs of the suite are alike.
constexpr int fixedSeed = 20261213;

class TestRandomInput : public QObject
{
    Q_OBJECT

private slots:
    void randomClicksKeysAndTexts();
};

void TestRandomInput::randomClicksKeysAndTexts()
{
    const quint32 seed = quint32(envNumber("SOLVIKA_RANDOM_SEED", fixedSeed));
    const int actions = envNumber("SOLVIKA_RANDOM_ACTIONS", 10000);
    qInfo("random input: seed %u, %d actions (SOLVIKA_RANDOM_SEED, SOLVIKA_RANDOM_ACTIONS)", seed,
        actions);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsFile = folder.filePath(QStringLiteral("Solvika.ini"));
    const QString scratch = folder.filePath(QStringLiteral("copy.ini"));
    FakeShellService shell;
    UserSettingsStore settings(settingsFile);
    FakeDialogService dialogs;
    FormRegistry forms(FormList::all(), shell, settings, &dialogs);

    // Copies of the shipped skins are registered, so the skin manager has
    // some to apply; dialogs may name them for a picture to be saved.
    const QDir shipped(QStringLiteral(SOLVIKA_SKINS_DIR));
    for (const QString &skin : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("skins/") + skin));
        const QDir from(shipped.filePath(skin));
        for (const QString &file : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(file),
                folder.filePath(QStringLiteral("skins/%1/%2").arg(skin, file))));
    }
    const QDir skins(folder.filePath(QStringLiteral("skins")));
    for (const QString &skin : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir skinFolder(skins.filePath(skin));
        for (const QString &file : skinFolder.entryList({ QStringLiteral("*.vkn") }))
            settings.skins().add(skin, skinFolder.filePath(file));
    }

    forms.form<frmMain>()->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms.form<frmMain>()));

    RandomInput input(forms, dialogs, seed, actions, folder.path());
    input.setSettingsCheck([&] { return settingsParse(settingsFile, scratch); });
    input.openEveryWindowFirst(qMin(40, actions / 20));
    input.start();

    QTRY_VERIFY_WITH_TIMEOUT(input.unwound(), 24 * 3600 * 1000);
    QVERIFY2(!input.settingsBroke(), "the settings file stopped parsing during the run");
    QVERIFY2(settingsParse(settingsFile, scratch), "the settings file no longer parses");

    forms.unloadAll();
    processDeferredDeletes();
}

SOLVIKA_TEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"
