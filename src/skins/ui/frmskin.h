#pragma once

#include "windows/form.h"

#include "ui_frmskin.h"

#include <array>
#include <memory>

class CdlgEx;

// The skin manager: lists the standard skin and the registered skin files,
// shows the author and site of the selected one, registers and removes skin
// files and applies the selected skin to the whole program.
class frmSkin : public Form
{
    Q_OBJECT

public:
    explicit frmSkin(FormRegistry &forms);
    ~frmSkin() override;

    std::array<QLabel *, 4> lblInfo;

    SkinRows skinRows() const override;

    void loadEvent() override { Form_Load(); }

    // Unloads every window, this one first and the main window last (the
    // order of the window list).
    void UnloadAll();

    // The hidden link values of the author and site lines.
    QString mailLink() const { return m_mailLink; }
    QString siteLink() const { return m_siteLink; }

    // The skin name an item of lstSkins stands for (its text shows the
    // name only up to a character of code 0).
    static QString skinName(const QListWidgetItem *item);

public slots:
    void Form_Load();
    void lstSkins_Click();
    void cmdSkin_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void lblInfo_Click(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::frmSkin ui;

    // Lists the registered skins the first time the list is needed after a
    // load: applying a skin loads this window hidden at every start, and
    // listing a long list looks at every skin file.
    void listRegisteredSkins();

    // The selected item, or nullptr when none is selected.
    QListWidgetItem *selectedItem() const;
    void setInfoText(int index, const QString &text);

    std::unique_ptr<CdlgEx> m_dialog;
    QString m_mailLink;
    QString m_siteLink;
    bool m_listed = false;
};

// Where the skins that come with the program are.
QString shippedSkinsFolder();
