// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PlacesList: the side list of the file dialog, the places (places.h) under
// their groups' headings. A click on a place goes there.

#include <QListWidget>
#include <filesystem>
#include <vector>

#include "qtcommon/places.h"

namespace qtcommon {

class PlacesList final : public QListWidget {
    Q_OBJECT
  public:
    explicit PlacesList(QWidget* parent = nullptr);

    void setPlaces(const std::vector<Place>& places);
    // Marks the place that is `folder`, if one is.
    void markFolder(const std::filesystem::path& folder);
    // The place shown on `row`, or nullptr for a heading.
    const Place* placeAt(int row) const;

    QSize sizeHint() const override;

  signals:
    void placeChosen(const std::filesystem::path& folder);

  private:
    std::vector<Place> m_places;
    std::vector<int> m_rowPlace;  // index into m_places per row, -1 for a heading
};

}  // namespace qtcommon
