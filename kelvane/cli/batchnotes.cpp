// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/batchnotes.h"

#include "kelvane/cli/csvtable.h"

namespace kelvanecalc {

std::optional<std::pair<std::string, std::string>> noteEntry(std::string_view note) {
    if (!note.starts_with('#'))
        return std::nullopt;
    note.remove_prefix(1);
    const auto equals = note.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trimmedCell(note.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return std::pair{std::string(key), std::string(trimmedCell(note.substr(equals + 1)))};
}

void BatchNotes::read(std::string_view note) {
    const auto entry = noteEntry(note);
    if (!entry || !isSourceOption(entry->first))
        return;
    const auto index = optionIndex(entry->first);
    if (!index)
        return;  // "source-..." that is no option: a note of someone else's
    if (entry->second.empty())
        m_source[*index].reset();
    else
        m_source[*index] = entry->second;
}

bool BatchNotes::hasSource() const noexcept {
    for (const auto& text : m_source)
        if (text)
            return true;
    return false;
}

void BatchNotes::addSource(OptionTexts& texts) const {
    for (std::size_t i = 0; i < kOptionNames.size(); ++i)
        if (isSourceOption(kOptionNames[i]) && texts[i])
            return;
    for (std::size_t i = 0; i < kOptionNames.size(); ++i)
        if (m_source[i])
            texts.set(i, *m_source[i]);
}

}  // namespace kelvanecalc
