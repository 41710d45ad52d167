// The graph window's explore panel: several graphs, their key points, the
// value at an x, numbers on the axes and the zoom of the wheel.

#include "graph/ui/frmgraph.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/settingsstore.h"
#include "graph/graphstudy.h"
#include "graph/gridstep.h"
#include "graph/ui/valuestablewindow.h"
#include "graph/viewscale.h"
#include "graph/zoomscale.h"
#include "maths/exactpoints.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Graphs 2 to 5 at first: apart from one another, from the white of graph 1
// and the green of the grid, and bright enough on the black background.
const QColor defaultGraphColors[frmGraph::graphCount] = {
    QColor(0xFF, 0xFF, 0xFF),
    QColor(0xFF, 0xC0, 0x20),
    QColor(0x4F, 0xC3, 0xF7),
    QColor(0xFF, 0x6E, 0x6E),
    QColor(0xC0, 0x90, 0xFF),
};

// Width in pixels the window grows by when the panel opens; setExploring cuts it down when the
// screen is too narrow for it.
constexpr int panelWidth = 300;
// Marks of one kind on one graph; the list says how many more there are.
constexpr std::size_t markedPoints = 50;

// A 12 by 12 swatch; with a one-pixel pen, drawRect(0, 0, 11, 11) covers pixels 0 to 11, so the
// grey edge is the picture's outermost row and column on every side.
QIcon swatchIcon(const QColor &color)
{
    // A square of the colour with a grey edge, seen on any background.
    QPixmap picture(12, 12);
    picture.fill(color);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 11, 11);
    return QIcon(picture);
}

// Whether the formula is zero from x1 to x2, as far as its values show.
bool isZeroAllAlong(const Calculate &formula, double x1, double x2)
{
    // Tests 101 evenly spaced x from x1 to x2, both ends included; a value that is not a number
    // also compares unequal to 0, so a single undefined point is enough to return false.
    constexpr int samples = 100;
    for (int i = 0; i <= samples; ++i) {
        if (formula.valueAt(x1 + (x2 - x1) * i / samples) != 0)
            return false;
    }
    return true;
}

// A point's coordinates on the drawing, as the panel's list writes them
// (exactly where the point is known so: (1 − 2√2; 0)).
QString markText(const GraphPoint &point)
{
    return KeyPointText(point);
}

} // namespace

// The sizes the form was designed with are kept before anything resizes it; setExploring works out
// every width from them, so this must run while the panel is still closed.
void frmGraph::setUpPanel()
{
    m_designWidth = width();
    m_designTitleWidth = ui.imgMain->width();
    m_designLineWidth = ui.Line1->width();
    // Long point lines wrap inside the list instead of scrolling sideways.
    ui.lstPoints->setWordWrap(true);
    ui.lstPoints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sets the list's height so it reaches down to the row of the value at x from the start.
    fitPointsList();
    // Colour buttons cmdColor_0 to cmdColor_4 all lead to cmdColor_Click with their index; box 0
    // is txtFormula itself and graph 1 uses the line colour, so only indexes 1 to 4 get a box
    // connection and a default colour here.
    for (int i = 0; i < graphCount; ++i) {
        auto *color = findChild<QPushButton *>(QStringLiteral("cmdColor_%1").arg(i));
        connect(color, &QPushButton::clicked, this, [this, i] { cmdColor_Click(i); });
        if (i > 0) {
            auto *box = findChild<QLineEdit *>(QStringLiteral("txtFormula_%1").arg(i));
            connect(box, &QLineEdit::textChanged, this, &frmGraph::hidePanelMessage);
            setGraphColor(i, defaultGraphColors[i]);
        }
    }
    // The panel's first row repeats the main formula as "y = …", kept up to date on each edit and
    // filled once now.
    const auto showFormula
        = [this] { ui.lblFormula_0->setText(QStringLiteral("y = ") + ui.txtFormula->text()); };
    connect(ui.txtFormula, &QLineEdit::textChanged, this, showFormula);
    showFormula();
    // F1 in the panel opens its own part of the help.
    ui.fraExplore->setProperty("helpSection", QStringLiteral("graph-explore"));

    connect(ui.cmdExplore, &QPushButton::clicked, this, &frmGraph::cmdExplore_Click);
    connect(ui.cmdHide, &QPushButton::clicked, this, &frmGraph::cmdHide_Click);
    connect(ui.cmdTable, &QPushButton::clicked, this, &frmGraph::showValuesTable);
    // Switching any kind of point on or off lists and marks the points again.
    for (QCheckBox *kind : { ui.chkZeros, ui.chkAxisY, ui.chkExtrema, ui.chkMeetings })
        connect(kind, &QCheckBox::toggled, this, &frmGraph::showStudy);
    connect(ui.txtValueX, &QLineEdit::textChanged, this, &frmGraph::showValueAt);
    connect(ui.picDraw, &DrawingSurface::wheelTurned, this, &frmGraph::zoomBy);
    // A scale typed by hand is the one Ctrl+0 goes back to, about the
    // origin as the boxes say.
    for (QLineEdit *scale : { ui.txtMX, ui.txtMY })
        connect(scale, &QLineEdit::textEdited, this, [this] {
            m_scaleBeforeZoom.reset();
            m_viewCentre = QPointF();
        });

    // Each shortcut is an action of the window with window-wide context, so it works wherever the
    // focus is inside this window.
    const auto action = [this](const QKeySequence &keys, void (frmGraph::*slot)()) {
        auto *created = new QAction(this);
        created->setShortcut(keys);
        created->setShortcutContext(Qt::WindowShortcut);
        connect(created, &QAction::triggered, this, slot);
        addAction(created);
    };
    action(QKeySequence(Qt::CTRL | Qt::Key_I), &frmGraph::cmdExplore_Click);
    action(QKeySequence(Qt::CTRL | Qt::Key_0), &frmGraph::zoomReset);
}

// Index 0 and any index outside 1 to 4 mean graph 1, which is drawn in the line colour.
QColor frmGraph::graphColor(int index) const
{
    if (index <= 0 || index >= graphCount)
        return m_lineColor;
    return m_graphColors[index];
}

// Same mapping as graphColor: index 0 or any index out of range goes to setLineColor; otherwise
// the colour is stored and its button's swatch is repainted.
void frmGraph::setGraphColor(int index, const QColor &color)
{
    if (index <= 0 || index >= graphCount) {
        setLineColor(color);
        return;
    }
    m_graphColors[index] = color;
    showSwatch(findChild<QPushButton *>(QStringLiteral("cmdColor_%1").arg(index)), color);
}

void frmGraph::showSwatch(QPushButton *button, const QColor &color)
{
    button->setIcon(swatchIcon(color));
}

// Graphs 2 to 5 are read under the keys graphColor(2) to graphColor(5), the same i + 1 numbering
// cmdColor_Click saves with; the default is the built-in colour in the same BGR text form.
void frmGraph::loadGraphColors()
{
    SettingsStore &settings = forms().settings();
    for (int i = 1; i < graphCount; ++i) {
        try {
            const QString text = settings.GetSetting(Settings::graph, Settings::graphColor(i + 1),
                SignedText(bgrFromColor(defaultGraphColors[i])));
            // Only the low 24 bits of the stored number are used as the colour.
            setGraphColor(i, colorFromBgr(quint32(WholeFromText(text)) & 0xFFFFFF));
        } catch (const RuntimeError &) {
            // not a number: the colour stays as it was
        }
    }
}

// Graph 1's button opens the line-colour dialog; the other buttons store the chosen colour and
// save it under key index + 1, which loadGraphColors reads back.
void frmGraph::cmdColor_Click(int index)
{
    if (index == 0) {
        // Graph 1 is drawn in the line colour.
        cmdLineColor_Click();
        return;
    }
    const std::optional<QColor> color = chooseColor();
    if (!color)
        return;
    setGraphColor(index, *color); // used by the next drawing
    forms().settings().SaveSetting(
        Settings::graph, Settings::graphColor(index + 1), SignedText(bgrFromColor(*color)));
}

// QPointer is used so that if the window is destroyed while cmdDraw_Click runs, showModal is
// skipped instead of touching a deleted form.
void frmGraph::showGraphsOf(FormRegistry &forms, const QStringList &formulas, bool equalUnits)
{
    QPointer<frmGraph> graph = forms.form<frmGraph>();
    // QStringList::value gives an empty string past the end of the list, so boxes with no formula
    // of their own are cleared.
    graph->ui.txtFormula->setText(formulas.value(0));
    graph->ui.chkShow_0->setChecked(true);
    for (int i = 1; i < graphCount; ++i) {
        graph->findChild<QLineEdit *>(QStringLiteral("txtFormula_%1").arg(i))
            ->setText(formulas.value(i));
        graph->findChild<QCheckBox *>(QStringLiteral("chkShow_%1").arg(i))->setChecked(true);
    }
    // Intersections are switched on before fitView, which reads the switches through studyKinds to
    // choose which points the view must hold.
    graph->ui.chkMeetings->setChecked(true);
    // The scale is chosen before setExploring and cmdDraw_Click, since both draw with the boxes as
    // they stand.
    graph->fitView(formulas.mid(0, graphCount), equalUnits);
    graph->setExploring(true);
    graph->cmdDraw_Click();
    if (graph)
        graph->showModal();
}

StudyKinds frmGraph::studyKinds() const
{
    StudyKinds kinds;
    kinds.zeros = ui.chkZeros->isChecked();
    kinds.yIntercept = ui.chkAxisY->isChecked();
    kinds.extrema = ui.chkExtrema->isChecked();
    kinds.meetings = ui.chkMeetings->isChecked();
    return kinds;
}

// Graph i of the study is functions[i], numbers[i] and texts[i], so the exact finders' indexes
// match the position of the graph in graphs.
GraphStudy frmGraph::studyOf(
    const std::vector<ShownGraph> &graphs, double x1, double x2, const StudyKinds &kinds)
{
    // Those of polynomials and their ratios are worked out exactly.
    std::vector<GraphFunction> functions;
    std::vector<int> numbers;
    std::vector<QString> texts;
    for (const ShownGraph &graph : graphs) {
        const Calculate formula = graph.formula;
        // Each numeric function holds its own copy of the formula.
        functions.push_back([formula](double x) { return formula.valueAt(x); });
        numbers.push_back(graph.number);
        texts.push_back(graph.text);
    }
    ExactFinder exact;
    // The exact finders hold texts by reference, so they are usable only while this function runs.
    exact.points
        = [&texts, x1, x2](std::size_t graph) { return ExactKeyPoints(texts[graph], x1, x2); };
    exact.meetings = [&texts, x1, x2](std::size_t first, std::size_t second) {
        return ExactMeetings(texts[first], texts[second], x1, x2);
    };
    return StudyGraphs(functions, numbers, x1, x2, kinds, keyPointSamples, exact);
}

// Graphs are numbered i + 1 and take graphColor(i), as the drawing numbers them; empty or
// unreadable formulas are left out of the fit.
void frmGraph::fitView(const QStringList &formulas, bool equalUnits)
{
    std::vector<ShownGraph> graphs;
    for (int i = 0; i < formulas.size(); ++i) {
        const Calculate formula(formulas[i]);
        if (!formulas[i].trimmed().isEmpty() && formula.isRead())
            graphs.push_back({ i + 1, formulas[i], graphColor(i), formula });
    }
    const StudyKinds kinds = studyKinds();
    const auto listed = [&](double reach) {
        return ListedPoints(studyOf(graphs, -reach, reach, kinds), -reach, reach);
    };
    // The points far out as well as those near the origin, which a search
    // over a wide stretch may pass by; a graph whose points never end (a
    // sine) is looked at near the origin only.
    constexpr double nearReach = 10;
    // A far search finding more than 40 points is taken as endless (periodic) and ignored, so a
    // sine does not stretch the view to ±500.
    constexpr double farReach = 500;
    constexpr std::size_t mostFarPoints = 40;
    std::vector<GraphPoint> points = listed(nearReach);
    std::vector<GraphPoint> far = listed(farReach);
    if (far.size() <= mostFarPoints)
        points.insert(points.end(), far.begin(), far.end());
    // With equal units the ratio of the area's height to its width is passed on, so the scales it
    // gives make a unit equally long on screen.
    const std::optional<double> square = equalUnits
        ? std::optional<double>(double(ui.picDraw->height()) / ui.picDraw->width())
        : std::nullopt;
    ViewScale view = ScaleHolding(points, square);
    // The drawing's own search is finer: what it finds is held too.
    std::vector<GraphPoint> inView = listed(view.mx);
    // Written as not greater, so a coordinate that is not a number counts as held rather than
    // forcing a refit.
    const bool held = std::all_of(inView.begin(), inView.end(), [&view](const GraphPoint &point) {
        return !(std::fabs(point.x) > view.mx) && !(std::fabs(point.y) > view.my);
    });
    // The points found in the chosen stretch are added and the scale is worked out once more;
    // there is no further check after this second fit.
    if (!held) {
        points.insert(points.end(), inView.begin(), inView.end());
        view = ScaleHolding(points, square);
    }
    ui.txtMX->setText(TextFromNumber(view.mx));
    ui.txtMY->setText(TextFromNumber(view.my));
    ui.txtX1->setText(TextFromNumber(-view.mx));
    ui.txtX2->setText(TextFromNumber(view.mx));
    // About two hundred points across the area.
    ui.txtX3->setText(TextFromNumber(RoundStep(view.mx / 100)));
    // A new fitted view is the one Ctrl+0 returns to, with the origin in the middle.
    m_scaleBeforeZoom.reset();
    m_viewCentre = QPointF();
}

void frmGraph::cmdExplore_Click()
{
    setExploring(!isExploring());
}

void frmGraph::cmdHide_Click()
{
    setExploring(false);
}

void frmGraph::setExploring(bool open)
{
    // Nothing happens when the panel is already in the wanted state, so a second call neither
    // redraws nor moves the window.
    if (open == m_exploring)
        return;
    m_exploring = open;
    ui.fraExplore->setVisible(open);
    int wanted = m_designWidth;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (open) {
        wanted += panelWidth;
        // The window grows to the right, never beyond the screen.
        const int frame = std::max(0, frameGeometry().width() - width());
        if (screen)
            wanted = std::max(m_designWidth, std::min(wanted, available.width() - frame));
    }
    // The height stays as it is; the window stays fixed in size, wider only while the panel is
    // open.
    setFixedSize(wanted, height());
    // The title strip and the line under the title run over the panel too.
    ui.imgMain->resize(wanted - m_designWidth + m_designTitleWidth, ui.imgMain->height());
    ui.Line1->resize(wanted - m_designWidth + m_designLineWidth, ui.Line1->height());
    // A visible window whose right edge now passes the screen is moved left by the overhang, but
    // never past the screen's left edge.
    if (open && isVisible() && screen) {
        const int overhang = frameGeometry().right() - available.right();
        if (overhang > 0)
            move(std::max(available.left(), x() - overhang), y());
    }

    // When opened, the focus goes to the box of graph 2; the last drawing, if any, is made again
    // so it takes in the panel's graphs and marks.
    if (open) {
        ui.txtFormula_1->setFocus();
        // The drawing takes the panel's graphs and marks at once.
        if (m_drawnRequest)
            cmdDraw_Click();
        return;
    }
    // When closed, the list and all marks are dropped; a redraw is needed only when the last
    // drawing held more than the main graph, otherwise applyMarks just takes the marks off.
    ui.cmdExplore->setFocus();
    hidePanelMessage();
    ui.lstPoints->clear();
    m_studyMarks.clear();
    m_valueMarks.clear();
    // Without the panel the drawing holds the formula after "y =" alone,
    // with no marks.
    const bool onlyMain = m_drawn.size() == 1 && m_drawn.front().number == 1;
    if (m_drawnRequest && !onlyMain)
        cmdDraw_Click();
    else
        applyMarks();
}

// Unlike readPanelGraphs this says nothing and moves no focus; unreadable or empty boxes are just
// left out.
std::vector<ShownGraph> frmGraph::shownGraphs() const
{
    std::vector<ShownGraph> graphs;
    const QString main = ui.txtFormula->text();
    // The main formula counts when the panel is closed, or when its switch is on while the panel
    // is open.
    if ((!isExploring() || ui.chkShow_0->isChecked()) && !main.trimmed().isEmpty()) {
        Calculate formula(main);
        if (formula.isRead())
            graphs.push_back({ 1, main, m_lineColor, formula });
    }
    if (!isExploring())
        return graphs;
    for (int i = 1; i < graphCount; ++i) {
        const auto *show = findChild<QCheckBox *>(QStringLiteral("chkShow_%1").arg(i));
        const auto *box = findChild<QLineEdit *>(QStringLiteral("txtFormula_%1").arg(i));
        if (!show->isChecked() || box->text().trimmed().isEmpty())
            continue;
        Calculate formula(box->text());
        if (formula.isRead())
            graphs.push_back({ i + 1, box->text(), m_graphColors[i], formula });
    }
    return graphs;
}

void frmGraph::readPanelGraphs(
    const Calculate &main, bool mainRead, std::vector<ShownGraph> &graphs)
{
    hidePanelMessage();
    // The caller has already read the main formula and says whether it could be read; it joins
    // only with its switch on.
    if (ui.chkShow_0->isChecked() && mainRead)
        graphs.push_back({ 1, ui.txtFormula->text(), m_lineColor, main });
    bool said = false;
    for (int i = 1; i < graphCount; ++i) {
        const auto *show = findChild<QCheckBox *>(QStringLiteral("chkShow_%1").arg(i));
        auto *box = findChild<QLineEdit *>(QStringLiteral("txtFormula_%1").arg(i));
        if (!show->isChecked() || box->text().trimmed().isEmpty())
            continue; // an empty box is a graph not wanted
        const Calculate formula(box->text());
        if (formula.isRead()) {
            graphs.push_back({ i + 1, box->text(), m_graphColors[i], formula });
            continue;
        }
        // Only the first unreadable box is reported; later ones are left out without a message.
        if (said)
            continue;
        said = true;
        // Said as under the main formula, in place of the caption of the
        // switches until the formula is changed.
        ui.lblMarks->hide();
        ui.lblFormulaHint->setText(
            QStringLiteral("Не удалось прочитать формулу %1: ").arg(i + 1) + formula.errorText());
        ui.lblFormulaHint->show();
        // When the main formula could not be read it keeps the focus and its own selection, so the
        // box is not selected here.
        if (mainRead) {
            box->setFocus();
            box->setSelection(int(formula.errorPosition()), int(formula.errorLength()));
        }
    }
}

void frmGraph::hidePanelMessage()
{
    ui.lblFormulaHint->hide();
    ui.lblFormulaHint->clear();
    ui.lblMarks->show();
}

void frmGraph::showStudy()
{
    ui.lstPoints->clear();
    m_studyMarks.clear();
    // With the panel closed, no drawing yet, or one still running, the list stays empty and
    // applyMarks takes off whatever marks remain.
    if (!isExploring() || !m_drawnRequest || isDrawing()) {
        applyMarks();
        return;
    }
    const PlotRequest &request = *m_drawnRequest;
    const StudyKinds kinds = studyKinds();
    // The points are sought where the graphs are drawn.
    GraphStudy study;
    // A request with no points gives an empty study, so only the value at x is shown.
    if (request.expectedPoints() > 0)
        study = studyOf(m_drawn, request.x1.value(), request.x2.value(), kinds);

    const auto mark = [this](GraphPoint point, const QColor &color) {
        m_studyMarks.push_back({ point.x, point.y, color, markText(point) });
    };
    const auto markAll = [&](const std::vector<GraphPoint> &points, const QColor &color) {
        // At most markedPoints marks of each kind per graph go onto the drawing, while the list
        // still shows every point.
        for (std::size_t i = 0; i < points.size() && i < markedPoints; ++i)
            mark(points[i], color);
    };
    // study.points is in the order of m_drawn, from which studyOf was built, so index i names the
    // same graph in both.
    for (std::size_t i = 0; i < study.points.size(); ++i) {
        const ShownGraph &graph = m_drawn[i];
        const KeyPoints &points = study.points[i];
        auto *title = new QListWidgetItem(swatchIcon(graph.color),
            QStringLiteral("График %1: y = %2").arg(graph.number).arg(graph.text));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        ui.lstPoints->addItem(title);
        for (const QString &line : StudyLines(points, kinds))
            ui.lstPoints->addItem(QStringLiteral("   ") + line);

        // The graph y = 0 (the right side of an inequality) is the x axis
        // itself: none of its points is marked.
        if (isZeroAllAlong(graph.formula, request.x1.value(), request.x2.value()))
            continue;
        markAll(points.zeros, graph.color);
        if (points.yIntercept)
            mark(*points.yIntercept, graph.color);
        markAll(points.minima, graph.color);
        markAll(points.maxima, graph.color);
    }
    for (const GraphMeeting &meeting : study.meetings) {
        const QString line = MeetingLine(meeting);
        if (!line.isEmpty())
            ui.lstPoints->addItem(line);
        // Intersections belong to two graphs, so they are marked in the drawing's foreground
        // colour instead of a graph's colour.
        markAll(meeting.points, ui.picDraw->foreColor());
    }
    // showValueAt adds the value marks, lays the list out again and calls applyMarks, so all marks
    // reach the drawing in one step.
    showValueAt();
}

void frmGraph::clearStudy()
{
    ui.lstPoints->clear();
    m_studyMarks.clear();
    applyMarks();
}

void frmGraph::showValueAt()
{
    m_valueMarks.clear();
    const QString text = ui.txtValueX->text().trimmed();
    // Each early case ends the same way as the full one: the label set or cleared, the list
    // refitted, the marks applied.
    if (text.isEmpty()) {
        ui.lblValue->clear();
        fitPointsList();
        applyMarks();
        return;
    }
    double x = 0;
    try {
        x = NumberFromText(text);
    } catch (const RuntimeError &) {
        ui.lblValue->setText(QStringLiteral("Введите число."));
        fitPointsList();
        applyMarks();
        return;
    }
    if (m_drawn.empty()) {
        ui.lblValue->setText(QStringLiteral("Сначала постройте график."));
        fitPointsList();
        applyMarks();
        return;
    }
    QStringList values;
    for (const ShownGraph &graph : m_drawn) {
        const double y = graph.formula.valueAt(x);
        QString value = QStringLiteral("не определено");
        // A value that is infinite or not a number is written as undefined and gets no mark.
        if (std::isfinite(y)) {
            value = QStringLiteral("y = ") + TextbookNumber(y);
            m_valueMarks.push_back({ x, y, graph.color, markText({ x, y }) });
        }
        // The graph's number is put in front only when more than one graph is drawn.
        values << (m_drawn.size() == 1 ? value
                                       : QStringLiteral("график %1: ").arg(graph.number) + value);
    }
    ui.lblValue->setText(values.join(QStringLiteral("; ")));
    fitPointsList();
    applyMarks();
}

void frmGraph::fitPointsList()
{
    // The value label sits right above the row of the x box, 2 pixels apart, and the list ends 2
    // pixels above whichever comes first.
    const int rowTop = ui.txtValueX->y() - 2;
    int bottom = rowTop;
    // The label is hidden while it has no text, so the list then reaches the row itself.
    ui.lblValue->setVisible(!ui.lblValue->text().isEmpty());
    if (!ui.lblValue->isHidden()) {
        // At least one text line high, more when its text wraps at the label's width.
        const int height = std::max(
            ui.lblValue->heightForWidth(ui.lblValue->width()), ui.lblValue->fontMetrics().height());
        ui.lblValue->setGeometry(ui.lblValue->x(), rowTop - height, ui.lblValue->width(), height);
        bottom = ui.lblValue->y() - 2;
    }
    ui.lstPoints->resize(ui.lstPoints->width(), bottom - ui.lstPoints->y());
}

void frmGraph::applyMarks()
{
    DrawingSurface *area = ui.picDraw;
    // The area is touched only when it has marks, so it is not cleared again on every call while
    // the panel is closed.
    if (!isExploring() || !m_drawnRequest || isDrawing()) {
        if (area->hasMarks()) {
            // An invalid colour is passed together with an empty list of marks.
            area->setAxisNumbers(QColor());
            area->setMarks({});
        }
        return;
    }
    area->setAxisNumbers(area->foreColor());
    // The point asked for comes first, so that its text finds a place.
    std::vector<DrawingMarks::Mark> marks = m_valueMarks;
    marks.insert(marks.end(), m_studyMarks.begin(), m_studyMarks.end());
    area->setMarks(marks);
}

// A scale box that holds no number leaves the wheel without effect.
void frmGraph::zoomBy(int notches, QPointF at)
{
    double mx = 0;
    double my = 0;
    try {
        mx = NumberFromText(ui.txtMX->text());
        my = NumberFromText(ui.txtMY->text());
    } catch (const RuntimeError &) {
        return; // a scale that is no number is for the drawing to report
    }
    const double fromX = mx;
    const double fromY = my;
    const bool in = notches > 0;
    bool changed = false;
    // Each notch changes both scales by one ZoomedScale step; an axis with no next scale keeps its
    // value, and the loop stops once neither axis can change.
    for (int i = 0; i < std::abs(notches); ++i) {
        const std::optional<double> nextX = ZoomedScale(mx, in);
        const std::optional<double> nextY = ZoomedScale(my, in);
        if (!nextX && !nextY)
            break;
        mx = nextX.value_or(mx);
        my = nextY.value_or(my);
        changed = true;
    }
    if (!changed)
        return;
    // Only the first zoom after a typed or fitted scale saves the boxes' texts, so Ctrl+0 goes
    // back past any number of notches.
    if (!m_scaleBeforeZoom)
        m_scaleBeforeZoom = std::make_pair(ui.txtMX->text(), ui.txtMY->text());
    // The point under the pointer keeps its place on the area.
    m_viewCentre = QPointF(at.x() + (m_viewCentre.x() - at.x()) * (mx / fromX),
        at.y() + (m_viewCentre.y() - at.y()) * (my / fromY));
    ui.txtMX->setText(TextFromNumber(mx));
    ui.txtMY->setText(TextFromNumber(my));
    // With no drawing yet only the boxes change; the next drawing uses them.
    if (m_drawnRequest)
        cmdDraw_Click();
}

void frmGraph::zoomReset()
{
    // Without a zoom since the last typed or fitted scale there is nothing to go back to.
    if (!m_scaleBeforeZoom)
        return;
    ui.txtMX->setText(m_scaleBeforeZoom->first);
    ui.txtMY->setText(m_scaleBeforeZoom->second);
    m_scaleBeforeZoom.reset();
    m_viewCentre = QPointF();
    if (m_drawnRequest)
        cmdDraw_Click();
}

void frmGraph::showValuesTable()
{
    if (m_drawn.empty() || !m_drawnRequest) {
        showInformation(QStringLiteral("Информация!"), QStringLiteral("Сначала постройте график."));
        return;
    }
    // Column titles are y with the graph number as a subscript digit; number % 10 keeps the index
    // within the ten digits.
    static const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    std::vector<ValuesColumn> columns;
    for (const ShownGraph &graph : m_drawn) {
        const Calculate formula = graph.formula;
        columns.push_back({ QStringLiteral("y") + subscripts.at(graph.number % 10)
                + QStringLiteral(" = ") + graph.text,
            [formula](double x) { return formula.Evaluate(x); } });
    }
    const double x1 = m_drawnRequest->x1.value();
    const double x2 = m_drawnRequest->x2.value();
    // An open table is closed before the new one is made; WA_DeleteOnClose deletes it and the
    // QPointer then becomes null.
    if (m_valuesTable)
        m_valuesTable->close();
    m_valuesTable = new ValuesTableWindow(this, forms().dialogs(), forms().settings(),
        std::move(columns), std::min(x1, x2), std::max(x1, x2));
    m_valuesTable->setAttribute(Qt::WA_DeleteOnClose);
    m_valuesTable->setProperty("helpSection", QStringLiteral("graph-explore"));
    m_valuesTable->show();
}
