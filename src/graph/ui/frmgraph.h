#pragma once

#include "windows/form.h"

#include "ui_frmgraph.h"

#include <QColor>
#include <QPointF>

#include <memory>
#include <optional>

class CdlgEx;
class PlotSampler;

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

    // Whether a drawing is under way (it lets events run between frames).
    bool isDrawing() const { return m_plot != nullptr; }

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

private:
    Ui::frmGraph ui;

    void Form_Load();
    void Form_QueryUnload();
    void saveGraphSettings();

    // Under the formula: the first word that is neither a number, a
    // constant nor a function name; nothing when there is none.
    void showUnknownWord();
    // False when the step would leave the first x where it is.
    bool stepMovesX() const;
    // One drawing up to its end; false when a newer drawing, hiding or
    // unloading ended it first. Raises the error that ends it early.
    bool drawPoints();
    void drawGrid();
    // Ctrl+C, Ctrl+P and Ctrl+S, also in the drawing area's context menu.
    void addDrawingActions();
    void showCoordinates(QPointF point);
    // The window's one dialog object, shared by its buttons.
    CdlgEx &dialog();
    // The colour chosen in the colour dialog; nothing when cancelled.
    std::optional<QColor> chooseColor();
    void showInformation(const QString &title, const QString &text);
    int roundedLineWidth() const;

    std::unique_ptr<CdlgEx> m_dialog;
    QColor m_lineColor;
    QColor m_drawColor;
    QColor m_tableColor;
    // The drawing under way; it stops when this is reset.
    std::shared_ptr<PlotSampler> m_plot;
};
