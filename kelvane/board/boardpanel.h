// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel above the grid: the board's own data (its name, the coincidence
// factors K∑p and K∑q, the source it is fed from, the calculation sheet's
// title block), kept in the file's "# key=value" notes. A box finished with a
// changed text asks for an undoable step through noteEdited(); the window
// shows the notes again after every step (showNotes).

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/board/core/board.h"

class QLineEdit;

namespace kelvaneboard {

class BoardPanel : public QWidget {
    Q_OBJECT
  public:
    explicit BoardPanel(QWidget* parent = nullptr);

    void showNotes(const Board& board);
    // The box of a note, by its key ("source-kva"); its object name is
    // "edit_" and the key.
    QLineEdit* box(std::string_view key) const;
    // Hands on the text of the box being typed in, as leaving it would: a
    // save or the unsaved-changes question must not miss the last edit.
    void finishEditing();

  signals:
    void noteEdited(const std::string& key, const std::string& value);

  private:
    std::vector<std::pair<std::string, QLineEdit*>> m_boxes;
};

}  // namespace kelvaneboard
