#pragma once

#include "graph/calculate.h"
#include "graph/graphstudy.h"
#include "graph/plotrequest.h"
#include "graph/ui/drawingexport.h"
#include "graph/ui/drawingmarks.h"
#include "windows/form.h"

#include "ui_frmgraph.h"

#include <QColor>
#include <QPointF>
#include <QPointer>

#include <memory>
#include <optional>

class CdlgEx;
class ValuesTableWindow;
class PlotJob;

// One graph of the drawing: the number the explore panel gives it (1 is the
// formula after "y ="), the formula as typed, its colour and its reading.
struct ShownGraph {
    int number;
    QString text;
    QColor color;
    Calculate formula;
};

// The graph window: draws the graph of a formula in x typed after "y =",
// with the axes, an optional dotted grid and colours of the user's choice,
// and saves the drawing as a bitmap. The equation windows put their formula
// into txtFormula and call cmdDraw_Click, also while the window is hidden.
//
// The explore panel to the right of the drawing (closed at first) draws up
// to five formulas together, marks and lists their key points, gives the
// value at an x and puts numbers on the axes. While it is closed the window
// is exactly as without it.
class frmGraph : public Form
{
    Q_OBJECT

public:
    static constexpr int graphCount = 5;
    explicit frmGraph(FormRegistry &forms);
    ~frmGraph() override;

    SkinRows skinRows() const override;

    // Puts formula into the window (loading it first if need be), draws
    // it while the window is still hidden, then shows the window modally.
    static void showGraphOf(FormRegistry &forms, const QString &formula);
    // The same for up to five formulas drawn together, the explore panel
    // open with their intersections marked, the view holding every point
    // the panel lists; with equalUnits a unit is as long on both axes (a
    // circle drawn round).
    static void showGraphsOf(
        FormRegistry &forms, const QStringList &formulas, bool equalUnits = false);

    // The value of the formula at x.
    double GetY(double x) const;
    // True when every box holds text; otherwise tells which one is empty.
    bool CheckFields();

    QColor lineColor() const { return m_lineColor; }
    QColor drawColor() const { return m_drawColor; }
    QColor tableColor() const { return m_tableColor; }
    void setLineColor(const QColor &color);
    void setDrawColor(const QColor &color);
    void setTableColor(const QColor &color);

    // The drawing under way, or nullptr; it goes on slice by slice while
    // events run in between.
    PlotJob *drawing() const { return m_job.get(); }
    bool isDrawing() const { return m_job != nullptr; }

    void unloadEvent() override;

    bool isExploring() const { return m_exploring; }
    // The graphs the panel would draw now, in its order: those switched on
    // whose box holds a formula that can be read. Without the panel, the
    // formula after "y =" alone.
    std::vector<ShownGraph> shownGraphs() const;
    // The graphs of the last drawing, as they were read for it.
    const std::vector<ShownGraph> &drawnGraphs() const { return m_drawn; }
    QColor graphColor(int index) const;
    void setGraphColor(int index, const QColor &color);
    // What a saved picture (onPaper false) or a printed page says besides
    // the drawing: the formulas drawn as a textbook writes them, and on
    // paper the points as listed. Without the panel a saved picture is the
    // drawing alone.
    DrawingLegend drawingLegend(bool onPaper) const;

public slots:
    void cmdDraw_Click();
    void optSet_Click();
    void cmdLineColor_Click();
    void cmdDrawColor_Click();
    void cmdTableColor_Click();
    void cmdSave_Click();
    // Ctrl+C: the drawing on the clipboard as a picture.
    void copyDrawing();
    // Ctrl+P: the drawing on the printer chosen in the print dialog.
    void printDrawing();
    // «Исследовать »» and Ctrl+I: opens the explore panel, or closes it.
    void cmdExplore_Click();
    void cmdHide_Click();
    // The wheel over the drawing: positive notches make the range smaller,
    // the point at staying where it is on the area.
    void zoomBy(int notches, QPointF at);
    // Ctrl+0: the scale as it was before the wheel changed it, the origin in
    // the middle again.
    void zoomReset();

private slots:
    // «Таблица значений…»: the values of the graphs in drawnGraphs() from
    // the first x of the drawing to the last, by a step chosen in the table.
    void showValuesTable();

protected:
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::frmGraph ui;

    void Form_Load();
    void Form_QueryUnload();
    void saveGraphSettings();

    // Under the formula: what of it could not be read, with that piece
    // selected in the box; false when it could not be read.
    bool showReading(const Calculate &formula);
    void hideFormulaMessage();
    // The boxes as numbers, read once.
    PlotRequest plotRequest() const;
    // False, with a message naming the box and the focus there, when a box
    // holds no number.
    bool checkNumbers(const PlotRequest &request);
    // Stops a drawing under way; what is drawn stays.
    void stopDrawing();
    // The line under the area and the count of points on it, as far as a
    // long drawing has come.
    void showProgress();
    // A line of text at the foot of the drawing area, until the next
    // drawing.
    void showDrawingNote(const QString &text);
    void showDrawingStopped();
    // Clears the area and draws the axes; raises the error of a scale that
    // ends the drawing before its points.
    void startDrawing(const PlotRequest &request);
    // Starts the job of the next graph of the drawing; false when all are
    // drawn.
    bool startNextGraph(const PlotRequest &request);
    // Keeps the failure that ends the drawing: a point too large before
    // any other.
    void noteFailure(ErrorClass failure);
    // After the last point or the error that ended the drawing: the message
    // for a point too large, then the grid.
    void finishDrawing(ErrorClass failure, const PlotRequest &request);
    void drawGrid(const PlotRequest &request);
    // Ctrl+C, Ctrl+P and Ctrl+S, also in the drawing area's context menu.
    void addDrawingActions();
    void showCoordinates(QPointF point);
    // The window's one dialog object, shared by its buttons.
    CdlgEx &dialog();
    // The colour chosen in the colour dialog; nothing when cancelled.
    std::optional<QColor> chooseColor();
    void showInformation(const QString &title, const QString &text);

    std::unique_ptr<CdlgEx> m_dialog;
    QColor m_lineColor;
    QColor m_drawColor;
    QColor m_tableColor;
    // The drawing under way; it stops when this is reset.
    std::unique_ptr<PlotJob> m_job;

    // The explore panel (frmgraphpanel.cpp).
    void setUpPanel();
    void setExploring(bool open);
    void cmdColor_Click(int index);
    // Reads the panel's boxes for a drawing: the graphs whose formulas can
    // be read; the first that cannot is said under the boxes, and gets the
    // focus unless the main formula (mainRead false) has it.
    void readPanelGraphs(const Calculate &main, bool mainRead, std::vector<ShownGraph> &graphs);
    void hidePanelMessage();
    // The key points of the drawn graphs, listed and marked.
    void showStudy();
    StudyKinds studyKinds() const;
    // The points of graphs between x1 and x2, as the panel lists them.
    static GraphStudy studyOf(
        const std::vector<ShownGraph> &graphs, double x1, double x2, const StudyKinds &kinds);
    // The scale boxes, the stretch of x and its step chosen to show every
    // point that the panel will list for these formulas, about the origin.
    void fitView(const QStringList &formulas, bool equalUnits);
    void clearStudy();
    void showValueAt();
    // The list of key points takes the panel down to the row of the value
    // at x; the value, once there is one, stands between them.
    void fitPointsList();
    // The numbers on the axes and the marks, onto the drawing.
    void applyMarks();
    void loadGraphColors();
    static void showSwatch(QPushButton *button, const QColor &color);

    int m_designWidth = 0;
    int m_designTitleWidth = 0;
    int m_designLineWidth = 0;
    bool m_exploring = false;
    QColor m_graphColors[graphCount];
    // The last drawing: its graphs, its boxes, and the next graph to draw.
    std::vector<ShownGraph> m_drawn;
    std::optional<PlotRequest> m_drawnRequest;
    std::size_t m_nextGraph = 0;
    // The points of the graphs of this drawing done so far.
    double m_pointsComputed = 0;
    QPointer<ValuesTableWindow> m_valuesTable;
    ErrorClass m_drawingFailure = ErrorClass::None;
    std::vector<DrawingMarks::Mark> m_studyMarks;
    std::vector<DrawingMarks::Mark> m_valueMarks;
    // The texts of the scale boxes before the wheel changed them.
    std::optional<std::pair<QString, QString>> m_scaleBeforeZoom;
    // The point in the middle of the area: the origin, until the wheel
    // zooms about another point; a scale typed by hand puts it back.
    QPointF m_viewCentre;
};
