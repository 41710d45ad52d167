#pragma once

#include "app/formlist.h"
#include "common/fakedialogservice.h"
#include "common/fakeshellservice.h"
#include "core/memorysettingsstore.h"
#include "windows/formregistry.h"

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <functional>

// The services and the window registry of one window test.
struct TestForms {
    FakeShellService shell;
    MemorySettingsStore settings;
    FakeDialogService dialogs;
    FormRegistry forms { FormList::all(), shell, settings, &dialogs };
};

// Sends a mouse event at widget's local position through the window system,
// as a real pointer would: the window picks the receiver under the pointer
// (or the one holding the grab) and the event propagates as usual. buttons
// are the buttons held after the event; a move carries the buttons pressed
// before it, and a mismatch fails the test.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
    Qt::MouseButtons buttons);

// Runs action once a modal window is showing (the modal loop has started),
// for tests that open a window modally.
void whenModal(std::function<void(QWidget *)> action, int timeoutMs = 5000);

// The window of the class named name (its objectName too), created through
// the list of windows as the program creates it. An unknown name ends the
// test run with a message naming it.
Form *openForm(FormRegistry &forms, const QString &name);

// The control of window whose objectName is name, of kind Control. A window
// without such a control ends the test run with a message naming it.
template <class Control> Control *control(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()),
            Control::staticMetaObject.className(), name);
    return found;
}

// Deletes windows that were unloaded (deleted when control returns to the
// event loop).
void processDeferredDeletes();

// A test main with the program's look (style, palette, font substitutes).
#define SOLVIKA_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        prepareTestApplication(app);                                                               \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

void prepareTestApplication(QApplication &app);
