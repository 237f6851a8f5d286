#pragma once
// Qt's own texts in Chinese. Kelvane and Lumoset speak Chinese whatever the
// system's language, so the standard dialogs they open (file, print, input and
// message boxes) and the context menus of their edit boxes must too: they load
// Qt's Chinese catalogue and keep Qt's own dialogs, since a desktop's native
// dialogs would speak the desktop's language. Ohmara speaks English and does
// not call this.

#include <QString>

class QFileDialog;
class QFileInfo;

namespace qtcommon {

// Installs Qt's Chinese catalogue on the application and turns the desktop's
// native dialogs off. Safe to call again. Returns false when the catalogue is
// not installed; Qt's dialogs then keep their English texts.
bool useChineseStandardDialogs();

// Whether the catalogue of useChineseStandardDialogs() is installed.
bool chineseStandardDialogs();

// The file type a file dialog's detail view shows for `info`. Qt names a
// folder through a text its Chinese catalogue lacks, and a file by the
// desktop's name of its type in the system's language ("plain text
// document"); this names both in Chinese from the name alone.
QString chineseFileType(const QFileInfo& info);

// Gives `dialog` the Chinese texts that Qt's catalogue lacks, when the
// catalogue is in use: the types, sizes and dates of its file list, which Qt
// writes in the system's language.
void completeChineseTexts(QFileDialog& dialog);

}  // namespace qtcommon
