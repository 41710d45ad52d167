/*
 * Builds the editor's row for one skin picture. The row shows a bold title with its key, a line of
 * sizes and the picture itself. Its three buttons pass their clicks on as the row's own signals.
 * The slot's needed size and note are kept, so setPicture can build the size line again for each
 * picture it shows. Every object name is made from the slot's key.
 */
#include "skinwright/ui/picturerow.h"

#include "skinwright/skindraft.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wider pictures (the background, the title) are shown scaled down, so one
// row does not fill the editor.
constexpr int widestThumbnail = 380;

// A size of 120 by 30 gives "120 × 30".
QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

} // namespace

PictureRow::PictureRow(const SkinPictureSlot &slot, QWidget *parent)
    : QWidget(parent)
    , m_needed(slot.size)
    , m_note(slot.note)
    , m_picture(new QLabel(this))
    , m_size(new QLabel(this))
{
    const QString key = QLatin1String(slot.key);
    // The row and its parts are named after the key, so each row's label and buttons can be found
    // by name, for instance "img_" followed by the key.
    setObjectName(QStringLiteral("row_") + key);
    m_picture->setObjectName(QStringLiteral("img_") + key);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_size->setObjectName(QStringLiteral("lblSize_") + key);
    // Only a note makes the line longer than the editor is wide; a label
    // that wraps its words is laid out again for every width tried.
    m_size->setWordWrap(!slot.note.isEmpty());

    // Plain texts: a label of rich text carries a whole text document.
    auto *title = new QLabel(slot.title, this);
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *keyName = new QLabel(QStringLiteral("(%1)").arg(key), this);
    keyName->setTextFormat(Qt::PlainText);
    auto *heading = new QHBoxLayout;
    // The gap between the title and the key is one space of the title's font, so the two read as
    // one line of text.
    heading->setSpacing(title->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    heading->addWidget(title);
    heading->addWidget(keyName);
    heading->addStretch();
    auto *choose = new QPushButton(QStringLiteral("Выбрать файл…"), this);
    auto *remove = new QPushButton(QStringLiteral("Убрать"), this);
    auto *draw = new QPushButton(QStringLiteral("Создать из цветов"), this);
    choose->setObjectName(QStringLiteral("cmdChoose_") + key);
    remove->setObjectName(QStringLiteral("cmdRemove_") + key);
    draw->setObjectName(QStringLiteral("cmdDraw_") + key);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addWidget(remove);
    buttons->addWidget(draw);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addLayout(heading);
    layout->addWidget(m_size);
    layout->addWidget(m_picture);
    layout->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &PictureRow::chooseClicked);
    connect(remove, &QPushButton::clicked, this, &PictureRow::removeClicked);
    connect(draw, &QPushButton::clicked, this, &PictureRow::drawClicked);
}

void PictureRow::setPicture(const QPixmap &picture)
{
    // The size line is built from scratch on each call, so the size of a previous picture never
    // stays on it.
    QString text = QStringLiteral("нужно %1").arg(sizeText(m_needed));
    if (!m_note.isEmpty())
        text += QStringLiteral(" (%1)").arg(m_note);
    // A null picture clears the pixmap and shows a text in its place. The size line then gives
    // only the needed size.
    if (picture.isNull()) {
        m_picture->setPixmap(QPixmap());
        m_picture->setText(QStringLiteral("нет картинки"));
        m_size->setText(text);
        return;
    }
    text += QStringLiteral(";\nу картинки %1").arg(sizeText(picture.size()));
    // Only wider pictures are scaled, keeping their proportions: a 760 × 100 picture is shown at
    // 380 × 50, and the line says so. Tall, narrow pictures are shown at full size.
    if (picture.width() > widestThumbnail) {
        m_picture->setPixmap(picture.scaledToWidth(widestThumbnail, Qt::SmoothTransformation));
        text += QStringLiteral(" (показана уменьшенной)");
    } else {
        m_picture->setPixmap(picture);
    }
    m_size->setText(text);
}
