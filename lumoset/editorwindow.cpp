// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/editorwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "lumoset/cablegridmodel.h"
#include "lumoset/celldelegate.h"
#include "lumoset/cellkeys.h"
#include "lumoset/gridundo.h"
#include "lumoset/helpwindow.h"
#include "lumoset/spinbutton.h"
#include "lumoset/workprogress.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/settingsstore.h"
#include "qtcommon/uiservices.h"

namespace lumoset {
namespace {

// Implements the cable editor window: the constructor builds the grid view, the button panels, the
// signal connections and the keyboard shortcuts in that order, then starts from an empty grid.
// Cell edits come from the cell delegate's commit hook, and row operations come from the buttons;
// both become steps pushed on m_undo, whose clean state drives the caption's "*" and the question
// asked before leaving the grid. Loading and saving go through CableGridModel with a WorkProgress
// reporter; a cancelled load swaps the previous grid and file back in. Keys on the view reach
// sgKeyPress through eventFilter, and keys in a cell editor reach it through the delegate's hook.
const QString kProgramName = QStringLiteral("Lumoset");
// The file dialog reads "*.*" as every file, also one whose name has no dot.
const QString kFileFilter = QStringLiteral("电缆数据库 (*.txt);;所有文件 (*.*)");
// Handed to both the open and the save dialog requests as their default suffix.
const QString kDefaultExtension = QStringLiteral("txt");

// Column widths in pixels; a header whose text needs more gets more.
constexpr int kColumnWidths[CableGridModel::ColumnCount] = {44, 44, 55, 55, 55, 88, 88,
                                                            88, 88, 88, 88, 55, 88, 88};

// Passed to setResizeContentsPrecision in buildGrid as the number of rows sampled when sizing a
// column to its contents.
constexpr int kRowsFittedTo = 50;

// A sunken framed panel; the object name lets it be found by name.
QFrame* loweredPanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

// Auto-default is switched off, so the button never becomes the window's default button.
QPushButton* button(const QString& name, const QString& caption, const QString& hint,
                    QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The delegate's key hook calls sgKeyPress with editing set to true, because it only sees keys
// typed inside a cell editor; keys on the view itself come through eventFilter instead.
TfrmSJK::TfrmSJK(QWidget* parent)
    : QWidget(parent),
      m_model(new CableGridModel(this)),
      m_delegate(
          new CellDelegate([this](QKeyEvent* event) { return sgKeyPress(event, true); }, this)),
      m_ui{.sg = new QTableView(this), .SpinButton1 = new SpinButton(this)},
      m_OKBottomDlg(new TOKBottomDlg(this)),
      m_undo(new QUndoStack(this)),
      m_settings(std::make_unique<qtcommon::SettingsStore>(QStringLiteral("lumoset"))) {
    setObjectName(QStringLiteral("frmSJK"));
    QFont bold = font();
    bold.setPixelSize(17);
    bold.setBold(true);
    setFont(bold);

    // The order matters here. buildButtons puts the view in the window layout and fills the m_ui
    // button pointers, which connectHandlers then reads. buildShortcuts installs the delegate
    // hooks that the destructor later clears.
    buildGrid();
    buildButtons();
    connectHandlers();
    buildShortcuts();

    // FormCreate
    m_fileChosen = false;
    // Undo, redo, setClean and clear can all change the clean state, and each change redraws the
    // caption so the "*" follows them.
    qtcommon::connectGuarded(m_undo, &QUndoStack::cleanChanged, this, &TfrmSJK::showCaption);
    // With m_fileChosen false, Save goes through Save As until a file is opened, created or saved
    // under a name.
    setCaption(kProgramName + QStringLiteral(" []"));
    // Clearing resets the model, and the reset handlers in buildGrid then fit the columns and make
    // row 0 current.
    clearGrid();
    setAcceptDrops(true);

    // The window is first centred on the primary screen's available area at this size, and only
    // after that is the stored size and place restored.
    resize(560, 384);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    m_settings->restoreWindow(*this);
    buildRecentMenu();
    m_ui.sg->setFocus();
}

TfrmSJK::~TfrmSJK() {
    // An editor still open is committed as its grid goes, after this part of
    // the window is gone: the cell delegate's hooks must not call back here.
    m_delegate->setCommit({});
    m_delegate->setShortcutTest({});
    // Nor may the undo stack, which goes with the window's children.
    m_undo->disconnect(this);
}

// Single-cell selection keeps exactly one current cell, which the row operations read through
// currentIndex. Any key press, a double click or the edit key opens the editor.
void TfrmSJK::buildGrid() {
    m_ui.sg->setObjectName(QStringLiteral("sg"));
    m_ui.sg->setToolTip(QStringLiteral("双击可编辑数据,按保存钮存盘"));
    m_ui.sg->setModel(m_model);
    m_ui.sg->setItemDelegate(m_delegate);
    m_ui.sg->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui.sg->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_ui.sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_ui.sg->setTabKeyNavigation(true);
    m_ui.sg->setWordWrap(false);
    m_ui.sg->verticalHeader()->hide();
    m_ui.sg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = m_ui.sg->horizontalHeader();
    // A click on a header neither selects a column nor does anything else.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    // Columns are fitted to the rows in view and a few around them, not to
    // the first thousand rows of a large file.
    header->setResizeContentsPrecision(kRowsFittedTo);
    // Key presses on the view are routed to sgKeyPress by eventFilter.
    m_ui.sg->installEventFilter(this);

    // A reset (clearing, loading) drops the current cell; the grid always has
    // one, on the first row, in the column the user was in.
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // An invalid current index has column -1, so the value is clamped to column 0.
        m_columnBeforeReset = std::max(m_ui.sg->currentIndex().column(), 0);
    });
    qtcommon::connectGuarded(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A reset leaves the view without a current index, so selectRow falls back to
        // m_columnBeforeReset.
        fitColumns();
        selectRow(0);
    });
}

// Each column gets the largest of its standard width, its header's size hint and its content hint.
// For example, column 0 at 44 pixels becomes 60 if its header needs 60, and stays 44 if its
// contents need only 30.
void TfrmSJK::fitColumns() {
    // The standard widths are too narrow for some headers and numbers in a
    // bold 17-pixel font; a column is widened, never cut.
    QHeaderView* header = m_ui.sg->horizontalHeader();
    const QAbstractItemView* view = m_ui.sg;  // QTableView hides this overload
    for (int column = 0; column < CableGridModel::ColumnCount; ++column) {
        const int needed =
            std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        header->resizeSection(column, std::max(kColumnWidths[column], needed));
    }
}

// Panel1 holds Panel2, which contains the spin button, on the left. Beside it, Panel3 (row
// buttons) sits above Panel4 (file buttons). Each button is made from the table below and stored
// in its m_ui field.
void TfrmSJK::buildButtons() {
    QFrame* bottom = m_ui.Panel1 = loweredPanel(QStringLiteral("Panel1"), this);
    QFrame* spinPanel = m_ui.Panel2 = loweredPanel(QStringLiteral("Panel2"), bottom);
    QFrame* rowPanel = m_ui.Panel3 = loweredPanel(QStringLiteral("Panel3"), bottom);
    QFrame* filePanel = m_ui.Panel4 = loweredPanel(QStringLiteral("Panel4"), bottom);

    m_ui.SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    m_ui.SpinButton1->setToolTip(QStringLiteral("整行数据上下移动"));
    m_ui.SpinButton1->setParent(spinPanel);
    auto* spinLayout = new QVBoxLayout(spinPanel);
    spinLayout->setContentsMargins(2, 2, 2, 2);
    spinLayout->addWidget(m_ui.SpinButton1);

    auto* rowLayout = new QHBoxLayout(rowPanel);
    auto* fileLayout = new QHBoxLayout(filePanel);
    // A hint ends with its key (buildShortcuts), written out as on the
    // keyboard: QKeySequence's native texts are translated with Qt's catalogue.
    const struct {
        QHBoxLayout* row;
        const char* name;
        const char* caption;
        const char* hint;
        QPushButton* SJKControls::*control;
        bool atRight;
    } buttons[] = {
        {rowLayout, "btnInsert", "新截面", "加入新的截面", &SJKControls::btnInsert, false},
        {rowLayout, "btnDel", "删除截面", "删除该截面所有数据", &SJKControls::btnDel, false},
        {rowLayout, "btnSort", "整理", "按截面从大到小排列", &SJKControls::btnSort, false},
        {rowLayout, "btnHelp", "帮助", "显示数据格式要求 (F1)", &SJKControls::btnHelp, true},
        {fileLayout, "btnNew", "新电缆", "增加新的电缆种类", &SJKControls::btnNew, false},
        {fileLayout, "btnOpen", "打开", "打开现有的电缆数据库 (Ctrl+O)", &SJKControls::btnOpen,
         false},
        {fileLayout, "btnSave", "保存", "保存当前电缆数据 (Ctrl+S)", &SJKControls::btnSave, false},
        {fileLayout, "btnSaveAs", "另存为", "当前电缆换名存盘 (Ctrl+Shift+S)",
         &SJKControls::btnSaveAs, false},
        {fileLayout, "btnExit", "退出", "", &SJKControls::btnExit, true},
    };
    for (const auto& entry : buttons) {
        // The stretch goes in before Help and Exit, which pushes them to the right end of their
        // row.
        if (entry.atRight) {
            entry.row->addStretch();
        }
        // The layout's parent widget is the row panel, so the button is created as a child of that
        // panel.
        QPushButton* b = button(QString::fromUtf8(entry.name), QString::fromUtf8(entry.caption),
                                QString::fromUtf8(entry.hint), entry.row->parentWidget());
        entry.row->addWidget(b);
        // The pointer to member stores the button in its named field of m_ui, where
        // connectHandlers finds it.
        m_ui.*entry.control = b;
    }
    for (QHBoxLayout* row : {rowLayout, fileLayout}) row->setContentsMargins(4, 3, 4, 3);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(2);
    rows->addWidget(rowPanel);
    rows->addWidget(filePanel);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(3, 3, 3, 3);
    bottomLayout->setSpacing(3);
    bottomLayout->addWidget(spinPanel);
    // The stretch factor of 1 gives the two button rows all the spare width beside the spin panel.
    bottomLayout->addLayout(rows, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    // The grid takes all extra height; the bottom strip keeps its own height.
    layout->addWidget(m_ui.sg, 1);
    layout->addWidget(bottom);
}

// Each control's signal is wired to its slot through qtcommon::connectGuarded. This must run after
// buildButtons, because the m_ui pointers are null until then.
void TfrmSJK::connectHandlers() {
    using qtcommon::connectGuarded;
    const SJKControls& c = m_ui;
    connectGuarded(c.SpinButton1, &SpinButton::downClicked, this, &TfrmSJK::SpinButton1DownClick);
    connectGuarded(c.SpinButton1, &SpinButton::upClicked, this, &TfrmSJK::SpinButton1UpClick);
    connectGuarded(c.btnInsert, &QPushButton::clicked, this, &TfrmSJK::btnInsertClick);
    connectGuarded(c.btnDel, &QPushButton::clicked, this, &TfrmSJK::btnDelClick);
    connectGuarded(c.btnSort, &QPushButton::clicked, this, &TfrmSJK::btnSortClick);
    connectGuarded(c.btnHelp, &QPushButton::clicked, this, &TfrmSJK::btnHelpClick);
    connectGuarded(c.btnNew, &QPushButton::clicked, this, &TfrmSJK::btnNewClick);
    connectGuarded(c.btnOpen, &QPushButton::clicked, this, &TfrmSJK::btnOpenClick);
    connectGuarded(c.btnSave, &QPushButton::clicked, this, &TfrmSJK::btnSaveClick);
    connectGuarded(c.btnSaveAs, &QPushButton::clicked, this, &TfrmSJK::btnSaveAsClick);
    connectGuarded(c.btnExit, &QPushButton::clicked, this, &TfrmSJK::btnExitClick);
}

// The commit hook turns an editor's text into an undo step. The shortcut test lets the delegate
// ask whether a key typed in the editor is one of the window's shortcuts.
void TfrmSJK::buildShortcuts() {
    m_delegate->setCommit(
        [this](const QModelIndex& index, const QString& text) { commitCell(index, text); });
    m_delegate->setShortcutTest([this](const QKeyEvent& event) { return isShortcut(event); });

    const struct {
        QList<QKeySequence> keys;
        void (TfrmSJK::*handler)();
    } shortcuts[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_O)}, &TfrmSJK::btnOpenClick},
        {{QKeySequence(Qt::CTRL | Qt::Key_S)}, &TfrmSJK::btnSaveClick},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TfrmSJK::btnSaveAsClick},
        {{QKeySequence(Qt::Key_F1)}, &TfrmSJK::btnHelpClick},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TfrmSJK::undo},
        {{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         &TfrmSJK::redo},
    };
    for (const auto& entry : shortcuts) {
        auto* action = new QAction(this);
        action->setShortcuts(entry.keys);
        // A window shortcut fires wherever the focus is inside this window, including a cell
        // editor.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // Every sequence is collected here, including both redo keys, so that isShortcut can
        // recognise them.
        m_shortcutKeys += entry.keys;
        qtcommon::connectGuarded(action, &QAction::triggered, this,
                                 [this, handler = entry.handler] {
                                     // An open editor is committed first, as its own undo step.
                                     // For example, typing 35 into a cell and pressing Ctrl+S
                                     // saves the 35, and Ctrl+Z first undoes that edit.
                                     finishEditing();
                                     (this->*handler)();
                                 });
    }
}

// The event's key and modifiers are compared, as a one-key sequence, for exact equality.
// Ctrl+Shift+O therefore does not match Ctrl+O.
bool TfrmSJK::isShortcut(const QKeyEvent& event) const {
    return m_shortcutKeys.contains(QKeySequence(event.keyCombination()));
}

// An invalid index, or text equal to the cell's current text, pushes nothing. Opening and leaving
// an editor without a change therefore keeps the stack clean and adds no "*".
void TfrmSJK::commitCell(const QModelIndex& index, const QString& text) {
    if (!index.isValid() || text == m_model->text(index.row(), index.column()))
        return;
    m_undo->push(new CellEditStep(*m_model, cellSelector(), index.row(), index.column(),
                                  qtcommon::toStdString(text)));
}

void TfrmSJK::undo() {
    m_undo->undo();
}

void TfrmSJK::redo() {
    m_undo->redo();
}

// --- grid helpers -----------------------------------------------------------

int TfrmSJK::selectedRow() const {
    // With no current cell, the row is -1, and row 0 is used instead.
    return std::max(m_ui.sg->currentIndex().row(), 0);
}

// Right after a reset the current index is invalid, so the column saved before the reset is used.
void TfrmSJK::selectRow(int row) {
    const int column =
        m_ui.sg->currentIndex().isValid() ? m_ui.sg->currentIndex().column() : m_columnBeforeReset;
    m_ui.sg->setCurrentIndex(m_model->index(row, column));
}

void TfrmSJK::selectCell(int row, int column) {
    if (column < 0) {
        selectRow(row);
    } else {
        m_ui.sg->setCurrentIndex(m_model->index(row, column));
    }
}

// The returned function captures this; the undo steps holding it live on m_undo, a child of the
// window.
std::function<void(int row, int column)> TfrmSJK::cellSelector() {
    return [this](int row, int column) { selectCell(row, column); };
}

void TfrmSJK::finishEditing() {
    m_delegate->finishEditing();
}

// Any open editor is committed first, while its cell still exists, and only then is the model
// emptied.
void TfrmSJK::clearGrid() {
    finishEditing();
    m_model->clear();
}

void TfrmSJK::setFileCaption() {
    // The caption shows the program name and the file name without its folder.
    setCaption(kProgramName + QLatin1Char(' ') +
               qtcommon::fileNameText(QFileInfo(m_currentFile).fileName()));
}

void TfrmSJK::setCaption(const QString& caption) {
    m_caption = caption;
    showCaption();
}

void TfrmSJK::showCaption() {
    // m_caption never carries the "*", so marking and unmarking the caption can never stack stars.
    setWindowTitle(modified() ? QLatin1Char('*') + m_caption : m_caption);
}

bool TfrmSJK::modified() const {
    return !m_undo->isClean();
}

// The editor is committed before the check, so unsaved typing counts as a modification. Enter
// chooses 保存 (index 0) and Escape chooses 取消 (index 2).
bool TfrmSJK::mayLeaveGrid() {
    finishEditing();
    if (!modified())
        return true;
    qtcommon::Question q;
    q.caption = qtcommon::applicationTitle();
    q.text = QStringLiteral("电缆数据库已修改。是否保存修改？");
    q.buttons = {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")};
    q.defaultButton = 0;
    q.escapeButton = 2;
    q.icon = qtcommon::Question::Icon::Question;
    switch (qtcommon::ui().ask(this, q)) {
        case 0:
            btnSaveClick();
            return !modified();  // a cancelled Save As dialog keeps the edits
        case 1:
            return true;
        default:
            return false;
    }
}

// The size and place are kept only when the window really closes.
void TfrmSJK::closeEvent(QCloseEvent* event) {
    // A failed save keeps the window open with its edits.
    bool leave = false;
    qtcommon::guarded(this, [&] { leave = mayLeaveGrid(); });
    if (leave) {
        m_settings->keepWindow(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

namespace {

// The one local file a drag carries, as a path QString (its bytes kept, GBK
// names too); empty when it carries anything else.
QString droppedFile(const QMimeData* data) {
    // A drag of two or more items is refused as a whole, not reduced to its first item.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    // The path is decoded byte by byte from its percent-encoded form, so its bytes reach
    // std::filesystem::path as they were.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return qtcommon::fromPath(std::filesystem::path(bytes.toStdString()));
}

}  // namespace

// Other drags are not accepted, so their drop is refused from the start.
void TfrmSJK::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmSJK::dropEvent(QDropEvent* event) {
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Asked after the drop has ended, so the source is not kept waiting on
    // the question.
    QMetaObject::invokeMethod(
        this, [this, file] { qtcommon::guarded(this, [&] { openFile(file); }); },
        Qt::QueuedConnection);
}

// Only key presses on the view are filtered; the delegate reports whether an editor is open.
bool TfrmSJK::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.sg && event->type() == QEvent::KeyPress) {
        return sgKeyPress(static_cast<QKeyEvent*>(event), m_delegate->isEditing());
    }
    return QWidget::eventFilter(watched, event);
}

// classifyCellKey decides what happens. Passes lets the key through. RefusedMoves beeps but still
// lets it through. RefusedOpensEditor beeps, opens an editor on the current cell if none is open,
// and swallows the key. Refused beeps and swallows the key.
bool TfrmSJK::sgKeyPress(QKeyEvent* event, bool editing) {
    switch (classifyCellKey(*event)) {
        case CellKey::Passes:
            return false;
        case CellKey::RefusedMoves:
            qtcommon::ui().beep();
            return false;
        case CellKey::RefusedOpensEditor:
            qtcommon::ui().beep();
            if (!editing)
                m_ui.sg->edit(m_ui.sg->currentIndex());
            return true;
        case CellKey::Refused:
            qtcommon::ui().beep();
            return true;
    }
    return false;
}

// --- files ------------------------------------------------------------------

bool TfrmSJK::LoadGrid(const QString& fileName) {
    // Cancel is offered here. A cancel leaves this function by exception, which loadChosenFile
    // catches as WorkCancelled, so the function returns true whenever it returns.
    WorkProgress work(this, QStringLiteral("正在读取电缆数据库..."), WorkProgress::Cancel::Offered,
                      m_progressDelay);
    m_model->loadFile(qtcommon::toPath(fileName), work.reporter());
    return true;
}

// No cancel is offered, so a save either runs to its end or fails with an exception.
bool TfrmSJK::SaveGrid(const QString& fileName) {
    WorkProgress work(this, QStringLiteral("正在保存电缆数据库..."),
                      WorkProgress::Cancel::NotOffered, m_progressDelay);
    m_model->saveFile(qtcommon::toPath(fileName), work.reporter());
    return true;
}

// Returns nullopt when the dialog is cancelled; only a chosen name updates the remembered name and
// folder.
std::optional<QString> TfrmSJK::chooseSaveFile(const QString& title) {
    qtcommon::FileDialogRequest request = dialogRequest(QStringLiteral("save"));
    request.title = title;
    request.filter = kFileFilter;
    request.fileName = m_saveDialogName;
    request.defaultSuffix = kDefaultExtension;
    request.confirmOverwrite = true;
    auto chosen = qtcommon::ui().getSaveFileName(this, request);
    if (chosen) {
        m_saveDialogName = *chosen;
        rememberFolder(QStringLiteral("save"), *chosen);
    }
    return chosen;
}

// The dialog reports its read-only box through the pointer, and that flag then goes to
// loadChosenFile.
void TfrmSJK::btnOpenClick() {
    if (!mayLeaveGrid())
        return;
    qtcommon::FileDialogRequest request = dialogRequest(QStringLiteral("open"));
    request.title = QStringLiteral("选择电缆数据库");
    request.filter = kFileFilter;
    request.fileName = m_openDialogName;
    request.defaultSuffix = kDefaultExtension;
    bool readOnly = false;
    request.readOnly = &readOnly;
    const auto chosen = qtcommon::ui().getOpenFileName(this, request);
    if (!chosen)
        return;
    m_openDialogName = *chosen;
    rememberFolder(QStringLiteral("open"), *chosen);
    loadChosenFile(*chosen, readOnly);
}

// No dialog is shown, and the file is opened writable.
void TfrmSJK::openFile(const QString& fileName) {
    if (!mayLeaveGrid())
        return;
    m_openDialogName = fileName;
    loadChosenFile(fileName);
}

void TfrmSJK::loadChosenFile(const QString& fileName, bool readOnly) {
    // What a cancelled open puts back.
    finishEditing();
    const QString previousFile = m_currentFile;
    const bool previousReadOnly = m_readOnly;
    const QString previousCaption = m_caption;
    const int previousRow = m_ui.sg->currentIndex().row();
    const int previousColumn = m_ui.sg->currentIndex().column();

    // The new name is set, and shown in the caption, before the file is read.
    m_currentFile = fileName;
    m_readOnly = readOnly;
    setFileCaption();
    // The old grid is kept whole, so a cancel can swap it back without reading anything again.
    CableGrid previousGrid = m_model->replaceGrid(CableGrid());  // clears the grid
    try {
        if (LoadGrid(m_currentFile))
            m_fileChosen = true;
    } catch (const WorkCancelled&) {
        // The undo stack is not touched here, so its history and clean state still match the
        // restored grid.
        m_model->replaceGrid(std::move(previousGrid));
        m_currentFile = previousFile;
        m_readOnly = previousReadOnly;
        setCaption(previousCaption);
        m_ui.sg->setCurrentIndex(m_model->index(previousRow, previousColumn));
        return;
    } catch (...) {
        m_undo->clear();  // the grid holds part of the new file
        throw;
    }
    // A new history starts, and its clean state is the grid as loaded.
    m_undo->clear();
    rememberFile(m_currentFile);
}

// Only a name is chosen here; nothing is written until Save, which now writes that name without
// asking.
void TfrmSJK::btnNewClick() {
    if (!mayLeaveGrid())
        return;
    const auto chosen = chooseSaveFile(QStringLiteral("输入新电缆数据库名称"));
    if (!chosen)
        return;
    m_currentFile = *chosen;
    m_readOnly = false;
    setFileCaption();
    clearGrid();
    m_undo->clear();
    m_fileChosen = true;
}

// The sort is pushed as its own undo step before the write, so setClean marks the sorted grid as
// saved. If SaveGrid throws, setClean is skipped, the grid stays modified, and mayLeaveGrid
// refuses to leave.
void TfrmSJK::btnSaveClick() {
    if (!m_fileChosen || m_readOnly) {
        btnSaveAsClick();
        return;
    }
    btnSortClick();
    SaveGrid(m_currentFile);
    m_undo->setClean();
    // A new file is there, and worth offering again, once it is written.
    rememberFile(m_currentFile);
}

// The name, read-only flag and caption switch to the new file before the write. If SaveGrid
// throws, they stay switched while m_fileChosen and the clean state are left unchanged.
void TfrmSJK::btnSaveAsClick() {
    finishEditing();
    const auto chosen = chooseSaveFile(QStringLiteral("电缆数据库另存为..."));
    if (!chosen)
        return;
    m_currentFile = *chosen;
    m_readOnly = false;
    setFileCaption();
    btnSortClick();
    if (SaveGrid(m_currentFile)) {
        m_fileChosen = true;
        m_undo->setClean();
        rememberFile(m_currentFile);
    }
}

// close() goes through closeEvent, which asks about unsaved edits.
void TfrmSJK::btnExitClick() {
    close();
}

// --- row operations ---------------------------------------------------------

void TfrmSJK::btnInsertClick() {
    // QUndoStack::push runs the step's redo at once, so pushing the step is what changes the grid.
    finishEditing();
    m_undo->push(new InsertRowStep(*m_model, cellSelector(), selectedRow()));
}

void TfrmSJK::btnDelClick() {
    finishEditing();
    m_undo->push(new DeleteRowStep(*m_model, cellSelector(), selectedRow()));
}

void TfrmSJK::btnSortClick() {
    finishEditing();
    // The step calls this function to do the work, with reporter(0, 2) and reporter(1, 2) for its
    // two stages, and keeps the returned changes for undo.
    m_undo->push(new TidySortStep(*m_model, [this] {
        WorkProgress work(this, QStringLiteral("正在整理..."), WorkProgress::Cancel::NotOffered,
                          m_progressDelay);
        TidySortStep::Changes changes;
        changes.tidied = m_model->tidyUp(work.reporter(0, 2));
        changes.order = m_model->sortBySection(work.reporter(1, 2));
        return changes;
    }));
}

// The step moves the selected row (row 0 when there is no current cell) and selects what it
// changed.
void TfrmSJK::SpinButton1DownClick() {
    finishEditing();
    m_undo->push(
        new MoveRowStep(*m_model, cellSelector(), selectedRow(), MoveRowStep::Direction::Down));
}

void TfrmSJK::SpinButton1UpClick() {
    finishEditing();
    m_undo->push(
        new MoveRowStep(*m_model, cellSelector(), selectedRow(), MoveRowStep::Direction::Up));
}

// Showing help changes nothing in the grid, so no editor is committed here.
void TfrmSJK::btnHelpClick() {
    m_OKBottomDlg->showHelp();
}

}  // namespace lumoset
