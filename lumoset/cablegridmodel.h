#pragma once
// CableGridModel: Lumoset's grid as a Qt table model. Each model row is one
// data row of the grid (the header row is the view's header); the cells are
// plain texts held by lumoset::CableGrid. The row operations are methods here,
// so the view only shows and edits, and tests can run them without a view.

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <string_view>

#include "lumoset/core/cablegrid.h"

namespace lumoset {

class CableGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The fields of a cable data file line, in file order.
    enum Column {
        Section,
        OuterDiameter,
        Weight,
        RatingAir,
        RatingSoil,
        R1,
        X1,
        Rphp,
        Xphp,
        SampleAirTemp,
        SampleSoilTemp,
        SampleDepth,
        SampleThermalRes,
        MaxTemp,
        ColumnCount
    };
    static_assert(ColumnCount == kColumnCount);

    explicit CableGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const CableGrid& grid() const noexcept { return m_grid; }
    QString text(int row, int column) const;

    // Row operations; each returns the row to select afterwards where the
    // selection may move.
    void clear();
    void insertEmptyRow(int row);
    int deleteRow(int row);
    std::optional<int> moveRowDown(int row);
    std::optional<int> moveRowUp(int row);
    void tidyUp();
    void sortBySection();

    // Replaces the rows with the records of a cable data file's bytes. When a
    // record fails to convert, the rows before it are shown and the error is
    // raised.
    void loadFileText(std::string_view bytes);
    // The file text of the rows as they stand.
    std::string fileText() const;

  private:
    bool isCell(const QModelIndex& index) const;
    void allCellsChanged();

    CableGrid m_grid;
};

}  // namespace lumoset
