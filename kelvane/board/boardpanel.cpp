// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boardpanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "kelvane/board/core/boardnotes.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {
namespace {

using qtcommon::toQString;

}  // namespace

BoardPanel::BoardPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("boardPanel"));
    // One em here is the width of a single wide CJK glyph, and every box width below is counted in
    // these units. A field of width 4 gets at least 4 em and at most 8 em.
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);

    // A group of boxes laid out `perRow` to a row, each with its label before
    // it and its unit after it.
    const auto group = [&](const QString& title, const char* name, const auto& fields, int perRow,
                           auto width) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setVerticalSpacing(2);
        int k = 0;
        for (const NoteField& f : fields) {
            // Each field takes three grid columns: its label, its box and its unit. The column is
            // therefore the field's place in the row times three. With perRow 3, the fifth field
            // (k 4) lands in row 1, column 3, with its box in column 4 and its unit in column 5.
            const int row = k / perRow, column = (k % perRow) * 3;
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QStringLiteral("edit_") + toQString(f.key));
            edit->setMinimumWidth(width(f) * em);
            edit->setMaximumWidth(width(f) * em * 2);
            auto* label = new QLabel(toQString(f.label), box);
            // The buddy lets the label's mnemonic move focus to its box.
            label->setBuddy(edit);
            grid->addWidget(label, row, column, Qt::AlignRight);
            grid->addWidget(edit, row, column + 1);
            if (!f.unit.empty())
                grid->addWidget(new QLabel(toQString(f.unit), box), row, column + 2);
            // m_boxes keeps the boxes in the order they are laid out across the three groups;
            // box(), showNotes() and finishEditing() all walk this list.
            m_boxes.emplace_back(std::string(f.key), edit);
            // The key is copied into a std::string that the lambda captures by value, so the
            // handler owns its own key.
            const std::string key(f.key);
            // editingFinished fires on Return or when the box loses focus. The value sent is the
            // trimmed text, so surrounding spaces never reach the note.
            qtcommon::connectGuarded(edit, &QLineEdit::editingFinished, this, [this, key, edit] {
                emit noteEdited(key, qtcommon::toStdString(edit->text().trimmed()));
            });
            ++k;
        }
        layout->addWidget(box);
        return box;
    };
    // The board group shows one field per row; the name box is 12 em wide and the others 4 em.
    group(QStringLiteral("配电箱"), "grpBoard", kBoardNotes, 1,
          [](const NoteField& f) { return f.key == "name" ? 12 : 4; });
    // The source group shows three fields per row; the upstream line box is 10 em wide because it
    // holds a type, a section and a length.
    group(QStringLiteral("电源"), "grpSource", kSourceNotes, 3,
          [](const NoteField& f) { return f.key == "upstream" ? 10 : 4; });
    // The title block group shows four fields per row; keys ending in "date" get 5 em and the
    // others 6 em.
    group(QStringLiteral("计算书标题栏"), "grpTitle", kTitleNotes, 4,
          [](const NoteField& f) { return f.key.ends_with("date") ? 5 : 6; });
    // The stretch keeps the three groups packed to the left as the window widens.
    layout->addStretch(1);
    // These calls rely on the keys being among the fields laid out above, since box() returns
    // nullptr for any other key. A placeholder shows only while its box is empty.
    box("kp")->setPlaceholderText(QStringLiteral("0.9"));
    box("kq")->setPlaceholderText(QStringLiteral("0.95"));
    box("upstream")->setPlaceholderText(QStringLiteral("型号:截面:长度"));
    box("upstream")
        ->setToolTip(QStringLiteral("电源至本配电箱的线路，如 YJV-0.6／1kV 4+1芯铜电缆:95:50"));
}

void BoardPanel::finishEditing() {
    // Only the focused box can hold text that has not been handed on yet, so only that box emits,
    // with the same trimmed value editingFinished would send.
    for (const auto& [key, edit] : m_boxes)
        if (edit->hasFocus())
            emit noteEdited(key, qtcommon::toStdString(edit->text().trimmed()));
}

QLineEdit* BoardPanel::box(std::string_view key) const {
    // This is a linear search that returns the first box with a matching key.
    for (const auto& [name, edit] : m_boxes)
        if (name == key)
            return edit;
    return nullptr;
}

void BoardPanel::showNotes(const Board& board) {
    for (const auto& [key, edit] : m_boxes) {
        const QString text = toQString(board.note(key));
        // The text is set only when it differs, so a box that already shows the note keeps its
        // cursor and selection.
        if (edit->text() != text)
            edit->setText(text);
    }
}

}  // namespace kelvaneboard
