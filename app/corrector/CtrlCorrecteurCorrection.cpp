// Shifts of the shown sentences and of the delimiters after a correction
// changed the length of a sentence.

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/typMarquePaire.h"

// Both entry points for sentences end in one walk that moves each cell from a given one to the
// list's end. The starting sentence keeps its position, since the length change lies inside it;
// with no starting sentence, all of them move. Delimiters are shifted separately, by comparing
// positions.
void CtrlCorrecteur::DecaleAffichages(std::int16_t delta, Affichage* depuis, bool deplacerSeparation)
{
    if (mesAffichages == nullptr) return;
    Cellule* c = mesAffichages->Debut;
    if (depuis == nullptr) {
        DecaleSuivants(delta, c, deplacerSeparation);
        return;
    }
    while (c != nullptr && c->donnee != depuis) c = c->suivant;
    // A sentence absent from the list leaves every position untouched.
    if (c != nullptr) DecaleAffichagesDepuisCellule(delta, c, deplacerSeparation);
}

void CtrlCorrecteur::DecaleAffichagesDepuisCellule(std::int16_t delta, Cellule* cellule, bool deplacerSeparation)
{
    if (cellule == nullptr) return;
    // The separator of the sentence follows the first later one.
    if (deplacerSeparation && cellule->donnee != nullptr)
        static_cast<Affichage*>(cellule->donnee)->ActualiseSeparation(nullptr);
    DecaleSuivants(delta, cellule->suivant, deplacerSeparation);
}

void CtrlCorrecteur::DecaleSuivants(std::int16_t delta, Cellule* c, bool deplacerSeparation)
{
    NoteAffichagesChanges();
    for (; c != nullptr; c = c->suivant) {
        auto* a = static_cast<Affichage*>(c->donnee);
        if (a == nullptr) continue;
        a->maPosition += delta;
        // During a pending edit the original position must stay, because the region's offsets are
        // measured in it: with delta 2, a sentence at 40/40 becomes 42/40.
        if (!deplacerSeparation) a->maPositionOrig += delta;
        a->ActualiseSeparation(nullptr);
    }
}

void CtrlCorrecteur::DecaleDelimiteurs(std::int16_t delta, std::int32_t position)
{
    if (delta == 0 || mesDelimiteurs == nullptr) return;
    for (Cellule* c = mesDelimiteurs->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<typMarquePaire*>(c->donnee);
        if (m == nullptr) continue;
        // Each end is tested alone, so a pair around the position stretches: with position 10 and
        // delta 3, 4/15 becomes 4/18, while a mark exactly at 10 stays.
        if (m->maPosition > position) m->maPosition += delta;
        if (m->maPositionPartenaire > position) m->maPositionPartenaire += delta;
    }
}
