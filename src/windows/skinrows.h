#pragma once

#include "core/skinstate.h"

#include <QList>

#include <array>
#include <initializer_list>

class QLabel;
class QWidget;

// One setting that a skin makes in a window besides the window's background
// colour, background picture and title picture.
struct SkinRow {
    enum class Role {
        TextColor,   // the control's text takes the skin's ForeColor
        BackColor,   // the control's background takes the skin's BackColor
        Picture,     // the picture label takes one of the skin's pictures
        SamePicture, // the picture label shows what another one shows now
    };

    Role role;
    QWidget *control = nullptr;            // TextColor, BackColor
    QLabel *label = nullptr;               // Picture, SamePicture
    QString SkinState::*picture = nullptr; // Picture: which picture of the skin
    QLabel *source = nullptr;              // SamePicture: the label to copy
};

// The skin rows of a window, in the order a skin sets them. A window lists
// its own typed controls:
//     return SkinRows().textColor({ ui.lblMath }).textColor(lblInfo);
class SkinRows
{
public:
    SkinRows &textColor(std::initializer_list<QWidget *> controls);
    SkinRows &backColor(std::initializer_list<QWidget *> controls);
    // Background colour, then text colour, control by control.
    SkinRows &backThenTextColor(std::initializer_list<QWidget *> controls);
    SkinRows &picture(QLabel *control, QString SkinState::*picture);
    SkinRows &samePicture(QLabel *control, QLabel *source);

    // The elements of a control array, in ascending order.
    template <class Control, std::size_t size>
    SkinRows &textColor(const std::array<Control *, size> &controls)
    {
        for (Control *control : controls)
            m_rows.append({ SkinRow::Role::TextColor, control });
        return *this;
    }

    const QList<SkinRow> &rows() const { return m_rows; }

private:
    QList<SkinRow> m_rows;
};
