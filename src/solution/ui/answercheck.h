#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
struct TaskSolution;

// «Мой ответ:»: the pupil types an answer to the window's task and learns
// whether it is right and, if not, what is wrong, without being told the
// right answer. One row: the caption, the line and «Проверить» (Enter in the
// line presses it); the verdict under it.
class AnswerCheck : public QWidget
{
    Q_OBJECT

public:
    // The row and the verdict's place under it.
    static constexpr int rowHeight = 25;
    static constexpr int verdictHeight = 50;
    static constexpr int fullHeight = rowHeight + 4 + verdictHeight;
    // How much a designed window grows for it.
    static constexpr int windowGrowth = fullHeight + 6;

    explicit AnswerCheck(QWidget *parent);

    // The task as SolveTask reads it, asked for at every check; an empty
    // text is no task yet.
    void setTask(std::function<QString()> task) { m_task = std::move(task); }
    // The task as the window has solved it already, when it has, for the
    // text that setTask gives; null otherwise.
    void setSolution(std::function<const TaskSolution *()> solution)
    {
        m_solution = std::move(solution);
    }

    // What the empty line shows: an answer of the window's kind, "например:
    // 2; 3" for an equation.
    void setExample(const QString &example);

    QLineEdit *line() const { return m_line; }
    QPushButton *button() const { return m_button; }
    QLabel *caption() const { return m_caption; }
    QLabel *verdict() const { return m_verdict; }

    // The verdict's sentences as shown, one a line; empty when there is none.
    QString verdictText() const;

public slots:
    void check();
    void clearVerdict();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    std::function<QString()> m_task;
    std::function<const TaskSolution *()> m_solution;
    QLabel *m_caption;
    QLineEdit *m_line;
    QPushButton *m_button;
    QScrollArea *m_scroll;
    QLabel *m_verdict;
    // The verdict's sentences without their marks.
    QString m_verdictText;
};
