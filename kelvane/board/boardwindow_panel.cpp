// The window's middle: the panel of the board's notes above the grid. A note
// edited in the panel is one undo step, like a cell.

#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardpanel.h"
#include "kelvane/board/boardundo.h"
#include "kelvane/board/boardwindow.h"

namespace kelvaneboard {

void TfrmBoard::buildCentral() {
    auto* middle = new QWidget(this);
    auto* layout = new QVBoxLayout(middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_panel = new BoardPanel(middle);
    layout->addWidget(m_panel);
    layout->addWidget(m_grid, 1);
    setCentralWidget(middle);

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
