// The clause or group on the right of an adverb (function 248), the
// correlative clause called by its head (238: «si … que», «plus … que»)
// and the adverbial complement of a conjunction or of a head of class 591
// (28).
//
// The operations under their names here: EstIncisePonctuee is
// SArbre::EstDetache; AttenteCorrelative40000 is
// EstComparatifMarque40000SansCorrelative; PondereEnFinDePhrase35 is
// PondereSiEnFinDePhrase; the rightmost node of a group is
// SArbre::DonneDernierNoeud; IntroducteurEstLexie555Ou284AvecFils23 is
// IntroducteurEstLexie555Ou284AvecModifieur1022;
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuOctetSous78 is
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse; the second out
// flag of the quantity analysis is its sorties[1].

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyaux;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

// Passes true as the condition, so the weight applies on every call; callers put their own tests
// in front of it.
void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

bool MotLexie515(const Mot* m)
{
    return m->EstLexie(lexie::cher);
}

// Step 2 of the function-28 condition for an adverb (21, 35 or 36).
bool AdverbeAdmis28(SArbre* tete, SArbre* autre)
{
    // Used below without a null test: the caller runs AvecNoyaux on both nodes before coming here.
    const Mot* a = Noyau(autre);
    // Category 157 and trait 1027 are both needed, plus either the mark or the position at the
    // start or after a comma. Without one of those two, the adverb goes on to the next tests.
    if (tete->DonneCategorie() == 157 && a->ATrait(1027) &&
        (AMarque(tete, 0x8000000) || EstEnDebutOuPrecedeDeVirgule(tete)))
        return false;
    if (a->EstLexie(lexie::tres) || a->EstLexie(457) || a->EstLexie(lexie::non) || AutreLecture<&MotLexie515>(autre) ||
        autre->DonneFilsDroitDeFonction(6) != nullptr || a->ExisteAutreLectureDeCategorie(154))
        return false;
    // Under a head of category 167 this word passes, and the test on trait 1022 below spares it
    // the weight of 50.
    if (a->EstLexie(lexie::bien) && !EstCategorie(tete, 167)) return false;
    if (a->ATrait(1344) || (a->EstLexie(lexie::la) && a->ANiveau1A4())) return false;
    // Lowers the weight without refusing. An adverb with trait 1022 gets 50, but one that also has
    // trait 1052 keeps its weight.
    if (!a->ATrait(1052) && a->ATrait(1022) && !a->EstLexie(1101) && !a->EstLexie(lexie::bien)) Poids(50);
    return true;
}

// Step 2 for a group of category 437: a noun at its right end followed by
// an adjective that agrees with it halves the weight.
bool Groupe437Admis(SArbre* autre)
{
    if (autre->EstDetache() || EstNomPropreSemantique1560(autre) ||
        IntroducteurEstLexie555Ou284AvecModifieur1022(autre))
        return false;
    SArbre* dernier = autre->DonneDernierNoeud();
    if (dernier != nullptr && EstCategorie(dernier, 45)) {
        const Mot* m =
            dernier->ChercheMotSuivant(&Rappel<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>, nullptr);
        // Number and gender are bit masks, so one shared bit in each is enough: 1 and 3 share bit
        // 1 and agree, while 1 and 2 share none. A value with several bits set therefore agrees
        // with each of its readings.
        if (m != nullptr && (m->DonneNombre() & dernier->DonneNombre()) != 0 &&
            (m->DonneGenre() & dernier->DonneGenre()) != 0)
            Poids(50);
    }
    return true;
}

// Step 2 for a quantity group (511, 514).
bool GroupeDeQuantiteAdmis(SArbre* tete, SArbre* autre, uint16_t c)
{
    // Two results are needed: the analysis must succeed and must also set sorties[1]. The other
    // outputs are not read here.
    bool sorties[5] = {};
    if (!AnalyseGroupeDeQuantite(autre, true, false, sorties) || !sorties[1]) return false;
    if (tete->EstEnDebutDePhrase()) return false;
    // Category 514 gets no weight here. For 511 this comes on top of the 85 that the caller
    // applies when its exemptions and its early return do not hold.
    if (c == 511) Poids(85);
    return true;
}

}  // namespace

// Refusals on the head come first, then the weighting by complements, which can itself refuse the
// pair, and the check of the dependant's own complements.
bool ConditionComplement248(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    if (ATrait(tete, 1344) || tete->DonneFilsDroitDeFonction(6) != nullptr) return false;
    if (!PondereSelonComplements248_206_87(tete, autre) || !ComplementsSatisfaitsNoeud(autre)) return false;
    // A head with trait 1051 accepts the group whether or not it is detached, at no cost. Any
    // other head requires a detached group and takes the weight of 50.
    if (!ATrait(tete, 1051)) {
        if (!autre->EstDetache()) return false;
        Poids(50);
    }
    // Carries the 0x80 mark of a category 454 group over to the current candidate. With no current
    // candidate the flag is skipped and the pair is still accepted.
    if (autre->DonneCategorie() == 454 && AMarque(autre, 0x80))
        if (CandidatArbre* c = DonneCandidatCourant()) c->drapeauxAnalyseur |= 0x80;
    return true;
}

// A head is accepted in one of two ways. Mark 0x40000 suffices if the right edge passes its test.
// Failing that, mark 0x20000 works only for category 151 with a clause that ends the sentence, and
// costs a weight of 85. A head with both marks that fails the first way can still pass by the
// second.
bool ConditionCorrelative238(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    const uint16_t c = tete->DonneCategorie();
    // 1, 2
    if (EstLexie(tete, 1112) && !tete->SansFilsSignificatif(false)) return false;
    if (c == 51 && tete->DonneFilsDroitDeFonction(23) != nullptr) return false;
    if (c == 35 && (ATrait(tete, 1344) || tete->DonneFilsDroitDeFonction(6) != nullptr)) return false;
    // 3
    if (AMarque(tete, 0x40000) && !tete->BordDroitSatisfait(&EstComparatifMarque40000SansCorrelative)) return true;
    // 4
    if (!AMarque(tete, 0x20000) || c != 151 || !autre->EstEnFinDePhrase()) return false;
    Poids(85);
    return true;
}

bool ConditionComplementAdverbial28(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    const uint16_t c = autre->DonneCategorie();
    // 1
    if (EstCategorie(tete, 165)) return false;
    // A head of category 168 takes only lexie 813 or an element with trait 376, and even these
    // must still pass the tests by category below.
    if (EstCategorie(tete, 168) && !EstLexie(autre, 813) && !ATrait(autre, 376)) return false;
    // 2
    bool admis = false;
    if (c == 21 || c == 35 || c == 36)
        admis = AdverbeAdmis28(tete, autre);
    else if (c == 437)
        admis = Groupe437Admis(autre);
    else if (c == 511 || c == 514)
        admis = GroupeDeQuantiteAdmis(tete, autre, c);
    // Categories outside the three branches leave admis false and are refused here: a dependant of
    // category 45, for instance, never gets past this point.
    if (!admis) return false;
    // 3
    if (tete->DonneCategorie() == 167 && (ATrait(autre, 1008) || ATrait(autre, 1052))) {
        // This return skips the refusal at the start of the sentence and the weight of 85 below. A
        // quantity group has already met the same refusal in GroupeDeQuantiteAdmis, so a 167 head
        // does not spare it.
        PondereSiEnFinDePhrase(autre);
        return true;
    }
    // 4, 5
    const bool exempte = (tete->DonneCategorie() == 166 && EstTrait1007OuLexie1107(autre)) ||
                         (EstLexie(autre, 813) && EstConjonctionDeCoordination157Ou164(tete, 0));
    // Lexie 813 after a conjunction of category 157 is exempt, so it may stand at the start of the
    // sentence and takes no 85. The same lexie under a head of category 166 needs trait 1007 or
    // lexie 1107 for that.
    if (!exempte) {
        if (tete->EstEnDebutDePhrase()) return false;
        Poids(85);
    }
    PondereSiEnFinDePhrase(autre);
    return true;
}
