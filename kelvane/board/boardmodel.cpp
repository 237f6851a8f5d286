// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boardmodel.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <set>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/board/core/boardnotes.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/startinputs.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {
namespace {

using qtcommon::toQString;

BoardColumn columnOf(const QModelIndex& index) {
    return static_cast<BoardColumn>(index.column());
}

// The start value a calculation takes for an empty input cell.
std::string startText(BoardColumn column) {
    const kelvane::StartValues& s = kelvane::kStart;
    switch (column) {
        case BoardColumn::Phase:
            return std::string(kelvane::kPhaseItems[static_cast<std::size_t>(s.cmbPhase)]);
        case BoardColumn::Power:
            return std::string(s.editPjs);
        case BoardColumn::Cos:
            return common::formatFixed(s.seditCOS / 100.0L, 2);
        case BoardColumn::Ki:
            return std::to_string(s.Ki);
        case BoardColumn::Length:
            return std::string(s.editLength);
        case BoardColumn::Drop:
            return std::string(s.editVoltageDrop);
        case BoardColumn::Medium:
            return std::string(kelvane::kPositionItems[static_cast<std::size_t>(s.cmbPosition)]);
        case BoardColumn::Temp:
            return std::to_string(s.seditTemperature);
        case BoardColumn::Coef:
            return std::string(s.editCoefficient);
        default:
            return {};
    }
}

QString okText(bool ok) {
    return ok ? QStringLiteral("满足") : QStringLiteral("不满足");
}

}  // namespace

BoardModel::BoardModel(kelvane::CableLibrary lib, QObject* parent)
    : QAbstractTableModel(parent), m_calculator(std::move(lib)) {}

int BoardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_board.rowCount();
}

int BoardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Qt::ItemFlags BoardModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isInput(columnOf(index)))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return toQString(columnTitle(static_cast<BoardColumn>(section)));
}

std::string BoardModel::cellText(int row, BoardColumn column) const {
    if (column == BoardColumn::Type) {
        // A file made by hand may name a data file instead of a type.
        const std::string_view type = m_board.text(row, "type");
        return std::string(type.empty() ? m_board.text(row, kCableFileColumn) : type);
    }
    if (column == BoardColumn::Coef && m_board.text(row, "coef").empty() &&
        !m_board.text(row, "arrangement").empty()) {
        return {};
    }
    return std::string(m_board.text(row, fileColumn(column)));
}

QVariant BoardModel::placeholder(int row, BoardColumn column) const {
    const RowResult& r = result(row);
    switch (column) {
        case BoardColumn::Breaker:
            return r.computed ? QStringLiteral("自动 %1").arg(toQString(r.breaker))
                              : QStringLiteral("自动");
        case BoardColumn::Coef:
            if (r.coefficientWorkedOut)
                return QStringLiteral("%1（计算）").arg(toQString(r.coefficient));
            return toQString(startText(column));
        case BoardColumn::Medium:
            if (r.computed)
                return toQString(kelvane::kPositionItems[static_cast<std::size_t>(r.mediumIndex)]);
            return toQString(startText(column));
        default:
            return toQString(startText(column));
    }
}

QVariant BoardModel::display(int row, BoardColumn column) const {
    if (isInput(column)) {
        const std::string text = cellText(row, column);
        return text.empty() ? placeholder(row, column) : toQString(text);
    }
    const RowResult& r = result(row);
    if (column == BoardColumn::Remark)
        return toQString(r.message);
    if (!r.computed)
        return {};
    switch (column) {
        case BoardColumn::Ijs:
            return toQString(r.Ijs);
        case BoardColumn::Chosen:
            return toQString(r.chosenSection);
        case BoardColumn::Governing:
            return toQString(r.governing);
        case BoardColumn::DropSection:
            return toQString(r.dropSection);
        case BoardColumn::DropOk:
            return okText(r.dropOk);
        case BoardColumn::SensSection:
            return toQString(r.sensSection);
        case BoardColumn::SensOk:
            return okText(r.sensOk);
        case BoardColumn::RatingSection:
            return toQString(r.ratingSection);
        case BoardColumn::RatingOk:
            return okText(r.ratingOk);
        case BoardColumn::DropPercent:
            return toQString(r.dropPercent);
        case BoardColumn::FaultCurrent:
            return toQString(r.faultCurrent);
        case BoardColumn::AllChecks:
            if (r.withSource && r.allChecksSection.empty())
                return QStringLiteral("无");
            return toQString(r.allChecksSection);
        default:
            return {};
    }
}

QVariant BoardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const BoardColumn column = columnOf(index);
    const RowResult& r = result(row);
    switch (role) {
        case Qt::DisplayRole:
            return display(row, column);
        case Qt::EditRole:
            return toQString(cellText(row, column));
        case SortRole: {
            QVariant shown = display(row, column);
            const std::string text = qtcommon::toStdString(shown.toString());
            if (const auto number = common::parseNumberText(text))
                return static_cast<double>(*number);
            return shown;
        }
        case Qt::ForegroundRole:
            if (isInput(column) && cellText(row, column).empty())
                return QBrush(QColor(128, 128, 128));
            if ((column == BoardColumn::DropOk && !r.dropOk) ||
                (column == BoardColumn::SensOk && !r.sensOk) ||
                (column == BoardColumn::RatingOk && !r.ratingOk) || column == BoardColumn::Remark) {
                return r.computed && column == BoardColumn::Remark ? QBrush(QColor(160, 96, 0))
                                                                   : QBrush(QColor(192, 0, 0));
            }
            return {};
        case Qt::BackgroundRole:
            if (!r.computed)
                return QBrush(QColor(255, 236, 236));
            if (column == BoardColumn::Chosen)
                return QBrush(QColor(232, 240, 255));
            return {};
        case Qt::ToolTipRole:
            if (column == BoardColumn::Remark || !r.computed)
                return toQString(r.message);
            return {};
        case Qt::TextAlignmentRole:
            if (column == BoardColumn::Id || column == BoardColumn::Use ||
                column == BoardColumn::Type || column == BoardColumn::Remark)
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
            if (column == BoardColumn::Phase || column == BoardColumn::Medium ||
                column == BoardColumn::Governing || column == BoardColumn::DropOk ||
                column == BoardColumn::SensOk || column == BoardColumn::RatingOk)
                return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

void BoardModel::setBoard(Board board) {
    beginResetModel();
    m_board = std::move(board);
    m_results.assign(static_cast<std::size_t>(m_board.rowCount()), {});
    for (int r = 0; r < m_board.rowCount(); ++r) recompute(r);
    endResetModel();
    emit notesChanged();
}

std::string BoardModel::setNote(const std::string& key, const std::string& value) {
    std::string before = m_board.note(key);
    if (m_board.setNote(key, value)) {
        if (rowsReadNote(key))
            recomputeAll();
        emit notesChanged();
    }
    return before;
}

void BoardModel::recompute(int row) {
    m_results[static_cast<std::size_t>(row)] = m_calculator.compute(m_board, row);
}

void BoardModel::recomputeAll() {
    for (int r = 0; r < m_board.rowCount(); ++r) recompute(r);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

std::vector<CellChange> BoardModel::setCells(const std::vector<CellChange>& changes) {
    std::vector<CellChange> before;
    before.reserve(changes.size());
    std::set<int> rows;
    for (const CellChange& c : changes) {
        before.push_back({c.row, c.column, std::string(m_board.text(c.row, c.column))});
        if (m_board.setText(c.row, c.column, c.text))
            rows.insert(c.row);
    }
    for (const int row : rows) {
        recompute(row);
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
    }
    return before;
}

void BoardModel::insertBoardRows(int at, std::vector<BoardRow> rows) {
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return;
    beginInsertRows({}, at, at + count - 1);
    m_board.insertRows(at, std::move(rows));
    m_results.insert(m_results.begin() + at, static_cast<std::size_t>(count), RowResult{});
    for (int r = at; r < at + count; ++r) recompute(r);
    endInsertRows();
}

std::vector<BoardRow> BoardModel::takeBoardRows(int at, int count) {
    if (count == 0)
        return {};
    beginRemoveRows({}, at, at + count - 1);
    std::vector<BoardRow> taken = m_board.takeRows(at, count);
    m_results.erase(m_results.begin() + at, m_results.begin() + at + count);
    endRemoveRows();
    return taken;
}

void BoardModel::moveBoardRow(int from, int to) {
    if (from == to)
        return;
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_board.moveRow(from, to);
    RowResult moved = std::move(m_results[static_cast<std::size_t>(from)]);
    m_results.erase(m_results.begin() + from);
    m_results.insert(m_results.begin() + to, std::move(moved));
    endMoveRows();
}

}  // namespace kelvaneboard
