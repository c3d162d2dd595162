#pragma once
// One piece of the layout program's flat text: a story, a table cell or a
// footnote, with its place in its container, the host's identifier, its
// length in UTF-16 units and the copy of its text as last read or written.
// The pieces live in their agent's arena and are destroyed with each
// rebuild.

#include <cstdint>

#include "base/text/UniChaine.h"

class ElementInDesign {
public:
    static constexpr std::uint8_t kStory = 1;
    static constexpr std::uint8_t kCellule = 2;
    static constexpr std::uint8_t kFootnote = 7;

    explicit ElementInDesign(std::uint8_t sorte) : maSorte(sorte) {}
    virtual ~ElementInDesign() = default;
    ElementInDesign(const ElementInDesign&) = delete;
    ElementInDesign& operator=(const ElementInDesign&) = delete;

    std::uint8_t maSorte;
    // 1-based index in its container (story in the document, cell in its
    // table, footnote in its story); -1 until set.
    int monIndex = -1;
    // The host's "ID  "; -1 until set.
    int monId = -1;
    int maLongueur = 0;
    UniChaine monTexte;
};
