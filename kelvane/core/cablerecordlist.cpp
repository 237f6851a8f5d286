// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cablerecordlist.h"

#include <utility>

#include "common/runtimeerror.h"

namespace kelvane {

using common::RuntimeError;

CableRecordList::~CableRecordList() {
    m_onChange = nullptr;
    m_onChanging = nullptr;
}

void CableRecordList::checkIndex(int index) const {
    if (index < 0 || index >= m_count) {
        throw RuntimeError::listIndexOutOfBounds(index);
    }
}

void CableRecordList::Changed() {
    if (m_onChange)
        m_onChange(*this);
}

void CableRecordList::Changing() {
    if (m_onChanging)
        m_onChanging(*this);
}

void CableRecordList::SetUpdateState(bool updating) {
    if (updating) {
        Changing();
    } else {
        Changed();
    }
}

void CableRecordList::BeginUpdate() {
    if (m_updateCount++ == 0)
        SetUpdateState(true);
}

void CableRecordList::EndUpdate() {
    if (m_updateCount > 0 && --m_updateCount == 0)
        SetUpdateState(false);
}

void CableRecordList::SetCapacity(int n) {
    m_records.resize(static_cast<std::size_t>(n));
    m_capacity = n;
}

void CableRecordList::Grow() {
    const int delta = m_capacity > 64 ? m_capacity / 4 : (m_capacity > 8 ? 16 : 4);
    SetCapacity(m_capacity + delta);
}

void CableRecordList::Clear() {
    if (m_count == 0)
        return;
    Changing();
    m_count = 0;
    SetCapacity(0);
    Changed();
}

void CableRecordList::Delete(int index) {
    checkIndex(index);
    Changing();
    m_records.erase(m_records.begin() + index);
    m_records.emplace_back();  // the capacity stays as it was
    --m_count;
    Changed();
}

void CableRecordList::Exchange(int index1, int index2) {
    checkIndex(index1);
    checkIndex(index2);
    Changing();
    ExchangeItems(index1, index2);
    Changed();
}

void CableRecordList::ExchangeItems(int index1, int index2) noexcept {
    std::swap(m_records[static_cast<std::size_t>(index1)],
              m_records[static_cast<std::size_t>(index2)]);
}

void CableRecordList::InsertItem(int index, const CableRecord& record) {
    Changing();
    if (m_count == m_capacity)
        Grow();
    // Shift the entries in use up by one; the spare slot at m_count is free.
    for (int i = m_count; i > index; --i) {
        m_records[static_cast<std::size_t>(i)] = m_records[static_cast<std::size_t>(i - 1)];
    }
    m_records[static_cast<std::size_t>(index)] = record;
    ++m_count;
    Changed();
}

int CableRecordList::AddRecord(const CableRecord& record) {
    int index = m_count;
    if (m_sorted) {
        if (Find(record.section, index)) {
            switch (m_duplicates) {
                case Duplicates::Ignore:
                    return index;
                case Duplicates::Error:
                    throw RuntimeError::duplicatesNotAllowed();
                case Duplicates::Accept:
                    break;
            }
        }
    }
    InsertItem(index, record);
    return index;
}

CableRecord CableRecordList::GetRecord(int index) const {
    checkIndex(index);
    return at(index);
}

bool CableRecordList::Find(float section, int& index) const {
    int lo = 0;
    int hi = m_count - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const float s = at(mid).section;
        if (s < section) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (s == section) {
                found = true;
                if (m_duplicates != Duplicates::Accept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void CableRecordList::Sort() {
    if (m_sorted || m_count <= 1)
        return;
    Changing();
    QuickSort(0, m_count - 1);
    Changed();
}

void CableRecordList::QuickSort(int low, int high) {
    int i = 0;
    do {
        i = low;
        int j = high;
        const float p = at((low + high) / 2).section;
        do {
            while (at(i).section < p) ++i;
            while (at(j).section > p) --j;
            if (i <= j) {
                ExchangeItems(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j)
            QuickSort(low, j);
        low = i;
    } while (i < high);
}

}  // namespace kelvane
