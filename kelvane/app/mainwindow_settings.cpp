// SPDX-License-Identifier: GPL-3.0-or-later
// What Kelvane's window remembers between runs besides its size and place
// (kept and restored in mainwindow.cpp): the folder each file dialog was last
// left in and the files written last, whose folders the dialogs offer. The
// inputs of a circuit and the user name are never kept.

#include "kelvane/app/mainwindow.h"
#include "qtcommon/libraryplaces.h"
#include "qtcommon/settingsstore.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

qtcommon::FileDialogRequest TfrmFace::dialogRequest(const QString& dialog) const {
    qtcommon::FileDialogRequest request;
    request.directory = m_settings->lastFolder(dialog);
    request.places = qtcommon::cableLibraryPlaces(libraryFolder());
    request.recentFolders = m_settings->recentFolders();
    return request;
}

void TfrmFace::rememberFolder(const QString& dialog, const QString& file) {
    m_settings->keepLastFolderOf(dialog, file);
}

void TfrmFace::rememberFile(const QString& file) {
    m_settings->addRecentFile(file);
}

}  // namespace kelvane
