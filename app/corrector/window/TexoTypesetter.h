#pragma once
// The typesetter of the corrector's text: a line never breaks right after a
// one-character run that carries a special underline (a wavy line or the
// vertical mark), and the last line of a paragraph is spaced like the
// others. One instance serves the whole process.

#include <functional>
#include <vector>

#include "platform/ui/Geometrie.h"

namespace plat::ui {
class StockageTexte;
}

class TexoTypesetter {
public:
    // The instance, made on first use (any thread) and kept.
    static TexoTypesetter& sharedTypesetter();

    // Whether a line of the text may break before the byte `i`.
    bool shouldBreakLineByWordBeforeCharacterAtIndex(const plat::ui::StockageTexte& stockage, long i) const;
    // The bytes before which no line breaks, in order.
    std::vector<long> PositionsSansCoupure(const plat::ui::StockageTexte& stockage) const;
    // The same as the layout asks it, over a storage.
    std::function<bool(long)> Coupure(const plat::ui::StockageTexte& stockage) const;

    // A line fragment about to be set: the last one of its paragraph gets
    // the line spacing the other lines get.
    void willSetLineFragmentRect(plat::ui::Rect& rect, plat::ui::Rect& utilise, bool finDeParagraphe,
                                 double interligne) const;

private:
    TexoTypesetter() = default;
};
