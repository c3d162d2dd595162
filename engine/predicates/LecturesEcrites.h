#pragma once
// The readings of a token as the text writes them, for the checks of the
// lexical stage that look at the words around a verb (FormesGouvernees.h,
// ModesRequis.h).

#include <cstdint>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/words/Mot.h"

namespace lectures_ecrites {

// The word categories these checks read.
constexpr uint16_t kVerbe = 151;
constexpr uint16_t kAuxiliaire206 = 206;
constexpr uint16_t kAuxiliaireAvoir = 207;
constexpr uint16_t kAdverbe = 35;
constexpr uint16_t kNom = 45;
constexpr uint16_t kPronomClitique = 108;
constexpr uint16_t kPronomSujet = 113;
constexpr uint16_t kPronomEn = 146;
constexpr uint16_t kPronomY = 150;

// A reading as the text writes it: no distance, no confusion reading of the
// lexical stage (analysis flag 1), no variant of the confusable forms' pass
// (level 1 to 4).
inline bool EstEcrite(const Mot* m)
{
    const uint8_t niveau = m->DonneNiveau();
    return m->DonneEcart() == 0 && !m->ADrapeauAnalyse1() && !(niveau >= 1 && niveau <= 4);
}

// Whether a retained reading of the list satisfies `f`.
template <class F>
bool ExisteDans(Liste* liste, F&& f)
{
    for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (m != nullptr && m->EstRetenu() && f(m)) return true;
    }
    return false;
}

// The negation «ne», elided or not.
inline bool EstNe(const Mot* m)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == 'n' && (f[1] == '\'' || f[1] == '\xD5' || (f[1] == 'e' && f[2] == 0));
}

}  // namespace lectures_ecrites
