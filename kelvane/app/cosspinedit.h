// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCosSpinEdit: the power-factor box. Its value is an integer, the power factor
// in hundredths, shown as the decimal power factor (70 shows as 0.7). The user
// cannot type into it; the arrows inside its right edge (repeating while held:
// first after 400 ms, then every 100 ms) and the Up and Down keys step the value
// within its limits.

#include <QLineEdit>

class QToolButton;

namespace kelvane {

// The pace of every spin arrow held down in Kelvane's window: the first repeat
// after 400 ms, then one every 100 ms.
inline constexpr int kSpinRepeatDelayMs = 400;
inline constexpr int kSpinRepeatIntervalMs = 100;

class TCosSpinEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TCosSpinEdit(QWidget* parent = nullptr);

    // The shown text as hundredths, rounded to the nearest integer (halves to
    // even). The text is only ever set by setValue, so it is always a number.
    int Value() const;
    // Limits `value` (unless MinValue equals MaxValue) and shows it / 100.
    void setValue(int value);

    int Increment() const noexcept { return m_increment; }
    void setIncrement(int step) noexcept { m_increment = step; }
    int MinValue() const noexcept { return m_minValue; }
    void setMinValue(int value) noexcept { m_minValue = value; }
    int MaxValue() const noexcept { return m_maxValue; }
    void setMaxValue(int value) noexcept { m_maxValue = value; }
    // Whether characters may be typed at all (they still are not while read-only).
    bool EditorEnabled() const noexcept { return m_editorEnabled; }
    void setEditorEnabled(bool enabled) noexcept { m_editorEnabled = enabled; }

    virtual bool CharAllowed(QChar c) const;
    virtual void StepUp();
    virtual void StepDown();

    QToolButton* upButton() const noexcept { return m_up; }
    QToolButton* downButton() const noexcept { return m_down; }

    QSize sizeHint() const override;

  signals:
    // Once for every change of the shown value.
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    int limited(int value) const noexcept;
    bool pasteAndCutAllowed() const noexcept { return m_editorEnabled && !isReadOnly(); }
    void arrowPressed(bool up);
    void placeButtons();

    int m_increment = 5;
    int m_minValue = 5;
    int m_maxValue = 100;
    bool m_editorEnabled = true;
    QWidget* m_spin = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};

}  // namespace kelvane
