#pragma once

#include "windows/form.h"

#include "ui_frmmenu.h"

#include <array>

// The functions menu: headings and links to every exercise of the program.
// It closes (unloads) itself as soon as it loses activation or on Esc, like a
// drop-down menu, and is created afresh at every opening. From the keyboard,
// the arrows move between the links (the focus mark and the underline show
// which) and Return or Space opens one.
class frmMenu : public Form
{
    Q_OBJECT

public:
    explicit frmMenu(FormRegistry &forms);

    std::array<ActiveLabel *, 12> lblLink;
    std::array<QLabel *, 7> lblTree;

    // The link that starts the desktop's calculator; the others open the
    // window that the window list gives them.
    static constexpr int calculatorLink = 6;

    // Opens what link index names: an exercise window, shown modally, or the
    // desktop's calculator.
    static void openLink(FormRegistry &forms, int index);

    // Shows the menu with its top-left corner at place; opened from the
    // keyboard, its first link is marked, else none until an arrow is pressed.
    void showAt(const QPoint &place, bool byKeyboard);
    // The links from top to bottom, as the arrows go through them.
    QList<ActiveLabel *> linksInOrder() const;

    void loadEvent() override { Form_Load(); }

public slots:
    // Takes the colours and background picture of the chosen skin.
    void Form_Load();
    void lblLink_Click(int index);

protected:
    void linkMouseMove(ActiveLabel *link) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::frmMenu ui;

    void Form_Deactivate();

    bool m_closing = false;
};
