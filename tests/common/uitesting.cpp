#include "common/uitesting.h"

#include "app/appearance.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

void sendMouse(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    const QPointF global = widget->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void whenModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    auto *timer = new QTimer;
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void prepareTestApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
}
