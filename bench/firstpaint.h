#pragma once

#include "probemarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <cstdlib>

// Ends the process once the watched window has finished its first paint: the
// paint event comes before the window's controls are drawn and put on the
// screen, so the end waits for the next turn of the event loop, ahead of any
// work queued meanwhile. Installed on the application, it waits for the
// first paint of a widget whose name starts with the watched prefix. It marks
// the first paint and the end for bench_startup (see probemarks.h).
class FirstPaint : public QObject
{
public:
    void setWatchedPrefix(const QString &prefix) { m_prefix = prefix; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_firstPainted && !m_prefix.isEmpty()) {
            m_firstPainted = true;
            ProbeMarks::mark("first painted");
        }
        if (event->type() == QEvent::Paint && !m_ending
            && (m_prefix.isEmpty() || watched->objectName().startsWith(m_prefix))) {
            m_ending = true;
            ProbeMarks::mark("painted");
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            ProbeMarks::mark("ended");
            ProbeMarks::write();
            std::_Exit(0);
        }
        return QObject::event(event);
    }

private:
    QString m_prefix;
    bool m_ending = false;
    bool m_firstPainted = false;
};
