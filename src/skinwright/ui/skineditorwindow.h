#pragma once

#include "skins/ui/skincontrast.h"
#include "skinwright/skindraft.h"
#include "skinwright/ui/colorpicture.h"

#include <QMainWindow>
#include <QSet>

#include <array>
#include <memory>

class DialogService;
class Form;
class PictureRow;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class SettingsStore;
class SkinPreview;

// The skin editor: the texts, colours and pictures of one skin, the
// program's windows wearing it, and the texts it would make hard to read.
class SkinEditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // skinsFolder is where "Сохранить" puts a folder for each skin; the
    // skin is registered in settings as the skin manager registers it.
    SkinEditorWindow(SettingsStore &settings, DialogService &dialogs, const QString &skinsFolder,
        QWidget *parent = nullptr);
    ~SkinEditorWindow() override;

    // The program's own look: its pictures and colours.
    static SkinDraft standardDraft();

    const SkinDraft &draft() const { return m_draft; }
    // The skin file the editor saved last, empty before.
    QString skinFile() const { return m_skinFile; }
    bool isModified() const { return isWindowModified(); }
    // The previewed windows, the first made now if the editor has not shown
    // it yet.
    SkinPreview &preview();
    // Makes at once what the editor makes once it is painted: the rows of
    // pictures and the previewed window looked at first.
    void completeWindow();

    // Each gives false when the user cancelled or the step failed.
    bool newSkin();
    bool openSkin();
    bool openSkinFile(const QString &path);
    bool save();
    bool saveAs();
    void chooseColor(qint32 SkinDraft::*color);
    bool choosePicture(int index);
    // Takes a picture file as "Выбрать файл…" does, once it is chosen.
    bool takePicture(int index, const QString &path);
    void removePicture(int index);
    bool drawPicture(int index, const ColorPicture &recipe);

    // Applies the skin to the previewed windows at once, without waiting
    // for the user to stop typing.
    void refreshPreview();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createEditorSide();
    QWidget *createPreviewSide();
    void createPreviewTabs();
    // Draws the window of the tab looked at, when it changed since drawn.
    void showCurrentView();
    // Makes one more window for its texts to be checked, then the next.
    void checkNextWindow();
    // Lists the hard-to-read texts, in place of those listed (all) or after them.
    void listPoorContrast(const QList<TextContrast> &poor, bool all);
    void createPictureRows();
    void createActions();
    void askDrawPicture(int index);
    bool saveTo(const QString &path);
    bool keepUnsavedChanges();
    void setDraft(const SkinDraft &draft, bool modified);
    void showDraft();
    void showPicture(int index);
    void changed();
    void updateTitle();
    void fitToScreen();
    QString takenPictures(SkinDraft &draft) const;
    QString nameProblem(const QString &name) const;

    SettingsStore &m_settings;
    DialogService &m_dialogs;
    QString m_skinsFolder;
    // Made once the editor has been painted: the window shows at once.
    std::unique_ptr<SkinPreview> m_preview;
    SkinDraft m_draft;
    QString m_skinFile;
    // The file "Сохранить как…" chose; "Сохранить" writes there from then on.
    QString m_chosenFile;
    int m_drawnPictures = 0;

    QLineEdit *m_name = nullptr;
    QLineEdit *m_author = nullptr;
    QLineEdit *m_homePage = nullptr;
    QLineEdit *m_mail = nullptr;
    QPushButton *m_backColor = nullptr;
    QPushButton *m_foreColor = nullptr;
    QVBoxLayout *m_pictureRows = nullptr;
    std::array<PictureRow *, skinPictureCount> m_rows {};
    bool m_completing = false;
    bool m_checking = false;
    QVBoxLayout *m_previewLayout = nullptr;
    QLabel *m_previewWaiting = nullptr;
    QTabWidget *m_previewTabs = nullptr;
    QSet<QString> m_outdatedViews; // previewed windows drawn before a change
    QListWidget *m_warnings = nullptr;
    QLabel *m_warningTitle = nullptr;
    QTimer *m_refresh = nullptr;
};
