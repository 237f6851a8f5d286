#include "kelvane/core/cablestring.h"

#include <cmath>

#include "common/numberformat.h"
#include "common/runtimeerror.h"

namespace kelvane {

using common::RuntimeError;

TCableString::~TCableString() {
    m_onChange = nullptr;
    m_onChanging = nullptr;
}

void TCableString::checkIndex(int index) const {
    if (index < 0 || index >= m_count) {
        throw RuntimeError::listIndexOutOfBounds(index);
    }
}

void TCableString::Changed() {
    if (m_onChange)
        m_onChange(*this);
}

void TCableString::Changing() {
    if (m_onChanging)
        m_onChanging(*this);
}

void TCableString::SetUpdateState(bool updating) {
    if (updating) {
        Changing();
    } else {
        Changed();
    }
}

void TCableString::BeginUpdate() {
    if (m_updateCount++ == 0)
        SetUpdateState(true);
}

void TCableString::EndUpdate() {
    if (m_updateCount > 0 && --m_updateCount == 0)
        SetUpdateState(false);
}

void TCableString::SetCapacity(int n) {
    m_records.resize(static_cast<std::size_t>(n));
    m_capacity = n;
}

void TCableString::Grow() {
    const int delta = m_capacity > 64 ? m_capacity / 4 : (m_capacity > 8 ? 16 : 4);
    SetCapacity(m_capacity + delta);
}

void TCableString::Clear() {
    if (m_count == 0)
        return;
    Changing();
    m_count = 0;
    SetCapacity(0);
    Changed();
}

void TCableString::Delete(int index) {
    checkIndex(index);
    Changing();
    m_records.erase(m_records.begin() + index);
    m_records.emplace_back();  // the capacity stays as it was
    --m_count;
    Changed();
}

void TCableString::Exchange(int index1, int index2) {
    checkIndex(index1);
    checkIndex(index2);
    Changing();
    ExchangeItems(index1, index2);
    Changed();
}

void TCableString::ExchangeItems(int index1, int index2) noexcept {
    std::swap(m_records[static_cast<std::size_t>(index1)],
              m_records[static_cast<std::size_t>(index2)]);
}

void TCableString::InsertItem(int index, const CableRecord& record) {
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

int TCableString::AddRecord(const CableRecord& record) {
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

CableRecord TCableString::GetRecord(int index) const {
    checkIndex(index);
    return at(index);
}

bool TCableString::Find(float section, int& index) const {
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

void TCableString::Sort() {
    if (m_sorted || m_count <= 1)
        return;
    Changing();
    QuickSort(0, m_count - 1);
    Changed();
}

void TCableString::QuickSort(int low, int high) {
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

// --- per-section functions ---

long double TCableString::dropPerLength(int index, long double cosPhi, long double sinPhi,
                                        long double current) const {
    const CableRecord& r = at(index);
    long double s = cosPhi * static_cast<long double>(r.R1);
    s = s + sinPhi * static_cast<long double>(r.X1);
    return s * current;
}

namespace {

// Scales a drop in mV (per A·m already multiplied out) to percent of the
// arrangement's voltage, in the order the results are defined by.
bool scaleToPercent(long double& s, int phase) {
    if (phase == 0) {
        s = s * 1.732L;
        s = s / 3800;
    } else if (phase >= 1 && phase <= 3) {
        s = s * 2;
        s = s / 2200;
    } else if (phase >= 4 && phase <= 6) {
        s = s * 2;
        s = s / 3800;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string TCableString::VoltageDropText(int index, int phase, long double cosPhi,
                                          long double sinPhi, long double current,
                                          long double length) const {
    long double s = dropPerLength(index, cosPhi, sinPhi, current);
    s = s * length;
    if (!scaleToPercent(s, phase))
        return {};
    return common::formatFixed(s, 3);
}

long double TCableString::MaxLengthByDrop(int index, int phase, long double cosPhi,
                                          long double sinPhi, long double current,
                                          long double permittedDrop) const {
    long double s = dropPerLength(index, cosPhi, sinPhi, current);
    if (!scaleToPercent(s, phase)) {
        throw RuntimeError::invalidFloatOperation();
    }
    return common::checkedDivide(permittedDrop, s);
}

long double TCableString::PhpImpedance(int index) const {
    const CableRecord& r = at(index);
    const long double a = static_cast<long double>(r.Rphp) * r.Rphp;
    const long double b = static_cast<long double>(r.Xphp) * r.Xphp;
    return std::sqrt(b + a);
}

std::string TCableString::SectionText(int index) const {
    return common::formatGeneral(at(index).section);
}

std::string TCableString::R1Text(int index) const {
    return common::formatFixed(at(index).R1, 4);
}

std::string TCableString::X1Text(int index) const {
    return common::formatFixed(at(index).X1, 4);
}

long double TCableString::Rating(int index, int medium) const {
    return medium > 0 ? at(index).ratingAir : at(index).ratingSoil;
}

long double TCableString::SampleTemp(int index, int medium) const {
    return medium > 0 ? at(index).sampleAirTemp : at(index).sampleSoilTemp;
}

}  // namespace kelvane
