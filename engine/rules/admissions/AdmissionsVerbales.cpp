/*
 * Decides yes or no from the categories, marks, traits and children of one or two nodes. The two
 * antepose tests form a chain: the 131 one adds a refusal, then hands over to the 133 one, which
 * falls back on removing mark 0x8000. Some tests also write to the current candidate on the way to
 * their answer, so the order of their conditions matters.
 */
#include "engine/rules/admissions/AdmissionsVerbales.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The candidate state under its names here: the second marks removed are
// EtatCandidat::marquesEtatARetirer; the second mark word of a node is
// SArbre::DonneMarquesEtat, the simple form the compound-form flag clear
// (SArbre::EstFormeComposee).

namespace {

// The verb's head word is a past participle in a simple form.
bool EstParticipeSimple(SArbre* verbe)
{
    const Mot* mot = verbe->DonneNoyau();
    return mot != nullptr && mot->EstCategorie(205) && !verbe->EstFormeComposee();
}

}  // namespace

bool NoyauEstComparable(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The node's category settles it before the head word is read, so a node of category 407
    // passes even without a head word.
    switch (noeud->DonneCategorie()) {
        case 35:
        case 151:
        case 328:
        case 391:
        case 407:
        case 437:
        case 511: return true;
        default: break;
    }
    const Mot* mot = noeud->DonneNoyau();
    if (mot == nullptr) return false;
    return mot->EstCategorie(51) || mot->EstCategorie(208) || (noeud->DonneCategorie() == 129 && mot->ATrait(992));
}

namespace {

bool EstComparatifSansCorrelative(SArbre* noeud, uint64_t marque)
{
    return noeud != nullptr && noeud->AMarque(marque) &&
           noeud->DonneFilsDroitDeFonction(fonction::pointDeComparaison) == nullptr && NoyauEstComparable(noeud);
}

}  // namespace

bool AdmetAdjectifExclamatifLexie185(SArbre* verbe, SArbre* dependant)
{
    if (verbe == nullptr || dependant == nullptr) return false;
    const Mot* mot = verbe->DonneNoyau();
    if (mot == nullptr || !mot->EstLexie(lexie::etre)) return false;
    // Comes after the lexeme test because this call can give mark 64 to the candidate.
    if (!AjouteMarqueSiCompatible(64, verbe) || verbe->AMarque(0x1000)) return false;
    if (!ADependant10OuParticipeCoordonne536(verbe)) return false;
    // Weighed last, so a refusal here leaves the weight alone: 80 becomes 60, or stays 80 with
    // mark 0x100.
    if (!verbe->AMarque(0x100)) PondereCandidat(75, true);
    return true;
}

bool AdmetPronomIndefini131Antepose(SArbre* verbe, SArbre* dependant)
{
    if (verbe == nullptr || dependant == nullptr) return false;
    // Refuses before the call below, which could otherwise schedule the removal of mark 0x8000 for
    // this participle.
    if (EstParticipeSimple(verbe) && !dependant->SansFilsDroit(false)) return false;
    return AdmetPronomIndefini133Antepose(verbe, dependant);
}

bool AdmetPronomIndefini133Antepose(SArbre* verbe, SArbre* dependant)
{
    if (verbe == nullptr || dependant == nullptr) return false;
    // The removal is tried only when the first test fails; a verb that passes it keeps its mark
    // 0x8000.
    return ADependant10OuParticipeCoordonne536(verbe) || RetireMarque8000DuParticipe(verbe);
}

bool RetireMarque8000DuParticipe(SArbre* noeud)
{
    if (noeud == nullptr || !EstParticipeSimple(noeud) || (noeud->DonneMarquesEtat() & 0x8000) == 0) return false;
    // Recorded on the candidate, not the node, and added to removals already noted. Without an
    // analyser nothing is recorded, yet the answer stays true.
    if (DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->marquesEtatARetirer |= 0x8000;
    return true;
}

bool EstComparatifMarque20000SansCorrelative(SArbre* noeud)
{
    return EstComparatifSansCorrelative(noeud, 0x20000);
}

bool EstComparatifMarque40000SansCorrelative(SArbre* noeud)
{
    return EstComparatifSansCorrelative(noeud, 0x40000);
}

bool EstComplement156OuNoeud323Trait993_1056_1033(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // Category 323 skips the test of the children, but still needs one of the three traits below.
    if (noeud->DonneCategorie() != 323 &&
        !noeud->FonctionsFilsParmi(nullptr, nullptr, false, fonction::partieDeLocution))
        return false;
    const Mot* mot = noeud->DonneNoyau();
    return mot != nullptr && (mot->ATrait(993) || mot->ATrait(1056) || mot->ATrait(1033));
}
