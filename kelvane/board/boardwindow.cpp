// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boardwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCollator>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "kelvane/board/boarddelegate.h"
#include "kelvane/board/boardhelp.h"
#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardpanel.h"
#include "kelvane/board/boardundo.h"
#include "kelvane/board/core/boardfile.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvaneboard {
namespace {

const QString kTitle = QStringLiteral("配电回路表");
const QString kFilter = QStringLiteral("配电回路表 (*.csv);;所有文件 (*.*)");

// The shipped types, then the user's own, each group in collation order.
QStringList libraryTypes(const kelvane::CableLibrary& lib) {
    // Listing errors are ignored; the list then holds whatever types the listing did return.
    std::error_code ignored;
    const kelvane::LibraryListing listing = kelvane::listLibraryTypes(lib, ignored);
    QStringList types;
    QCollator collator;
    // Shipped types come first and the user's types second.
    for (const std::vector<kelvane::ListedCableType>* group : {&listing.shipped, &listing.user}) {
        QStringList names;
        for (const kelvane::ListedCableType& t : *group) names << qtcommon::toQString(t.entry.type);
        // Each group is sorted on its own by the collator's locale order.
        std::sort(names.begin(), names.end(), collator);
        types << names;
    }
    // removeDuplicates keeps the first occurrence, so a user type with the same name as a shipped
    // type stays where the shipped one is.
    types.removeDuplicates();
    return types;
}

}  // namespace

// m_model and m_cableTypes are built from m_lib. Members are initialised in declaration order, so
// m_lib must be declared before them in the class.
TfrmBoard::TfrmBoard(kelvane::CableLibrary lib, QWidget* parent)
    : QMainWindow(parent),
      m_lib(std::move(lib)),
      m_model(new BoardModel(m_lib, this)),
      m_view(new QSortFilterProxyModel(this)),
      m_grid(new QTableView(this)),
      m_undo(new QUndoStack(this)),
      m_cableTypes(libraryTypes(m_lib)) {
    setObjectName(QStringLiteral("frmBoard"));
    // The grid shows the proxy, not the model, so a view row can differ from the file row once a
    // column is sorted. Sorting uses SortRole, which compares numbers as numbers.
    m_view->setSourceModel(m_model);
    m_view->setSortRole(BoardModel::SortRole);
    m_view->setSortLocaleAware(true);

    m_grid->setObjectName(QStringLiteral("sgBoard"));
    m_grid->setModel(m_view);
    m_grid->setSortingEnabled(true);
    // The sort indicator stays hidden while the rows are in file order. It comes back on the first
    // header click, through the handler below.
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed starts editing a cell as soon as the user types into it.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->setWordWrap(false);
    // sort(-1) shows the rows in the model's own order, which is file order.
    m_view->sort(-1);
    qtcommon::connectGuarded(m_grid->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                             [this] { m_grid->horizontalHeader()->setSortIndicatorShown(true); });
    // Finished edits come back through commitCell, not through setData, which the model does not
    // offer. That way every edit becomes an undo step.
    m_delegate = new BoardDelegate(
        m_cableTypes,
        [this](const QModelIndex& index, const QString& text) { commitCell(index, text); }, this);
    m_grid->setItemDelegate(m_delegate);
    buildCentral();

    buildActions();
    buildMenus();
    connectHandlers();
    // The window starts with an empty board, and the columns are fitted after the board is set so
    // they measure its contents.
    m_model->setBoard(Board());
    fitColumns();
    setCaption();
    resize(1280, 800);
}

TfrmBoard::~TfrmBoard() {
    // The children go after this part of the window: a panel box losing its
    // focus as it goes, or the model as it is reset, must not reach handlers
    // of a window already half taken down.
    m_panel->disconnect(this);
    m_model->disconnect(this);
    m_grid->selectionModel()->disconnect(this);
    m_delegate->stopCommitting();
    // The undo steps refer to the model: let them go first.
    m_undo->clear();
}

void TfrmBoard::buildActions() {
    const auto make = [this](QAction*& action, const char* name, const QString& text,
                             const QKeySequence& key = {}) {
        // Each action is parented to the window and added to it, so its shortcut works even for
        // actions that no menu or toolbar shows.
        action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            // WindowShortcut lets a shortcut fire anywhere in the window, for example while the
            // grid has focus.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(action);
    };
    make(m_act.actNew, "actNew", QStringLiteral("新建"), QKeySequence(Qt::CTRL | Qt::Key_N));
    make(m_act.actOpen, "actOpen", QStringLiteral("打开…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    make(m_act.actSave, "actSave", QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    make(m_act.actSaveAs, "actSaveAs", QStringLiteral("另存为…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    make(m_act.actUndo, "actUndo", QStringLiteral("撤销"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    make(m_act.actRedo, "actRedo", QStringLiteral("重做"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    make(m_act.actCopy, "actCopy", QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C));
    make(m_act.actPaste, "actPaste", QStringLiteral("粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V));
    make(m_act.actClear, "actClear", QStringLiteral("清除单元格"), QKeySequence(Qt::Key_Delete));
    make(m_act.actFillDown, "actFillDown", QStringLiteral("向下填充"),
         QKeySequence(Qt::CTRL | Qt::Key_D));
    make(m_act.actInsertRow, "actInsertRow", QStringLiteral("插入回路"),
         QKeySequence(Qt::CTRL | Qt::Key_Insert));
    make(m_act.actDuplicateRow, "actDuplicateRow", QStringLiteral("复制回路"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    make(m_act.actDeleteRow, "actDeleteRow", QStringLiteral("删除回路"),
         QKeySequence(Qt::CTRL | Qt::Key_Delete));
    make(m_act.actMoveUp, "actMoveUp", QStringLiteral("上移"), QKeySequence(Qt::ALT | Qt::Key_Up));
    make(m_act.actMoveDown, "actMoveDown", QStringLiteral("下移"),
         QKeySequence(Qt::ALT | Qt::Key_Down));
    // The actions from here on, apart from F1, help and print, are given no key, so the empty
    // sequence skips setShortcut.
    make(m_act.actFileOrder, "actFileOrder", QStringLiteral("按文件顺序"));
    make(m_act.actCoefficient, "actCoefficient", QStringLiteral("校正系数计算…"));
    make(m_act.actHelp, "actHelp", QStringLiteral("帮助"), QKeySequence(Qt::Key_F1));
    make(m_act.actPrint, "actPrint", QStringLiteral("打印…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    make(m_act.actExportPdf, "actExportPdf", QStringLiteral("导出 PDF…"));
    make(m_act.actSheet, "actSheet", QStringLiteral("计算书…"));
}

void TfrmBoard::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addActions({m_act.actNew, m_act.actOpen, m_act.actSave, m_act.actSaveAs});
    file->addSeparator();
    file->addActions({m_act.actPrint, m_act.actExportPdf, m_act.actSheet});
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->addActions({m_act.actUndo, m_act.actRedo});
    edit->addSeparator();
    edit->addActions({m_act.actCopy, m_act.actPaste, m_act.actClear, m_act.actFillDown});
    QMenu* rows = menuBar()->addMenu(QStringLiteral("回路(&R)"));
    rows->addActions({m_act.actInsertRow, m_act.actDuplicateRow, m_act.actDeleteRow,
                      m_act.actMoveUp, m_act.actMoveDown});
    rows->addSeparator();
    rows->addAction(m_act.actCoefficient);
    rows->addSeparator();
    rows->addAction(m_act.actFileOrder);
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(m_act.actHelp);

    QToolBar* bar = addToolBar(QStringLiteral("工具栏"));
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({m_act.actNew, m_act.actOpen, m_act.actSave});
    bar->addSeparator();
    bar->addActions({m_act.actUndo, m_act.actRedo});
    bar->addSeparator();
    bar->addActions({m_act.actInsertRow, m_act.actDuplicateRow, m_act.actDeleteRow, m_act.actMoveUp,
                     m_act.actMoveDown, m_act.actFillDown});
    bar->addSeparator();
    bar->addActions({m_act.actCoefficient, m_act.actFileOrder});
}

void TfrmBoard::connectHandlers() {
    using qtcommon::connectGuarded;
    // Each action is paired with the member function it triggers; undo and redo go to the stack
    // directly instead.
    const std::pair<QAction*, void (TfrmBoard::*)()> handlers[] = {
        {m_act.actNew, &TfrmBoard::actNewClick},
        {m_act.actOpen, &TfrmBoard::actOpenClick},
        {m_act.actSave, &TfrmBoard::actSaveClick},
        {m_act.actSaveAs, &TfrmBoard::actSaveAsClick},
        {m_act.actCopy, &TfrmBoard::actCopyClick},
        {m_act.actPaste, &TfrmBoard::actPasteClick},
        {m_act.actClear, &TfrmBoard::actClearClick},
        {m_act.actFillDown, &TfrmBoard::actFillDownClick},
        {m_act.actInsertRow, &TfrmBoard::actInsertRowClick},
        {m_act.actDuplicateRow, &TfrmBoard::actDuplicateRowClick},
        {m_act.actDeleteRow, &TfrmBoard::actDeleteRowClick},
        {m_act.actMoveUp, &TfrmBoard::actMoveUpClick},
        {m_act.actMoveDown, &TfrmBoard::actMoveDownClick},
        {m_act.actFileOrder, &TfrmBoard::actFileOrderClick},
        {m_act.actCoefficient, &TfrmBoard::actCoefficientClick},
        {m_act.actHelp, &TfrmBoard::actHelpClick},
        {m_act.actPrint, &TfrmBoard::actPrintClick},
        {m_act.actExportPdf, &TfrmBoard::actExportPdfClick},
        {m_act.actSheet, &TfrmBoard::actSheetClick},
    };
    for (const auto& [action, handler] : handlers)
        connectGuarded(action, &QAction::triggered, this, handler);
    connectGuarded(m_act.actUndo, &QAction::triggered, this, [this] { m_undo->undo(); });
    connectGuarded(m_act.actRedo, &QAction::triggered, this, [this] { m_undo->redo(); });
    // The clean state decides whether the caption carries an asterisk.
    qtcommon::connectGuarded(m_undo, &QUndoStack::cleanChanged, this, [this] { setCaption(); });
    connect(m_undo, &QUndoStack::canUndoChanged, m_act.actUndo, &QAction::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, m_act.actRedo, &QAction::setEnabled);
    // Both actions start disabled, because the stack starts empty and the two signals fire only
    // when the state changes.
    m_act.actUndo->setEnabled(false);
    m_act.actRedo->setEnabled(false);
}

void TfrmBoard::fitColumns() {
    // The header's texts are measured with the rows' (Qt samples at most the
    // first thousand rows), and no column grows past a readable width.
    m_grid->resizeColumnsToContents();
    // No column grows wider than 32 widths of the digit zero.
    const int widest = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 32;
    for (int c = 0; c < kColumnCount; ++c)
        m_grid->setColumnWidth(c, std::min(m_grid->columnWidth(c) + 8, widest));
}

void TfrmBoard::setCaption() {
    const QString name = m_file.isEmpty() ? QStringLiteral("未命名")
                                          : qtcommon::fileNameText(QFileInfo(m_file).fileName());
    // For a changed, unnamed board the caption reads "*未命名 - 配电回路表".
    setWindowTitle((m_undo->isClean() ? QString() : QStringLiteral("*")) + name + " - " + kTitle);
}

bool TfrmBoard::maySetAside() {
    // A note typed but not yet left is handed on first, so its undo step counts before the clean
    // check.
    m_panel->finishEditing();
    if (m_undo->isClean())
        return true;
    const QString name = m_file.isEmpty() ? QStringLiteral("未命名")
                                          : qtcommon::fileNameText(QFileInfo(m_file).fileName());
    // 保存 is the default; Esc and the close box cancel.
    const qtcommon::Question question{
        kTitle,
        QStringLiteral("“%1”已修改，是否保存？").arg(name),
        {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")},
        0,
        2};
    switch (qtcommon::ui().ask(this, question)) {
        // Saving can open the Save As dialog. If that dialog is cancelled nothing is written, so
        // the isClean check below returns false.
        case 0:
            // Also from closeEvent, outside any handler guard.
            try {
                actSaveClick();
            } catch (const common::RuntimeError& e) {
                qtcommon::ui().showError(this, QString::fromUtf8(e.what()));
                return false;
            }
            // This returns true only when the board was actually written.
            return m_undo->isClean();
        case 1:
            // The changes are discarded.
            return true;
        // Cancel, Esc or the close box keep the board open.
        default:
            return false;
    }
}

void TfrmBoard::closeEvent(QCloseEvent* event) {
    // The window closes only when the board may be set aside; otherwise the close is refused.
    if (maySetAside())
        event->accept();
    else
        event->ignore();
}

void TfrmBoard::actNewClick() {
    if (!maySetAside())
        return;
    // Steps of the old board are dropped before it is replaced, because they hold row numbers of
    // that board.
    m_undo->clear();
    // The view goes back to file order before the new board arrives.
    m_view->sort(-1);
    m_model->setBoard(Board());
    fitColumns();
    m_file.clear();
    // The emptied stack is marked clean, so the new board has no asterisk.
    m_undo->setClean();
    setCaption();
}

bool TfrmBoard::openFile(const QString& fileName) {
    Board board;
    try {
        // When reading or parsing fails, the current board, its file name and its undo steps are
        // left unchanged. A file error shows the file's name before its message.
        board = Board(readBoard(common::readFileBytes(qtcommon::toPath(fileName))));
    } catch (const BoardFileError& e) {
        qtcommon::ui().showError(this, qtcommon::fileNameText(QFileInfo(fileName).fileName()) +
                                           QStringLiteral("：") + QString::fromUtf8(e.what()));
        return false;
    } catch (const common::RuntimeError& e) {
        qtcommon::ui().showError(this, QString::fromUtf8(e.what()));
        return false;
    }
    // This is the same reset as 新建, followed by taking the file's name.
    m_undo->clear();
    m_view->sort(-1);
    m_model->setBoard(std::move(board));
    fitColumns();
    m_file = fileName;
    m_undo->setClean();
    setCaption();
    // The first row is selected when the board has any rows.
    if (m_model->rowCount() > 0)
        selectRows(0, 0);
    return true;
}

void TfrmBoard::actOpenClick() {
    if (!maySetAside())
        return;
    // The dialog starts from the current file.
    const auto name = qtcommon::ui().getOpenFileName(
        this, {QStringLiteral("打开配电回路表"), {}, m_file, kFilter, {}, false, {}, {}});
    if (name)
        openFile(*name);
}

bool TfrmBoard::saveTo(const QString& fileName) {
    // An edit still open in the panel goes into the model before the file is written.
    m_panel->finishEditing();
    // If writing throws, the lines below are skipped, so the file name and the clean state stay as
    // they were.
    common::replaceFileContents(qtcommon::toPath(fileName), writeBoard(m_model->board().file()));
    m_file = fileName;
    m_undo->setClean();
    setCaption();
    return true;
}

void TfrmBoard::actSaveClick() {
    // A board that has never been saved goes through Save As.
    if (m_file.isEmpty()) {
        actSaveAsClick();
        return;
    }
    saveTo(m_file);
}

void TfrmBoard::actSaveAsClick() {
    const auto name = qtcommon::ui().getSaveFileName(this, {QStringLiteral("保存配电回路表"),
                                                            {},
                                                            m_file,
                                                            kFilter,
                                                            QStringLiteral("csv"),
                                                            true,
                                                            {},
                                                            {}});
    // A cancelled dialog saves nothing and leaves the stack unclean.
    if (name)
        saveTo(*name);
}

void TfrmBoard::actHelpClick() {
    qtcommon::ui().showInformation(this, QStringLiteral("配电回路表 帮助"), boardHelpText());
}

void TfrmBoard::actFileOrderClick() {
    // This returns the rows to file order and hides the sort indicator again.
    m_view->sort(-1);
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
}

}  // namespace kelvaneboard
