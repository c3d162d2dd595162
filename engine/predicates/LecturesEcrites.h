#pragma once
// The readings of a token as the text writes them, for the checks of the
// lexical stage that look at the words around a verb (FormesGouvernees.h,
// AccordApresEtre.h, ModesRequis.h): which readings are the text's own,
// the walk over the sentence's tokens that these checks share, and the
// detection they give the variant they keep.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/CodesCategories.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/ValeursDetection.h"

class typContexte;

namespace lectures_ecrites {

// The word categories these checks read.
using namespace codes_categories;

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

// A punctuation sign or a coordinating conjunction: what may stand before
// a word at a clause's start.
inline bool OuvreUneProposition(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 152 && c <= 169) || (c >= 176 && c <= 190) || c == 197;
}

// A past participle: its categories, or a verb reading in that mood.
inline bool EstParticipe(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == kParticipePasse || c == kParticipeAccorde || (m->DonneModes() & kModeParticipePasse) != 0;
}

// The infinitive of a reading's lemma, empty when it has none.
std::string Infinitif(const Mot* m);

// Raises the detection `v`, with its context, on the variant kept.
void Signale(Mot* variante, const ValeursDetection& v, typContexte& c);

// The readings retained at a token, sorted: the variants that the
// confusable forms' pass added (level 1 to 4), and the readings as
// written, with no distance (level 0, or 5 on the second look of a
// recovery, which also brings spelling neighbours, left out).
struct LecturesDuJeton {
    std::vector<Mot*> ecrites;
    std::vector<Mot*> variantes;
};

// Fills `lectures` with the token's readings, in the list's order;
// `sansConfusions` leaves out too the confusion readings of the lexical
// stage (analysis flag 1).
void LisLecturesDuJeton(Analex& analex, int32_t jeton, bool sansConfusions, LecturesDuJeton& lectures);

// Calls `f` with each token these checks visit: those of the analyser's
// range after its first, in order, but for a word with a capital, a name,
// a title or the label of a control («réglez l’option à Activé»), not the
// writer's verb. With `avecLePremier`, the range's first token too when
// it is not the sentence's: a recovery's window may start at the verb,
// the words that govern it standing before the window.
template <class F>
void PourChaqueJetonSansMajuscule(Analex& analex, bool avecLePremier, F&& f)
{
    const int32_t nb = analex.DonneNbJetons();
    const int32_t premier = analex.DonnePremierJeton() > 0 ? analex.DonnePremierJeton() : 0;
    const int32_t fin = analex.DonneFinJetons() > 0 && analex.DonneFinJetons() <= nb ? analex.DonneFinJetons() : nb;
    for (int32_t t = avecLePremier && premier > 0 ? premier : premier + 1; t < fin; ++t) {
        const char* texte = analex.DonneTexteJeton(t);
        if (texte == nullptr || ClasseCar(texte[0]) == kClasseMajConsonne || ClasseCar(texte[0]) == kClasseMajVoyelle)
            continue;
        f(t);
    }
}

template <class F>
void PourChaqueJetonSansMajuscule(Analex& analex, F&& f)
{
    PourChaqueJetonSansMajuscule(analex, false, std::forward<F>(f));
}

}  // namespace lectures_ecrites
