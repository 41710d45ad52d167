/*
 * Edits a ColorPicture in a dialog. Two radio buttons choose flat or gradient, and two buttons
 * pick the top and bottom colours through the DialogService. A check box, shown only for button
 * pictures, turns the edge on. Picked colours go straight into m_recipe. recipe() adds the fill
 * and the edge from the controls as they are when it is called.
 */
#include "skinwright/ui/colorpicturedialog.h"

#include "windows/dialogservice.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Draws a 32 × 16 swatch of the colour with a one-pixel black border. The swatch becomes the
// button's icon, next to the colour's #RRGGBB name in capitals.
void showColorOn(QPushButton *button, const QColor &color)
{
    QPixmap swatch(32, 16);
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // adjusted(0, 0, -1, -1) keeps the rectangle's right and bottom lines inside the pixmap, since
    // drawRect with a one-pixel pen covers one pixel more than the rectangle.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    button->setIcon(swatch);
    button->setIconSize(swatch.size());
    button->setText(color.name().toUpper());
}

ColorPictureDialog::ColorPictureDialog(
    DialogService &dialogs, const ColorPicture &initial, bool button, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_recipe(initial)
    , m_button(button)
    , m_top(new QPushButton(this))
    , m_bottom(new QPushButton(this))
    , m_gradient(new QRadioButton(QStringLiteral("Переход сверху вниз"), this))
    , m_bevel(new QCheckBox(QStringLiteral("Объёмный край кнопки"), this))
{
    setWindowTitle(QStringLiteral("Картинка из цветов"));
    auto *flat = new QRadioButton(QStringLiteral("Один цвет"), this);
    flat->setObjectName(QStringLiteral("optFlat"));
    m_gradient->setObjectName(QStringLiteral("optGradient"));
    m_top->setObjectName(QStringLiteral("cmdTop"));
    m_bottom->setObjectName(QStringLiteral("cmdBottom"));
    m_bevel->setObjectName(QStringLiteral("chkBevel"));
    // Both radio buttons have this dialog as their parent, so they are exclusive: checking one
    // unchecks the other.
    flat->setChecked(initial.fill == ColorPicture::Fill::Flat);
    m_gradient->setChecked(initial.fill == ColorPicture::Fill::Gradient);
    m_bevel->setVisible(button);
    // For a picture that is no button, the box starts unchecked, whatever edge the initial recipe
    // had.
    m_bevel->setChecked(button && initial.bevel != ColorPicture::Bevel::None);
    // The bottom colour matters only for a gradient. The toggled connection below keeps this in
    // step as the fill changes.
    m_bottom->setEnabled(m_gradient->isChecked());
    showColorOn(m_top, m_recipe.top);
    showColorOn(m_bottom, m_recipe.bottom);

    auto *form = new QFormLayout;
    form->addRow(flat);
    form->addRow(m_gradient);
    form->addRow(QStringLiteral("Цвет:"), m_top);
    form->addRow(QStringLiteral("Цвет внизу:"), m_bottom);
    form->addRow(m_bevel);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(box);

    connect(m_gradient, &QRadioButton::toggled, m_bottom, &QPushButton::setEnabled);
    connect(m_top, &QPushButton::clicked, this, [this] { chooseColor(m_top, m_recipe.top); });
    connect(
        m_bottom, &QPushButton::clicked, this, [this] { chooseColor(m_bottom, m_recipe.bottom); });
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ColorPictureDialog::chooseColor(QPushButton *button, QColor &color)
{
    ColorDialogRequest request;
    request.owner = this;
    request.initial = color;
    // A cancelled colour dialog leaves both the recipe and the button as they were.
    if (const std::optional<QColor> chosen = m_dialogs.chooseColor(request)) {
        color = *chosen;
        showColorOn(button, color);
    }
}

ColorPicture ColorPictureDialog::recipe() const
{
    // This starts from m_recipe, which carries the picked colours and the caller's bevel kind. A
    // checked box therefore keeps Raised or Sunken as the caller gave it.
    ColorPicture recipe = m_recipe;
    recipe.fill = m_gradient->isChecked() ? ColorPicture::Fill::Gradient : ColorPicture::Fill::Flat;
    // The kind of edge comes with the button's state: a pressed one is sunken.
    if (!m_button || !m_bevel->isChecked())
        recipe.bevel = ColorPicture::Bevel::None;
    return recipe;
}
