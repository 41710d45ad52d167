/*
 * Exercises the shared window behaviour of Form through SampleForm, which hands its widgets to the
 * base class by role in a Members record, and OtherForm, which counts unload events. Each test
 * gets a fresh TestForms environment whose FormRegistry creates the sample window, which is shown
 * at a fixed place and waited on until exposed; cleanup discards the environment and the windows
 * with it. Mouse events sent straight to the widget under the pointer check dragging and link
 * hovering. Focus changes and key clicks check the zero placeholder, the clear, default and cancel
 * buttons. The registry tests check that a form is created once, unloaded through unloadEvent, and
 * rebuilt fresh afterwards.
 */
#include "common/uitesting.h"
#include "windows/activelabel.h"
#include "windows/form.h"
#include "windows/formregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A small window with one member of every family of the shared behaviour.
class SampleForm : public Form
{
public:
    explicit SampleForm(FormRegistry &forms)
        : Form(forms, Frame::Thin)
    {
        resize(300, 200);
        imgMain = new QLabel(this);
        imgMain->setGeometry(0, 0, 300, 15);
        caption = new QLabel(QStringLiteral("Введите A:"), this);
        caption->setGeometry(10, 20, 80, 13);
        link = new ActiveLabel(this);
        link->setText(QStringLiteral("Построить график"));
        link->setGeometry(150, 20, 120, 13);
        txtA = new QLineEdit(QStringLiteral("0"), this);
        txtA->setGeometry(10, 40, 100, 29);
        txtB = new QLineEdit(QStringLiteral("0"), this);
        txtB->setGeometry(120, 40, 100, 29);
        lblMath = new QLabel(this);
        lblMath->setGeometry(10, 80, 200, 30);
        cmdMath = new QPushButton(QStringLiteral("&Решить"), this);
        cmdMath->setGeometry(10, 120, 80, 25);
        cmdClear = new QPushButton(QStringLiteral("Очистить"), this);
        cmdClear->setGeometry(100, 120, 80, 25);
        cmdExit = new QPushButton(QStringLiteral("&Закрыть"), this);
        cmdExit->setGeometry(190, 120, 80, 25);
        // The tab order puts txtA first, which decides which box gets focus when the window first
        // shows.
        setTabOrder(txtA, txtB);
        setTabOrder(txtB, cmdMath);
        setTabOrder(cmdMath, cmdClear);
        setTabOrder(cmdClear, cmdExit);

        // Members tells Form each widget's role: the picture that drags the window, hover links,
        // boxes that hold "0" as a placeholder, what Clear resets, and the buttons for Clear,
        // Close, Enter and Esc.
        Members members;
        members.titlePicture = imgMain;
        members.links = { link };
        members.zeroBoxes = { txtA, txtB };
        members.clearTargets = { txtA, txtB, lblMath };
        members.clearButton = cmdClear;
        members.closeButton = cmdExit;
        members.defaultButton = cmdMath;
        members.cancelButton = cmdExit;
        setMembers(members);
        // Counts clicks so the Enter test can see the default button fire exactly once.
        connect(cmdMath, &QPushButton::clicked, this, [this] { ++solveClicks; });
    }

    QLabel *imgMain;
    QLabel *caption;
    ActiveLabel *link;
    QLineEdit *txtA;
    QLineEdit *txtB;
    QLabel *lblMath;
    QPushButton *cmdMath;
    QPushButton *cmdClear;
    QPushButton *cmdExit;
    int solveClicks = 0;
};

class OtherForm : public Form
{
public:
    explicit OtherForm(FormRegistry &forms)
        : Form(forms, Frame::Thin)
    {
    }
    // Counts calls to the unload hook; the counter is static, so a test resets it before
    // unloading.
    void unloadEvent() override { ++unloads; }
    static inline int unloads = 0;
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drag_data();
    void drag();
    void firstFocusEmptiesLowestTabBox();
    void zeroPlaceholder_data();
    void zeroPlaceholder();
    void linkUnderlinedUnderPointer();
    void clearResetsInputsOnly();
    void closeHidesAndEndsModalDisplay();
    void enterAndEscPressTheirButtons();
    void registryCreatesOnceAndUnloads();
    void backgroundCoversTheGrownWindow();

private:
    std::unique_ptr<TestForms> m_env;
    SampleForm *m_form = nullptr;
};

void TestForm::init()
{
    // A new environment per test keeps windows and registry state from leaking between tests.
    m_env = std::make_unique<TestForms>();
    m_form = m_env->forms.form<SampleForm>();
    m_form->show();
    // Moving after show gives the drag test a known start position.
    m_form->move(100, 100);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestForm::cleanup()
{
    m_env.reset();
}

void TestForm::drag_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<QPoint>("expectedShift");

    // The same offset is used for the pointer move, so a working drag moves the window by exactly
    // this much.
    const QPoint shift(37, -12);
    QTest::newRow("background, left button")
        << "background" << Qt::MouseButtons(Qt::LeftButton) << shift;
    QTest::newRow("title picture, left button")
        << "imgMain" << Qt::MouseButtons(Qt::LeftButton) << shift;
    QTest::newRow("background, right button")
        << "background" << Qt::MouseButtons(Qt::RightButton) << QPoint();
    // Pressing the right button during a left drag must stop the window from following the
    // pointer.
    QTest::newRow("left and right together")
        << "background" << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << QPoint();
    QTest::newRow("caption label is no handle")
        << "caption" << Qt::MouseButtons(Qt::LeftButton) << QPoint();
}

void TestForm::drag()
{
    QFETCH(QString, handle);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(QPoint, expectedShift);

    // Events go to the widget under the pointer, as the window system sends them.
    QWidget *target = m_form;
    // (250, 170) lies below every child widget of SampleForm, so it hits the bare form background.
    QPoint local(250, 170);
    if (handle == QLatin1String("imgMain")) {
        target = m_form->imgMain;
        local = QPoint(40, 5);
    } else if (handle == QLatin1String("caption")) {
        target = m_form->caption;
        local = QPoint(5, 5);
    }
    const QPoint start = m_form->pos();
    // Presses come left first, then right, each reporting the buttons held so far, as a real mouse
    // would.
    if (buttons & Qt::LeftButton)
        sendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    if (buttons & Qt::RightButton)
        sendMouse(target, QEvent::MouseButtonPress, local, Qt::RightButton, buttons);
    sendMouse(target, QEvent::MouseMove, local + QPoint(37, -12), Qt::NoButton, buttons);
    QCOMPARE(m_form->pos(), start + expectedShift);
    // Releases run in reverse so each one reports only the buttons still held.
    if (buttons & Qt::RightButton)
        sendMouse(
            target, QEvent::MouseButtonRelease, local, Qt::RightButton, buttons & ~Qt::RightButton);
    if (buttons & Qt::LeftButton)
        sendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

void TestForm::firstFocusEmptiesLowestTabBox()
{
    // Polls because keyboard focus can arrive after the window is exposed; txtA, first in tab
    // order, gets it and loses its "0".
    QTRY_COMPARE(QApplication::focusWidget(), m_form->txtA);
    QCOMPARE(m_form->txtA->text(), QString());
    QCOMPARE(m_form->txtB->text(), QStringLiteral("0"));
}

void TestForm::zeroPlaceholder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<QString>("afterwards");

    // Only text exactly "0" empties on focus in, and only an empty box refills on focus out;
    // blanks, decimals and "00" are left alone.
    QTest::newRow("zero empties, empty refills") << "0"
                                                 << ""
                                                 << "0";
    QTest::newRow("blank stays") << " "
                                 << " "
                                 << " ";
    QTest::newRow("zero with a blank stays") << " 0"
                                             << " 0"
                                             << " 0";
    QTest::newRow("0,0 stays") << "0,0"
                               << "0,0"
                               << "0,0";
    QTest::newRow("00 stays") << "00"
                              << "00"
                              << "00";
    QTest::newRow("number stays") << "12"
                                  << "12"
                                  << "12";
}

void TestForm::zeroPlaceholder()
{
    QFETCH(QString, text);
    QFETCH(QString, whileFocused);
    QFETCH(QString, afterwards);

    // Focusing another widget first makes the next setFocus a real focus change, so txtB sees
    // focus in and out.
    m_form->cmdMath->setFocus();
    m_form->txtB->setText(text);
    m_form->txtB->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_form->txtB->text(), whileFocused);
    m_form->cmdMath->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_form->txtB->text(), afterwards);
}

void TestForm::linkUnderlinedUnderPointer()
{
    sendMouse(m_form->link, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    // Hovering both underlines the link and turns its text white.
    QVERIFY(m_form->link->isUnderlined());
    QCOMPARE(m_form->link->palette().color(QPalette::WindowText), QColor(Qt::white));
    // A move over the title picture removes the mark, as does the background.
    sendMouse(m_form->imgMain, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    QVERIFY(!m_form->link->isUnderlined());
    sendMouse(m_form->link, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    sendMouse(m_form, QEvent::MouseMove, QPoint(250, 170), Qt::NoButton, Qt::NoButton);
    QVERIFY(!m_form->link->isUnderlined());
}

void TestForm::clearResetsInputsOnly()
{
    // txtB is emptied to show that Clear refills every zero box with "0", not only changed ones.
    m_form->txtA->setText(QStringLiteral("5"));
    m_form->txtB->setText(QString());
    m_form->lblMath->setText(QStringLiteral("X = 1"));
    m_form->cmdMath->setEnabled(false);
    m_form->cmdClear->click();
    QCOMPARE(m_form->txtA->text(), QStringLiteral("0"));
    QCOMPARE(m_form->txtB->text(), QStringLiteral("0"));
    QCOMPARE(m_form->lblMath->text(), QString());
    // Clear touches only its targets; the disabled Solve button stays disabled.
    QVERIFY(!m_form->cmdMath->isEnabled());
}

void TestForm::closeHidesAndEndsModalDisplay()
{
    // Hiding first makes showModal start from a hidden window.
    m_form->hide();
    m_form->txtA->setText(QStringLiteral("7"));
    m_form->lblMath->setText(QStringLiteral("ответ"));
    bool closed = false;
    // The callback runs once the modal window is up and closes it from inside, so showModal can
    // return.
    whenModal([&](QWidget *modal) {
        QCOMPARE(modal, m_form);
        m_form->cmdExit->click();
        closed = true;
    });
    m_form->showModal();
    QVERIFY(closed);
    QVERIFY(!m_form->isVisible());
    // Closing only hides: the form stays registered and keeps its text, unlike unloading.
    QCOMPARE(m_env->forms.loaded<SampleForm>(), m_form);
    QCOMPARE(m_form->txtA->text(), QStringLiteral("7"));
    QCOMPARE(m_form->lblMath->text(), QStringLiteral("ответ"));
}

void TestForm::enterAndEscPressTheirButtons()
{
    // The window must be active for Return and Escape to reach its default and cancel buttons.
    m_form->activateWindow();
    m_form->txtA->setFocus();
    QTest::keyClick(m_form->txtA, Qt::Key_Return);
    QCOMPARE(m_form->solveClicks, 1);
    QVERIFY(m_form->isVisible());
    // Escape presses the cancel button, cmdExit, which closes and so hides the form.
    QTest::keyClick(m_form->txtA, Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
}

void TestForm::registryCreatesOnceAndUnloads()
{
    FormRegistry &forms = m_env->forms;
    QCOMPARE(forms.form<SampleForm>(), m_form);
    OtherForm *other = forms.form<OtherForm>();
    // loadedForms lists the forms in the order the registry created them.
    QCOMPARE(forms.loadedForms(), (QList<Form *> { m_form, other }));

    QPointer<OtherForm> gone = other;
    OtherForm::unloads = 0;
    // Unloading calls unloadEvent once and drops the form from the registry at once, while
    // deletion is deferred.
    forms.unload<OtherForm>();
    QCOMPARE(OtherForm::unloads, 1);
    QCOMPARE(forms.loaded<OtherForm>(), nullptr);
    // The QPointer turns null only after the deferred deletes are processed.
    processDeferredDeletes();
    QVERIFY(gone.isNull());

    // Unloading everything and asking again gives fresh windows.
    m_form->txtA->setText(QStringLiteral("9"));
    forms.unloadAll();
    processDeferredDeletes();
    SampleForm *fresh = forms.form<SampleForm>();
    QCOMPARE(fresh->txtA->text(), QStringLiteral("0"));
    // The old window is gone, so the pointer is cleared.
    m_form = nullptr;
}

SOLVIKA_TEST_MAIN(TestForm)
// A background read but made ready for the screen only as far as the
// window shows it: a window that grows shows the rest too.
void TestForm::backgroundCoversTheGrownWindow()
{
    // A 500 by 400 picture, blue in rows 0 to 299 and red in rows 300 to 399, is larger than the
    // 300 by 200 window.
    QImage picture(500, 400, QImage::Format_Indexed8);
    picture.setColorTable({ qRgb(0, 0, 255), qRgb(255, 0, 0) });
    picture.fill(0);
    for (int y = 300; y < 400; ++y)
        std::fill(picture.scanLine(y), picture.scanLine(y) + 500, uchar(1));
    m_form->setBackgroundPicture(picture);
    const auto colorAt = [this](QPoint at) {
        // grab returns device pixels, so logical points are scaled by the pixel ratio.
        return m_form->grab().toImage().pixelColor(at * m_form->devicePixelRatio());
    };
    // (250, 150) is inside the first window and in the blue band.
    QCOMPARE(colorAt(QPoint(250, 150)), QColor(0, 0, 255));
    m_form->resize(300, 380);
    // After growing to 380 high, row 350 shows the red band that the smaller window hid.
    QCOMPARE(colorAt(QPoint(250, 350)), QColor(255, 0, 0));
    // The stored picture keeps its full size, not the part the window shows.
    QCOMPARE(m_form->backgroundPicture().size(), QSize(500, 400));
}

#include "tst_form.moc"
