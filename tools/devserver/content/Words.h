#pragma once

#include <string_view>

#include "base/Algorithms.h"

namespace tavik::devserver {

/// One text in the three languages.
struct Words {
    std::string_view En, Ru, Ka;
};

/// The row of a catalogue table with that id or codename, or null.
template <class Table>
auto* FindGood(const Table& table, int id) {
    return FindIf(table, [&](const auto& good) { return good.Id == id; });
}
template <class Table>
auto* FindGood(const Table& table, std::string_view codename) {
    return FindIf(table, [&](const auto& good) { return good.Codename == codename; });
}

}  // namespace tavik::devserver
