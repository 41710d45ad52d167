#pragma once

#include "windows/skinrows.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class ActiveLabel;
class FormRegistry;
class QAbstractButton;
class QLabel;
class QLineEdit;

// The behaviour that every window of the program shares: the frame, the dark
// background, the title picture and dragging by the background, link labels
// underlined under the pointer, input boxes holding "0" until the user types,
// Clear, Close that only hides, the default and cancel buttons, and modal
// showing. A window sets up its form, then declares which of these members
// it has with setMembers().
class Form : public QDialog
{
    Q_OBJECT

public:
    enum class Frame {
        None,      // the main window
        Thin,      // a fixed thin border without a title bar
        Captioned, // an ordinary fixed border with a caption
    };

    struct Members {
        QLabel *titlePicture = nullptr; // imgMain: stretched, a drag handle
        QList<QWidget *> dragHandles;   // further handles besides the background
        QList<ActiveLabel *> links;     // underlined under the pointer
        QList<QLineEdit *> zeroBoxes;   // "0" placeholder
        QList<QWidget *> clearTargets;  // Clear: boxes to "0", labels emptied, in order
        QAbstractButton *clearButton = nullptr;
        QAbstractButton *closeButton = nullptr;   // hides the window
        QAbstractButton *defaultButton = nullptr; // Enter
        QAbstractButton *cancelButton = nullptr;  // Esc; else the close button

        // The members of a window that solves what its boxes hold: the boxes
        // take the "0" placeholder, Clear sets them to "0" and empties the
        // answer, Enter solves, the exit button (and Esc) closes.
        static Members solving(QLabel *titlePicture, const QList<QLineEdit *> &boxes,
            QLabel *answer, QAbstractButton *solve, QAbstractButton *clear, QAbstractButton *exit);
    };

    Form(FormRegistry &forms, Frame frame);
    ~Form() override;

    FormRegistry &forms() const { return m_forms; }

    // Shows the window modally; returns when it is hidden.
    void showModal();

    // Windows other than the functions menu are centred when first shown.
    void setCentredOnFirstShow(bool centred) { m_centreOnFirstShow = centred; }

    // Shows the window where it was put (centred the first time), and puts
    // it there again once the window manager has mapped it: a manager that
    // places windows itself would otherwise leave the window elsewhere, or
    // leave the program believing it stands elsewhere.
    void setVisible(bool visible) override;

    void setBackColor(const QColor &color);
    QColor backColor() const;
    // Drawn at its own size from the window's top-left corner.
    void setBackgroundPicture(const QPixmap &picture);
    // The same, made ready for the screen only as far as the window shows
    // it, when it is first drawn.
    void setBackgroundPicture(const QImage &picture);
    QPixmap backgroundPicture() const;
    QLabel *titlePicture() const { return m_members.titlePicture; }

    // Called by the registry once the window is created and registered.
    virtual void loadEvent() { }
    // Called by the registry just before the window is unloaded.
    virtual void unloadEvent() { }

    // What a skin sets in this window besides its background colour,
    // background picture and title picture, in that order.
    virtual SkinRows skinRows() const { return {}; }

public slots:
    // Sets the boxes to "0" and empties the labels of the clear targets; a
    // window that shows more of an answer clears that too.
    virtual void cmdClear_Click();
    void cmdClose_Click();

protected:
    void setMembers(const Members &members);
    const Members &members() const { return m_members; }

    // A pointer move over the background or a drag handle, before the drag.
    virtual void backgroundMouseMove(Qt::MouseButtons buttons);
    // A pointer move over one of the link labels.
    virtual void linkMouseMove(ActiveLabel *link);
    void setOnlyUnderlined(ActiveLabel *link);
    // A web page or a new mail, opened by the desktop; a message offers to
    // copy the address when the desktop has no program for it.
    void openAddress(const QString &address);
    // Sends the pupil to a box whose text is what is wrong: the focus goes
    // there with the text kept and selected, also a "0" that the
    // placeholder would empty.
    void focusKeepingText(QLineEdit *box);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool isBackground(const QPoint &position) const;
    void dragPress(QMouseEvent *event);
    void dragMove(QMouseEvent *event);
    void dragRelease(QMouseEvent *event);
    void focusFirstControl();
    QPoint centredPosition() const;
    void placeOnceMapped();

    FormRegistry &m_forms;
    Frame m_frame;
    Members m_members;
    QPixmap m_backgroundPicture;
    QImage m_backgroundImage;
    // The box whose next focus keeps its text.
    QPointer<QLineEdit> m_keepsTextOnFocus;
    bool m_centreOnFirstShow = true;
    bool m_shownBefore = false;
    // Where the window is put once it is mapped; pending until then.
    QPoint m_wantedPosition;
    bool m_placePending = false;
    QObject *m_mappingWatch = nullptr;
    bool m_dragging = false;
    QPoint m_dragStartPointer;
    QPoint m_dragStartWindow;
};
