/*
 * Builds the area window for a right triangle, a trapezoid or a circle. The o buttons pick the
 * figure and the s buttons pick which givens are typed. figure() and given() turn that state into
 * the values AreaInputCount and AreaAnswer take, so the boxes read and the solver follow the
 * buttons at each Solve. The click slots relabel prompts, enable or disable boxes and reset them
 * to "0". exercise rebuilds the text from the same buttons, listing only the boxes the case reads.
 */
#include "geometry/ui/frmploshad.h"

#include "solution/ui/exercisetext.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

frmPloshad::frmPloshad(FormRegistry &forms)
    : ExerciseForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    Controls controls;
    controls.imgMain = ui.imgMain;
    controls.boxes = { ui.txtA, ui.txtB, ui.txtC };
    controls.lblMath = ui.lblMath;
    controls.cmdMath = ui.cmdMath;

    Exercise exercise;
    // Only the boxes that the case uses are read, in their order; the others
    // are not used.
    exercise.boxesRead = [this] { return AreaInputCount(figure(), given()); };
    exercise.solve = [this](const QList<double> &numbers) {
        return AreaAnswer(figure(), given(), numbers[0], numbers[1], numbers[2]);
    };
    exercise.failure = AreaFailure;
    exercise.exercise = [this] { return this->exercise(); };
    setUpExercise(controls,
        Members::solving(
            ui.imgMain, controls.boxes, ui.lblMath, ui.cmdMath, ui.cmdClear, ui.cmdExit),
        exercise);
    widenToText(ui.lblInfo_0);

    connect(ui.o1, &QRadioButton::clicked, this, &frmPloshad::o1_Click);
    connect(ui.o2, &QRadioButton::clicked, this, &frmPloshad::o2_Click);
    connect(ui.o3, &QRadioButton::clicked, this, &frmPloshad::o3_Click);
    connect(ui.s1, &QRadioButton::clicked, this, &frmPloshad::s1_Click);
    connect(ui.s2, &QRadioButton::clicked, this, &frmPloshad::s2_Click);
}

SkinRows frmPloshad::skinRows() const
{
    return SkinRows()
        .textColor({ ui.o1, ui.o2, ui.o3, ui.s1, ui.s2 })
        .backThenTextColor({ ui.ram_0, ui.ram_1 })
        .textColor({ ui.lblMath, ui.lblInfo_0, ui.m1, ui.m2, ui.m3 })
        .backColor({ ui.o1, ui.o2, ui.o3, ui.s1, ui.s2 });
}

AreaFigure frmPloshad::figure() const
{
    if (ui.o1->isChecked())
        return AreaFigure::RightTriangle;
    if (ui.o2->isChecked())
        return AreaFigure::Trapezoid;
    // Both o3 checked and no figure button checked count as a circle.
    return AreaFigure::Circle;
}

AreaGiven frmPloshad::given() const
{
    // Anything other than s1 checked counts as Second.
    return ui.s1->isChecked() ? AreaGiven::First : AreaGiven::Second;
}

SolutionText frmPloshad::exercise() const
{
    if (ui.lblMath->text().isEmpty())
        return {};
    ExerciseText text(this);
    text.option(ui.o1->isChecked() ? ui.o1 : ui.o2->isChecked() ? ui.o2 : ui.o3);
    // While s2 is hidden, as o2_Click leaves it, s1 is named even if it is not checked.
    text.option(ui.s1->isChecked() || !ui.s2->isVisibleTo(this) ? ui.s1 : ui.s2);
    const QLabel *const prompts[] = { ui.m1, ui.m2, ui.m3 };
    const QLineEdit *const boxes[] = { ui.txtA, ui.txtB, ui.txtC };
    // The prompts and boxes are paired by position, so the count must not exceed three, the length
    // of both arrays.
    for (int i = 0; i < AreaInputCount(figure(), given()); ++i)
        text.given(prompts[i], boxes[i]);
    return text.lines(ui.lblMath->text()).text();
}

void frmPloshad::s1_Click()
{
    // When o2 is checked neither branch runs, so the trapezoid prompts stay as o2_Click wrote
    // them.
    ui.txtA->setFocus();
    if (ui.o1->isChecked()) {
        ui.m1->setText(QStringLiteral("Введите 1-ый катет:"));
        ui.m2->setText(QStringLiteral("Введите 2-ой катет:"));
    } else if (ui.o3->isChecked()) {
        ui.m1->setText(QStringLiteral("Введите радиус круга:"));
    }
}

void frmPloshad::s2_Click()
{
    ui.txtA->setFocus();
    if (ui.o1->isChecked()) {
        ui.m1->setText(QStringLiteral("Введите 1-ый катет:"));
        ui.m2->setText(QStringLiteral("Введите гипотенузу:"));
    } else if (ui.o3->isChecked()) {
        ui.m1->setText(QStringLiteral("Введите длину круга:"));
    }
}

void frmPloshad::o1_Click()
{
    // The click has already checked o1, so s1_Click sets the two-legs prompts before s1 itself is
    // checked.
    s1_Click();
    ui.s1->setChecked(true);
    ui.s1->setVisible(true);
    ui.s2->setVisible(true);
    ui.s1->setText(QStringLiteral("Два катета"));
    ui.s2->setText(QStringLiteral("Катет и гипотенуза"));
    // The triangle takes two numbers, so txtC is disabled and its prompt m3 cleared.
    ui.txtC->setEnabled(false);
    ui.txtB->setEnabled(true);
    ui.m3->clear();
    ui.txtB->setText(QStringLiteral("0"));
    ui.txtA->setText(QStringLiteral("0"));
    ui.s1->setFocus();
}

void frmPloshad::o2_Click()
{
    ui.s1->setChecked(true);
    ui.s1->setText(QStringLiteral("Параллельные стороны и высота"));
    // The trapezoid has a single set of givens, so s2 is hidden. This slot does not call s1_Click
    // and writes all three prompts itself.
    ui.s2->setVisible(false);
    ui.txtC->setEnabled(true);
    ui.txtB->setEnabled(true);
    ui.txtA->setText(QStringLiteral("0"));
    ui.txtB->setText(QStringLiteral("0"));
    ui.txtC->setText(QStringLiteral("0"));
    ui.m1->setText(QStringLiteral("Введите 1-ую сторону:"));
    ui.m2->setText(QStringLiteral("Введите 2-ую сторону:"));
    ui.m3->setText(QStringLiteral("Введите высоту трапеции:"));
    ui.s1->setFocus();
}

void frmPloshad::o3_Click()
{
    // For the circle only m1 keeps a prompt. m2 and m3 are cleared and txtB and txtC disabled, so
    // a single number is typed.
    s1_Click();
    ui.s1->setChecked(true);
    ui.s1->setVisible(true);
    ui.s2->setVisible(true);
    ui.s1->setText(QStringLiteral("Радиус круга"));
    ui.s2->setText(QStringLiteral("Длина круга"));
    ui.txtC->setEnabled(false);
    ui.m2->clear();
    ui.txtB->setEnabled(false);
    ui.m3->clear();
    ui.s1->setFocus();
    ui.txtA->setText(QStringLiteral("0"));
    ui.txtB->setText(QStringLiteral("0"));
    ui.txtC->setText(QStringLiteral("0"));
}
