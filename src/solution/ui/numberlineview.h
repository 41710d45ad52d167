#pragma once

#include "maths/numberline.h"

#include <QWidget>

#include <optional>
#include <vector>

// The number line under an inequality's answer, in the colours of the
// window's texts; empty until a solve.
class NumberLineView : public QWidget
{
    Q_OBJECT

public:
    explicit NumberLineView(QWidget *parent = nullptr);

    const std::optional<NumberLine> &line() const { return m_line; }
    void setLine(const std::optional<NumberLine> &line);
    // A system of inequalities: a row for each, line their common part.
    void setSystem(const std::vector<NumberLine> &rows, const NumberLine &line);
    const std::vector<NumberLine> &rows() const { return m_rows; }
    // The line as a picture, for copying beside the solution's text.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<NumberLine> m_line;
    std::vector<NumberLine> m_rows;
};
