#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;

// A label that acts as a button or a link: it reports presses, pointer moves
// (with the buttons held) and clicks, and keeps its events to itself instead
// of passing them to the window below.
class ActiveLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ActiveLabel(QWidget *parent = nullptr);

    void setUnderlined(bool underlined);
    bool isUnderlined() const;

    // A link the keyboard reaches: a Tab stop (with the program's focus
    // mark), Space and Return click it.
    void setKeyboardReachable(bool reachable);

signals:
    void pressed(Qt::MouseButtons buttons);
    void moved(Qt::MouseButtons buttons);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};
