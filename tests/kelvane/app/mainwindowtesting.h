// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: a program folder with a LIB of their own making,
// and real user input on combo boxes.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace facetesting {

// One record line: fourteen numbers, CR LF.
inline QByteArray recordLine(int section) {
    return QByteArray::number(section) +
           " 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n";
}

inline QByteArray recordLines(std::initializer_list<int> sections) {
    QByteArray bytes;
    for (int s : sections) bytes += recordLine(s);
    return bytes;
}

// A temporary program folder; its LIB is made on the first file or folder added.
class ProgramFolder {
  public:
    ProgramFolder() = default;
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    // QTemporaryDir cannot remove a name that is not UTF-8.
    ~ProgramFolder() {
        std::error_code ec;
        std::filesystem::remove_all(QFile::encodeName(lib()).toStdString(), ec);
    }

    QString path() const { return m_dir.path(); }
    QString lib() const { return m_dir.path() + QStringLiteral("/LIB"); }

    void addFile(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(lib());
        QFile file(lib() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file whose name is given as bytes, such as a GBK name from a Windows
    // archive, which no QString can name.
    void addFileNamedInBytes(const std::string& name, const QByteArray& bytes) {
        QDir().mkpath(lib());
        const std::filesystem::path path =
            std::filesystem::path(QFile::encodeName(lib()).toStdString()) / name;
        std::ofstream(path, std::ios::binary) << bytes.toStdString();
        QVERIFY(std::filesystem::exists(path));
    }
    void addFolder(const QString& name) { QVERIFY(QDir().mkpath(lib() + QLatin1Char('/') + name)); }
    void makeEmptyLib() { QDir().mkpath(lib()); }
    void remove(const QString& name) { QVERIFY(QFile::remove(lib() + QLatin1Char('/') + name)); }

  private:
    QTemporaryDir m_dir;
};

template <typename T>
T* child(const QWidget* form, const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
}

// Picks an item as a user does: opens the list, moves to the item with the
// keyboard and presses Enter.
inline void chooseItem(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    QTest::keyClick(list, Qt::Key_Return);
}

inline QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

}  // namespace facetesting
