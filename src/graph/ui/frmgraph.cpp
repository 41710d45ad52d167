#include "graph/ui/frmgraph.h"

#include "app/appearance.h"
#include "app/formregistry.h"
#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/settingsstore.h"
#include "dialogs/cdlgex.h"
#include "graph/formulavalue.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

#include <cmath>

namespace {

const QString informationTitle = QStringLiteral("Информация!");

void showColor(QPushButton *button, const QColor &color)
{
    const QColor text = color.lightnessF() > 0.5 ? Qt::black : Qt::white;
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                              .arg(color.name(), text.name()));
}

} // namespace

frmGraph::frmGraph(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());

    // The step is typed with the user's decimal separator.
    ui.txtX3->setText(QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("09"));
    ui.cmdSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // The grid switch stays pressed while the grid is shown.
    ui.optSet->setStyleSheet(QStringLiteral(
        "QPushButton:checked { background-color: #2f5f8f; color: white; border: 1px solid #8fb3d9;"
        " border-radius: 2px; }"));

    Members members;
    members.titlePicture = ui.imgMain;
    members.closeButton = ui.cmdClose;
    members.cancelButton = ui.cmdClose;
    members.defaultButton = ui.cmdDraw;
    setMembers(members);
    ui.imgMain->lower();

    connect(ui.cmdDraw, &QPushButton::clicked, this, &frmGraph::cmdDraw_Click);
    connect(ui.cmdLineColor, &QPushButton::clicked, this, &frmGraph::cmdLineColor_Click);
    connect(ui.cmdDrawColor, &QPushButton::clicked, this, &frmGraph::cmdDrawColor_Click);
    connect(ui.cmdTableColor, &QPushButton::clicked, this, &frmGraph::cmdTableColor_Click);
    connect(ui.cmdSave, &QPushButton::clicked, this, &frmGraph::cmdSave_Click);
    connect(ui.optSet, &QPushButton::clicked, this, [this] {
        saveGraphSettings();
        optSet_Click();
    });

    // The design colours, kept where a stored colour is not a number.
    setLineColor(colorFromBgr(0xFFFFFF));
    setDrawColor(colorFromBgr(0x000000));
    setTableColor(colorFromBgr(0x00C000));
    // The area shows the default ranges until the first drawing.
    ui.picDraw->setScale(-12, 4, 12, -4);
    Form_Load();
}

frmGraph::~frmGraph() = default;

void frmGraph::showGraphOf(FormRegistry &forms, const QString &formula)
{
    QPointer<frmGraph> graph = forms.form<frmGraph>();
    graph->ui.txtFormula->setText(formula);
    graph->cmdDraw_Click();
    if (graph)
        graph->showModal();
}

CdlgEx &frmGraph::dialog()
{
    if (!m_dialog) {
        m_dialog = std::make_unique<CdlgEx>(forms().dialogs());
        m_dialog->hOwner = this;
    }
    return *m_dialog;
}

std::optional<QColor> frmGraph::chooseColor()
{
    CdlgEx &colors = dialog();
    colors.CancelError = false;
    if (!colors.ShowColor())
        return std::nullopt;
    return colorFromBgr(colors.RGBResult);
}

void frmGraph::cmdLineColor_Click()
{
    QPointer<frmGraph> alive(this);
    const std::optional<QColor> color = chooseColor();
    if (!alive || !color)
        return;
    setLineColor(*color); // what is drawn keeps its colour
    saveGraphSettings();
}

void frmGraph::cmdDrawColor_Click()
{
    QPointer<frmGraph> alive(this);
    const std::optional<QColor> color = chooseColor();
    if (!alive || !color)
        return;
    setDrawColor(*color); // erases the drawing
    saveGraphSettings();
}

void frmGraph::cmdTableColor_Click()
{
    QPointer<frmGraph> alive(this);
    const std::optional<QColor> color = chooseColor();
    if (!alive || !color)
        return;
    setTableColor(*color); // used by the next grid
    saveGraphSettings();
}

void frmGraph::cmdSave_Click()
{
    QPointer<frmGraph> alive(this);
    CdlgEx &files = dialog();
    files.CancelError = false;
    files.Filter = QStringLiteral("Рисунок в формате BMP|*.bmp");
    if (!files.ShowSave() || !alive)
        return;
    QString name = files.FileName.trimmed();
    if (name.isEmpty())
        return;
    // "graph" is saved as "graph.bmp"; a name already ending so is kept.
    if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        name += QLatin1String(".bmp");
    if (!ui.picDraw->picture().save(name, "BMP"))
        showInformation(QStringLiteral("Ошибка"), QStringLiteral("Не удалось сохранить рисунок!"));
}

void frmGraph::setMessageBoxes(MessageBoxes *boxes)
{
    m_boxes = boxes ? boxes : &m_desktopBoxes;
}

void frmGraph::setLineColor(const QColor &color)
{
    m_lineColor = color;
    showColor(ui.cmdLineColor, color);
    ui.picDraw->setForeColor(color);
}

void frmGraph::setDrawColor(const QColor &color)
{
    m_drawColor = color;
    showColor(ui.cmdDrawColor, color);
    ui.picDraw->setBackColor(color);
}

void frmGraph::setTableColor(const QColor &color)
{
    m_tableColor = color;
    showColor(ui.cmdTableColor, color);
}

void frmGraph::Form_Load()
{
    SettingsStore &settings = forms().settings();
    const auto readColor
        = [&](const QString &key, const QString &defaultValue) -> std::optional<QColor> {
        try {
            const QString text = settings.GetSetting(Settings::graph, key, defaultValue);
            return colorFromBgr(quint32(WholeFromText(text)) & 0xFFFFFF);
        } catch (const RuntimeError &) {
            return std::nullopt; // not a number: the control stays as it was
        }
    };
    if (const auto color = readColor(Settings::lines, Settings::linesDefault))
        setLineColor(*color);
    if (const auto color = readColor(Settings::backColor, Settings::backColorDefault))
        setDrawColor(*color);
    if (const auto color = readColor(Settings::table, Settings::tableDefault))
        setTableColor(*color);
    try {
        const int show = WholeFromText(
            settings.GetSetting(Settings::graph, Settings::tableShow, Settings::tableShowDefault),
            WholeRange::Integer);
        if (show == 0 || show == 1)
            ui.optSet->setChecked(show == 1);
    } catch (const RuntimeError &) {
    }
    // The area opens empty in the background colour.
    ui.picDraw->clear();
}

void frmGraph::saveGraphSettings()
{
    forms().settings().SaveSettings(Settings::graph,
        { { Settings::lines, SignedText(bgrFromColor(m_lineColor)) },
            { Settings::backColor, SignedText(bgrFromColor(m_drawColor)) },
            { Settings::table, SignedText(bgrFromColor(m_tableColor)) },
            { Settings::tableShow, SignedText(ui.optSet->isChecked() ? 1 : 0) } });
}

void frmGraph::Form_QueryUnload()
{
    saveGraphSettings();
}

void frmGraph::unloadEvent()
{
    ++m_generation; // a running drawing stops
    Form_QueryUnload();
}

void frmGraph::hideEvent(QHideEvent *event)
{
    if (isDrawing())
        ++m_generation;
    Form::hideEvent(event);
}

double frmGraph::GetY(double x) const
{
    return FormulaValue(ui.txtFormula->text(), x);
}

void frmGraph::showInformation(const QString &title, const QString &text)
{
    m_boxes->information(this, title, text);
}

bool frmGraph::CheckFields()
{
    const QString scale = QStringLiteral("Вы забыли ввести масштаб!");
    const QString limits = QStringLiteral("Вы забыли ввести значение пределов Х!");
    const std::pair<QLineEdit *, QString> boxes[] = {
        { ui.txtMX, scale },
        { ui.txtMY, scale },
        { ui.txtLineWidth, QStringLiteral("Вы забыли ввести толщину линии!") },
        { ui.txtX1, limits },
        { ui.txtX2, limits },
        { ui.txtX3, QStringLiteral("Вы забыли ввести шаг!") },
        { ui.txtFormula, QStringLiteral("Вы забыли ввести уравнение!") },
    };
    for (const auto &[box, message] : boxes) {
        if (box->text().isEmpty()) {
            QPointer<QLineEdit> emptyBox(box);
            showInformation(informationTitle, message);
            if (emptyBox)
                emptyBox->setFocus();
            return false;
        }
    }
    return true;
}

int frmGraph::roundedLineWidth() const
{
    const double width = std::nearbyint(NumberFromText(ui.txtLineWidth->text()));
    if (!(width >= 1))
        throw RuntimeError(ErrorClass::InvalidArgument);
    if (width > 1000)
        throw RuntimeError(ErrorClass::Overflow);
    return int(width);
}

void frmGraph::cmdDraw_Click()
{
    if (!CheckFields())
        return;
    // A step of zero would never reach the last x.
    bool zeroStep = false;
    try {
        zeroStep = NumberFromText(ui.txtX3->text()) == 0;
    } catch (const RuntimeError &) {
        // not a number: the drawing below ends silently at the step
    }
    QPointer<frmGraph> alive(this);
    if (zeroStep) {
        showInformation(informationTitle, QStringLiteral("Шаг не может быть равен нулю!"));
        if (alive)
            ui.txtX3->setFocus();
        return;
    }

    const int generation = ++m_generation;
    ++m_drawingDepth;
    ErrorClass failure = ErrorClass::None;
    bool current = true;
    try {
        current = drawPoints(generation);
    } catch (const RuntimeError &error) {
        failure = error.errorClass();
    }
    if (!alive)
        return;
    --m_drawingDepth;
    if (!current || generation != m_generation)
        return; // a newer drawing, hiding or unloading ended this one

    if (failure == ErrorClass::None) {
        ui.picDraw->setDrawWidth(1);
        if (isVisible())
            ui.txtFormula->setFocus();
    } else if (failure == ErrorClass::Overflow) {
        showInformation(
            QStringLiteral("Ошибка"), QStringLiteral("Введены слишком большие данные!"));
        if (!alive || generation != m_generation)
            return;
    }
    if (ui.optSet->isChecked())
        drawGrid();
}

bool frmGraph::drawPoints(int generation)
{
    DrawingSurface *area = ui.picDraw;
    const double mx = NumberFromText(ui.txtMX->text());
    const double my = NumberFromText(ui.txtMY->text());
    area->setScale(-mx, my, mx, -my);
    area->clear();
    area->setDrawWidth(1);

    const QColor color = area->foreColor();
    area->line(-mx, 0, mx, 0, color);
    area->line(0, -my, 0, my, color);

    const double x1 = NumberFromText(ui.txtX1->text());
    area->moveTo(x1, GetY(x1));
    area->setDrawWidth(roundedLineWidth());
    const double x2 = NumberFromText(ui.txtX2->text());
    const double step = NumberFromText(ui.txtX3->text());

    QPointer<frmGraph> alive(this);
    double x = x1;
    while ((step >= 0 && x <= x2) || (step < 0 && x >= x2)) {
        area->lineTo(x, GetY(x), color);
        // The window stays usable while it draws.
        QApplication::processEvents();
        if (!alive || generation != m_generation)
            return false;
        x += step;
        if (!std::isfinite(x))
            throw RuntimeError(ErrorClass::Overflow);
    }
    return true;
}

void frmGraph::drawGrid()
{
    DrawingSurface *area = ui.picDraw;
    try {
        area->setDrawWidth(1);
        const double mx = NumberFromText(ui.txtMX->text());
        const double my = NumberFromText(ui.txtMY->text());
        const double stepX = mx / 10;
        const double stepY = my / 10;
        for (int i = 1; i <= 10; ++i) {
            area->line(-mx, stepY * i, mx, stepY * i, m_tableColor, Qt::DotLine);
            area->line(-mx, -stepY * i, mx, -stepY * i, m_tableColor, Qt::DotLine);
            area->line(stepX * i, -my, stepX * i, my, m_tableColor, Qt::DotLine);
            area->line(-stepX * i, -my, -stepX * i, my, m_tableColor, Qt::DotLine);
        }
    } catch (const RuntimeError &) {
        // a box that is not a number leaves the grid unfinished
    }
}

void frmGraph::optSet_Click()
{
    QPointer<frmGraph> alive(this);
    try {
        ui.picDraw->setDrawWidth(1);
    } catch (const RuntimeError &) {
    }
    if (!ui.optSet->isChecked())
        cmdDraw_Click(); // a fresh drawing without the grid
    else
        drawGrid();
    if (!alive)
        return;
    try {
        ui.picDraw->setDrawWidth(roundedLineWidth());
    } catch (const RuntimeError &) {
    }
}
