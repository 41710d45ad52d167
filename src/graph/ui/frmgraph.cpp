#include "graph/ui/frmgraph.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/settingsstore.h"
#include "graph/calculate.h"
#include "graph/gridstep.h"
#include "graph/plotrequest.h"
#include "graph/plotsampler.h"
#include "graph/textbookformula.h"
#include "graph/ui/drawingexport.h"
#include "graph/ui/plotjob.h"
#include "windows/appearance.h"
#include "windows/cdlgex.h"
#include "windows/dialogservice.h"
#include "windows/formregistry.h"
#include "windows/savedialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QPrinter>
#include <QStyle>

#include <algorithm>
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
    members.defaultButton = ui.cmdDraw;
    setMembers(members);
    ui.imgMain->lower();

    connect(ui.cmdDraw, &QPushButton::clicked, this, &frmGraph::cmdDraw_Click);
    connect(ui.txtFormula, &QLineEdit::textChanged, this, &frmGraph::hideFormulaMessage);
    connect(ui.cmdLineColor, &QPushButton::clicked, this, &frmGraph::cmdLineColor_Click);
    connect(ui.cmdDrawColor, &QPushButton::clicked, this, &frmGraph::cmdDrawColor_Click);
    connect(ui.cmdTableColor, &QPushButton::clicked, this, &frmGraph::cmdTableColor_Click);
    connect(ui.cmdSave, &QPushButton::clicked, this, &frmGraph::cmdSave_Click);
    connect(ui.optSet, &QPushButton::clicked, this, [this] {
        saveGraphSettings();
        optSet_Click();
    });
    connect(ui.picDraw, &DrawingSurface::pointerMoved, this, &frmGraph::showCoordinates);
    connect(ui.picDraw, &DrawingSurface::pointerLeft, ui.lblCoordinates, &QLabel::clear);
    ui.lblCoordinates->raise();
    addDrawingActions();

    // The design colours, kept where a stored colour is not a number.
    setLineColor(colorFromBgr(0xFFFFFF));
    setDrawColor(colorFromBgr(0x000000));
    setTableColor(colorFromBgr(0x00C000));
    // The area shows the default ranges until the first drawing.
    ui.picDraw->setScale(-12, 4, 12, -4);
    setUpPanel();
    Form_Load();
}

SkinRows frmGraph::skinRows() const
{
    return SkinRows()
        .backColor({ ui.Frame1 })
        .textColor({ ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4,
            ui.lblInfo_5, ui.lblInfo_6, ui.lblInfo_7, ui.lblInfo_8, ui.lblInfo_9, ui.lblInfo_10,
            ui.lblInfo_11, ui.lblCoordinates, ui.lblHint, ui.lblExplore, ui.lblGraphs,
            ui.lblFormula_0, ui.lblFormulaHint, ui.lblMarks, ui.lblValueX, ui.lblValue,
            ui.chkShow_0, ui.chkShow_1, ui.chkShow_2, ui.chkShow_3, ui.chkShow_4, ui.chkZeros,
            ui.chkAxisY, ui.chkExtrema, ui.chkMeetings });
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
    const std::optional<QColor> color = chooseColor();
    if (!color)
        return;
    setLineColor(*color); // what is drawn keeps its colour
    saveGraphSettings();
}

void frmGraph::cmdDrawColor_Click()
{
    const std::optional<QColor> color = chooseColor();
    if (!color)
        return;
    setDrawColor(*color); // erases the drawing
    saveGraphSettings();
}

void frmGraph::cmdTableColor_Click()
{
    const std::optional<QColor> color = chooseColor();
    if (!color)
        return;
    setTableColor(*color); // used by the next grid
    saveGraphSettings();
}

void frmGraph::cmdSave_Click()
{
    SaveDialog files(
        dialog(), forms().dialogs(), forms().settings(), DrawingExport::savedFileKind());
    files.save(this, [this](int type) {
        return DrawingExport::fileBytes(
            *ui.picDraw, DrawingExport::PictureType(type), drawingLegend(false));
    });
}

void frmGraph::copyDrawing()
{
    DrawingExport::copy(*ui.picDraw, drawingLegend(false));
}

DrawingLegend frmGraph::drawingLegend(bool onPaper) const
{
    DrawingLegend legend;
    // Without the panel a saved picture is the drawing alone, as it always
    // was; paper says what it shows.
    if (!isExploring() && !onPaper)
        return legend;
    for (const ShownGraph &graph : m_drawn)
        legend.graphs.push_back(
            { QStringLiteral("y = ") + TextbookFormula(graph.text), graph.color });
    if (onPaper && isExploring()) {
        for (int row = 0; row < ui.lstPoints->count(); ++row)
            legend.points << ui.lstPoints->item(row)->text();
    }
    return legend;
}

void frmGraph::printDrawing()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("График"));
    if (!forms().dialogs().print(printer, this))
        return;
    if (!DrawingExport::print(*ui.picDraw, printer, drawingLegend(true)))
        forms().dialogs().warning(
            this, QStringLiteral("Ошибка"), QStringLiteral("Не удалось напечатать рисунок!"));
}

void frmGraph::addDrawingActions()
{
    const auto action = [this](const QString &text, const QKeySequence &keys, auto slot) {
        auto *created = new QAction(text, this);
        created->setShortcut(keys);
        created->setShortcutContext(Qt::WindowShortcut);
        connect(created, &QAction::triggered, this, slot);
        addAction(created);
        ui.picDraw->addAction(created);
    };
    // A text box with the focus keeps Ctrl+C for its own text.
    action(QStringLiteral("Копировать рисунок"), QKeySequence::Copy, &frmGraph::copyDrawing);
    action(QStringLiteral("Печать…"), QKeySequence::Print, &frmGraph::printDrawing);
    action(QStringLiteral("Сохранить как рисунок…"), QKeySequence::Save, &frmGraph::cmdSave_Click);
    ui.picDraw->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void frmGraph::showCoordinates(QPointF point)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&locale](double value) {
        // Two decimals with a real minus sign; what rounds to zero has none.
        const double rounded = std::round(value * 100) / 100;
        const QString digits = locale.toString(std::abs(rounded), 'f', 2);
        return rounded < 0 ? QStringLiteral("\u2212") + digits : digits;
    };
    ui.lblCoordinates->setText(
        QStringLiteral("x = %1; y = %2").arg(number(point.x()), number(point.y())));
}

void frmGraph::setLineColor(const QColor &color)
{
    m_lineColor = color;
    showColor(ui.cmdLineColor, color);
    showSwatch(ui.cmdColor_0, color);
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
        // Not a whole number: the switch stays as the form sets it, as a
        // colour that cannot be read leaves its control alone.
    }
    loadGraphColors();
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
    stopDrawing();
    Form_QueryUnload();
}

void frmGraph::hideEvent(QHideEvent *event)
{
    // A drawing cut short by closing the window says so when it is shown
    // again.
    if (isDrawing()) {
        stopDrawing();
        showDrawingStopped();
    }
    Form::hideEvent(event);
}

double frmGraph::GetY(double x) const
{
    return Calculate(ui.txtFormula->text()).Evaluate(x);
}

void frmGraph::showInformation(const QString &title, const QString &text)
{
    forms().dialogs().information(this, title, text);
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
            showInformation(informationTitle, message);
            box->setFocus();
            return false;
        }
    }
    return true;
}

PlotRequest frmGraph::plotRequest() const
{
    PlotRequest request;
    request.mx = PlotRequest::Number(ui.txtMX->text());
    request.my = PlotRequest::Number(ui.txtMY->text());
    request.lineWidth = PlotRequest::Number(ui.txtLineWidth->text());
    request.x1 = PlotRequest::Number(ui.txtX1->text());
    request.x2 = PlotRequest::Number(ui.txtX2->text());
    request.step = PlotRequest::Number(ui.txtX3->text());
    return request;
}

void frmGraph::cmdDraw_Click()
{
    if (!CheckFields())
        return;
    const PlotRequest request = plotRequest();
    if (!checkNumbers(request))
        return;
    const double step = request.step.value();
    if (step == 0 || !PlotSampler::movesX(request.x1.value(), step)) {
        showInformation(informationTitle,
            step == 0 ? QStringLiteral("Шаг не может быть равен нулю!")
                      : QStringLiteral("Шаг слишком мал: x не изменяется"));
        ui.txtX3->setFocus();
        return;
    }
    // A formula that cannot be read is said, and its graph goes from the
    // drawing with its points; the others are drawn.
    const Calculate formula(ui.txtFormula->text());
    const bool mainRead = showReading(formula);
    std::vector<ShownGraph> graphs;
    if (isExploring())
        readPanelGraphs(formula, mainRead, graphs);
    else if (mainRead)
        graphs.push_back({ 1, ui.txtFormula->text(), m_lineColor, formula });

    stopDrawing();
    m_drawn = std::move(graphs);
    m_drawnRequest = request;
    m_nextGraph = 0;
    m_pointsComputed = 0;
    m_drawingFailure = ErrorClass::None;
    try {
        startDrawing(request);
    } catch (const RuntimeError &error) {
        // The drawing before stays as it was, but none of the new graphs is
        // on it: nothing is marked.
        m_drawn.clear();
        m_drawnRequest.reset();
        finishDrawing(error.errorClass(), request);
        return;
    }
    if (!startNextGraph(request))
        finishDrawing(m_drawingFailure, request);
}

bool frmGraph::startNextGraph(const PlotRequest &request)
{
    DrawingSurface *area = ui.picDraw;
    while (m_nextGraph < m_drawn.size()) {
        const ShownGraph &graph = m_drawn[m_nextGraph++];
        const double x1 = request.x1.value();
        try {
            area->moveTo(x1, graph.formula.Evaluate(x1));
            area->setDrawWidth(request.roundedLineWidth());
        } catch (const RuntimeError &error) {
            noteFailure(error.errorClass());
            continue;
        }
        const double x2 = request.x2.value();
        const double step = request.step.value();
        m_job = std::make_unique<PlotJob>(*area, graph.formula, x1, x2, step, graph.color);
        connect(m_job.get(), &PlotJob::finished, this, [this, request](ErrorClass failure) {
            m_pointsComputed += m_job->computed();
            // The job is inside its own signal: it goes once control is back.
            m_job.release()->deleteLater();
            noteFailure(failure);
            if (!startNextGraph(request))
                finishDrawing(m_drawingFailure, request);
        });
        // A drawing of more than a million points takes a while: the line
        // under the drawing area fills as its points are computed, and the
        // count of them stands on the area.
        if (request.expectedPoints() > 1e6) {
            connect(m_job.get(), &PlotJob::advanced, this, &frmGraph::showProgress);
            showProgress();
        }
        m_job->start();
        return true;
    }
    return false;
}

void frmGraph::noteFailure(ErrorClass failure)
{
    // A graph that ends early leaves the others to be drawn; the message
    // for a point too large comes once, after the last of them.
    if (failure != ErrorClass::None
        && (failure == ErrorClass::Overflow || m_drawingFailure == ErrorClass::None))
        m_drawingFailure = failure;
}

bool frmGraph::checkNumbers(const PlotRequest &request)
{
    const std::pair<const PlotRequest::Number &, QLineEdit *> boxes[] = {
        { request.mx, ui.txtMX },
        { request.my, ui.txtMY },
        { request.lineWidth, ui.txtLineWidth },
        { request.x1, ui.txtX1 },
        { request.x2, ui.txtX2 },
        { request.step, ui.txtX3 },
    };
    const QString names[] = { QStringLiteral("Масштаб по X"), QStringLiteral("Масштаб по Y"),
        QStringLiteral("Толщина линий"), QStringLiteral("X изменяется от"),
        QStringLiteral("X изменяется до"), QStringLiteral("с интервалом") };
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        if (boxes[i].first.isNumber())
            continue;
        showInformation(QStringLiteral("Ошибка"),
            QStringLiteral("Ошибка ввода данных! В поле «") + names[i]
                + QStringLiteral("» должно быть число."));
        boxes[i].second->setFocus();
        boxes[i].second->selectAll();
        return false;
    }
    return true;
}

void frmGraph::stopDrawing()
{
    m_job.reset();
    ui.prgDrawing->hide();
    ui.lblDrawing->hide();
}

void frmGraph::showProgress()
{
    const double expected = m_drawnRequest
        ? m_drawnRequest->expectedPoints() * double(std::max<std::size_t>(m_drawn.size(), 1))
        : 0;
    const double computed
        = std::min(expected, m_pointsComputed + (m_job ? m_job->computed() : 0.0));
    const double done = expected > 0 ? computed / expected : 0;
    ui.prgDrawing->setValue(int(std::clamp(done, 0.0, 1.0) * ui.prgDrawing->maximum()));
    ui.prgDrawing->show();
    const auto count = [](double points) {
        return points < 9e18 ? QLocale().toString(qlonglong(points)) : TextFromNumber(points);
    };
    showDrawingNote(QStringLiteral("Вычислено %1 из %2 точек; Esc — остановить")
                        .arg(count(computed), count(expected)));
}

void frmGraph::showDrawingNote(const QString &text)
{
    // On the drawing's own background, in its line colour.
    const QColor back = ui.picDraw->backColor();
    ui.lblDrawing->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: rgba(%2, %3, %4, 210);"
                       " padding: 1px 4px; }")
            .arg(ui.picDraw->foreColor().name())
            .arg(back.red())
            .arg(back.green())
            .arg(back.blue()));
    ui.lblDrawing->setText(text);
    ui.lblDrawing->adjustSize();
    ui.lblDrawing->move(
        ui.picDraw->x() + 2, ui.picDraw->y() + ui.picDraw->height() - ui.lblDrawing->height() - 2);
    ui.lblDrawing->raise();
    ui.lblDrawing->show();
}

void frmGraph::showDrawingStopped()
{
    showDrawingNote(QStringLiteral("Построение остановлено"));
}

void frmGraph::keyPressEvent(QKeyEvent *event)
{
    // Esc stops a drawing under way, and the area says so; otherwise it
    // closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isDrawing()) {
        stopDrawing();
        showDrawingStopped();
        ui.picDraw->setDrawWidth(1);
        if (ui.optSet->isChecked())
            drawGrid(plotRequest());
        // The points of graphs drawn in part are not sought.
        if (isExploring())
            clearStudy();
        return;
    }
    Form::keyPressEvent(event);
}

void frmGraph::finishDrawing(ErrorClass failure, const PlotRequest &request)
{
    ui.prgDrawing->hide();
    ui.lblDrawing->hide();
    if (failure == ErrorClass::None) {
        ui.picDraw->setDrawWidth(1);
        // A formula that could not be read keeps the focus on its piece.
        if (isVisible() && ui.lblHint->isHidden() && ui.lblFormulaHint->isHidden())
            ui.txtFormula->setFocus();
    } else if (failure == ErrorClass::Overflow) {
        showInformation(
            QStringLiteral("Ошибка"), QStringLiteral("Введены слишком большие данные!"));
    }
    if (ui.optSet->isChecked())
        drawGrid(request);
    if (isExploring())
        showStudy();
}

bool frmGraph::showReading(const Calculate &formula)
{
    if (formula.isRead()) {
        hideFormulaMessage();
        return true;
    }
    // The message stands right above the formula, in place of the captions
    // over it, until the formula is changed; what lies under the formula
    // (the caption of the scales) stays in view.
    ui.lblHint->setText(QStringLiteral("Не удалось прочитать формулу: ") + formula.errorText());
    const int bottom = ui.picFormula->y() - 1;
    const int lines = std::max(
        ui.lblHint->heightForWidth(ui.lblHint->width()), ui.lblHint->fontMetrics().height());
    const int top = std::max(ui.Line1->geometry().bottom() + 3, bottom - lines);
    ui.lblHint->setGeometry(ui.lblHint->x(), top, ui.lblHint->width(), bottom - top);
    for (QLabel *caption : { ui.lblInfo_2, ui.lblInfo_3 })
        caption->setVisible(caption->geometry().bottom() < top);
    ui.lblHint->show();
    ui.txtFormula->setFocus();
    ui.txtFormula->setSelection(int(formula.errorPosition()), int(formula.errorLength()));
    return false;
}

void frmGraph::hideFormulaMessage()
{
    ui.lblHint->hide();
    ui.lblHint->clear();
    ui.lblInfo_2->show();
    ui.lblInfo_3->show();
}

void frmGraph::startDrawing(const PlotRequest &request)
{
    DrawingSurface *area = ui.picDraw;
    const double mx = request.mx.value();
    const double my = request.my.value();
    const double cx = m_viewCentre.x();
    const double cy = m_viewCentre.y();
    area->setScale(cx - mx, cy + my, cx + mx, cy - my);
    area->clear();
    area->setDrawWidth(1);

    // The axes where they are in view.
    const QColor color = area->foreColor();
    if (std::fabs(cy) <= std::fabs(my))
        area->line(cx - mx, 0, cx + mx, 0, color);
    if (std::fabs(cx) <= std::fabs(mx))
        area->line(0, cy - my, 0, cy + my, color);
}

void frmGraph::drawGrid(const PlotRequest &request)
{
    DrawingSurface *area = ui.picDraw;
    try {
        area->setDrawWidth(1);
        const double mx = request.mx.value();
        const double my = request.my.value();
        // Ten lines each side of the axes; with the panel open, lines a
        // pupil reads off, 1, 2 or 5 times a power of ten apart, where the
        // numbers on the axes stand.
        const double stepX = isExploring() ? GridStep(2 * mx) : mx / 10;
        const double stepY = isExploring() ? GridStep(2 * my) : my / 10;
        const double left = m_viewCentre.x() - mx;
        const double right = m_viewCentre.x() + mx;
        const double bottom = m_viewCentre.y() - my;
        const double top = m_viewCentre.y() + my;
        const auto lines = [](double from, double to, double step, auto draw) {
            step = std::fabs(step);
            const double first = std::ceil(std::min(from, to) / step - 1e-9);
            const double last = std::floor(std::max(from, to) / step + 1e-9);
            if (!(last - first < 1000))
                return;
            for (double k = first; k <= last; ++k) {
                if (k != 0) // the axis is there
                    draw(step * k);
            }
        };
        lines(bottom, top, stepY,
            [&](double y) { area->line(left, y, right, y, m_tableColor, Qt::DotLine); });
        lines(left, right, stepX,
            [&](double x) { area->line(x, bottom, x, top, m_tableColor, Qt::DotLine); });
    } catch (const RuntimeError &) {
        // a box that is not a number leaves the grid unfinished
    }
}

void frmGraph::optSet_Click()
{
    if (!ui.optSet->isChecked()) {
        cmdDraw_Click(); // a fresh drawing without the grid; it sets its own widths
        return;
    }
    const PlotRequest request = plotRequest();
    drawGrid(request);
    try {
        ui.picDraw->setDrawWidth(request.roundedLineWidth());
    } catch (const RuntimeError &) {
        // a line width that is not a number stays for the next drawing to report
    }
}
