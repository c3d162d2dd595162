/*
 * Keeps a label menu's outline in one flat vector, where an entry's sub-entries are the deeper
 * ones that directly follow it.
 */
#include "dictionaries/visual/window/MenuVignette.h"

#include <algorithm>

void MenuVignette::Insere(std::size_t index, Entree e)
{
    index = std::min(index, mesEntrees.size());
    mesEntrees.insert(mesEntrees.begin() + static_cast<std::ptrdiff_t>(index), std::move(e));
}

void MenuVignette::InsereSous(std::uint32_t parent, Entree e)
{
    const long p = PremierIndex([parent](const Entree& x) { return x.tag == parent; }, 1);
    if (p < 0) {
        Ajoute(std::move(e));
        return;
    }
    const int niveau = mesEntrees[static_cast<std::size_t>(p)].indentation;
    // With levels 0, 1, 2, 2, 1 and the parent at index 1, the search starts at 2 and stops at 4,
    // so the entry lands after both sub-entries. Starting at the parent would stop at once, as its
    // own level already meets the test.
    const long apres =
        PremierIndex([niveau](const Entree& x) { return x.indentation <= niveau; }, static_cast<std::size_t>(p) + 1);
    Insere(apres < 0 ? mesEntrees.size() : static_cast<std::size_t>(apres), std::move(e));
}

const MenuVignette::Entree* MenuVignette::EntreeA(long index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mesEntrees.size()) return nullptr;
    return &mesEntrees[static_cast<std::size_t>(index)];
}

long MenuVignette::PremierIndex(const std::function<bool(const Entree&)>& test, std::size_t depuis) const
{
    for (std::size_t i = depuis; i < mesEntrees.size(); ++i)
        if (test(mesEntrees[i])) return static_cast<long>(i);
    return -1;
}
