// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric key filter of the number boxes: only the digits, "." and backspace
// get through; any other typed character is dropped with the default beep.
// Keys that type nothing (arrows, Home, Delete, function keys) and focus
// movement with Tab pass unless the owner asks to refuse Tab as well. The
// boxes of the dialogs also let the editing shortcuts through (Ctrl+A and the
// clipboard keys); the main window's documented boxes do not.

#include <QObject>

namespace qtcommon {

class NumericKeyFilter : public QObject {
    Q_OBJECT
  public:
    enum class Tab { Passes, Refused };
    enum class Shortcuts { Refused, Pass };
    explicit NumericKeyFilter(QObject* parent = nullptr, Tab tab = Tab::Passes,
                              Shortcuts shortcuts = Shortcuts::Refused);

    // True when `c` may be typed into a number box.
    static bool isAllowedCharacter(QChar c) noexcept;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Tab m_tab;
    Shortcuts m_shortcuts;
};

}  // namespace qtcommon
