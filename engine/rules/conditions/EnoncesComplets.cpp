// The tests of a complete statement. The operations under their names here:
// AccepteApresMot138 is EstPrecedeDeLexie475Ou755 (RelationsEtLiens.h, the
// child as its other node); PropositionEstComplete is AdmetFinDePhraseVerbale
// without punctuation (FinsDePhrase.h); Mot::AAutreLectureDeCategorie is
// ExisteAutreLectureDeCategorie, Mot::ATrait337_338_339Ou345 ATrait337A339Ou345;
// the second mark word is SArbre::DonneMarquesEtat. No reading records the
// lexical flag A (Mot::EstMarqueA), so the determined noun of category 68
// whose determiner carries it is never refused by its determiner.

#include "engine/rules/conditions/EnoncesComplets.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

using namespace outils_noeud;

namespace {

// No reading carries the lexical flag A.
constexpr bool kMotMarqueA = false;

// A noun of category 68 determined by a masculine singular determiner of
// trait 1066 of flag A: refused when the determiner is right before it;
// otherwise its left modifier 138, if any, must not be right before it.
bool PeutFinir407Nom68(SArbre* noeud)
{
    SArbre* h = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (NoyauSemantique1726Ou1783OuTrait1213(noeud) && NoyauATrait1066EtNombre(h, 1) && h->DonneGenre() == 1 &&
        kMotMarqueA) {
        if (h->EstImmediatementAvant(noeud)) return false;
    } else if (SArbre* c = noeud->DonneFilsGaucheDeFonction(138)) {
        return !c->EstImmediatementAvant(noeud);
    }
    return true;
}

}  // namespace

bool PeutFinirLaPhrase(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const Mot* mot = noeud->DonneNoyau();
    const uint16_t c = noeud->DonneCategorie();
    if (EstCategorieDeClasse(c, 633) || c == 45 || c == 302) {
        if (mot->EstLexie(1020)) return false;
        if (SArbre* f = noeud->DonneFilsGaucheDeFonction(138)) return !EstPrecedeDeLexie475Ou755(noeud, f, true);
        return true;
    }
    if (c == 469) {
        PondereCandidat(90, true);
        PondereCandidat(75, (noeud->DonneModes() & 2) == 0);
        return true;
    }
    const uint16_t cm = mot->DonneCategorie();
    if (c == 471) return true;
    if (cm == 51) return (noeud->DonneMarquesEtat() & 0x200) != 0 || AdjectifAdmisSelonTraits(noeud);
    if (cm == 208) {
        PondereCandidat(75, mot->ExisteAutreLectureDeCategorie(51));
        return true;
    }
    if (c == 37) return mot->ATrait(374) && !mot->ATrait(1031);
    if (cm == 21) return mot->ATrait(1015);
    if (c == 152) return !mot->ATrait337A339Ou345();
    if (c == 244 || c == 513) {
        PondereCandidat(65, true);
        return true;
    }
    if (c == 407 && cm == 68) return PeutFinir407Nom68(noeud);
    return true;
}

namespace enonces_regles {

bool EstEnonceComplet(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (EstCategorieDeClasse(c, 651)) return noeud->DonneFilsDroitDeFonction(219) != nullptr;
    if (!EstEnFinNonSuiviDePreposition4(noeud)) return false;
    if (EstCategorieDeClasse(c, 650)) return AdmetFinDePhraseVerbale(noeud, nullptr);
    if (EstCategorieDeClasse(c, 649)) return PeutFinirLaPhrase(noeud);
    return false;
}

}  // namespace enonces_regles
