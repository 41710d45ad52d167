/*
 * Holds either a single number line or a system's rows with their common part. It paints that
 * content, or renders it as an image, through NumberLinePainter in the widget's palette colours.
 */
#include "solution/ui/numberlineview.h"

#include "solution/ui/numberlinepainter.h"

#include <QImage>
#include <QPainter>

namespace {

NumberLinePainter painterOf(const QWidget &view)
{
    const QColor text = view.palette().color(QPalette::WindowText);
    QColor hatching = text;
    // Hatching uses the text colour at alpha 150, so it looks lighter than the axis and points
    // drawn in full colour.
    hatching.setAlpha(150);
    return { text, view.palette().color(QPalette::Window), hatching };
}

} // namespace

NumberLineView::NumberLineView(QWidget *parent)
    : QWidget(parent)
{
}

void NumberLineView::setLine(const std::optional<NumberLine> &line)
{
    m_line = line;
    // With no rows left, later paints and pictures draw the single line.
    m_rows.clear();
    update();
}

void NumberLineView::setSystem(const std::vector<NumberLine> &rows, const NumberLine &line)
{
    m_line = line;
    m_rows = rows;
    update();
}

QImage NumberLineView::picture() const
{
    if (!m_line)
        return QImage();
    if (!m_rows.empty())
        return painterOf(*this).picture(m_rows, *m_line, size());
    return painterOf(*this).picture(*m_line, size());
}

void NumberLineView::paintEvent(QPaintEvent *)
{
    if (!m_line)
        return;
    QPainter painter(this);
    painter.setFont(font());
    if (!m_rows.empty())
        painterOf(*this).paint(painter, rect(), m_rows, *m_line);
    else
        painterOf(*this).paint(painter, rect(), *m_line);
}
