// The cable library: the types in LIB are listed once at start; choosing one
// loads its file into the cable table. A new type does not recalculate; the
// next press of a calculate button does.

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
void insertSorted(QComboBox* box, const QString& name, const QCollator& collator) {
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
    box->insertItem(low, name);
}

}  // namespace

QString TfrmFace::libraryFolder() const {
    return m_exePath + QStringLiteral("LIB/");
}

bool TfrmFace::ListCableFiles(const QString& pattern, QComboBox* box) {
    const QFileInfo where(pattern);
    const std::string mask = qtcommon::toStdString(where.fileName());
    const std::vector<std::string> types = scanCableTypes(qtcommon::toPath(where.path()), mask);
    if (types.empty()) {
        qtcommon::ui().showInformation(this, applicationTitle(),
                                       qtcommon::toQString(noCableFilesMessage(mask)));
        return false;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const std::string& type : types) {
        insertSorted(box, qtcommon::toQString(type), collator);
    }
    return true;
}

void TfrmFace::cmbCableTypeChange() {
    m_cables.Clear();
    const QString type =
        m_ui.cmbCableType->currentIndex() >= 0 ? m_ui.cmbCableType->currentText() : QString();
    loadCableFile(findCableTypeFile(qtcommon::toPath(libraryFolder()), qtcommon::toStdString(type)),
                  m_cables);
}

}  // namespace kelvane
