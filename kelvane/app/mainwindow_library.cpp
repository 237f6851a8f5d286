// SPDX-License-Identifier: GPL-3.0-or-later
// The cable library: the types in LIB are listed once at start, and after them
// the user's own (cablelibrary.h); choosing one loads its file into the cable
// table. A new type does not recalculate; the next press of a calculate button
// does. Each item keeps the bytes of its file's name, which a name in GBK
// cannot be read back from the item's text, and the folder it lies in.

#include <QCollator>
#include <QComboBox>
#include <QFileInfo>

#include "common/userfolders.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/core/cablelibrary.h"
#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/libraryscan.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {
namespace {

constexpr int kFolderRole = Qt::UserRole + 1;

// Inserts `type` after every item from `first` on that sorts before or equal
// to it, so the group stays in the user's collation order with case ignored,
// and equal names keep the order they came in.
void insertSorted(QComboBox* box, int first, const ListedCableType& type,
                  const QCollator& collator) {
    const QString name = qtcommon::toQString(type.entry.type);
    int low = first;
    int high = box->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (collator.compare(box->itemText(mid), name) <= 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    box->insertItem(low, name, QByteArray::fromStdString(type.entry.fileName));
    box->setItemData(low, qtcommon::fromPath(type.folder), kFolderRole);
}

}  // namespace

QString TfrmFace::libraryFolder() const {
    return m_exePath + QStringLiteral("LIB/");
}

CableLibrary TfrmFace::cableLibrary() const {
    return CableLibrary(qtcommon::toPath(libraryFolder()), common::userCableLibrary());
}

int TfrmFace::ListCableFiles(const QString& pattern, QComboBox* box) {
    const QFileInfo where(pattern);
    const std::string mask = qtcommon::toStdString(where.fileName());
    std::error_code ignored;
    CableLibrary library = cableLibrary();
    library.shipped = qtcommon::toPath(where.path());
    const LibraryListing listing = listLibraryTypes(library, ignored);
    if (listing.shipped.empty() && listing.user.empty()) {
        qtcommon::ui().showInformation(this, applicationTitle(),
                                       qtcommon::toQString(noCableFilesMessage(mask)));
        return -1;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const ListedCableType& type : listing.shipped) insertSorted(box, 0, type, collator);
    const int shipped = box->count();
    for (const ListedCableType& type : listing.user) insertSorted(box, shipped, type, collator);
    return shipped;
}

std::filesystem::path TfrmFace::listedTypeFile(int index) const {
    const QComboBox* box = m_ui.cmbCableType;
    return listedCableTypeFile(qtcommon::toPath(box->itemData(index, kFolderRole).toString()),
                               box->itemData(index).toByteArray().toStdString());
}

std::filesystem::path TfrmFace::cableTypeFile() const {
    const int index = m_ui.cmbCableType->currentIndex();
    if (index < 0)
        return findCableTypeFile(qtcommon::toPath(libraryFolder()), {});
    return listedTypeFile(index);
}

void TfrmFace::cmbCableTypeChange() {
    m_cables.Clear();
    loadCableFile(cableTypeFile(), m_cables);
}

}  // namespace kelvane
