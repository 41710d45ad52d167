#include "skinwright/ui/editorstyle.h"

#include "windows/form.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

// Stands for one of the style's icons until the icon is needed. It then asks
// the application's style of that time, so it outlives a change of style.
class LaterIcon : public QIconEngine
{
public:
    LaterIcon(QStyle::StandardPixmap which, const QStyleOption *option, const QWidget *widget)
        : m_which(which)
        , m_hasOption(option != nullptr)
        , m_widget(const_cast<QWidget *>(widget))
    {
        // The style's icons depend only on what every option has, such as
        // the direction of writing.
        if (option)
            m_option = *option;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return icon().isNull(); }

    QString key() const override { return QStringLiteral("SolvikaLaterIcon"); }

    QIconEngine *clone() const override { return new LaterIcon(*this); }

private:
    const QIcon &icon()
    {
        if (!m_read) {
            m_read = true;
            QStyle *style = QApplication::style();
            const QStyleOption *option = m_hasOption ? &m_option : nullptr;
            if (auto *editorStyle = qobject_cast<EditorStyle *>(style))
                m_icon = editorStyle->iconOfStyle(m_which, option, m_widget);
            else if (style)
                m_icon = style->standardIcon(m_which, option, m_widget);
        }
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    bool m_hasOption;
    QStyleOption m_option;
    QPointer<QWidget> m_widget;
    bool m_read = false;
    QIcon m_icon;
};

// Between a group's title and the top of its frame.
constexpr int titleGap = 3;

} // namespace

EditorStyle::EditorStyle(QStyle *style)
    : QProxyStyle(style)
{
}

QIcon EditorStyle::standardIcon(
    StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    return QIcon(new LaterIcon(icon, option, widget));
}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    // The program's windows in the preview keep the program's own frames.
    if (element != PE_FrameGroupBox || (widget && qobject_cast<const Form *>(widget->window()))) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A rounded frame a shade darker than the window, filled a touch darker
    // still, that starts below the group's title: the line of its text or of
    // its check box, whichever is taller, and a small gap.
    QRect frame = option->rect;
    const auto *group = qobject_cast<const QGroupBox *>(widget);
    if (group && (!group->title().isEmpty() || group->isCheckable())) {
        const int titleLine = qMax(option->fontMetrics.height(),
            proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget));
        frame.setTop(frame.top() + titleLine + titleGap);
    } else {
        frame.setTop(frame.top() + titleGap);
    }
    const QColor window = option->palette.color(QPalette::Window);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(window.darker(111));
    painter->setBrush(window.darker(102));
    painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    painter->setPen(window.darker(103));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(frame).adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    painter->restore();
}

QIcon EditorStyle::iconOfStyle(
    StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    return QProxyStyle::standardIcon(icon, option, widget);
}
