// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SpinButton: a pair of arrow buttons, up above down, with no value of its own.
// An arrow acts when pressed and, while held, again after 400 ms and then
// every 100 ms. It takes no focus, so the grid keeps its current cell.

#include <QWidget>

class QToolButton;

namespace lumoset {

class SpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const noexcept { return m_up; }
    QToolButton* downButton() const noexcept { return m_down; }

  signals:
    void upClicked();
    void downClicked();

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace lumoset
