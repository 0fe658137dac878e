#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

// The texts of a table of texts (a struct whose members are all one text
// type) in the order of its members, so that a test can go over every one.

namespace text_tables {

// Converts to the text type and to nothing else: a table's aggregate
// initialisation takes as many of them as it has members of that type.
template <class Text> struct OnlyText { operator Text() const; };

template <class Table, class Text, std::size_t... I>
constexpr bool allMembersAre(std::index_sequence<I...>) {
    return requires {
        Table{(void(I), OnlyText<Text>{})...};
    };
}

template <class Table, class Text>
inline constexpr std::size_t count = sizeof(Table) / sizeof(Text);

} // namespace text_tables

template <class Text, class Table>
std::array<Text, text_tables::count<Table, Text>> textsOf(const Table& table) {
    static_assert(sizeof(Table) % sizeof(Text) == 0);
    static_assert(text_tables::allMembersAre<Table, Text>(
                      std::make_index_sequence<text_tables::count<Table, Text>>()),
                  "every member of the table is a text of that type");
    return std::bit_cast<std::array<Text, text_tables::count<Table, Text>>>(table);
}

// The positions of the members left out of the table or given the empty text.
template <class Text, class Table> std::vector<std::size_t> emptyTexts(const Table& table) {
    std::vector<std::size_t> empty;
    const auto texts = textsOf<Text>(table);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if constexpr (std::is_pointer_v<Text>) {
            if (texts[i] == nullptr || *texts[i] == 0)
                empty.push_back(i);
        } else if (texts[i].empty()) {
            empty.push_back(i);
        }
    }
    return empty;
}
