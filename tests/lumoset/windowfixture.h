// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Lumoset's window tests share: a fresh window with the fake UiServices
// answering its dialogs, a temporary folder for the files it reads and writes,
// and the user's actions on it.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "lumoset/cablegridmodel.h"
#include "lumoset/editorwindow.h"
#include "qtcommon/testing/fakeuiservices.h"

namespace lumoset_test {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types into whatever has the focus, as the keyboard does.
inline void type(const QString& keys) {
    for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
inline void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Create one per test (in init()), after lumoset::setUpApplication().
class WindowFixture {
    QTemporaryDir m_dir;  // declared first: goes last, after the window

  public:
    qtcommon::FakeUiServices fake;
    lumoset::TfrmSJK window;

    // Shows the window and makes it the active one; false when that fails.
    bool show() {
        window.show();
        QApplication::setActiveWindow(&window);
        return m_dir.isValid() && QTest::qWaitForWindowActive(&window);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }
    QTableView* grid() { return window.findChild<QTableView*>("sg"); }
    int currentRow() { return grid()->currentIndex().row(); }

    void click(const char* name) {
        auto* button = window.findChild<QPushButton*>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void open(const QString& file) {
        fake.openFileAnswers.push_back(file);
        click("btnOpen");
    }
    void saveAs(const QString& file) {
        fake.saveFileAnswers.push_back(file);
        click("btnSaveAs");
    }
    void selectCell(int row, int column) {
        grid()->setCurrentIndex(window.model().index(row, column));
        grid()->setFocus();
    }

    // Every row of the grid as its cells joined by blanks.
    QStringList rows() const {
        QStringList out;
        const auto& model = window.model();
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c) cells << model.text(r, c);
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    }
};

}  // namespace lumoset_test
