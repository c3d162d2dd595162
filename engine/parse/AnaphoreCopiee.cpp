#include "engine/parse/AnaphoreCopiee.h"

#include <cstring>

namespace {

// The label's length with its end byte (0 without a label).
std::size_t TailleTexte(const char* texte)
{
    return texte != nullptr ? std::strlen(texte) + 1 : 0;
}

}  // namespace

AnaphoreCopiee::AnaphoreCopiee(const Antecedent& source, std::int32_t distance, std::uint8_t apresDetections)
    : Anaphore(nullptr, false, distance, apresDetections),
      maCopie(TailleTexte(source.texte) > kTailleTexteLocal ? source.texte : nullptr)
{
    if (const std::size_t n = TailleTexte(source.texte); n > 0 && n <= kTailleTexteLocal) {
        std::memcpy(monTexte, source.texte, n);
        maCopie.texte = monTexte;
    }
    try {
        source.CopieVers(maCopie);
    } catch (...) {
        // The description is destroyed on the way out: not with this label.
        if (maCopie.texte == monTexte) maCopie.texte = nullptr;
        throw;
    }
    antecedent = &maCopie;
    possede = 1;
}

AnaphoreCopiee::~AnaphoreCopiee()
{
    // The label held here is not the description's to free, and the
    // description is a member: the base must not delete it.
    if (maCopie.texte == monTexte) maCopie.texte = nullptr;
    antecedent = nullptr;
}
