// The window's middle: the panel of the board's notes above the grid and the
// board's totals below it, which follow every change. A note edited in the
// panel is one undo step, like a cell.

#include <QLabel>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardpanel.h"
#include "kelvane/board/boardundo.h"
#include "kelvane/board/boardwindow.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {

void TfrmBoard::buildCentral() {
    auto* middle = new QWidget(this);
    auto* layout = new QVBoxLayout(middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_panel = new BoardPanel(middle);
    layout->addWidget(m_panel);
    layout->addWidget(m_grid, 1);
    m_totals = new QLabel(middle);
    m_totals->setObjectName(QStringLiteral("labTotals"));
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_totals->setContentsMargins(6, 3, 6, 3);
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);
    setCentralWidget(middle);

    const auto showTotals = [this] {
        m_totals->setText(qtcommon::toQString(totalsText(m_model->totals())));
    };
    connect(m_model, &QAbstractItemModel::dataChanged, this, showTotals);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, showTotals);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, showTotals);
    connect(m_model, &QAbstractItemModel::modelReset, this, showTotals);
    connect(m_model, &BoardModel::notesChanged, this, showTotals);

    connect(m_model, &BoardModel::notesChanged, this,
            [this] { m_panel->showNotes(m_model->board()); });
    connect(m_panel, &BoardPanel::noteEdited, this,
            [this](const std::string& key, const std::string& value) {
                if (m_model->board().note(key) == value)
                    return;
                m_undo->push(new NoteStep(*m_model, key, value, QStringLiteral("修改配电箱数据")));
            });
}

}  // namespace kelvaneboard
