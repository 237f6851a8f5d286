// The cable library: the types in LIB are listed once at start; choosing one
// loads its file into the cable table. A new type does not recalculate; the
// next press of a calculate button does. Each item keeps the bytes of its
// file's name, which a name in GBK cannot be read back from the item's text.

#include <QCollator>
#include <QComboBox>
#include <QFileInfo>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/libraryscan.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {
namespace {

// Inserts `name` after every item that sorts before or equal to it, so the box
// stays in the user's collation order with case ignored, and equal names keep
// the order they came in.
void insertSorted(QComboBox* box, const QString& name, const QByteArray& fileName,
                  const QCollator& collator) {
    int low = 0;
    int high = box->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (collator.compare(box->itemText(mid), name) <= 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    box->insertItem(low, name, fileName);
}

}  // namespace

QString TfrmFace::libraryFolder() const {
    return m_exePath + QStringLiteral("LIB/");
}

bool TfrmFace::ListCableFiles(const QString& pattern, QComboBox* box) {
    const QFileInfo where(pattern);
    const std::string mask = qtcommon::toStdString(where.fileName());
    const std::vector<CableTypeEntry> types = scanCableTypes(qtcommon::toPath(where.path()), mask);
    if (types.empty()) {
        qtcommon::ui().showInformation(this, applicationTitle(),
                                       qtcommon::toQString(noCableFilesMessage(mask)));
        return false;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const CableTypeEntry& type : types) {
        insertSorted(box, qtcommon::toQString(type.type), QByteArray::fromStdString(type.fileName),
                     collator);
    }
    return true;
}

std::filesystem::path TfrmFace::cableTypeFile() const {
    const std::filesystem::path lib = qtcommon::toPath(libraryFolder());
    const int index = m_ui.cmbCableType->currentIndex();
    if (index < 0)
        return findCableTypeFile(lib, {});
    return listedCableTypeFile(lib, m_ui.cmbCableType->itemData(index).toByteArray().toStdString());
}

void TfrmFace::cmbCableTypeChange() {
    m_cables.Clear();
    loadCableFile(cableTypeFile(), m_cables);
}

}  // namespace kelvane
