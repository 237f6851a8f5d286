// SPDX-License-Identifier: GPL-3.0-or-later
// The window's middle: the panel of the board's notes above the grid, the
// current row's report and chart beside it and the board's totals below, all
// following every change. A note edited in the panel is one undo step, like
// a cell.

#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include "kelvane/board/boarddetails.h"
#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardpanel.h"
#include "kelvane/board/boardundo.h"
#include "kelvane/board/boardwindow.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {

// m_grid and m_model must already exist. The grid is reparented into the splitter here.
void TfrmBoard::buildCentral() {
    auto* middle = new QWidget(this);
    auto* layout = new QVBoxLayout(middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_panel = new BoardPanel(middle);
    layout->addWidget(m_panel);
    auto* split = new QSplitter(Qt::Horizontal, middle);
    split->setObjectName(QStringLiteral("splitDetails"));
    split->addWidget(m_grid);
    m_details = new BoardDetails(split);
    split->addWidget(m_details);
    // The grid takes what the window gains; the pane keeps the width of the
    // report's lines.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    // These are initial proportions only; the splitter scales them to the real width. The grid can
    // never be collapsed, but the details pane can.
    split->setSizes({1400, 560});
    split->setCollapsible(0, false);
    layout->addWidget(split, 1);
    m_totals = new QLabel(middle);
    m_totals->setObjectName(QStringLiteral("labTotals"));
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_totals->setContentsMargins(6, 3, 6, 3);
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);
    setCentralWidget(middle);

    // Totals are recomputed from the whole board on every structural, data or notes signal of the
    // model.
    const auto showTotals = [this] {
        m_totals->setText(qtcommon::toQString(totalsText(m_model->totals())));
    };
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::dataChanged, this, showTotals);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::rowsInserted, this, showTotals);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::rowsRemoved, this, showTotals);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::modelReset, this, showTotals);
    qtcommon::connectGuarded(m_model, &BoardModel::notesChanged, this, showTotals);

    // Redrawing from the board also makes undo and redo of a note show up in the panel.
    qtcommon::connectGuarded(m_model, &BoardModel::notesChanged, this,
                             [this] { m_panel->showNotes(m_model->board()); });
    qtcommon::connectGuarded(
        m_panel, &BoardPanel::noteEdited, this,
        [this](const std::string& key, const std::string& value) {
            // A value equal to the stored note pushes no step.
            if (m_model->board().note(key) == value)
                return;
            m_undo->push(new NoteStep(*m_model, key, value, QStringLiteral("修改配电箱数据")));
        });

    // A single-shot timer with zero interval is restarted by each signal. A burst of signals
    // within one pass of the event loop therefore leads to just one showDetails call afterwards.
    m_detailsTimer = new QTimer(this);
    m_detailsTimer->setSingleShot(true);
    m_detailsTimer->setInterval(0);
    qtcommon::connectGuarded(m_detailsTimer, &QTimer::timeout, this, &TfrmBoard::showDetails);
    const auto later = [this] { m_detailsTimer->start(); };
    qtcommon::connectGuarded(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged,
                             this, later);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::dataChanged, this, later);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::modelReset, this, later);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::rowsRemoved, this, later);
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::rowsMoved, this, later);
}

// With no current row the pane is emptied. For an uncomputed row it shows only the caption and the
// row's message. Otherwise it shows the full circuit, captioned with the id, use and type.
void TfrmBoard::showDetails() {
    const int row = currentRow();
    if (row < 0) {
        m_details->showCircuit(std::nullopt, {});
        return;
    }
    const RowResult& r = m_model->result(row);
    QString caption = qtcommon::toQString(m_model->cellText(row, BoardColumn::Id));
    if (const std::string use = m_model->cellText(row, BoardColumn::Use); !use.empty())
        caption += QStringLiteral(" ") + qtcommon::toQString(use);
    if (!r.computed) {
        m_details->showCircuit(std::nullopt,
                               caption + QStringLiteral("：") + qtcommon::toQString(r.message));
        return;
    }
    m_details->showCircuit(m_model->fullCircuit(row),
                           caption + QStringLiteral("：") +
                               qtcommon::toQString(m_model->cellText(row, BoardColumn::Type)));
}

}  // namespace kelvaneboard
