/*
 * Decides where lines of the corrector's text may break and how a paragraph's last line is spaced.
 * The three break queries share one computation over the storage's temporary attributes. The first
 * two redo it at each call, while Coupure does it once and returns a function to ask many times.
 */
#include "app/corrector/window/TexoTypesetter.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "platform/ui/StockageTexte.h"

TexoTypesetter& TexoTypesetter::sharedTypesetter()
{
    static std::once_flag fait;
    static TexoTypesetter* instance = nullptr;
    std::call_once(fait, [] { instance = new TexoTypesetter; });
    return *instance;
}

namespace {

// The bytes after a one-character run with a special underline: no line
// breaks before them.
std::vector<long> Interdites(const plat::ui::StockageTexte& stockage)
{
    std::vector<long> v;
    const std::string& t = stockage.Texte();
    for (const plat::ui::AttributTemporaire& a : stockage.AttributsTemporaires()) {
        if (a.cle != FenCorrecteurCocoa::kAttributStyleSouligne || a.longueur <= 0) continue;
        // This becomes the byte after the first character, stepping over UTF-8 continuation bytes.
        // A two-byte character at 4 gives 6, so only a run of length 2 there forbids a break, at
        // 6.
        long fin = a.debut + 1;
        while (fin < static_cast<long>(t.size()) &&
               (static_cast<unsigned char>(t[static_cast<std::size_t>(fin)]) & 0xC0) == 0x80)
            ++fin;
        if (a.debut + a.longueur == fin) v.push_back(fin);
    }
    // The callers use a binary search, which needs this order.
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

bool TexoTypesetter::shouldBreakLineByWordBeforeCharacterAtIndex(const plat::ui::StockageTexte& stockage, long i) const
{
    if (i <= 0) return true;
    const std::vector<long> v = Interdites(stockage);
    return !std::binary_search(v.begin(), v.end(), i);
}

std::vector<long> TexoTypesetter::PositionsSansCoupure(const plat::ui::StockageTexte& stockage) const
{
    return Interdites(stockage);
}

std::function<bool(long)> TexoTypesetter::Coupure(const plat::ui::StockageTexte& stockage) const
{
    // The returned function owns this list and does not see later changes to the storage; ask for
    // a new one after an edit.
    auto interdites = std::make_shared<const std::vector<long>>(Interdites(stockage));
    return [interdites](long i) { return i <= 0 || !std::binary_search(interdites->begin(), interdites->end(), i); };
}

void TexoTypesetter::willSetLineFragmentRect(plat::ui::Rect& rect, plat::ui::Rect& utilise, bool finDeParagraphe,
                                             double interligne) const
{
    if (!finDeParagraphe) return;
    rect.hauteur += interligne;
    utilise.hauteur += interligne;
}
