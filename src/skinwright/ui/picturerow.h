#pragma once

#include <QWidget>

class QLabel;
class QPixmap;
class QPushButton;
struct SkinPictureSlot;

// One picture of the skin in the editor: what it is for, the size it needs,
// the picture itself and the buttons that change it.
class PictureRow : public QWidget
{
    Q_OBJECT

public:
    PictureRow(const SkinPictureSlot &slot, QWidget *parent = nullptr);

    // A null picture: the windows keep none.
    void setPicture(const QPixmap &picture);

signals:
    void chooseClicked();
    void removeClicked();
    void drawClicked();

private:
    QSize m_needed;
    QString m_note;
    QLabel *m_picture;
    QLabel *m_size;
};
