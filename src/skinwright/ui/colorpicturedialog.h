#pragma once

#include "skinwright/ui/colorpicture.h"

#include <QDialog>

class DialogService;
class QCheckBox;
class QPushButton;
class QRadioButton;

// Asks for the two colours of a picture, flat or a gradient from top to
// bottom, and for a button's edge.
class ColorPictureDialog : public QDialog
{
    Q_OBJECT

public:
    ColorPictureDialog(DialogService &dialogs, const ColorPicture &initial, bool button,
        QWidget *parent = nullptr);

    ColorPicture recipe() const;

private:
    void chooseColor(QPushButton *button, QColor &color);

    DialogService &m_dialogs;
    ColorPicture m_recipe;
    bool m_button;
    QPushButton *m_top;
    QPushButton *m_bottom;
    QRadioButton *m_gradient;
    QCheckBox *m_bevel;
};

// Shows the colour on a colour button.
void showColorOn(QPushButton *button, const QColor &color);
