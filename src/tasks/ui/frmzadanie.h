#pragma once

#include "maths/task.h"
#include "solution/ui/exerciseform.h"

#include "ui_frmzadanie.h"

#include <optional>

class AnswerCheck;

// The task as it stands in the book: the pupil types an equation or an
// inequality as it is printed, and gets the answer at once, the solution by
// the textbook's methods and, for an inequality, its number line; the graph
// shows the task's two sides together.
//
// «Мой ответ:» checks the pupil's own answer; «Подсказка» shows the solution
// a step at a time.
class frmZadanie : public ExerciseForm
{
    Q_OBJECT

public:
    explicit frmZadanie(FormRegistry &forms);

    SkinRows skinRows() const override;

public slots:
    void cmdGraph_Click();
    void cmdClear_Click();
    // «Подсказка»: the next step of the solution under the ones shown; the
    // last step brings the answer, as «Решить» gives it. With the whole
    // solution in view the list stays as it is, and the answer line says
    // so.
    void cmdHint_Click();
    // Types what the key of index i shows where the cursor stands in the
    // line last typed in: «x²» where no letter, digit or closing bracket
    // stands before the cursor, «²» where one does, nothing after a power.
    void cmdKey_Click(int index);
    // «Система»: a second line under the first, a brace before them.
    void chkSystem_Click();
    // A third line of a system.
    void cmdAdd_Click();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void solutionPutAway() override;

private:
    // A message longer than the answer line's two lines takes the room of
    // the number line below when no line is drawn there.
    void fitAnswer();
    // What the line holds now is no longer what was solved: nothing of the
    // last solution stays beside it.
    void forgetSolution();
    // The same, with the answer and the solution list put away.
    void clearAnswer();
    // The answer of the solution and its number line, as «Решить» shows
    // them.
    void showSolved();
    // The task the lines hold: a system's lines joined by "; ".
    QString taskText() const;
    // Selects a piece of the task's text in the line that holds it.
    void selectInLines(qsizetype position, qsizetype length);
    void showLines(int count);
    // The lines, what lies under them and the window's height for the
    // lines shown.
    void placeLines();
    // The window's height with its lines and without the solution.
    int shownHeight() const;
    // Solves what the lines hold now: empty when solved, otherwise what
    // stands in the answer's place (the bad piece selected).
    QString solveLines();

    Ui::frmZadanie ui;
    std::optional<TaskSolution> m_solution;
    // What the line held when it was solved.
    QString m_solvedText;
    int m_designHeight = 0;
    // The answer line's own height: two lines of text.
    int m_answerHeight = 0;
    // How many lines of the solution the hints have shown; −1 when the list
    // shows it whole.
    int m_hintCount = -1;
    AnswerCheck *m_check = nullptr;
    QList<QLineEdit *> m_lines;
    // The line the keys under it type into: the one last typed in.
    QLineEdit *m_typedLine = nullptr;
    int m_shownLines = 1;
    QRect m_lineGeometry;
    // What lies under the lines, with its place in the form.
    QList<QPair<QWidget *, int>> m_below;
};
