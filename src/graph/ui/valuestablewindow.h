#pragma once

#include "graph/valuestable.h"

#include <QDialog>

#include <memory>

class CdlgEx;
class DialogService;
class SettingsStore;
class QLabel;
class QLineEdit;
class QTableWidget;

// The table of values of the shown formulas: x from X1 to X2 by a step the
// pupil chooses, copied with Ctrl+C as tab-separated text and saved as CSV
// for a spreadsheet or as plain text.
class ValuesTableWindow : public QDialog
{
    Q_OBJECT

public:
    ValuesTableWindow(QWidget *parent, DialogService &dialogs, SettingsStore &settings,
        std::vector<ValuesColumn> columns, double x1, double x2);
    ~ValuesTableWindow() override;

    const ValuesTable &table() const { return m_table; }

    // A step of one of 1, 2, 5 times a power of ten that gives about twenty
    // rows between x1 and x2.
    static double roundStep(double x1, double x2);

public slots:
    void copyTable();
    void saveTable();

private:
    // Reads the boxes and fills the table, or says what is wrong with them.
    void refresh();

    DialogService &m_dialogs;
    SettingsStore &m_settings;
    std::unique_ptr<CdlgEx> m_files; // keeps the last choice for another try
    std::vector<ValuesColumn> m_columns;
    ValuesTable m_table;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QLineEdit *m_step;
    QLabel *m_problem;
    QTableWidget *m_grid;
    // The box texts the table was made of, so that leaving a box unchanged
    // does not build it again.
    QStringList m_shownTexts;
};
