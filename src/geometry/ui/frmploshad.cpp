#include "geometry/ui/frmploshad.h"

#include "core/numbertext.h"
#include "solution/ui/answerview.h"
#include "solution/ui/exercisetext.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

frmPloshad::frmPloshad(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());

    setMembers(Members::solving(ui.imgMain, { ui.txtA, ui.txtB, ui.txtC }, ui.lblMath, ui.cmdMath,
        ui.cmdClear, ui.cmdExit));
    widenToText(ui.lblInfo_0);

    auto *actions = new SolutionActions(this, forms.dialogs(), [this] { return exercise(); });
    actions->addSurface(ui.lblMath);

    connect(ui.o1, &QRadioButton::clicked, this, &frmPloshad::o1_Click);
    connect(ui.o2, &QRadioButton::clicked, this, &frmPloshad::o2_Click);
    connect(ui.o3, &QRadioButton::clicked, this, &frmPloshad::o3_Click);
    connect(ui.s1, &QRadioButton::clicked, this, &frmPloshad::s1_Click);
    connect(ui.s2, &QRadioButton::clicked, this, &frmPloshad::s2_Click);
    connect(ui.cmdMath, &QPushButton::clicked, this, &frmPloshad::cmdMath_Click);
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
    return AreaFigure::Circle;
}

AreaGiven frmPloshad::given() const
{
    return ui.s1->isChecked() ? AreaGiven::First : AreaGiven::Second;
}

SolutionText frmPloshad::exercise() const
{
    if (ui.lblMath->text().isEmpty())
        return {};
    ExerciseText text(this);
    text.option(ui.o1->isChecked() ? ui.o1 : ui.o2->isChecked() ? ui.o2 : ui.o3);
    text.option(ui.s1->isChecked() || !ui.s2->isVisibleTo(this) ? ui.s1 : ui.s2);
    const QLabel *const prompts[] = { ui.m1, ui.m2, ui.m3 };
    const QLineEdit *const boxes[] = { ui.txtA, ui.txtB, ui.txtC };
    for (int i = 0; i < AreaInputCount(figure(), given()); ++i)
        text.given(prompts[i], boxes[i]);
    return text.lines(ui.lblMath->text()).text();
}

void frmPloshad::s1_Click()
{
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
    s1_Click();
    ui.s1->setChecked(true);
    ui.s1->setVisible(true);
    ui.s2->setVisible(true);
    ui.s1->setText(QStringLiteral("Два катета"));
    ui.s2->setText(QStringLiteral("Катет и гипотенуза"));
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

void frmPloshad::cmdMath_Click()
{
    const AreaFigure chosenFigure = figure();
    const AreaGiven chosenGiven = given();
    QLineEdit *const boxes[] = { ui.txtA, ui.txtB, ui.txtC };
    double numbers[3] = {};
    AreaOutcome outcome;
    try {
        // Only the boxes that the case uses are read, in their order.
        for (int i = 0; i < AreaInputCount(chosenFigure, chosenGiven); ++i)
            numbers[i] = NumberFromText(boxes[i]->text());
        outcome = AreaAnswer(chosenFigure, chosenGiven, numbers[0], numbers[1], numbers[2]);
    } catch (const RuntimeError &error) {
        outcome = AreaFailure(error.errorClass());
    }
    showAnswer(outcome, ui.lblMath, nullptr, ui.txtA);
}
