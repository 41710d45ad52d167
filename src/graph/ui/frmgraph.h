#pragma once

#include "windows/form.h"

#include "ui_frmgraph.h"

#include <QColor>
#include <QPointF>

#include <memory>
#include <optional>

class Calculate;
class CdlgEx;
class PlotJob;
struct PlotRequest;
enum class ErrorClass : int;

// The graph window: draws the graph of a formula in x typed after "y =",
// with the axes, an optional dotted grid and colours of the user's choice,
// and saves the drawing as a bitmap. The equation windows put their formula
// into txtFormula and call cmdDraw_Click, also while the window is hidden.
class frmGraph : public Form
{
    Q_OBJECT

public:
    explicit frmGraph(FormRegistry &forms);
    ~frmGraph() override;

    SkinRows skinRows() const override;

    // Puts formula into the window (loading it first if need be), draws
    // it while the window is still hidden, then shows the window modally.
    static void showGraphOf(FormRegistry &forms, const QString &formula);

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
    // Clears the area, draws the axes and starts the job of the curve;
    // raises the error of a box that ends the drawing before its points.
    void startDrawing(const Calculate &formula, const PlotRequest &request);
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
};
