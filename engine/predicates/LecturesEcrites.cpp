/*
 * Sorts a token's retained readings into written ones and variants, and gives the checks an
 * infinitive as an owned string and a single call to raise a detection.
 */
#include "engine/predicates/LecturesEcrites.h"

#include "engine/words/Analex.h"
#include "engine/words/contexte/typContexte.h"

namespace lectures_ecrites {

std::string Infinitif(const Mot* m)
{
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* i = m->DonneInfinitif(tampon);
    // Copied because the pointer may lead into the local buffer, which ends with this call.
    return i != nullptr ? std::string(i) : std::string();
}

void Signale(Mot* variante, const ValeursDetection& v, typContexte& c)
{
    variante->SignaleDetectionListe0(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

void LisLecturesDuJeton(Analex& analex, int32_t jeton, bool sansConfusions, LecturesDuJeton& lectures)
{
    // Cleared first, so a reused object keeps nothing from the previous token, even when the list
    // is null.
    lectures.ecrites.clear();
    lectures.variantes.clear();
    Liste* liste = analex.DonneMotsParDebut(jeton);
    for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu()) continue;
        const uint8_t niveau = m->DonneNiveau();
        // Tested before distance and flag 1: a level 2 reading at distance 3 is still a variant.
        if (niveau >= 1 && niveau <= 4) {
            lectures.variantes.push_back(m);
            continue;
        }
        if (m->DonneEcart() != 0 || (sansConfusions && m->ADrapeauAnalyse1())) continue;
        lectures.ecrites.push_back(m);
    }
}

}  // namespace lectures_ecrites
