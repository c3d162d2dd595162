/*
 * Tests parse nodes and, where a pattern is met, gives the current candidate a percentage through
 * PondereCandidat. The candidate is not a parameter: it is state shared by these functions, so
 * calling one again issues its weighting again. The void functions only weight, while the bool
 * ones also answer whether the node is acceptable. The two results are independent: true can come
 * without a weighting, and false can come after one, so the order of tests and weightings inside a
 * function matters.
 */
#include "engine/rules/predicates/PonderationsCommunes.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::DonneTempsRelatif is
// SArbre::DonneTemps, EstEntreVirgules EstDetache, FilsALien01Ou20
// EstFilsMarqueOuCooc, BordDroitSatisfaitNoeud BordDroitSatisfait,
// UnFilsDroitSatisfaitRecursif UnFilsDroitSatisfaitAvecCodeDansSousArbre,
// UnFilsDroitSatisfaitAvec UnFilsDroitSatisfaitAvecCode, PremierFilsSatisfait
// DonneFilsSatisfaisant, SansFilsDroits SansFilsDroit; a node's start and
// end tokens are SArbre::DonneDebut and DonneFin. Mot::EstEnDebutDePhrase is
// Mot::SuitDebutOuMarque, AAutreLectureDeCategorie
// ExisteAutreLectureDeCategorie, CommenceParMinusculeAdmise
// CommenceParMinusculeEnTete, EstEnumere530 ANiveau1A5,
// UnSensATraitSemantique ATraitSemantiqueQualifie(code, 0). A "flag 0x800"
// node is a compound form (SArbre::EstFormeComposee).

namespace {

// Accepts a null node, so that the helpers below and their callers can pass the result of a child
// lookup without checking it first.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool NoyauEstCategorie(SArbre* noeud, uint16_t categorie)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(categorie, false);
}

bool UnSensA(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}

bool MotAPourLecture(const Mot* mot, bool (*test)(const Mot*))
{
    // The test is called only on a non-null word, so it need not check for null itself.
    return mot != nullptr && test(mot);
}

}  // namespace

void PondereSelonSujet270(SArbre* noeud)
{
    SArbre* sujet = noeud != nullptr ? noeud->DonneFilsDeFonction(fonction::sujet) : nullptr;
    if (sujet == nullptr) return;
    // The whole value is compared, so any value other than exactly 4 takes the 25. With 4, a
    // subject of category 45 or 113 leaves the candidate unweighted.
    if (sujet->DonnePersonnes() != 4)
        PondereCandidat(25, true);
    else if (!NoyauEstCategorie(sujet, 45) && !NoyauEstCategorie(sujet, 113))
        PondereCandidat(85, true);
}

void PondereSelonComplementDroit206(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return;
    // The two weightings exclude each other: when the complement test holds, the right edge is not
    // examined and 90 is never added to 75.
    if (AComplementDroit206EtAutreNeutre(noeud, autre))
        PondereCandidat(75, true);
    else if (noeud->BordDroitSatisfait(&EstAdjectifSingulierMasculinParticipePresent))
        PondereCandidat(90, true);
}

void PondereSiEnFinDePhrase(SArbre* noeud)
{
    if (noeud != nullptr && noeud->EstEnFinDePhrase()) PondereCandidat(35, true);
}

void PondereSiCategorie376Personne4(SArbre* noeud)
{
    // The 4 is compared with DonneTemps, not with DonnePersonnes as in PondereSelonSujet270.
    if (noeud != nullptr && noeud->DonneCategorie() == 376 && noeud->DonneTemps() == 4) PondereCandidat(70, true);
}

void PondereSiMarque0x200000(SArbre* noeud)
{
    if (noeud != nullptr && (noeud->DonneMarques() & 0x200000) != 0) PondereCandidat(85, true);
}

void PondereChaineComplements85(SArbre* contexte, SArbre* autre, SArbre* depart)
{
    // Down the chain of right complements 85; each step goes into a child,
    // so the walk ends at the chain's last node.
    for (SArbre* courant = depart; courant != nullptr; courant = courant->DonneFilsDroitDeFonction(85)) {
        const uint16_t c = courant->DonneCategorie();
        const bool drapeau = c == 390 || c == 391 || c == 405 || c == 407;
        // Weighted once per node that fails the agreement, the starting node included: a chain of
        // three with two failures makes two calls with 50. A null start makes none.
        if (!AccordeAdjectifEtNom(contexte, autre, courant, drapeau, nullptr)) PondereCandidat(50, true);
    }
}

void PondereSiSemantiquesDifferentes(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return;
    SArbre* attribut = autre->DonneFilsDroitDeFonction(277);
    // A verb is compared through its subject; a node that is not a verb stands for the subject
    // itself.
    SArbre* sujet = noeud->EstVerbe() ? noeud->DonneFilsDeFonction(fonction::sujet) : noeud;
    if (attribut == nullptr || sujet == nullptr || Noyau(attribut) == nullptr || Noyau(sujet) == nullptr) return;
    // Both sides must share the same trait to be spared. An attribute with 1645 alone and a
    // subject with 1511 alone pass neither line and are weighted.
    if (UnSensA(attribut, 1645) && UnSensA(sujet, 1645)) return;
    if (UnSensA(attribut, 1511) && UnSensA(sujet, 1511)) return;
    PondereCandidat(50, true);
}

void PondereSelonAdjectifSemantique1547(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr || Noyau(autre) == nullptr) return;
    const bool admis = mot->EstCategorie(45, false) && mot->ATraitSemantique(1547) &&
                       lectures_noeud::AutreEtendue<&MotEstAdjectifSemantique1547Simple>(noeud);
    // The comma children 294 and 295 block the weighting only on this second route; a node already
    // accepted by its own category 45 reading is not tested for them.
    if (!admis && (!noeud->DernierNoeudSatisfait(&NoyauASemantique1547) ||
                   noeud->DonneFilsDroitDeFonction(294) != nullptr || autre->DonneFilsGaucheDeFonction(295) != nullptr))
        return;
    if ((NoyauEstAdjectifSemantique1547(autre) && !NoyauATrait1223Ou1224Ou1227(autre)) ||
        lectures_noeud::AutreEtendue<&MotEstAdjectifSemantique1547Simple>(autre))
        PondereCandidat(MotAPourLecture(autre->DonneNoyau(), &MotEstMarque315) ? 85 : 90, true);
}

bool PondereSiPrecedeDePronomIndefini1434(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A node that fails this test is accepted at once, without a search and without a weighting.
    if (!SansMarques18F00000(noeud)) return true;
    Mot* pronom = noeud->ChercheMotPrecedent(&lectures_noeud::SurMot<&MotEstPronomIndefiniATrait1434Et1436>, nullptr);
    if (pronom == nullptr) return true;
    // The pronoun is judged by what comes before it: after a comma, or at a start, the node is
    // refused. Otherwise the node is accepted with 75.
    if (pronom->ChercheMotPrecedent(&lectures_noeud::SurMot<&MotEstVirgule>, nullptr) != nullptr ||
        pronom->SuitDebutOuMarque())
        return false;
    PondereCandidat(75, true);
    return true;
}

bool PondereSelonComplements248_206_87(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* p = noeud->DonneFilsDroitDeFonction(248);
    const bool aPart = autre->EstDetache();
    // The child p travels as an integer code to fit the callback's signature, so the callback has
    // to read it back as a pointer. It may be null here. A detached second node skips this search.
    if (!aPart &&
        noeud->UnFilsDroitSatisfaitAvecCodeDansSousArbre(&EstFonction248Autre, reinterpret_cast<ValeurArbre>(p)))
        return false;
    SArbre* q = noeud->DonneFilsDroitDeFonction(206);
    SArbre* r = noeud->DonneFilsDroitDeFonction(87);
    // Exactly one of the three complements may be present. None accepts without a weighting; two,
    // such as 248 and 87, refuse.
    const int presents = (p != nullptr) + (q != nullptr) + (r != nullptr);
    if (presents == 0) return true;
    if (presents >= 2) return false;
    if (p != nullptr) {
        // The lookup gave a single child 248, so the right children are searched for a different
        // one, which refuses the node. This applies to a detached second node too.
        if (noeud->UnFilsDroitSatisfaitAvecCode(&EstFonction248DifferentDe, reinterpret_cast<ValeurArbre>(p)))
            return false;
    } else {
        // One complement is known to be present and it is not 248, so p is non-null from here on.
        p = q != nullptr ? q : r;
    }
    const uint16_t modes = p->DonneModes();
    // Modes are compared as whole values: 32 or 16 alone passes, a combination such as 48 does
    // not. Being detached is enough by itself.
    if (modes == 32 || modes == 16 || (SansMarques18F00000(p) && autre->DonneModes() == 32) || aPart) {
        const uint16_t c = autre->DonneCategorie();
        PondereCandidat(c == 489 || c == 493 ? 85 : 90, true);
        return true;
    }
    const uint16_t c = autre->DonneCategorie();
    // Last chance when the modes did not settle it: p of category 486, or the second node of 486
    // or 484, gives 85; otherwise the node is refused.
    if (p->DonneCategorie() != 486 && c != 486 && c != 484) return false;
    PondereCandidat(85, true);
    return true;
}

bool PondereSelonComplementDroit87(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    bool marque = false, sansEtendue = false, cooc = false, parCooccurrence = false;
    SArbre* r = noeud->DonneFilsDroitDeFonctionEtMarques(87, &marque, &sansEtendue, &cooc, &parCooccurrence);
    // A marked complement whose children are all of functions 224, 227 or 223 is left out of the
    // weighting, as is a missing one; both go straight to the coordination test.
    if (r != nullptr && (!marque || !r->FonctionsFilsParmi(nullptr, nullptr, true, 224, 227, 223))) {
        if (r->DonneCategorie() == 406) {
            if (!autre->EstDetache()) return false;
            PondereCandidat(75, true);
        } else if (r->EstVerbe()) {
            // Coordination lowers the result to 50 on both branches. Without right children the
            // verb must also pass EstFilsMarqueOuCooc to get 80; with right children, not being a
            // coordination is enough.
            if (r->SansFilsDroit(false))
                PondereCandidat(noeud->EstFilsMarqueOuCooc(r) && !r->EstCoordination() ? 80 : 50, true);
            else
                PondereCandidat(r->EstCoordination() ? 50 : 80, true);
        }
    }
    // Independent of the complement, so it can come as a second weighting: a complement of
    // category 406 beside a detached homogeneous coordination gives 75, then 50.
    if (EstCoordinationDeType16Homogene(autre)) PondereCandidat(50, true);
    return true;
}

bool ComplementsDroitsParmi85_137_36(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* complement85 = nullptr;
    if (!noeud->FonctionsFilsDroitsParmi(&complement85, nullptr, false, 85, 137, 36)) return false;
    // The weighting does not change the answer: once the right children have passed, the result is
    // true.
    if (complement85 != nullptr && !noeud->EstFilsMarqueOuCooc(complement85)) PondereCandidat(75, true);
    return true;
}

bool PondereSelonSubjonctifSujet(SArbre* noeud)
{
    if (noeud == nullptr || EstCoordinationAConjonction164(noeud)) return false;
    // A node that is not refused at the top is weighted exactly once, with 50 unless all the
    // conditions below raise it to 70.
    int pourcentage = 50;
    if (noeud->EstVerbe() && !noeud->EstFormeComposee() && (noeud->DonneModes() & 2) != 0 &&
        NoyauEstLexie252Ou212(noeud->DonneFilsDeFonction(fonction::sujet)) &&
        noeud->DonneFilsSatisfaisant(&NoyauEstPronomPersonnel) != nullptr)
        pourcentage = 70;
    PondereCandidat(pourcentage, true);
    return true;
}

bool PondereSujet469EtMarque64(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* sujet = noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    // Issued before the refusals below, so the candidate can keep the 20 even when the function
    // returns false.
    if (sujet != nullptr && sujet->DonneCategorie() == 469) PondereCandidat(20, true);
    // The mark 0x10000 refuses first, so that a refused node is given no
    // mark.
    if ((noeud->DonneMarques() & 0x10000) != 0) return false;
    const uint16_t modes = noeud->DonneModes();
    // Modes of exactly 16 accept without touching the marks. Otherwise one of the three low bits
    // is needed and mark 64 must be accepted: modes 2 tries the mark, modes 24 gives 24 & 7 = 0
    // and refuses without trying.
    return modes == 16 || ((modes & 7) != 0 && AjouteMarqueSiCompatible(64, noeud));
}

bool PondereSiNominal583Ou292(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (c == 68 || c == 456) {
        PondereCandidat(50, true);
        return true;
    }
    // Tested before the switch, so a category of class 583 never reaches the cases below. Beside a
    // node of category 292 it is accepted without a weighting.
    if (EstCategorieDeClasse(c, 583)) {
        if (autre == nullptr || autre->DonneCategorie() != 292) PondereCandidat(50, true);
        return true;
    }
    switch (c) {
        case 511:
        case 120:
        case 286:
        case 494:
        case 334: return true;
        case 129: return !EstPronomIndefiniATrait1431_1433_1445(noeud);
        default: return false;
    }
}

bool PondereSelonAutreLecture43(SArbre* noeud, uint16_t fonction)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // Without a competing reading in category 43 there is nothing to weigh, and the node is
    // accepted as it is.
    if (!mot->ExisteAutreLectureDeCategorie(43)) return true;
    if (lectures_noeud::AutreEtendue<&MotEstLexie665>(noeud) && noeud->DonneFilsDroitDeFonction(57) != nullptr)
        return false;
    // The parameter does not hide the namespace of the same name: C++ looks up a name before ::
    // only among namespaces and types.
    if (noeud->DonneFilsDroitDeFonction(fonction::complementDeTemps) != nullptr) {
        PondereCandidat(EstEnDebutOuPrecedeDeVirgule(noeud) ? 85 : 50, true);
        return true;
    }
    // The one place where the parameter counts. With a function other than 139 the node is
    // accepted unweighted, as it is with the mark or at the sentence start.
    if (fonction != 139 || (noeud->DonneMarques() & 0x200000) != 0 || noeud->EstEnDebutDePhrase()) return true;
    PondereCandidat(85, true);
    return true;
}

bool PondereNomContiguSansComplement(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    // End and start are compared for equality, so the two nodes must touch, with no token between
    // them.
    if (noeud->DonneFin() != autre->DonneDebut() || !NoyauEstCategorie(noeud, 45)) return false;
    if (noeud->SansFilsDroit(false) || noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 85) ||
        noeud->BordDroitSatisfait(&NoyauEstNom45))
        return true;
    // From here the answer is false whatever happens. The 50 is added when none of the complements
    // 248, 206 and 87 exists, as for a node whose sole right child is of function 36 and whose
    // right edge fails the noun test.
    if (noeud->DonneFilsDroitDeFonction(248) == nullptr && noeud->DonneFilsDroitDeFonction(206) == nullptr &&
        noeud->DonneFilsDroitDeFonction(87) == nullptr)
        PondereCandidat(50, true);
    return false;
}

bool EstProposition19Introduite(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* c = noeud->DonneFilsDeFonction(19);
    // This refusal must precede the test of the left child 148, which would otherwise accept the
    // node. A null child 19 skips it and can still be accepted through 148.
    if (c != nullptr && NoyauEstCategorie(c, 35) && SArbre::Precede(c, noeud) && (c->DonneMarques() & 0x4000000) != 0 &&
        EstEnDebutOuPrecedeDeVirgule(noeud) && (noeud->DonneMarques() & 0x100000) == 0)
        return false;
    if (noeud->DonneFilsGaucheDeFonction(148) != nullptr) return true;
    if (c == nullptr) return false;
    if ((c->DonneFilsGaucheDeFonction(148) != nullptr && (c->DonneMarques() & 0x4000000) == 0) ||
        NoyauEstCategorie(c, 152) || NoyauEstCategorie(c, 4) || NoyauEstCategorie(c, 43))
        return true;
    // Categories 175 and 173 are accepted with 55, unlike 152, 4 and 43 just above, which cost
    // nothing.
    if (NoyauEstCategorie(c, 175) || NoyauEstCategorie(c, 173)) {
        PondereCandidat(55, true);
        return true;
    }
    return false;
}

bool PondereNombreAvecComplement106(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->DonneFilsDroitDeFonction(106) == nullptr) return false;
    if (mot->EstCategorie(71, false)) {
        // The other reading is checked before the weighting, so a refused node leaves the
        // candidate untouched. Words outside category 71 are accepted without a weighting.
        if (mot->ExisteAutreLectureDeCategorie(100)) return false;
        PondereCandidat(75, true);
    }
    return true;
}

bool PondereDeterminantsDiscordants(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* dn = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    SArbre* da = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    // The tests of the weighting, none with an effect, cheapest first: the
    // two determiners, their numbers, their traits, the node's lexeme.
    if (dn != nullptr && da != nullptr) {
        const uint16_t nn = dn->DonneNombre();
        const uint16_t na = da->DonneNombre();
        // A number of 3 agrees with both others: 1 against 2 is discordant, 1 against 3 is not by
        // the first test. A determiner of number 1 still clashes with a cardinal on the other
        // side, even when that cardinal's number is 3.
        if (((nn != 3 && na != 3 && nn != na) || (na == 1 && NoyauEstCardinalHorsLexie1137NonUn(dn)) ||
             (nn == 1 && NoyauEstCardinalHorsLexie1137NonUn(da))) &&
            !NoyauATrait1072EtValeur218Egale32(dn) && !NoyauATrait1072EtValeur218Egale32(da) &&
            !NoyauEstLexie407Ou237AvecDeterminantCardinal(noeud)) {
            // Spares a pair in which the second node starts at token 0 and the first ends the
            // sentence.
            const bool excepte = autre->DonneCategorie() == 511 && noeud->DonneCategorie() == 514 &&
                                 autre->DonneDebut() == 0 && noeud->EstEnFinDePhrase();
            if (!excepte) PondereCandidat(25, true);
        }
    }
    // Discordant determiners weight the candidate but never refuse it; the answer depends on
    // category 308 and the apposition test alone.
    return noeud->DonneCategorie() != 308 || VerifieApposition137Semantique1641(noeud, autre);
}

// Accepts by default once both nodes exist. It returns false only at the gender test, after the
// comma, adjacency, category and word conditions have all held.
bool VerifieApposition137Semantique1641(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* p = noeud->DonneFilsDroitDeFonction(137);
    const Mot* motP = Noyau(p);
    if (motP == nullptr || !motP->ATraitSemantique(1641) || !motP->CommenceParMinusculeEnTete()) return true;
    SArbre* e = noeud->DonneFilsDroitDeFonction(294);
    SArbre* f = autre->DonneFilsGaucheDeFonction(295);
    // A comma on either side will do: child 294 right after p, or child 295 right before the
    // second node.
    if (!(e != nullptr && p->EstImmediatementAvant(e)) && !(f != nullptr && f->EstImmediatementAvant(autre)))
        return true;
    if (autre->DonneCategorie() != 369 || noeud->DonneFin() != autre->DonneDebut()) return true;
    // The cast is valid only for a coordination, hence the test first; for another node q stays
    // null and the function accepts.
    SArbre* q = autre->EstCoordination() ? static_cast<Coordonnant*>(autre)->DonnePremierCoordonne() : nullptr;
    const Mot* motQ = Noyau(q);
    if (motQ == nullptr || !motQ->EstCategorie(45, false) || !motQ->CommenceParMinusculeEnTete()) return true;
    if (motQ->ATraitSemantique(1641) || lectures_noeud::AutreEtendue<&MotEstAdjectifSemantique1641>(q))
        return (q->DonneGenre() & p->DonneGenre()) == 0;
    return true;
}

bool PondereSiClasse632NonFeminin(SArbre* premier, SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    // Gender must be exactly 2 to refuse here; a value of 3 goes on.
    if (mot == nullptr || noeud->DonneGenre() == 2) return false;
    if (!EstCategorieDeClasse(noeud->DonneCategorie(), 632)) return true;
    // Either lexeme directly after the preceding node refuses before the weighting. Without that
    // neighbour it is weighted like other nodes of class 632.
    if ((mot->EstLexie(lexie::sur) || mot->EstLexie(lexie::surAdjectif)) && premier != nullptr &&
        premier->EstImmediatementAvant(noeud))
        return false;
    PondereCandidat(90, true);
    return true;
}

bool AComplement137ParticipeOu85Classe637(SArbre* noeud, bool option)
{
    if (noeud == nullptr || EstGroupeDeQuantite(noeud, true) || EstPronomIndefiniATrait1431_1433_1445(noeud))
        return false;
    SArbre* p = noeud->DonneFilsDroitDeFonction(137);
    bool participe = false;
    if (p != nullptr && p->DonneCategorie() == 208) {
        if (option) {
            // With the option the child of category 208 is taken at once, without a weighting.
            // Without it, a head word passing ANiveau1A5 is not taken, and the search falls back
            // to complement 85.
            participe = true;
        } else if (const Mot* mot = Noyau(p); mot == nullptr || !mot->ANiveau1A5()) {
            PondereCandidat(75, true);
            participe = true;
        }
    }
    if (!participe) {
        // p is replaced here, so the end test below bears on complement 85 and no longer on the
        // child 137.
        p = noeud->DonneFilsDroitDeFonction(85);
        if (p == nullptr || !EstCategorieDeClasse(p->DonneCategorie(), 637)) return false;
        PondereCandidat(option ? 90 : 85, true);
    }
    // The complement must reach the node's end, except that in category 514 a comma after it is
    // enough. Weightings already made remain when this or the last test returns false.
    if (p->DonneFin() != noeud->DonneFin() && !(noeud->DonneCategorie() == 514 && EstSuiviDeVirgule(p))) return false;
    return option || noeud->EstDetache();
}
