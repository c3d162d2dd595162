/*
 * Judges whether a new group, the dependant, may join a coordination, and lowers the weight of the
 * candidate where the pair is less plausible. The main tests compare s, the coordination's earlier
 * category, with c, the dependant's current one, so the two sides are not read alike. Noun groups
 * go through AccepteGroupeNominalCoordonne, which hands most pairs to
 * PondereSelonDeterminantsDesConjoints; adverbs and complements go through
 * AccepteCoordinationDAdverbes or the two AccepteComplementNominal tests, which share
 * AccepteCoordinationDeComplements. PondereCandidat and ChoisitCategorieCoordination receive no
 * candidate, so they act on state held outside these functions. Nothing here takes back a weight
 * when a later step refuses, so the order of steps matters.
 */
#include "engine/rules/conditions/GroupesCoordonnes.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ComplementsIntroduits57.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/NomsCoordonnes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: the same lexeme
// Mot::MemeLexieHorsListeC, the indicators of the head word
// SArbre::MetsIndicateurs, the numeric value SArbre::DonneValeurNombre, the
// lexical gender SArbre::DonneGenreOctet, the number a reading keeps of its
// entry Mot::DonneNoLexieMemorise, a quantity group
// EstGroupeDeQuantite(node, true).

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

Coordonnant* Coordination(SArbre* noeud)
{
    return outils_noeud::CommeCoordination(noeud);
}

// The kind of the coordination, or 0 when the node is not one; 0 equals none of the kinds the
// caller compares with, so a plain node is refused there without a test of its own.
uint16_t Sorte(SArbre* noeud)
{
    const Coordonnant* c = Coordination(noeud);
    return c != nullptr ? c->DonneSorteCoordination() : 0;
}

// A cardinal in letters of value 1 («un», «une»).
bool CardinalUnEnLettres(SArbre* noeud)
{
    return EstCardinalNonChiffreSans1137(noeud) && noeud->DonneValeurNombre() == 1;
}

bool AutreLectureDeCategorie(SArbre* noeud, uint16_t categorie)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ExisteAutreLectureDeCategorie(categorie);
}

bool EstCategorie407(SArbre* noeud)
{
    return noeud->DonneCategorie() == 407;
}

}  // namespace

// The roles are fixed: a must be the 338 side with a left child 95, b the 437 side with an
// introducer. Each flag says whether that side is read by its earlier category. Callers set it for
// the coordination and clear it for the dependant, whichever role each one plays.
bool CoordonneComplements338Et437(SArbre* a, bool secondaireA, SArbre* b, bool secondaireB)
{
    if (a == nullptr || b == nullptr) return false;
    const uint16_t ca = secondaireA ? a->DonneCategorieAnterieure() : a->DonneCategorie();
    const uint16_t cb = secondaireB ? b->DonneCategorieAnterieure() : b->DonneCategorie();
    SArbre* k = FilsGauche(a, 95);
    // The introducer stays null when b is not of category 437, so the single test below covers
    // both a wrong category and a missing introducer.
    SArbre* introducteur = cb == 437 ? b->DonneIntroducteur() : nullptr;
    if (ca != 338 || k == nullptr || introducteur == nullptr) return false;
    // Full weight is kept only when the left child 95 and the introducer both have trait 1363; one
    // of them alone still costs 15 %.
    PondereCandidat(85, !(ATrait(k, 1363) && ATrait(introducteur, 1363)));
    return true;
}

// b is the side that must be of category 35, and inverse tells which argument is the coordination:
// a when true, b when false. In both calls from AccepteCoordinationDeComplements, x is therefore
// the dependant and autre the coordination. The category of b is read as current when b is the
// dependant and as earlier when it is the coordination.
bool SontAdverbesSemantique1677(SArbre* a, SArbre* b, bool inverse)
{
    if (a == nullptr || b == nullptr) return false;
    if ((inverse ? b->DonneCategorie() : b->DonneCategorieAnterieure()) != 35) return false;
    SArbre* x = inverse ? b : a;
    SArbre* autre = inverse ? a : b;
    if (autre->EstCoordinationDeSorte1() || !EstEnFinOuSuiviDeVirgule(x)) return false;
    if (!notation_conditions::AUnSens(b, 1677)) return false;
    // Only a may do without sense 1677, provided it is an admitted introduced group; b has already
    // been required to carry it.
    if (!notation_conditions::AUnSens(a, 1677) && !EstGroupeIntroduitAdmis(a, true, false)) return false;
    return MotAvantSatisfait<&MotEstLexie326>(inverse ? a : b);
}

// a is the quantity side and b the adverb or introduced group. With inverse set, a is the
// coordination and every one of its conjuncts must be a quantity; if a turns out not to be a
// coordination, it is tested as a single group.
bool EstQuantiteAvecAdverbe1862(SArbre* a, SArbre* b, bool inverse)
{
    if (a == nullptr || b == nullptr) return false;
    const Coordonnant* c = inverse ? Coordination(a) : nullptr;
    if (c != nullptr ? !c->TousCoordonnesSatisfont(&EstGroupeDeQuantiteEtendu) : !EstGroupeDeQuantite(a, true))
        return false;
    if (b->DonneCategorie() == 437) return EstGroupeIntroduitSeconde(b);
    return EstCategorie(b, 35) && notation_conditions::AUnSens(b, 1862);
}

bool EstPronomIndefiniCoordonneAvecLexie447(SArbre* coordination, SArbre* dependant)
{
    if (!EstPronomIndefini134AvecFilsGauche114(coordination) || !NoyauEstLexie447DetermineTrait1066(dependant, 0))
        return false;
    const uint16_t sorte = Sorte(coordination);
    // Kinds 4, 8, 64 and 2 pass as they are; kind 256 passes only with lexeme 331 as its
    // coordinating word, and a node that is no coordination has kind 0 and is refused.
    if (Parmi(sorte, {4, 8, 64, 2})) return true;
    return sorte == 256 && EstLexie(FilsGauche(coordination, fonction::coordonnant), 331);
}

bool ADeterminantCardinalNonChiffre(SArbre* noeud)
{
    return EstCardinalNonChiffreNonUn(FilsGauche(noeud, fonction::determinant));
}

// The node goes unused because the signature is that of the callbacks run over children, which
// receive a node and its function; PondereSelonDeterminantsDesConjoints passes it to a subtree
// search.
bool EstFonction295(SArbre* /*noeud*/, uint16_t fonction)
{
    return fonction == 295;
}

bool EstFonction3Conjonction170(SArbre* fils, uint16_t fonction)
{
    return fonction == fonction::coordonnant && EstCategorie(fils, 170);
}

// Never refuses: the constant true lets AccepteComplementNominal636 chain it in front of the real
// test with &&.
bool PondereSiNonQuantifiable(SArbre* noeud)
{
    PondereCandidat(85, !EstNomQuantifiable(noeud));
    return true;
}

// Weights multiply along the steps, and a refusal may still come as late as step 8. The values s
// and c must be those computed by AccepteGroupeNominalCoordonne, the earlier category of the
// coordination and the current one of the dependant.
bool PondereSelonDeterminantsDesConjoints(SArbre* coordination, uint16_t s, SArbre* dependant, uint16_t c)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    SArbre* d1 = FilsGauche(coordination, fonction::determinant);
    SArbre* d2 = FilsGauche(dependant, fonction::determinant);
    // 1. Determiners of the same quantity, or not.
    if (d1 != nullptr && d2 != nullptr) {
        if (!DeterminantsDeMemeQuantite(coordination, dependant, d1, d2)) {
            if (coordination->EstCoordinationDeSorte64()) return false;
            PondereCandidat(85, !EstQuantiteLexicaleAvecDeterminant1080(dependant));
        } else {
            // Equivalent determiners settle the matter at once: none of the later steps is run,
            // neither their weights nor their refusals.
            if (OntDeterminantsEquivalents(coordination, dependant)) return true;
            PondereCandidat(90, EstDeterminantDeQuantite(d1));
        }
    }
    // 2. Lexeme 1137 without a right child 106 on either side.
    const bool lexie1137 = (EstLexie(coordination, lexie::unNombre) && FilsDroit(coordination, 106) == nullptr) ||
                           (EstLexie(dependant, lexie::unNombre) && FilsDroit(dependant, 106) == nullptr);
    if (lexie1137) {
        // Two different categories are refused here unless the coordination is of kind 8, or the
        // dependant is itself the lexeme 1137 and the coordination has a cardinal determiner not
        // written in digits.
        if (s != c && (!EstLexie(dependant, lexie::unNombre) || !ADeterminantCardinalNonChiffre(coordination)) &&
            !coordination->EstCoordinationDeSorte8())
            return false;
        if (ADeterminantCardinalNonChiffre(coordination) && !EstEnFinOuSuiviDeVirgule(coordination)) {
            PondereCandidat(60, true);
            const uint16_t genre = dependant->DonneGenre();
            // Gender is a set of bits, and 3 has both of the low ones, so it agrees with either
            // gender and costs nothing. Genders 1 and 2 differ: with the 60 % above, the candidate
            // keeps 0.60 x 0.90 = 54 % of its weight.
            PondereCandidat(90, genre != 3 && genre != coordination->DonneGenre());
        }
    }
    // 3. A proper noun as the new conjunct.
    if (c == 68 && s == 511) {
        const Coordonnant* k = Coordination(coordination);
        // A node that is not yet a coordination counts as its own last conjunct.
        SArbre* dernier = k != nullptr ? k->DonneDernierCoordonne() : coordination;
        SArbre* droite = dernier != nullptr ? dernier->DonneDernierNoeud() : nullptr;
        if (EstCategorie(droite, 68)) {
            // Equality means that the last conjunct is its own last node, so the category 68 word
            // is the conjunct itself and not the end of a longer group. The conjunct before it is
            // then compared: a list that moved from another category to 68 is weakened, while a
            // single conjunct costs nothing.
            if (dernier == droite) {
                SArbre* avant = k != nullptr && k->DonneNbCoordonnes() >= 2 ? k->DonneAvantDernierCoordonne() : nullptr;
                PondereCandidat(75, avant != nullptr && !EstCategorie(avant, 68) && avant->DonneCategorie() != 68);
            } else {
                SArbre* fils193 = nullptr;
                const bool groupe =
                    NoyauATrait1177Ou1206AvecComplement193NonDetermine(coordination) &&
                    (coordination->EstCoordinationDeSorte4() || coordination->EstCoordinationDeSorte8()) &&
                    coordination->FonctionsFilsParmi(&fils193, nullptr, false, 193) && fils193 != nullptr;
                // Three outcomes. The 35 % needs the group above and a dependant that admits a
                // child 194, has none, and has semantic trait 1726 without 1783. No weight is
                // applied when the group holds and the dependant has a child 194 or lacks 1726.
                // Everything else gets 50 %, including the case where the group does not hold.
                if (groupe && dependant->FonctionsFilsParmi(nullptr, nullptr, false, 194) &&
                    Fils(dependant, 194) == nullptr && ATraitSemantique(dependant, 1726) &&
                    !ATraitSemantique(dependant, 1783))
                    PondereCandidat(35, true);
                else if (!(groupe && (Fils(dependant, 194) != nullptr || !ATraitSemantique(dependant, 1726))))
                    PondereCandidat(50, true);
            }
            const Mot* md1 = Noyau(d1);
            PondereCandidat(15, md1 != nullptr && md1->ATrait(1066) && md1->AFanionEntree0());
        }
    } else if (c == 68 && s == 68) {
        // Refused only when the pair fills the sentence from end to end: the coordination opens it
        // and the dependant closes it.
        if (coordination->EstCoordinationDeSorte1() && coordination->EstEnDebutDePhrase() &&
            EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(coordination, dependant, false) &&
            dependant->EstEnFinDePhrase())
            return false;
        SArbre* k = FilsGauche(coordination, 138);
        PondereCandidat(
            50, ATraitSemantique(coordination, 1783) && ATraitSemantique(dependant, 1783) && EstLexie(k, lexie::cher) &&
                    k->EstEnDebutDePhrase() &&
                    (dependant->EstEnFinDePhrase() || MotApresSatisfait<&MotEstVirguleFinale>(coordination)));
    }
    // 4-6.
    if (ATraitSemantique(coordination, 1711) && c == 68) return false;
    // The coordination has a right child 87 and the dependant has neither an 87 nor an 85 to match
    // it; either one is enough to avoid the weight.
    PondereCandidat(
        75, FilsDroit(coordination, 87) != nullptr && Fils(dependant, 87) == nullptr && Fils(dependant, 85) == nullptr);
    PondereCandidat(70, coordination->BordDroitSatisfait(&EstCategorie407) && d2 != nullptr &&
                            (d2->DonneCategorie() == 255 || d2->DonneCategorie() == 254 ||
                             EstDeterminantATrait1064EtNombre(d2, 2)));
    // 7. A cardinal before a cardinal or a singular determiner.
    if ((coordination->EstCardinal() || EstLexie(coordination, 89)) && d2 != nullptr &&
        (d2->EstCardinal() || EstDeterminantATrait1064Singulier(d2))) {
        if (ATraitSemantique(dependant, 1711)) return false;
        PondereCandidat(45, true);
    }
    // 8. «vingt et un»-like numbers.
    const int64_t valeur = dependant->DonneValeurNombre();
    // The bounds keep to tens followed by a unit or a teen: 20 with 5 is weighted at 70 %, while a
    // coordination worth 19 skips the step because the test is strictly greater.
    if (coordination->EstCoordinationDeSorte4() && s == 69 && coordination->DonneValeurNombre() > 19 &&
        (((EstCategorie(dependant, 69) || EstCategorie(dependant, 73)) && valeur >= 1 && valeur <= 19) ||
         EstLexie(dependant, 1139))) {
        // Lexemes 1139 and 1137 are refused outright rather than weakened, so 20 followed by «un»
        // never becomes a coordination here.
        if (EstLexie(dependant, 1139) || EstLexie(dependant, lexie::unNombre)) return false;
        PondereCandidat(70, true);
    }
    // 9.
    if (s == 511 && c == 334 &&
        (FilsDroit(dependant, 108) != nullptr || FilsDroit(dependant, 91) != nullptr ||
         FilsDroit(dependant, 137) != nullptr)) {
        // The lexical gender of the coordination is compared as bits: the weight falls only when
        // the two sides have no gender in common, such as 1 and 2.
        PondereCandidat(90, (coordination->DonneGenreOctet() & dependant->DonneGenre()) == 0);
        if (d1 != nullptr && (!EstDeterminantDeQuantite(d1) ||
                              coordination->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant))) {
            const Mot* a = Noyau(FilsDroit(coordination, 137));
            const Mot* b = Noyau(FilsDroit(dependant, 137));
            // A missing right child 137 on either side counts as a difference; only two present
            // with the same memorised entry number avoid the weight.
            PondereCandidat(70,
                            !(a != nullptr && b != nullptr && a->DonneNoLexieMemorise() == b->DonneNoLexieMemorise()));
        }
    }
    // 10.
    const Coordonnant* k = Coordination(coordination);
    // One quantity among the conjuncts is enough here, whereas EstQuantiteAvecAdverbe1862 requires
    // all of them to be quantities.
    const bool quantite =
        k != nullptr ? k->UnCoordonneSatisfait(&EstGroupeDeQuantiteEtendu) : EstGroupeDeQuantite(coordination, true);
    PondereCandidat(70, quantite && !EstGroupeDeQuantite(dependant, true));
    // 11.
    const Mot* md = Noyau(dependant);
    if (EstCategorie(dependant, 109) && md != nullptr && (md->EstLexie249_882_250() || md->EstLexie365_1167_366()) &&
        !MotAvantSatisfait<&MotEstVirgule>(dependant) && k != nullptr && k->DonneNbCoordonnes() == 1 &&
        (coordination->EstCoordinationDeSorte1() || coordination->UnFilsSatisfaitCodeDansSousArbre(&EstFonction295)))
        PondereCandidat(50, true);
    return true;
}

// The steps run from cheap refusals to decisions by category. Several category pairs are accepted
// or refused before step 11, so they never reach the weights of
// PondereSelonDeterminantsDesConjoints.
bool AccepteGroupeNominalCoordonne(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    // 1-6.
    if (!(EstCategorieDeClasse(s, 633) || s == 109 || s == 112 || EstLexie(coordination, 89))) return false;
    if (c == 124 || c == 88) return false;
    // Both sides must be the number one, with at least one gender bit in common, a word of lexeme
    // 1064 after the dependant and a coordination of kind 4; a dependant with a significant child
    // of its own escapes this refusal.
    if ((EstLexie(coordination, lexie::unNombre) || (s == 71 && CardinalUnEnLettres(coordination))) &&
        (EstLexie(dependant, lexie::unNombre) || CardinalUnEnLettres(dependant)) &&
        (coordination->DonneGenre() & dependant->DonneGenre()) != 0 && MotApresSatisfait<&MotEstLexie1064>(dependant) &&
        coordination->EstCoordinationDeSorte4() && dependant->SansFilsSignificatif(false))
        return false;
    if (EstLexie827Ou828Determine348(coordination, dependant)) return false;
    SArbre* appose = FilsDroit(dependant, 39);
    if (coordination->DonneCategorie() == 571 && appose != nullptr && appose->DonneCategorie() == 514 &&
        OntDeterminantsEquivalents(dependant, appose))
        return false;
    if (coordination->EstCoordinationDeSorte1() && s == 511 && c == 511 &&
        AComplement137Adverbe30DevantAdjectif63(coordination, dependant))
        return false;
    if (NoyauATrait1177Et1127Ou1247(coordination) && EstCategorie(dependant, 45) && ATrait(dependant, 1126))
        return false;
    // 7. The same lexeme on both sides: the dependant's head word is told so
    // (its reading belongs to the sentence under analysis), whatever the
    // answer.
    const Mot* ma = Noyau(coordination);
    const Mot* mb = Noyau(dependant);
    if (ma != nullptr && mb != nullptr && ma->MemeLexieHorsListeC(mb)) dependant->MetsIndicateurs(0x200, true);
    // 8. Pronoun-like groups.
    static constexpr std::initializer_list<uint16_t> kPronominaux = {110, 494, 456, 90, 100, 467,
                                                                     276, 87,  93,  91, 92,  94};
    // One side in the list is enough to enter, and the answer is always given here. Different
    // categories pass only for the lexeme heure on both sides or for category 90 facing lexeme 825
    // or 832, and kind 1 is refused even when the categories agree.
    if (Parmi(s, kPronominaux) || Parmi(c, kPronominaux)) {
        if (s != c && !(EstLexie(coordination, lexie::heure) && EstLexie(dependant, lexie::heure)) &&
            !(EstCategorie(coordination, 90) && NoyauEstLexie825Ou832(dependant)) &&
            !(EstCategorie(dependant, 90) && NoyauEstLexie825Ou832(coordination)))
            return false;
        return !coordination->EstCoordinationDeSorte1();
    }
    // 9.
    if (s == 286 || c == 286) {
        if (s == c && EstCategorie(coordination, 208) == EstCategorie(dependant, 208)) return true;
        // With the line above, the only pair refused is a dependant of category 286 joined to a
        // coordination that is neither 286 nor 511.
        return s == 286 || s == 511 || c == 511;
    }
    // 10. One side of category 84.
    if ((s == 84 || c == 84) && s != c) {
        const bool compatibles = !NoyauAAutreLectureCompatible(coordination) &&
                                 !NoyauAAutreLectureCompatible(dependant) &&
                                 (coordination->EstCoordinationDeSorte8() || coordination->EstCoordinationDeSorte4());
        SArbre* cote84 = s == 84 ? coordination : dependant;
        const uint16_t autre = s == 84 ? c : s;
        if (autre == 68 && compatibles) return true;
        // Reached when the direct acceptance with category 68 failed. Only a 511 partner goes on
        // to step 11, and only if the 84 side has no other reading as 68; a 68 partner under kind
        // 1, for example, is refused here.
        if (AutreLectureDeCategorie(cote84, 68) || autre != 511) return false;
    }
    // 11.
    if (s != 129) {
        if (c == 129) {
            // A dependant of category 129 needs a right child 108 or lexeme 578. Coordinations of
            // category 44 and 119 are then excluded, as step 12 excludes them when the roles are
            // reversed.
            if (FilsDroit(dependant, 108) == nullptr && !EstLexie(dependant, 578)) return false;
            return s != 44 && s != 119;
        }
        if (!PondereSelonDeterminantsDesConjoints(coordination, s, dependant, c)) return false;
        // With no right child on either side, the function comparisons below are skipped.
        if (coordination->SansFilsDroit(false) && dependant->SansFilsDroit(false)) return true;
        // Two different demands follow: for the first list neither side may have a child of the
        // function, while for the second both must have it or both must lack it.
        for (uint16_t f : {259, 155, 266, 264, 176, 125})
            if (!AucunNAFilsDeFonction(coordination, dependant, f)) return false;
        for (uint16_t f : {94, 215, 216, 146, 101, 100})
            if (!OntMemePresenceDeFonction(coordination, dependant, f)) return false;
        return true;
    }
    // 12.
    if (c == 44 || c == 119) return false;
    // From here s is 129. The dependant passes without weight if it is also 129, or if the
    // coordination has a right child 108, is the bare lexeme 765 in kind 128 or 8, or meets the
    // indefinite pronoun test. Otherwise only autreNom with a determiner of trait 1066, in a real
    // coordination, remains: 511 passes in full, class 633 at 65 %, the rest is refused.
    if (c != 129 && FilsDroit(coordination, 108) == nullptr &&
        !(EstLexie(coordination, 765) &&
          (coordination->EstCoordinationDeSorte128() || coordination->EstCoordinationDeSorte8()) &&
          coordination->SansFilsDroit(false)) &&
        !EstPronomIndefiniCoordonneAvecLexie447(coordination, dependant)) {
        if (!EstLexie(coordination, lexie::autreNom) ||
            !ATrait(FilsGauche(coordination, fonction::determinant), 1066) || !coordination->EstCoordination())
            return false;
        if (c == 511) return true;
        if (!EstCategorieDeClasse(c, 633)) return false;
        PondereCandidat(65, true);
    }
    return true;
}

// Like PondereSiNonQuantifiable, it always answers true and acts only through the weight.
bool PondereSiNonDetermine(SArbre* noeud)
{
    PondereCandidat(85, !EstNomDeterminePourApposition(noeud, false));
    return true;
}

namespace {

// The acceptance of coordinated complements: weight x 85 %, category 384.
bool AccepteEn384()
{
    PondereCandidat(85, true);
    ChoisitCategorieCoordination(384);
    return true;
}

}  // namespace

// A break in the switch is not a refusal: it leads to step 8, which tries the dependant as the
// quantity or adverb side. Every acceptance goes through AccepteEn384, so it costs 15 % and sets
// the category to 384.
bool AccepteCoordinationDeComplements(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    // 1-7: by the first conjunct's category; some go on to the last test.
    if ((s >= 437 && s <= 441) || Parmi(s, {384, 436, 388, 392, 280, 328})) return AccepteEn384();
    switch (s) {
        case 35:
            if (c != 511) return AccepteEn384();
            break;
        case 287:
            if (FilsDroit(coordination, 136) != nullptr) return AccepteEn384();
            break;
        // The two weights add up: a coordination that is not quantifiable keeps 0.85 x 0.85 =
        // 72.25 %.
        case 407: PondereSiNonQuantifiable(coordination); return AccepteEn384();
        case 391: PondereSiNonDetermine(coordination); return AccepteEn384();
        case 390: PondereCandidat(85, !NoyauATrait191_167_172_197Sans1348(coordination)); return AccepteEn384();
        case 405: PondereCandidat(85, !EstLexie673Ou803AvecComplementOuTrait193(coordination)); return AccepteEn384();
        case 511:
            // The coordination is passed first with inverse set; step 8 swaps the arguments and
            // clears the flag, so each test is tried in both directions.
            if (EstQuantiteAvecAdverbe1862(coordination, dependant, true) ||
                SontAdverbesSemantique1677(coordination, dependant, true))
                return AccepteEn384();
            break;
        default: break;
    }
    // 8. A quantity or adverb group as the new conjunct.
    if (c != 511 || !(EstQuantiteAvecAdverbe1862(dependant, coordination, false) ||
                      SontAdverbesSemantique1677(dependant, coordination, false)))
        return false;
    return AccepteEn384();
}

// The equality of categories is tested before the classes, so a pair of the same category gets no
// coordination category from this function. The other branches end with 384, except a coordination
// already between 437 and 441 joined by class 637, which gets 437.
bool AccepteCoordinationDAdverbes(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    // 1-4.
    if (s == c) {
        PondereCandidat(50, EstLexie(dependant, lexie::non) &&
                                (coordination->EstCoordinationDeSorte4() || coordination->ADrapeauCoordination5()) &&
                                !dependant->EstEnFinDePhrase());
        if (coordination->EstCoordinationDeSorte1() && MemeAdverbeQueAutre(coordination, dependant, true)) return false;
    } else if (EstCategorieDeClasse(c, 620)) {
        SArbre* introducteur = coordination->DonneIntroducteur();
        // Either the coordination is already a 384 whose introducer is of category 43, or the pair
        // must be a 338 dependant with a 437 coordination; hence the dependant comes first in the
        // call.
        if (!(s == 384 && EstCategorie(introducteur, 43)) &&
            !CoordonneComplements338Et437(dependant, false, coordination, true))
            return false;
        ChoisitCategorieCoordination(384);
    } else if (EstCategorieDeClasse(c, 637)) {
        if (s >= 437 && s <= 441) {
            ChoisitCategorieCoordination(437);
        } else {
            // Here the coordination is the possible 338 side, so the arguments are the other way
            // round from the branch above; any other earlier category takes the general complement
            // test.
            if (s == 338 ? !CoordonneComplements338Et437(coordination, true, dependant, false)
                         : !AccepteCoordinationDeComplements(coordination, dependant))
                return false;
            ChoisitCategorieCoordination(384);
        }
    } else if (!AccepteCoordinationDeComplements(coordination, dependant)) {
        return false;
    }
    // 5. An adverb that might be a simple preposition.
    if (c == 35 && !NoyauATrait1223Ou1224Ou1227(dependant) && !EstEnFinOuSuiviDeVirgule(dependant) &&
        dependant->AAutreLectureMemeEtendue(&Rappel<&MotEstPrepositionSimple>, nullptr)) {
        const Coordonnant* k = Coordination(coordination);
        SArbre* coordonnant = Fils(coordination, fonction::coordonnant);
        if (k != nullptr && k->DonneDernierCoordonne() != nullptr &&
            (coordination->EstCoordinationDeSorte4() || coordination->EstCoordinationDeSorte8() ||
             coordination->ADrapeauCoordination5()) &&
            coordonnant != nullptr)
            PondereCandidat(coordonnant->AMarqueAuDebut(0x8000000) ? 70 : 90, true);
    }
    return true;
}

// The dependant comes first here, unlike in AccepteCoordinationDeComplements. Its own weight is
// applied before the test, so it stays applied if the coordination is then refused; on acceptance
// the 85 % of AccepteEn384 is added to it.
bool AccepteComplementNominal636(SArbre* dependant, SArbre* coordination)
{
    return PondereSiNonQuantifiable(dependant) && AccepteCoordinationDeComplements(coordination, dependant);
}

// The same chain as AccepteComplementNominal636, with the dependant weighed for lacking a
// determination instead of for not being quantifiable.
bool AccepteComplementNominal634(SArbre* dependant, SArbre* coordination)
{
    return PondereSiNonDetermine(dependant) && AccepteCoordinationDeComplements(coordination, dependant);
}
