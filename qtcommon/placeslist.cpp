// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/placeslist.h"

#include <QFileIconProvider>
#include <QStyle>

#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {

namespace {

// The root check comes first, so 文件系统 gets the drive icon. Home and desktop are recognised by the
// texts that places() gives them; every other place gets the plain folder icon.
QIcon iconOf(const Place& place, const QStyle* style) {
    if (place.group == Place::Group::Drives)
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    if (place.group == Place::Group::Desktop) {
        if (place.path == place.path.root_path())
            return style->standardIcon(QStyle::SP_DriveHDIcon);
        if (place.text == QStringLiteral("主文件夹"))
            return style->standardIcon(QStyle::SP_DirHomeIcon);
        if (place.text == QStringLiteral("桌面"))
            return style->standardIcon(QStyle::SP_DesktopIcon);
    }
    return style->standardIcon(QStyle::SP_DirIcon);
}

}  // namespace

PlacesList::PlacesList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("placesList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click, or Enter on the keyboard's choice, goes to the place.
    const auto choose = [this](QListWidgetItem* item) {
        if (const Place* place = placeAt(row(item)))
            emit placeChosen(place->path);
    };
    // Both handlers use the current item rather than the item the signal passes.
    connectGuarded(this, &QListWidget::itemClicked, this,
                   [this, choose] { choose(currentItem()); });
    connectGuarded(this, &QListWidget::itemActivated, this,
                   [this, choose] { choose(currentItem()); });
}

void PlacesList::setPlaces(const std::vector<Place>& places) {
    // Rows and m_rowPlace are rebuilt together, so that row r always maps to m_rowPlace[r].
    clear();
    m_places = places;
    m_rowPlace.clear();
    std::optional<Place::Group> group;
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const Place& place = m_places[i];
        // The empty optional makes the first place start a heading. A group that turns up again
        // after another group gets a second heading.
        if (group != place.group) {
            group = place.group;
            auto* heading = new QListWidgetItem(placeGroupText(place.group), this);
            // Enabled but not selectable, so the keyboard and mouse cannot mark a heading.
            heading->setFlags(Qt::ItemIsEnabled);
            QFont bold = font();
            bold.setBold(true);
            heading->setFont(bold);
            m_rowPlace.push_back(-1);
        }
        auto* item = new QListWidgetItem(iconOf(place, style()), place.text, this);
        item->setToolTip(fileNameText(fromPath(place.path)));
        m_rowPlace.push_back(static_cast<int>(i));
    }
}

// For places [home, desktop, drive] in two groups, the rows map to -1, 0, 1, -1, 2; row 3 is a
// heading and gives nullptr, as does row 5 or -1.
const Place* PlacesList::placeAt(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rowPlace.size()))
        return nullptr;
    const int index = m_rowPlace[static_cast<std::size_t>(row)];
    return index < 0 ? nullptr : &m_places[static_cast<std::size_t>(index)];
}

void PlacesList::markFolder(const std::filesystem::path& folder) {
    // Signals are blocked so that marking the shown folder is not reported as a change of
    // selection.
    const QSignalBlocker blocker(this);
    for (int r = 0; r < count(); ++r) {
        const Place* place = placeAt(r);
        // An exact path comparison: the places' paths are lexically normal, so `folder` matches
        // only in that form. The first matching row wins.
        if (place && place->path == folder) {
            setCurrentRow(r);
            return;
        }
    }
    // No match leaves no row current.
    clearSelection();
    setCurrentRow(-1);
}

QSize PlacesList::sizeHint() const {
    // Fixed width of 150; only the height comes from QListWidget.
    return {150, QListWidget::sizeHint().height()};
}

}  // namespace qtcommon
