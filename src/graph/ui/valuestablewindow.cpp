/*
 * Builds the values-table dialog: boxes for the first x, the last x and the step, a label that
 * says what is wrong with them, and a grid with x and one column per formula. Finishing an edit in
 * any box calls refresh, which reads the three texts, checks them with ValuesTableProblem, and
 * then either empties the grid and selects the wrong box or fills the grid from MakeValuesTable.
 * The table kept in m_table is what copyTable and saveTable hand on, so both give what was last
 * shown, or an empty table when the bounds were refused.
 */
#include "graph/ui/valuestablewindow.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/settingsstore.h"
#include "windows/cdlgex.h"
#include "windows/dialogservice.h"
#include "windows/savedialog.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shown in grid cells where a formula has no value; copied and saved text gets an empty cell there
// instead.
const QString unknownValue = QStringLiteral("—");

} // namespace

ValuesTableWindow::ValuesTableWindow(QWidget *parent, DialogService &dialogs,
    SettingsStore &settings, std::vector<ValuesColumn> columns, double x1, double x2)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_files(std::make_unique<CdlgEx>(dialogs))
    , m_columns(std::move(columns))
    , m_from(new QLineEdit(TextFromNumber(x1), this))
    , m_to(new QLineEdit(TextFromNumber(x2), this))
    , m_step(new QLineEdit(TextFromNumber(roundStep(x1, x2)), this))
    , m_problem(new QLabel(this))
    , m_grid(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("Таблица значений"));
    setObjectName(QStringLiteral("frmValuesTable"));
    m_from->setObjectName(QStringLiteral("txtFrom"));
    m_to->setObjectName(QStringLiteral("txtTo"));
    m_step->setObjectName(QStringLiteral("txtStep"));
    m_problem->setObjectName(QStringLiteral("lblProblem"));
    m_grid->setObjectName(QStringLiteral("grdValues"));

    auto *bounds = new QHBoxLayout;
    const auto addBox = [&](const QString &caption, QLineEdit *box) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        box->setMaximumWidth(90);
        bounds->addWidget(label);
        bounds->addWidget(box);
    };
    addBox(QStringLiteral("x &от"), m_from);
    addBox(QStringLiteral("&до"), m_to);
    addBox(QStringLiteral("с &шагом"), m_step);
    bounds->addStretch();
    // editingFinished also fires when focus leaves a box unchanged; refresh then returns early
    // because the texts match m_shownTexts.
    for (QLineEdit *box : { m_from, m_to, m_step })
        connect(box, &QLineEdit::editingFinished, this, &ValuesTableWindow::refresh);

    m_problem->setWordWrap(true);
    m_problem->hide();

    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // Rows as close as a text's line, so that many values are in view.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The action is added to the dialog with a WidgetWithChildrenShortcut context, so its Ctrl+C
    // belongs to this window and its children, not to the whole application.
    auto *copy = new QAction(QStringLiteral("Копировать"), m_grid);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &ValuesTableWindow::copyTable);
    addAction(copy);

    auto *buttons = new QDialogButtonBox(this);
    auto *copyButton
        = buttons->addButton(QStringLiteral("&Копировать"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("cmdCopy"));
    auto *saveButton
        = buttons->addButton(QStringLiteral("&Сохранить…"), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    auto *closeButton
        = buttons->addButton(QStringLiteral("&Закрыть"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    // Enter in a box computes the table (the box's editing ends with it);
    // no button takes Enter away from it. Esc closes.
    for (QPushButton *button : { copyButton, saveButton, closeButton }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(copyButton, &QPushButton::clicked, this, &ValuesTableWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this, &ValuesTableWindow::saveTable);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bounds);
    layout->addWidget(m_problem);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
    // About 120 pixels per column, counting the x column, and at least 360: two formulas give 360,
    // four give 600.
    resize(qMax(360, 120 * static_cast<int>(m_columns.size() + 1)), 480);
    // Called last, once every widget exists; m_shownTexts is still empty here, so the first call
    // always builds the table.
    refresh();
}

ValuesTableWindow::~ValuesTableWindow()
{
    // Hiding moves the focus out of a box, which would read the boxes of a
    // window half taken apart.
    for (QLineEdit *box : { m_from, m_to, m_step })
        box->disconnect(this);
}

// Aims at twenty intervals. For x1 = 0 and x2 = 7, wanted is 0,35 and power is 0,1, so 0,1 and 0,2
// are too small and 0,5 is taken, which gives 15 rows.
double ValuesTableWindow::roundStep(double x1, double x2)
{
    const double wanted = (x2 - x1) / 20.0;
    // The negated comparison also catches NaN; a zero, reversed or overflowing width falls back to
    // a step of 1.
    if (!(wanted > 0.0) || !std::isfinite(wanted))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double factor : { 1.0, 2.0, 5.0 }) {
        if (factor * power >= wanted)
            return factor * power;
    }
    // Reached when wanted is above five times its power of ten: wanted 7 gives a step of 10.
    return 10.0 * power;
}

void ValuesTableWindow::refresh()
{
    const QStringList texts { m_from->text(), m_to->text(), m_step->text() };
    if (texts == m_shownTexts)
        return;
    // Stored before the checks, so the refocusing below, which ends editing in another box and
    // calls refresh again, returns at once.
    m_shownTexts = texts;
    double bounds[3];
    QLineEdit *boxes[3] = { m_from, m_to, m_step };
    QString problem;
    QLineEdit *wrongBox = nullptr;
    // Stops at the first box that cannot be read, so the leftmost wrong box gets the focus.
    for (int i = 0; i < 3 && problem.isEmpty(); ++i) {
        try {
            bounds[i] = NumberFromText(boxes[i]->text());
        } catch (const RuntimeError &) {
            problem = QStringLiteral("Ошибка ввода данных! Здесь должно быть число.");
            wrongBox = boxes[i];
        }
    }
    if (problem.isEmpty()) {
        problem = ValuesTableProblem(bounds[0], bounds[1], bounds[2]);
        // Every problem ValuesTableProblem reports, including a start beyond the end, is pinned on
        // the step box.
        wrongBox = m_step;
    }
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty()) {
        // Cleared so that copying or saving does not hand on an older table for bounds now shown
        // as wrong.
        m_table = ValuesTable();
        m_grid->clear();
        m_grid->setRowCount(0);
        m_grid->setColumnCount(0);
        wrongBox->setFocus();
        wrongBox->selectAll();
        return;
    }

    m_table = MakeValuesTable(m_columns, bounds[0], bounds[1], bounds[2]);
    m_grid->clear();
    m_grid->setColumnCount(static_cast<int>(m_table.titles.size()));
    m_grid->setHorizontalHeaderLabels(m_table.titles);
    m_grid->setRowCount(static_cast<int>(m_table.xs.size()));
    // MakeValuesTable stores only finite numbers or NaN, so a cell shows either a number or the
    // dash with a tooltip.
    const auto cell = [](double value) {
        auto *item = new QTableWidgetItem(std::isnan(value) ? unknownValue : TextbookNumber(value));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (std::isnan(value))
            item->setToolTip(QStringLiteral("не определено"));
        return item;
    };
    // Column 0 holds x and column c + 1 holds formula c, in the same order as m_table.titles.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        m_grid->setItem(row, 0, cell(m_table.xs[row]));
        for (int column = 0; column < static_cast<int>(m_columns.size()); ++column)
            m_grid->setItem(row, column + 1, cell(m_table.values[row][column]));
    }
}

void ValuesTableWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(TabSeparatedText(m_table));
}

void ValuesTableWindow::saveTable()
{
    // Built once: the settings entry, the default folder, the two file types, and the dialog's
    // title, default name and error text.
    static const SavedFileKind kind {
        Settings::valuesTable,
        QStandardPaths::DocumentsLocation,
        {
            { QStringLiteral("Таблица CSV"), QStringLiteral("csv") },
            { QStringLiteral("Текст"), QStringLiteral("txt") },
        },
        QStringLiteral("Сохранить таблицу"),
        QStringLiteral("Таблица значений"),
        QStringLiteral("Не удалось сохранить таблицу"),
    };
    m_files->hOwner = this;
    SaveDialog(*m_files, m_dialogs, m_settings, kind).save(this, [this](int type) {
        // Type 1 gets the tab-separated text as UTF-8 without a byte order mark; any other type
        // gets the CSV bytes.
        return type == 1 ? TabSeparatedText(m_table).toUtf8() : CsvBytes(m_table);
    });
}
