// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/filedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>
#include <system_error>

#include "qtcommon/folderlister.h"
#include "qtcommon/foldermodel.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/pathcompletion.h"
#include "qtcommon/places.h"
#include "qtcommon/placeslist.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace fs = std::filesystem;

namespace {

// Where the last accepted dialog of the program ended; the next one starts there.
fs::path& lastFolder() {
    static fs::path folder;
    return folder;
}

// Falls back to the root when HOME is unset or empty, so every caller gets a usable folder. `~` in
// the name box and the home button both come here.
fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::path("/");
}

// An absolute path without ".", ".." or a trailing "/".
fs::path normalPath(const fs::path& path) {
    std::error_code ec;
    // `fs::absolute` resolves a relative path against the process's current folder.
    // `lexically_normal` removes "." and ".." without touching the disk. For example, "/a/b/../c/"
    // becomes "/a/c/", which still has an empty filename.
    fs::path p = fs::absolute(path, ec).lexically_normal();
    // A trailing "/" leaves an empty filename, so "/a/c/" is cut to "/a/c". The root "/" is kept
    // as it is, so history and the parent walk compare equal paths.
    if (!p.has_filename() && p != p.root_path())
        p = p.parent_path();
    return p;
}

// The wildcard patterns of one filter: those in its last parentheses
// ("电缆数据库 (*.txt)"), or the whole text when it has none.
QStringList patternsOf(const QString& filter) {
    // Example: "数据 (*.dat *.txt)" gives open and close around "*.dat *.txt", which splits into
    // {"*.dat", "*.txt"}. A bare "*.dat" has no parentheses and is split whole.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool pathExists(const fs::path& path) {
    // Any file-system error, such as no permission on a parent, counts as not existing, so the
    // dialog never throws from here.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The text the dialog shows for raw name bytes, so names that are not valid UTF-8 still read as
// the list shows them.
QString shown(const fs::path& path) {
    return shownName(path.native());
}

// The name in `folder` that is shown as `text`, when one is.
std::optional<std::string> nameShownAs(const fs::path& folder, const QString& text) {
    std::error_code ec;
    // The scan stops quietly at the first read error. When two entries show the same text, the
    // first one in directory order wins.
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().native();
        if (shown(name) == text)
            return name;
    }
    return std::nullopt;
}

// `path` with each part that is not there but is the way an entry is shown
// ("资料" for GBK bytes) read as that entry: folders can be typed as they read.
fs::path heldPath(const fs::path& path) {
    // Rebuilt one part at a time, each part below what is already held. Example: for "/d/资料/x", if
    // "/d/资料" does not exist but an entry of "/d" shows as "资料", its bytes are used, and "x" is
    // then looked for inside that entry.
    fs::path held = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        fs::path next = held / part;
        if (!pathExists(next)) {
            if (const auto name = nameShownAs(held, shown(part)))
                next = held / *name;
        }
        held = std::move(next);
    }
    return held;
}

// A name for a new folder that no entry of `folder` has yet.
std::string freshFolderName(const fs::path& folder) {
    const std::string base = "新建文件夹";
    std::string name = base;
    // Example: with "新建文件夹" and "新建文件夹 (2)" already there, n reaches 3 and the name "新建文件夹 (3)" is
    // returned.
    for (int n = 2; pathExists(folder / name); ++n) name = base + " (" + std::to_string(n) + ")";
    return name;
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const FileDialogRequest& request, Mode mode)
    : QDialog(parent), m_mode(mode), m_request(request) {
    setWindowTitle(request.title);
    setSizeGripEnabled(true);
    // Filters are separated by ";;" and empty ones are dropped. With no filter at all the dialog
    // lists every entry by "*". The first filter matches the combo's first item.
    m_filters = request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (m_filters.isEmpty())
        m_filters << QStringLiteral("*");
    m_patterns = patternsOf(m_filters.constFirst());
    buildControls(mode);
    buildActions();

    // Start folder precedence, lowest first: the last accepted dialog's folder, else the current
    // folder. The request's directory overrides both, and an absolute proposed file name overrides
    // everything.
    fs::path start = lastFolder();
    std::error_code ec;
    if (start.empty())
        start = fs::current_path(ec);
    if (!request.directory.isEmpty())
        start = toPath(request.directory);
    fs::path name;
    if (!request.fileName.isEmpty()) {
        const fs::path proposed = toPath(request.fileName);
        if (proposed.is_absolute()) {
            start = proposed.parent_path();
            name = proposed.filename();
        } else {
            name = proposed;
        }
    }
    // Walks up to the nearest folder that exists, so a proposed folder that has gone still opens
    // somewhere. A missing "/a/b" opens "/a", or "/".
    start = normalPath(start);
    while (!isFolder(start) && start != start.root_path()) start = start.parent_path();
    // showFolder clears m_picked and m_toSelect, so the proposed file is set only after it.
    // Setting it earlier would lose the selection.
    showFolder(start);

    if (!name.empty()) {
        // The proposed file stands in the box by its own bytes, and is
        // selected in the list once the listing brings it.
        m_fileName->setText(shown(name));
        // A relative name such as "sub/x.dat" only fills the box and is resolved on accept. Only a
        // bare name belongs to the listed folder and can be picked and selected.
        if (!name.has_parent_path()) {
            m_picked = name.native();
            m_pickedText = shown(name);
            m_toSelect = name.native();
        }
    }
    m_fileName->setFocus();
}

FileDialog::~FileDialog() = default;

void FileDialog::buildControls(Mode mode) {
    m_model = new FolderModel(this);
    m_lister = new FolderLister(this);
    m_watcher = new QFileSystemWatcher(this);
    // Changes come in bursts (a program writing many files): one listing
    // follows the burst.
    m_changeTimer = new QTimer(this);
    // Each directoryChanged restarts this single-shot timer. The folder is listed again 150 ms
    // after the last change of a burst.
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(150);

    const auto toolButton = [this](const char* name, QStyle::StandardPixmap icon,
                                   const QString& tip) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        return button;
    };
    m_backButton = toolButton("backButton", QStyle::SP_ArrowBack, QStringLiteral("后退 (Alt+←)"));
    m_forwardButton =
        toolButton("forwardButton", QStyle::SP_ArrowForward, QStringLiteral("前进 (Alt+→)"));
    m_toParent = toolButton("toParentButton", QStyle::SP_FileDialogToParent,
                            QStringLiteral("向上一级 (Alt+↑)"));
    m_home = toolButton("homeButton", QStyle::SP_DirHomeIcon, QStringLiteral("主文件夹"));
    m_newFolder =
        toolButton("newFolderButton", QStyle::SP_FileDialogNewFolder, QStringLiteral("新建文件夹"));

    auto* lookInLabel = new QLabel(QStringLiteral("查找范围(&I):"), this);
    m_lookIn = new QComboBox(this);
    m_lookIn->setObjectName(QStringLiteral("lookInCombo"));
    m_lookIn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lookIn->setMinimumContentsLength(24);
    lookInLabel->setBuddy(m_lookIn);

    m_places = new PlacesList(this);
    m_places->setPlaces(places(systemPlaceSources(m_request.places, m_request.recentFolders)));

    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("fileList"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    // Only the name column stretches with the dialog. The other columns keep the widths set below
    // unless the user drags them.
    m_list->header()->setSectionResizeMode(FolderModel::Name, QHeaderView::Stretch);
    m_list->header()->resizeSection(FolderModel::Size, 90);
    m_list->header()->resizeSection(FolderModel::Type, 90);
    m_list->header()->resizeSection(FolderModel::Modified, 120);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(FolderModel::Name, Qt::AscendingOrder);
    // Lets eventFilter take Enter and Backspace in the list before the dialog's default button
    // sees them.
    m_list->installEventFilter(this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_places);
    splitter->addWidget(m_list);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({150, 560});

    auto* fileNameLabel = new QLabel(QStringLiteral("文件名(&N):"), this);
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameLabel->setBuddy(m_fileName);
    m_completions = new QStringListModel(this);
    m_completer = new QCompleter(m_completions, this);
    m_completer->setObjectName(QStringLiteral("fileNameCompleter"));
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    // Before the completer: it filters the candidates made here for the text.
    connectGuarded(m_fileName, &QLineEdit::textEdited, this, &FileDialog::updateCompletions);
    m_fileName->setCompleter(m_completer);

    auto* fileTypeLabel = new QLabel(QStringLiteral("文件类型(&T):"), this);
    m_fileType = new QComboBox(this);
    m_fileType->setObjectName(QStringLiteral("fileTypeCombo"));
    m_fileType->addItems(m_filters);
    fileTypeLabel->setBuddy(m_fileType);
    if (mode == Mode::Open && m_request.readOnly != nullptr) {
        m_readOnly = new QCheckBox(QStringLiteral("以只读方式打开(&R)"), this);
        m_readOnly->setObjectName(QStringLiteral("readOnlyCheck"));
    }

    m_acceptButton = new QPushButton(
        mode == Mode::Open ? QStringLiteral("打开(&O)") : QStringLiteral("保存(&S)"), this);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_acceptButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_backButton);
    top->addWidget(m_forwardButton);
    top->addWidget(m_toParent);
    top->addWidget(lookInLabel);
    top->addWidget(m_lookIn, 1);
    top->addWidget(m_home);
    top->addWidget(m_newFolder);
    auto* grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, 1, 3);
    grid->addWidget(splitter, 1, 0, 1, 3);
    grid->addWidget(fileNameLabel, 2, 0);
    grid->addWidget(m_fileName, 2, 1);
    grid->addWidget(m_acceptButton, 2, 2);
    grid->addWidget(fileTypeLabel, 3, 0);
    grid->addWidget(m_fileType, 3, 1);
    grid->addWidget(m_cancelButton, 3, 2);
    if (m_readOnly)
        grid->addWidget(m_readOnly, 4, 1);
    grid->setRowStretch(1, 1);
    resize(780, 460);

    // Each look-in item holds its path as fromPath() text in its data (see fillLookIn). toPath()
    // turns it back into the folder's exact bytes.
    connectGuarded(m_lookIn, &QComboBox::activated, this,
                   [this] { setFolder(toPath(m_lookIn->currentData().toString())); });
    connectGuarded(m_backButton, &QToolButton::clicked, this, &FileDialog::goBack);
    connectGuarded(m_forwardButton, &QToolButton::clicked, this, &FileDialog::goForward);
    connectGuarded(m_toParent, &QToolButton::clicked, this, &FileDialog::goUp);
    connectGuarded(m_home, &QToolButton::clicked, this, [this] { setFolder(homeFolder()); });
    connectGuarded(m_newFolder, &QToolButton::clicked, this, &FileDialog::makeFolder);
    connectGuarded(m_places, &PlacesList::placeChosen, this, &FileDialog::setFolder);
    // Only a selection the user makes (a click, the arrow keys, typing in the
    // list) fills the name box. The list also gets a current row when the
    // focus merely moves into it; that row is not selected and picks nothing.
    connectGuarded(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        // m_selectingForUser is true only while entriesListed selects the proposed or kept entry.
        // That selection must not overwrite what the name box holds.
        if (!rows.isEmpty() && !m_selectingForUser)
            entryPicked(rows.constFirst().row());
    });
    connectGuarded(m_list, &QAbstractItemView::doubleClicked, this,
                   &FileDialog::entryDoubleClicked);
    connectGuarded(m_list, &QWidget::customContextMenuRequested, this,
                   &FileDialog::showContextMenu);
    // Clears m_editing, which eventFilter and folderChanged read, once the inline name editor
    // closes however it ends.
    connectGuarded(m_list->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                   [this] { m_editing = false; });
    connectGuarded(m_fileType, &QComboBox::currentIndexChanged, this, &FileDialog::applyFilter);
    connectGuarded(m_acceptButton, &QPushButton::clicked, this, [this] { accept(); });
    connectGuarded(m_cancelButton, &QPushButton::clicked, this, [this] { reject(); });

    connectGuarded(m_lister, &FolderLister::entriesReady, this, &FileDialog::entriesListed);
    connectGuarded(m_lister, &FolderLister::finished, this, &FileDialog::listingFinished);
    // Only the timer is restarted here. The listing itself waits for the timer's timeout.
    connectGuarded(m_watcher, &QFileSystemWatcher::directoryChanged, m_changeTimer,
                   [this] { m_changeTimer->start(); });
    connectGuarded(m_changeTimer, &QTimer::timeout, this, &FileDialog::folderChanged);
    // The new name is applied once the editor has closed: renaming lists the
    // folder again, which must not happen under the editor's feet.
    connectGuarded(m_model, &FolderModel::nameEdited, this, &FileDialog::nameEdited);
}

void FileDialog::buildActions() {
    // WidgetWithChildrenShortcut makes the keys work while focus is anywhere inside the dialog.
    // They do not work in other windows.
    const auto action = [this](const char* name, const QString& text, const QKeySequence& key) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    connectGuarded(
        action("backAction", QStringLiteral("后退"), QKeySequence(Qt::ALT | Qt::Key_Left)),
        &QAction::triggered, this, &FileDialog::goBack);
    connectGuarded(
        action("forwardAction", QStringLiteral("前进"), QKeySequence(Qt::ALT | Qt::Key_Right)),
        &QAction::triggered, this, &FileDialog::goForward);
    connectGuarded(
        action("upAction", QStringLiteral("向上一级"), QKeySequence(Qt::ALT | Qt::Key_Up)),
        &QAction::triggered, this, &FileDialog::goUp);
    m_refreshAction = action("refreshAction", QStringLiteral("刷新(&R)"), QKeySequence(Qt::Key_F5));
    connectGuarded(m_refreshAction, &QAction::triggered, this, &FileDialog::refresh);
    m_hiddenAction = action("showHiddenAction", QStringLiteral("显示隐藏文件(&H)"),
                            QKeySequence(Qt::CTRL | Qt::Key_H));
    m_hiddenAction->setCheckable(true);
    connectGuarded(m_hiddenAction, &QAction::triggered, this,
                   [this] { setHiddenShown(m_hiddenAction->isChecked()); });
    m_newFolderAction = action("newFolderAction", QStringLiteral("新建文件夹(&W)"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connectGuarded(m_newFolderAction, &QAction::triggered, this, &FileDialog::makeFolder);
}

// The history grows only on a real change of folder. It stays empty for the first folder, which
// the constructor shows directly. A new step empties the forward list, as a browser does.
void FileDialog::setFolder(const fs::path& folder) {
    const fs::path normal = normalPath(folder);
    if (normal != m_folder && !m_folder.empty()) {
        m_back.push_back(m_folder);
        m_forward.clear();
    }
    showFolder(normal);
}

// Shows a folder without touching history; goBack, goForward and leaveMissingFolder rely on this.
// A pick or pending selection belongs to the old folder and is dropped.
void FileDialog::showFolder(const fs::path& folder) {
    m_folder = normalPath(folder);
    m_picked.reset();
    m_toSelect.reset();
    m_editWhenListed = false;
    // Only the shown folder is watched: the old path is removed before the new one is added.
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watcher->addPath(fromPath(m_folder));
    listFolder();
    m_list->scrollToTop();
    fillLookIn();
    m_places->markFolder(m_folder);
    updateButtons();
}

bool FileDialog::isListing() const {
    return m_lister->busy();
}

void FileDialog::goBack() {
    if (m_back.empty())
        return;
    // Example: after A→B→C, back shows B with forward [C], and forward then returns to C with back
    // [A, B].
    m_forward.push_back(m_folder);
    const fs::path to = m_back.back();
    m_back.pop_back();
    showFolder(to);
}

void FileDialog::goForward() {
    if (m_forward.empty())
        return;
    m_back.push_back(m_folder);
    const fs::path to = m_forward.back();
    m_forward.pop_back();
    showFolder(to);
}

void FileDialog::goUp() {
    // At the root parent_path() is the root itself, so nothing happens there. updateButtons
    // disables the up button to match.
    if (m_folder != m_folder.root_path())
        setFolder(m_folder.parent_path());
}

void FileDialog::updateButtons() {
    m_backButton->setEnabled(!m_back.empty());
    m_forwardButton->setEnabled(!m_forward.empty());
    m_toParent->setEnabled(m_folder != m_folder.root_path());
}

void FileDialog::applyFilter(int index) {
    // The combo reports -1 when it has no current item, and that index is ignored.
    if (index < 0 || index >= m_filters.size())
        return;
    m_patterns = patternsOf(m_filters.at(index));
    listFolder();
}

void FileDialog::listFolder() {
    // Batches of the new listing are added to an empty model, so no row of the previous listing or
    // pattern stays behind.
    m_model->clear();
    m_lister->start(m_folder, m_patterns, m_showHidden);
}

void FileDialog::refresh() {
    // The entry selected stays selected when it is still there.
    if (!m_toSelect) {
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        if (!rows.isEmpty())
            m_toSelect = m_model->entry(rows.constFirst().row()).name;
    }
    listFolder();
}

void FileDialog::setHiddenShown(bool shown) {
    // The action is set too, so a call from elsewhere keeps the menu's check mark in step.
    m_showHidden = shown;
    m_hiddenAction->setChecked(shown);
    refresh();
}

void FileDialog::nameEdited(const std::string& name, const QString& text) {
    // Deferred to the event loop so the rename runs after the editor has closed. name and text are
    // captured by copy because the signal's references do not live that long.
    QTimer::singleShot(0, this,
                       [this, name, text] { guarded(this, [&] { renameEntry(name, text); }); });
}

void FileDialog::entryDoubleClicked(const QModelIndex& index) {
    entryChosen(index.row());
}

void FileDialog::entriesListed(const std::vector<FolderEntry>& batch) {
    // The target may come in a later batch. m_toSelect stays set until a batch brings it or
    // listingFinished drops it.
    m_model->add(batch);
    if (!m_toSelect)
        return;
    const int row = m_model->rowOf(*m_toSelect);
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row, FolderModel::Name);
    // Selected for the user, not by the user: the name box keeps its text.
    m_selectingForUser = true;
    m_list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_selectingForUser = false;
    m_list->scrollTo(index);
    m_toSelect.reset();
    // Set by makeFolder: the new folder's row opens in the name editor as soon as it is listed.
    if (m_editWhenListed) {
        m_editWhenListed = false;
        m_model->setEditableName(m_model->entry(row).name);
        m_list->setFocus();
        m_list->edit(index);
        // true only if the view really opened an editor. Otherwise Enter and folder changes behave
        // as usual.
        m_editing = m_list->indexWidget(index) != nullptr;
    }
}

void FileDialog::listingFinished(bool readable) {
    // A folder that exists but cannot be read stays shown with an empty list. Only a folder that
    // has gone is left.
    if (!readable && !isFolder(m_folder)) {
        leaveMissingFolder();
        return;
    }
    // A target that never appeared (the proposed file is not there) is dropped, so a later listing
    // does not select it by surprise.
    m_toSelect.reset();
    m_editWhenListed = false;
    emit listed();
}

void FileDialog::leaveMissingFolder() {
    fs::path folder = m_folder;
    while (!isFolder(folder) && folder != folder.root_path()) folder = folder.parent_path();
    showFolder(folder);
}

void FileDialog::folderChanged() {
    if (!isFolder(m_folder)) {
        leaveMissingFolder();
        return;
    }
    // Not under an open editor: the new folder's name is being typed.
    if (m_editing) {
        // The timer is tried again after another 150 ms until the editor has closed.
        m_changeTimer->start();
        return;
    }
    refresh();
}

void FileDialog::makeFolder() {
    // freshFolderName has checked that no entry has the name, so a failure here means the folder
    // cannot be written.
    const std::string name = freshFolderName(m_folder);
    std::error_code ec;
    if (!fs::create_directory(m_folder / name, ec)) {
        warn(QStringLiteral("%1\n无法在此新建文件夹。").arg(shown(m_folder)));
        return;
    }
    // Listed again with the new folder, whose name is then edited.
    m_toSelect = name;
    m_editWhenListed = true;
    m_picked.reset();
    listFolder();
}

void FileDialog::renameEntry(const std::string& name, const QString& text) {
    // An empty or unchanged name leaves the entry alone without a warning.
    if (text.isEmpty() || text == shown(name))
        return;
    if (text.contains(QLatin1Char('/')) || text == QLatin1String(".") ||
        text == QLatin1String("..")) {
        warn(QStringLiteral("%1\n名称不能含有“/”，也不能是“.”或“..”。").arg(text));
        return;
    }
    // The typed text becomes the new name's bytes; the old name is the
    // entry's own bytes, so a GBK name can be renamed too.
    const fs::path to = m_folder / toPath(text);
    // Checked first because on POSIX fs::rename would silently replace an existing file of that
    // name.
    if (pathExists(to)) {
        warn(QStringLiteral("%1 已存在。\n请换一个名称。").arg(text));
        return;
    }
    std::error_code ec;
    fs::rename(m_folder / name, to, ec);
    if (ec) {
        warn(QStringLiteral("%1\n无法重命名。").arg(shown(name)));
        return;
    }
    // The entry is selected under its new bytes once the listing brings it.
    m_toSelect = to.filename().native();
    listFolder();
}

void FileDialog::showContextMenu(const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("fileListMenu"));
    menu.addAction(m_newFolderAction);
    menu.addSeparator();
    menu.addAction(m_hiddenAction);
    menu.addAction(m_refreshAction);
    // exec() blocks until the menu closes. The point comes in viewport coordinates and is mapped
    // to the screen.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

void FileDialog::updateCompletions(const QString& typed) {
    QStringList candidates;
    // Nothing is offered while a pattern is being typed, since accept lists by it rather than
    // opening it.
    if (!typed.isEmpty() && !typed.contains(QLatin1Char('*')) &&
        !typed.contains(QLatin1Char('?'))) {
        const QString folderPart = typedFolderPart(typed);
        if (folderPart.isEmpty()) {
            // The listed folder's entries are at hand, however many there are.
            for (int row = 0; row < m_model->rowCount(); ++row) {
                const FolderEntry& e = m_model->entry(row);
                // Example: typing "da" in a folder with "data.txt" and a folder "Daten" offers
                // "data.txt" and "Daten/". The "/" lets a folder be completed into.
                if (e.text.startsWith(typed, Qt::CaseInsensitive))
                    candidates << e.text + (e.folder ? QStringLiteral("/") : QString());
            }
        } else {
            candidates = pathCompletions(typed, typedPath(folderPart), m_showHidden);
        }
    }
    m_completions->setStringList(candidates);
}

void FileDialog::fillLookIn() {
    // Clearing and refilling would otherwise report index changes while the list is rebuilt.
    const QSignalBlocker blocker(m_lookIn);
    m_lookIn->clear();
    // Example: "/home/u/docs" gives the items "/home/u/docs", "/home/u", "/home" and "/", in that
    // order. Item 0 is the folder shown.
    for (fs::path p = m_folder;; p = p.parent_path()) {
        m_lookIn->addItem(style()->standardIcon(QStyle::SP_DirIcon), shown(p), fromPath(p));
        // has_parent_path guards paths whose parent_path() never reaches a root.
        if (p == p.root_path() || !p.has_parent_path())
            break;
    }
    m_lookIn->setCurrentIndex(0);
}

void FileDialog::entryPicked(int row) {
    const FolderModel::Entry& entry = m_model->entry(row);
    // Picking a folder leaves the name box alone. Going into one takes a double click or Enter
    // (entryChosen).
    if (entry.folder)
        return;
    // accept uses these bytes for as long as the box still shows exactly m_pickedText. Any edit
    // falls back to resolving the typed text.
    m_picked = entry.name;
    m_pickedText = entry.text;
    m_fileName->setText(entry.text);
}

void FileDialog::entryChosen(int row) {
    // A double click on empty space gives an invalid index whose row is -1, and that row is
    // ignored.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const FolderModel::Entry& entry = m_model->entry(row);
    if (entry.folder) {
        setFolder(m_folder / entry.name);
        return;
    }
    entryPicked(row);
    accept();
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter in the editor of a new folder's name ends the editing there;
        // it must not press the default button as well.
        if (m_editing)
            return enter;
        // Enter in the list goes into the selected folder or takes the
        // selected file; it must not reach the default button as well, which
        // would run the name box again. With nothing selected (the focus only
        // moved here) it runs the name box as the default button would, and
        // an empty box does nothing.
        if (enter) {
            const QModelIndexList rows = m_list->selectionModel()->selectedRows();
            guarded(this, [&] {
                if (!rows.isEmpty())
                    entryChosen(rows.constFirst().row());
                else
                    accept();
            });
            return true;
        }
        // Only a bare Backspace goes up. With a modifier the key is left to the list.
        if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier) {
            guarded(this, [&] { goUp(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

fs::path FileDialog::listedAs(const fs::path& file) const {
    // A name typed as the list shows it means the entry shown so, when nothing
    // is held under that name: a GBK name can be typed as it reads.
    if (pathExists(file) || file.parent_path() != m_folder)
        return file;
    const auto name = nameShownAs(m_folder, shown(file.filename()));
    return name ? m_folder / *name : file;
}

fs::path FileDialog::typedPath(const QString& typed) const {
    fs::path path;
    // "~" and "~/x" follow the home folder. Another relative text is taken from the listed folder,
    // and the result is normalised and matched part by part to held names.
    if (typed == QLatin1String("~"))
        path = homeFolder();
    else if (typed.startsWith(QLatin1String("~/")))
        path = homeFolder() / toPath(typed.mid(2));
    else
        path = toPath(typed).is_absolute() ? toPath(typed) : m_folder / toPath(typed);
    return heldPath(normalPath(path));
}

void FileDialog::accept() {
    const QString typed = m_fileName->text();
    if (typed.isEmpty())
        return;
    fs::path file;
    // The picked entry's own bytes are used while the box is unchanged, even for names the typed
    // text could not express.
    if (m_picked && typed == m_pickedText) {
        file = m_folder / *m_picked;
    } else {
        if (!typed.contains(QLatin1Char('/')) &&
            (typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?')))) {
            m_patterns = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            listFolder();
            m_fileName->clear();
            return;
        }
        file = listedAs(typedPath(typed));
    }
    // A typed folder is gone into, and the box is emptied for the next name.
    if (isFolder(file)) {
        setFolder(file);
        m_fileName->clear();
        return;
    }
    // Example: with default suffix "dat", "report" becomes "report.dat", while "report.v2" is
    // kept. The new name is matched against the list again, since it may be a shown name.
    if (!m_request.defaultSuffix.isEmpty() &&
        file.filename().native().find('.') == std::string::npos) {
        file = listedAs(file += "." + toPath(m_request.defaultSuffix).native());
    }
    if (!acceptable(file))
        return;
    m_selected = fromPath(file);
    m_readOnlyChosen = m_readOnly && m_readOnly->isChecked();
    // Every later dialog of the program starts in this folder unless its request says otherwise.
    lastFolder() = file.parent_path();
    QDialog::accept();
}

bool FileDialog::acceptable(const fs::path& file) {
    if (m_mode == Mode::Open) {
        // A folder never reaches this check, because accept has already gone into it.
        if (!pathExists(file)) {
            warn(QStringLiteral("%1\n找不到文件。\n请检查文件名是否正确。")
                     .arg(shown(file.filename())));
            return false;
        }
        return true;
    }
    // The save dialog may name a file that does not exist yet, but its folder must exist.
    if (!isFolder(file.parent_path())) {
        warn(QStringLiteral("%1\n找不到文件夹。\n请检查路径是否正确。")
                 .arg(shown(file.parent_path())));
        return false;
    }
    if (m_request.confirmOverwrite && pathExists(file))
        return ask(QStringLiteral("%1 已存在。\n要替换它吗？").arg(shown(file.filename())));
    return true;
}

bool FileDialog::ask(const QString& text) {
    Question q;
    q.caption = windowTitle();
    q.text = text;
    // Button 0 is yes. Default and Escape both choose no, so only an explicit yes replaces the
    // file.
    q.buttons = {QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
    q.defaultButton = 1;
    q.escapeButton = 1;
    return ui().ask(this, q) == 0;
}

void FileDialog::warn(const QString& text) {
    ui().showWarning(this, windowTitle(), text);
}

}  // namespace qtcommon
