#pragma once

#include "windows/form.h"

#include "ui_frmabout.h"

class QTimer;

// The about window: the logo, the version, the author, the contact links and
// a description of the program that scrolls upward without end.
class frmAbout : public Form
{
    Q_OBJECT

public:
    explicit frmAbout(FormRegistry &forms);

    // The description, lines ended by CR LF.
    static QString licenseText();

    // Where the scrolling text is: the top of Frame2 inside Frame1, in twips.
    double frame2Top() const { return m_frame2Top; }

public slots:
    void tmrLicense_Timer();
    void lblWeb_Click();
    void lblMail_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Ui::frmAbout ui;

    void removeLinkUnderlines();

    QTimer *m_timer = nullptr;
    double m_frame2Top;
};
