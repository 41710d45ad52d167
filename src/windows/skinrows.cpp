/*
 * Builder methods that append skin rows in call order and return the builder for chaining, so the
 * list keeps the order in which a skin applies them.
 */
#include "windows/skinrows.h"

SkinRows &SkinRows::textColor(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        m_rows.append({ SkinRow::Role::TextColor, control });
    return *this;
}

SkinRows &SkinRows::backColor(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        m_rows.append({ SkinRow::Role::BackColor, control });
    return *this;
}

SkinRows &SkinRows::backThenTextColor(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        // Two rows for each control, background first, so each control's pair stays together.
        m_rows.append({ SkinRow::Role::BackColor, control });
        m_rows.append({ SkinRow::Role::TextColor, control });
    }
    return *this;
}

SkinRows &SkinRows::picture(QLabel *control, QString SkinState::*picture)
{
    m_rows.append({ SkinRow::Role::Picture, nullptr, control, picture });
    return *this;
}

SkinRows &SkinRows::samePicture(QLabel *control, QLabel *source)
{
    // No skin picture is named: the label copies whatever source shows.
    m_rows.append({ SkinRow::Role::SamePicture, nullptr, control, nullptr, source });
    return *this;
}
