// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CableRecordList: the list protocol under Kelvane's cable table (TCableString,
// cablestring.h): validated indexes, capacity growth, sorted insertion, change
// notifications. It follows the string lists the program was first built on,
// because its error texts and its growth steps are visible to users and to
// callers. The selection engine does not use it beyond Count and GetRecord; it
// reads the table through TCableString's per-section functions.

#include <functional>
#include <vector>

#include "kelvane/core/cablerecord.h"

namespace kelvane {

class CableRecordList {
  public:
    enum class Duplicates { Ignore = 0, Accept = 1, Error = 2 };
    using Notify = std::function<void(CableRecordList&)>;

    CableRecordList() = default;
    ~CableRecordList();
    CableRecordList(const CableRecordList&) = delete;
    CableRecordList& operator=(const CableRecordList&) = delete;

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

  protected:
    // The record at `index`, not validated: 0 ... Count() - 1.
    const CableRecord& at(int index) const { return m_records[static_cast<std::size_t>(index)]; }

  private:
    void Grow();
    void Changed();
    void Changing();
    void SetUpdateState(bool updating);
    void checkIndex(int index) const;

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
