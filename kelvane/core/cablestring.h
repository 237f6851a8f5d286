#pragma once
// TCableString: Kelvane's cable table, the cross-sections of the loaded cable type
// in file order, with the per-section electrical functions the selection engine
// and its report use.
//
// The list protocol (validated indexes, capacity growth, change notifications)
// follows the string lists the program was first built on, because the error
// texts and the growth steps are visible to users and to callers.

#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/cablerecord.h"

namespace kelvane {

// Phase arrangement, as the item index of the phase box.
//   0 three-phase 380 V; 1..3 single-phase 220 V (A, B, C); 4..6 two-phase 380 V.
// Laying medium, as the item index of the laying-position box: 0 soil, 1 air.

class TCableString {
  public:
    enum class Duplicates { Ignore = 0, Accept = 1, Error = 2 };
    using Notify = std::function<void(TCableString&)>;

    TCableString() = default;
    ~TCableString();
    TCableString(const TCableString&) = delete;
    TCableString& operator=(const TCableString&) = delete;

    // --- list protocol ---
    int Count() const noexcept { return m_count; }
    int Capacity() const noexcept { return m_capacity; }
    void SetCapacity(int n);
    void Clear();
    void Delete(int index);
    void Exchange(int index1, int index2);
    void BeginUpdate();
    void EndUpdate();
    int AddRecord(const CableRecord& record);
    CableRecord GetRecord(int index) const;
    // Binary search for `section`; returns whether it was found and sets `index`
    // to the match or to where it would be inserted.
    bool Find(float section, int& index) const;
    void Sort();
    void QuickSort(int low, int high);
    void InsertItem(int index, const CableRecord& record);
    void ExchangeItems(int index1, int index2) noexcept;

    bool sorted() const noexcept { return m_sorted; }
    void setSorted(bool sorted) noexcept { m_sorted = sorted; }
    Duplicates duplicates() const noexcept { return m_duplicates; }
    void setDuplicates(Duplicates d) noexcept { m_duplicates = d; }
    void setOnChange(Notify f) { m_onChange = std::move(f); }
    void setOnChanging(Notify f) { m_onChanging = std::move(f); }

    // --- per-section functions; `index` is not validated ---
    std::string VoltageDropText(int index, int phase, long double cosPhi, long double sinPhi,
                                long double current, long double length) const;
    long double MaxLengthByDrop(int index, int phase, long double cosPhi, long double sinPhi,
                                long double current, long double permittedDrop) const;
    long double PhpImpedance(int index) const;
    std::string SectionText(int index) const;
    std::string R1Text(int index) const;
    std::string X1Text(int index) const;
    long double Rating(int index, int medium) const;
    long double SampleTemp(int index, int medium) const;

  private:
    void Grow();
    void Changed();
    void Changing();
    void SetUpdateState(bool updating);
    void checkIndex(int index) const;
    const CableRecord& at(int index) const { return m_records[static_cast<std::size_t>(index)]; }
    long double dropPerLength(int index, long double cosPhi, long double sinPhi,
                              long double current) const;

    std::vector<CableRecord> m_records;  // m_capacity entries, m_count in use
    int m_count = 0;
    int m_capacity = 0;
    bool m_sorted = false;
    Duplicates m_duplicates = Duplicates::Ignore;
    int m_updateCount = 0;
    Notify m_onChange;
    Notify m_onChanging;
};

}  // namespace kelvane
