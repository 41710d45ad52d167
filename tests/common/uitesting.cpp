/*
 * Helpers for window tests: mouse input through QTest, actions on a modal window once it shows,
 * deferred deletes, application setup and window lookup.
 */
#include "common/uitesting.h"

#include "windows/appearance.h"
#include "windows/qttranslation.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

void sendMouse(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    switch (type) {
    case QEvent::MouseButtonPress:
        QTest::mousePress(widget, button, Qt::NoModifier, local);
        break;
    case QEvent::MouseButtonRelease:
        QTest::mouseRelease(widget, button, Qt::NoModifier, local);
        break;
    default:
        QTest::mouseMove(widget, local);
        break;
    }
    // QTest keeps its own record of the held buttons; checking it against buttons catches a press
    // or release that was never sent.
    if (QTestPrivate::qtestMouseButtons != buttons)
        QTest::qFail("sendMouse: the buttons held differ from those pressed", __FILE__, __LINE__);
}

void whenModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    auto *timer = new QTimer;
    // Polls every 10 ms, so the timeout becomes a tick count: 5000 ms gives 500 ticks. The timer
    // stops at the first tick that finds a modal window.
    auto remaining = std::make_shared<int>(timeoutMs / 10);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, remaining, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal || --*remaining <= 0) {
            timer->stop();
            timer->deleteLater();
            if (modal)
                action(modal);
        }
    });
    timer->start();
}

void processDeferredDeletes()
{
    // Sending the DeferredDelete events directly deletes the objects here, where processEvents
    // alone may leave them; the other pending events follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void prepareTestApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    // Keeps the application alive when a test closes its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
    installQtTranslation(app);
}

Form *openForm(FormRegistry &forms, const QString &name)
{
    if (Form *window = forms.form(name))
        return window;
    qFatal("no window named %s", qPrintable(name));
}
