#pragma once
// The French word selection: an elided word keeps its apostrophe («l'»,
// «qu'») and «aujourd'hui» is one word. Indexes are UTF-16 units; an index
// beyond the text answers an empty range at its end, or its end.

#include <cstddef>
#include <string_view>

#include "platform/ui/SelectionMots.h"

// The range a double-click at the index selects: a run of word characters
// (with the apostrophe rule), a run of white space, or the unit alone.
plat::ui::PlageMot doubleClickAtIndex(std::u16string_view texte, size_t index);
// The index a word move from the index reaches, forward (the apostrophe
// rule applies) or backward.
size_t nextWordFromIndex(std::u16string_view texte, size_t index, bool enAvant);
