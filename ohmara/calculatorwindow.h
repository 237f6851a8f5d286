// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRes: the calculator window. A resistor picture with a read-out strip above
// it, five colour columns under its band positions with the colour names beside
// them, two layout buttons (four or five bands), the value box and the credit
// box. Pointing at a colour explains it in the strip; clicking it paints the band
// and updates the value line.
//
// Everything is an ImageBox at a fixed pixel place (createControls); the
// pictures follow the pixel geometry of geometry.h, drawn in the device pixels
// of the screen the window opens on, each on the grid of the box that shows it
// (pixelgrid.h). The band choices and the value text are ohmara/core; this
// window only turns pointer positions into rows and draws.

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <array>

#include "ohmara/core/bandstate.h"

namespace ohmara {

class ImageBox;

// The window's controls: the picture boxes Image1 ... Image18, at index number - 1.
// The window owns them as their parent.
struct ResControls {
    std::array<ImageBox*, 18> images{};
};

class TfmRes final : public QWidget {
    Q_OBJECT
  public:
    // `argumentCount`: the command-line arguments after the program name; with
    // any, the credit box stays blank.
    explicit TfmRes(int argumentCount = 0, QWidget* parent = nullptr);

    const BandState& state() const noexcept { return m_state; }
    int hoverRow() const noexcept { return m_hoverRow; }
    const QString& titleFont() const noexcept { return m_titleFont; }
    const QString& readoutFont() const noexcept { return m_readoutFont; }
    // The texts written into the read-out strip since it was last cleared.
    const QStringList& readoutTexts() const noexcept { return m_readoutTexts; }
    // The line the value box shows.
    const QString& valueLine() const noexcept { return m_valueLine; }

  protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void FormCreate(int argumentCount);
    void FormShow();
    void FormMouseMove();
    void Image1MouseMove();
    void Image7MouseMove();
    void Image2MouseMove(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image4MouseMove(int x, int y);
    void Image5MouseMove(int x, int y);
    void Image6MouseMove(int x, int y);
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image8Click();
    void Image9Click();

    void createControls();
    void connectHandlers();
    QString checkFont(const QStringList& installed, const QString& family,
                      const QString& warningName);
    void drawCredit();
    void drawValueFrame();
    void columnMouseMove(int position, int y);
    void columnClick(int position);
    void updateLayoutButtons();

    void ShowValue();
    void ClearReadout();
    void ShowReadout(const QString& text, int position);
    void FillBand(int position, int row);

    ImageBox* image(int number) const { return m_ui.images[static_cast<std::size_t>(number - 1)]; }

    ResControls m_ui;
    BandState m_state;
    int m_hoverRow = 0;
    QString m_titleFont;
    QString m_readoutFont;
    QStringList m_readoutTexts;
    QString m_valueLine;
    QFont m_valueFont;
};

}  // namespace ohmara
