#pragma once

#include "windows/form.h"

#include "core/skinregistry.h"

#include "ui_frmskin.h"

#include <array>
#include <memory>

class CdlgEx;
class QFileSystemWatcher;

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

    // Lists the registered skins anew when they changed since they were
    // listed (a skin registered or removed by SkinWright or by another copy
    // of the program), keeping the selection.
    void refreshSkinList();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::frmSkin ui;

    // Lists the registered skins the first time the list is needed after a
    // load: applying a skin loads this window hidden at every start, and
    // listing a long list looks at every skin file.
    void listRegisteredSkins();

    void listSkins();
    // Watches the skin list's file for changes made outside this window.
    void watchSkinList();
    // Marks the item of the skin in use.
    void markSkinInUse();
    // The row of a registered skin (names compared regardless of case), -1
    // when it is not listed.
    int listedRow(const QString &name) const;

    // The selected item, or nullptr when none is selected.
    QListWidgetItem *selectedItem() const;
    void setInfoText(int index, const QString &text);

    std::unique_ptr<CdlgEx> m_dialog;
    QString m_mailLink;
    QString m_siteLink;
    bool m_listed = false;
    // The registered skins as the list shows them, in its order after the
    // standard skin.
    SkinRegistry::Skins m_listedSkins;
    QFileSystemWatcher *m_watcher = nullptr;
};

// Where the skins that come with the program are.
QString shippedSkinsFolder();
