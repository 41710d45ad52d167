#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>

// Ends the process once the watched window has finished its first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};
