#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QApplication;

// The mark of the control that has the keyboard focus, the same in every
// window of the program: a frame two pixels wide around the control, one
// pixel clear of it (just inside the control's border where its neighbours
// stand too close), in whichever of a few colours stands out most against what
// lies under the frame (the window's text colour when that does). The frame
// follows the focus from control to control and window to window.
class FocusMark : public QObject
{
    Q_OBJECT

public:
    static constexpr int thickness = 2;
    static constexpr int gap = 1;

    explicit FocusMark(QApplication &app);

    // The frame drawn in window, or nullptr when no control of it has the
    // focus mark.
    static QWidget *frameIn(const QWidget *window);

    // Of the candidates, the first whose contrast against the pixels of
    // under reaches 4.5 for nine in ten of them; else the one with the best
    // contrast for nine in ten. under holds what lies beneath the frame.
    static QColor standingOut(const QImage &under, const QList<QColor> &candidates);
    // The contrast that nine in ten pixels of under reach against colour;
    // pixels where mask (of under's size) is black do not count.
    static double contrastAgainst(const QImage &under, const QImage &mask, const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *now);
    void place();

    QPointer<QWidget> m_control;
    QPointer<QWidget> m_frame;
};
