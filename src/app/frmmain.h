#pragma once

#include "ui_frmmain.h"
#include "windows/form.h"

#include <memory>

class QTimer;
namespace mdlSkin {
class BackgroundAhead;
}

// The program's home: the row of picture buttons, the information text, the
// status line with the clock, and the minimize, help and exit pictures of
// its own title area.
class frmMain : public Form
{
    Q_OBJECT

public:
    explicit frmMain(FormRegistry &forms);
    ~frmMain() override;

    SkinRows skinRows() const override;

    // The text of the information box, lines ended by CR LF.
    static QString infoText();

    void loadEvent() override { Form_Load(); }

public slots:
    // Applies the chosen skin to the windows.
    void Form_Load();
    void cmdFunctions_Click();
    void cmdScins_Click();
    void cmdHelp_Click();
    void cmdAbout_Click();
    void cmdWeb_Click();
    void cmdMail_Click();
    void cmdEnd_Click();
    void imgWS_Click();
    void tmrTime_Timer();

protected:
    void backgroundMouseMove(Qt::MouseButtons buttons) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::frmMain ui;

    struct TitleButton {
        ActiveLabel *button;
        QLabel *normal;
        QLabel *hover;
        QLabel *pressed;
    };

    void titleButtonPressed(int index);
    void titleButtonMoved(int index, Qt::MouseButtons buttons);
    void showNormalTitlePictures();
    void fillInfoText();
    void showStandardPictures();
    void findChosenSkin();

    QList<TitleButton> m_titleButtons;
    QTimer *m_clock = nullptr;
    bool m_functionsByPointer = false;
    // The skin chosen in the settings, if any, and its file (empty for a skin
    // removed while chosen); its background is read while the window is made.
    bool m_skinChosen = false;
    QString m_skinPath;
    std::unique_ptr<mdlSkin::BackgroundAhead> m_backgroundAhead;
    // The shipped skins wait for the window's first paint to be registered.
    bool m_shippedSkinsWaiting = false;
    // The other windows of a chosen skin are made once this one is on the
    // screen.
    bool m_windowsWaiting = false;
    // The exact engine is loaded once the window is on the screen.
    bool m_engineWaiting = true;
};
