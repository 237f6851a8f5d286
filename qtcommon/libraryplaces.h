// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable library folders the file dialogs of Kelvane and Lumoset offer
// among their places: the shipped LIB and the user's own
// (common::userCableLibrary()), where a user keeps the cable types added
// without root.

#include <QString>
#include <QStringList>

namespace qtcommon {

// `shippedFolder` (as toPath() reads it) when it is a folder, then the user's
// library, made when it is not there yet so the place can be saved into;
// paths as toPath() reads them.
QStringList cableLibraryPlaces(const QString& shippedFolder);

}  // namespace qtcommon
