#include "qtcommon/filedialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>
#include <system_error>

#include "qtcommon/foldermodel.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace fs = std::filesystem;

namespace {

// Where the last accepted dialog of the program ended; the next one starts there.
fs::path& lastFolder() {
    static fs::path folder;
    return folder;
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::path("/");
}

// An absolute path without ".", ".." or a trailing "/".
fs::path normalPath(const fs::path& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec).lexically_normal();
    if (!p.has_filename() && p != p.root_path())
        p = p.parent_path();
    return p;
}

// The wildcard patterns of one filter: those in its last parentheses
// ("电缆数据库 (*.txt)"), or the whole text when it has none.
QStringList patternsOf(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

QString shown(const fs::path& path) {
    return fileNameText(fromPath(path));
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const FileDialogRequest& request, Mode mode)
    : QDialog(parent), m_mode(mode), m_request(request) {
    setWindowTitle(request.title);
    setSizeGripEnabled(true);
    m_filters = request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (m_filters.isEmpty())
        m_filters << QStringLiteral("*");
    m_patterns = patternsOf(m_filters.constFirst());
    buildControls(mode);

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
    start = normalPath(start);
    while (!isFolder(start) && start != start.root_path()) start = start.parent_path();
    setFolder(start);

    if (!name.empty()) {
        const int row = m_model->rowOf(name.native());
        if (row >= 0) {
            m_list->setCurrentIndex(m_model->index(row, FolderModel::Name));
        } else {
            m_fileName->setText(shown(name));
        }
    }
    m_fileName->setFocus();
}

void FileDialog::buildControls(Mode mode) {
    m_model = new FolderModel(this);

    auto* lookInLabel = new QLabel(QStringLiteral("查找范围(&I):"), this);
    m_lookIn = new QComboBox(this);
    m_lookIn->setObjectName(QStringLiteral("lookInCombo"));
    m_lookIn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lookIn->setMinimumContentsLength(24);
    lookInLabel->setBuddy(m_lookIn);
    m_toParent = new QToolButton(this);
    m_toParent->setObjectName(QStringLiteral("toParentButton"));
    m_toParent->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    m_toParent->setToolTip(QStringLiteral("向上一级"));
    m_toParent->setAutoRaise(true);
    m_home = new QToolButton(this);
    m_home->setObjectName(QStringLiteral("homeButton"));
    m_home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    m_home->setToolTip(QStringLiteral("主文件夹"));
    m_home->setAutoRaise(true);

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
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(FolderModel::Name, QHeaderView::Stretch);
    m_list->installEventFilter(this);

    auto* fileNameLabel = new QLabel(QStringLiteral("文件名(&N):"), this);
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameLabel->setBuddy(m_fileName);
    auto* fileTypeLabel = new QLabel(QStringLiteral("文件类型(&T):"), this);
    m_fileType = new QComboBox(this);
    m_fileType->setObjectName(QStringLiteral("fileTypeCombo"));
    m_fileType->addItems(m_filters);
    fileTypeLabel->setBuddy(m_fileType);

    m_acceptButton = new QPushButton(
        mode == Mode::Open ? QStringLiteral("打开(&O)") : QStringLiteral("保存(&S)"), this);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_acceptButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_lookIn, 1);
    top->addWidget(m_toParent);
    top->addWidget(m_home);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lookInLabel, 0, 0);
    grid->addLayout(top, 0, 1, 1, 2);
    grid->addWidget(m_list, 1, 0, 1, 3);
    grid->addWidget(fileNameLabel, 2, 0);
    grid->addWidget(m_fileName, 2, 1);
    grid->addWidget(m_acceptButton, 2, 2);
    grid->addWidget(fileTypeLabel, 3, 0);
    grid->addWidget(m_fileType, 3, 1);
    grid->addWidget(m_cancelButton, 3, 2);
    grid->setRowStretch(1, 1);
    resize(640, 420);

    connect(m_lookIn, &QComboBox::activated, this,
            [this](int index) { setFolder(toPath(m_lookIn->itemData(index).toString())); });
    connect(m_toParent, &QToolButton::clicked, this, [this] { setFolder(m_folder.parent_path()); });
    connect(m_home, &QToolButton::clicked, this, [this] { setFolder(homeFolder()); });
    // Only a selection the user makes (a click, the arrow keys, typing in the
    // list) fills the name box. The list also gets a current row when the
    // focus merely moves into it; that row is not selected and picks nothing.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        if (!rows.isEmpty())
            entryPicked(rows.constFirst().row());
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { entryChosen(index.row()); });
    connect(m_fileType, &QComboBox::currentIndexChanged, this, &FileDialog::applyFilter);
    connect(m_acceptButton, &QPushButton::clicked, this, &FileDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &FileDialog::reject);
}

void FileDialog::setFolder(const fs::path& folder) {
    m_folder = normalPath(folder);
    m_picked.reset();
    listFolder();
    fillLookIn();
    m_toParent->setEnabled(m_folder != m_folder.root_path());
}

void FileDialog::applyFilter(int index) {
    if (index < 0 || index >= m_filters.size())
        return;
    m_patterns = patternsOf(m_filters.at(index));
    listFolder();
}

void FileDialog::listFolder() {
    m_model->list(m_folder, m_patterns);
    m_list->scrollToTop();
}

void FileDialog::fillLookIn() {
    const QSignalBlocker blocker(m_lookIn);
    m_lookIn->clear();
    for (fs::path p = m_folder;; p = p.parent_path()) {
        m_lookIn->addItem(style()->standardIcon(QStyle::SP_DirIcon), shown(p), fromPath(p));
        if (p == p.root_path() || !p.has_parent_path())
            break;
    }
    m_lookIn->setCurrentIndex(0);
}

void FileDialog::entryPicked(int row) {
    const FolderModel::Entry& entry = m_model->entry(row);
    if (entry.folder)
        return;
    m_picked = entry.name;
    m_pickedText = entry.text;
    m_fileName->setText(entry.text);
}

void FileDialog::entryChosen(int row) {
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
    // Enter in the list goes into the selected folder or takes the selected
    // file; it must not reach the default button as well, which would run the
    // name box again. With nothing selected (the focus only moved here) it
    // runs the name box as the default button would, and an empty box does
    // nothing.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndexList rows = m_list->selectionModel()->selectedRows();
            if (!rows.isEmpty())
                entryChosen(rows.constFirst().row());
            else
                accept();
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
    const QList<int> rows = m_model->rowsShownAs(shown(file.filename()));
    return rows.isEmpty() ? file : m_folder / m_model->entry(rows.constFirst()).name;
}

fs::path FileDialog::typedPath(const QString& typed) const {
    if (typed == QLatin1String("~"))
        return homeFolder();
    if (typed.startsWith(QLatin1String("~/")))
        return normalPath(homeFolder() / toPath(typed.mid(2)));
    const fs::path path = toPath(typed);
    return normalPath(path.is_absolute() ? path : m_folder / path);
}

void FileDialog::accept() {
    const QString typed = m_fileName->text();
    if (typed.isEmpty())
        return;
    fs::path file;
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
    if (isFolder(file)) {
        setFolder(file);
        m_fileName->clear();
        return;
    }
    if (!m_request.defaultSuffix.isEmpty() &&
        file.filename().native().find('.') == std::string::npos) {
        file = listedAs(file += "." + toPath(m_request.defaultSuffix).native());
    }
    if (!acceptable(file))
        return;
    m_selected = fromPath(file);
    lastFolder() = file.parent_path();
    QDialog::accept();
}

bool FileDialog::acceptable(const fs::path& file) {
    if (m_mode == Mode::Open) {
        if (!pathExists(file)) {
            warn(QStringLiteral("%1\n找不到文件。\n请检查文件名是否正确。")
                     .arg(shown(file.filename())));
            return false;
        }
        return true;
    }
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
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    return box.exec() == QMessageBox::Yes;
}

void FileDialog::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

}  // namespace qtcommon
