// The modifiers of a number, a pronoun or a quantity, after and before it.
//
// The tests under their names here: NoyauATrait993Ou1056Ou1033 is
// EstComplement156OuNoeud323Trait993_1056_1033 (AdmissionsVerbales.h),
// NoyauLexie696AvecNombre NoyauEstLexie696AvecDeterminantNumeral;
// SArbre::EstSansDependant is SansFilsSignificatif, "the word kind 1-4"
// Mot::ANiveau1A4; for the modifier after its head, EstSansMarques18F00000
// is SansMarques18F00000, NAPasDeDependantDroit SArbre::SansFilsDroit,
// NoyauDetermineParTraits1066_1068_1072 EstNomDeterminePourApposition,
// NoyauCategorie87OuTrait996OuComplement85Classe634 EstNomQuantifiable,
// AdjectifNonAdmisParTraits EstTrait980OuSansComplement82, the quantity
// group's third argument AnalyseGroupeDeQuantite's option, and
// Mot::AAutreLectureDeCategorie Mot::ExisteAutreLectureDeCategorie.

#include "engine/rules/conditions/ModifieursAutourDuNoyau.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using outils_noeud::ATrait;
using outils_noeud::DeClasse;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

// Word test for Lexie841Admis, in the one-argument form that MotAvantSatisfait takes as a template
// parameter. A match on the word before a lone 841 of category 45 makes that function refuse.
bool EstDeterminantOuPreposition5(const Mot* mot)
{
    return mot->EstCategorie(53, false) || mot->EstCategorie(5, false);
}

// The counterpart for an 841 of category 511. Categories 4, 5 and 8 match unconditionally,
// category 6 only when ANiveau1A4 is false, so a category 6 word of that level does not block the
// group.
bool EstPrepositionDevantQuantite(const Mot* mot)
{
    return mot->EstCategorie(4, false) || mot->EstCategorie(5, false) || mot->EstCategorie(8, false) ||
           (mot->EstCategorie(6, false) && !mot->ANiveau1A4());
}

// The other, a singular word of lexeme 841, alone before its head: of node
// category 45 without dependants nor a determiner or preposition 5 before
// it, or of node category 511 whose children are determiners of trait 1066
// or 1064 without a preposition before it.
bool Lexie841Admis(SArbre* autre)
{
    // The number must equal 1 exactly; every other value is refused.
    if (!EstLexie(autre, 841) || autre->DonneNombre() != 1) return false;
    switch (autre->DonneCategorie()) {
        case 45: return autre->SansFilsSignificatif(false) && !MotAvantSatisfait<&EstDeterminantOuPreposition5>(autre);
        case 511: {
            SArbre* premier = nullptr;
            // The call both checks that the children are determiners and hands back one of them in
            // premier, which the trait test below needs; hence the null check beside it.
            if (!autre->FonctionsFilsParmi(&premier, nullptr, true, fonction::determinant) || premier == nullptr)
                return false;
            if (!ATrait(premier, 1066) && !ATrait(premier, 1064)) return false;
            return !MotAvantSatisfait<&EstPrepositionDevantQuantite>(autre);
        }
        default: return false;
    }
}

// The other readings over a pronoun head (129) that refuse an adjective
// (trait 374) or an adverb (trait 375) after it.
bool EstAdverbeOuTrait1022(const Mot* mot)
{
    // The parentheses matter: trait 1022 is required for category 35 as well as for 37. Both
    // reading tests below share this case.
    return (mot->EstCategorie(35, false) || mot->EstCategorie(37, false)) && mot->ATrait(1022);
}

// Differs from LectureRefusantAdverbe only by the trait, 374 here and 375 there. A reading of
// category 37 counts solely through trait 1022.
bool LectureRefusantAdjectif(const Mot* mot)
{
    return EstAdverbeOuTrait1022(mot) || (mot->EstCategorie(35, false) && mot->ATrait(374));
}

bool LectureRefusantAdverbe(const Mot* mot)
{
    return EstAdverbeOuTrait1022(mot) || (mot->EstCategorie(35, false) && mot->ATrait(375));
}

// Used by VerifieModifieur174 on the word before the head, where a match is what permits the
// modifier. Category 136 counts as a pause only when ANiveau1A4 is false.
bool EstPauseAvantModifieur(const Mot* mot)
{
    return MotEstVirgule(mot) || mot->EstCategorie(157, false) || mot->EstCategorie(167, false) ||
           (mot->EstCategorie(136, false) && !mot->ANiveau1A4());
}

// One-argument form of EstLexie, needed to pass the test as a function pointer to
// PremierNoeudSatisfait in RefuseSelonTete.
bool EstLexie272(SArbre* n)
{
    return EstLexie(n, lexie::peu);
}

// Step 1 of the modifier after its head, by the modifier's node category:
// false refuses; the weights it applies stay.
bool AdmetModifieurSelonCategorie(SArbre* tete, SArbre* autre)
{
    // The first matching branch below decides alone, so their order is part of the rule.
    const uint16_t c = autre->DonneCategorie();
    const uint16_t t = tete->DonneCategorie();
    if (DeClasse(autre, 637)) {
        // Only category 437 can escape the weighting, and then by any one of the three tests.
        // Another category of class 637 is still admitted, but with the 75 weighting.
        const bool introduit = c == 437 && (EstComplementNonVerbalIntroduit(autre, true, true) ||
                                            EstComplementDeClasse637Semantique1677(autre, true) ||
                                            IntroduitParLexie166Semantique1695(autre));
        PondereCandidat(75, !introduit);
        return true;
    }
    if (c == 511) {
        // Adjacency refuses only under a head of category 71. In the other cases a failed quantity
        // analysis merely weights the candidate by 60.
        if (t == 71 && tete->EstImmediatementAvant(autre)) return false;
        PondereCandidat(60, !AnalyseGroupeDeQuantite(autre, false, true, nullptr));
        return true;
    }
    if (DeClasse(autre, 632)) {
        if (AdjectifEstExclu(tete, autre)) return false;
        if (t == 129 && AutreLecture<&LectureRefusantAdjectif>(tete)) return false;
        // The weighting comes before the last test, so a modifier refused on the next line has
        // already changed the candidate's weight under a 511 or 286 head.
        PondereCandidat(85, t == 511 || t == 286);
        return !EstTrait980OuSansComplement82(autre);
    }
    if (c == 35) {
        if (t == 129 && AutreLecture<&LectureRefusantAdverbe>(tete)) return false;
        return !NoyauEstAdverbe35ATrait1036SansTraitsExclus(autre) && !ATrait(autre, 1044);
    }
    // Stays true for category 280, which is therefore admitted without weighting. A class 634 or
    // 636 noun that fails its test is admitted too, weighted by 75; whatever else gets this far is
    // refused.
    bool b = true;
    if (DeClasse(autre, 634)) {
        b = EstNomDeterminePourApposition(autre, true);
    } else if (DeClasse(autre, 636)) {
        b = EstNomQuantifiable(autre);
    } else if (c != 280) {
        return false;
    }
    PondereCandidat(75, !b);
    return true;
}

// Step 4 for a quantity head (511): the determined head that test D
// refuses.
bool RefuseQuantiteTete(SArbre* tete, SArbre* autre)
{
    // Dereferenced without a check: VerifieModifieur174 has already made sure that the head has a
    // head word. A new caller must do the same.
    const Mot* m = Noyau(tete);
    if (m->EstCategorie(73, false) || m->EstCategorie(75, false) || NoyauEstLexie447DetermineTrait1066(tete, 0))
        return false;
    // For this lexeme a determiner is required before any exemption applies; one of the three
    // alternatives then suffices, the last being a quantifier child beside the determiner.
    if (EstLexie(tete, lexie::autreNom)) {
        SArbre* p = tete->DonneFilsGaucheDeFonction(fonction::determinant);
        if (p != nullptr && (ATrait(p, 1064) || DeClasse(p, 583) ||
                             (p->DonneCategorie() == 53 && ATrait(p, 1080) && !EstLexie(p, 510)) ||
                             tete->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr))
            return false;
    }
    // One failing point is enough. A head with trait 1421, no such complement and a fitting
    // determiner gives false, so it is not refused.
    const bool mal =
        !ATrait(tete, 1421) || AComplementDroit87OuGauche234Ou248(tete, true) || !DeterminantConvientAuNom(tete);
    return mal && !NoyauATrait1336OuLexie974Ou975AvecDeterminant71(tete) && autre->DonneCategorie() != 280;
}

// Step 4, by the head's node category: true refuses.
bool RefuseSelonTete(SArbre* tete, SArbre* autre)
{
    const uint16_t t = tete->DonneCategorie();
    if (t == 511) return RefuseQuantiteTete(tete, autre);
    if (t == 129) {
        // The first two tests refuse whatever the traits: lexeme 122 is refused even with trait
        // 2537. Lexeme 765 without that trait passes if no other reading has category 130.
        return EstLexie(tete, 122) || Noyau(tete)->ExisteAutreLectureDeCategorie(130) ||
               (!ATrait(tete, 2537) && !EstLexie(tete, 765));
    }
    if (t == 120) return DeClasse(autre, 632);
    // Genders are combined as bits elsewhere, and this is an equality: a head of gender 3 is not
    // concerned.
    if (DeClasse(tete, 583) && EstLexie(tete, lexie::unNombre) && tete->DonneGenre() == 1) {
        if (EstLexie(autre, lexie::peu) && tete->EstImmediatementAvant(autre)) return true;
        // Catches the same word when it opens a larger modifier, provided the head has no right
        // children yet.
        if (tete->SansFilsDroit(false) && autre->PremierNoeudSatisfait(&EstLexie272)) return true;
    }
    return false;
}

}  // namespace

// Runs its numbered steps in order and stops at the first refusal. The null check comes first
// because later steps dereference the head word directly.
bool VerifieModifieur174(SArbre* tete, SArbre* autre)
{
    if (Noyau(tete) == nullptr || Noyau(autre) == nullptr) return false;
    // 1.
    if (!SansMarques18F00000(autre) || !AdmetModifieurSelonCategorie(tete, autre)) return false;
    // 2, 3.
    if (!tete->SansFilsDroit(false) &&
        !(tete->DonneCategorie() == 69 && tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 14)))
        return false;
    // A left child of function 69 rules out the modifier, whatever stands on the right.
    if (tete->DonneFilsGaucheDeFonction(69) != nullptr) return false;
    // 4, 5.
    if (RefuseSelonTete(tete, autre)) return false;
    // Refuses only when both hold, that is when the pair would span the whole sentence; either one
    // alone passes.
    if (tete->EstEnDebutDePhrase() && autre->EstEnFinDePhrase()) return false;
    // 6, 7.
    if (!EstEnDebutOuPrecedeDeVirgule(tete) && !MotAvantSatisfait<&EstPauseAvantModifieur>(tete)) return false;
    // Written once every test has passed. A refusal added below this line would leave 291 on a
    // rejected candidate.
    MetsCategorieCandidat(291);
    return true;
}

// Unlike VerifieModifieur174, it writes neither weight nor category itself; its answer is a plain
// yes or no.
bool VerifieModifieur23(SArbre* tete, SArbre* autre)
{
    if (Noyau(tete) == nullptr || Noyau(autre) == nullptr) return false;
    const uint16_t categorie = autre->DonneCategorie();
    // 1, 2.
    if (categorie == 45 && !EstLexie(autre, 841)) return false;
    // Category 429 needs this lexeme as its left child of function 168; without such a child the
    // lexeme test fails and the node is refused.
    if (categorie == 429 && !EstLexie(outils_noeud::FilsGauche(autre, 168), lexie::jusque)) return false;
    // 3.
    const bool numeral = NoyauEstLexie696AvecDeterminantNumeral(autre, false, true, false, false) ||
                         (NoyauATrait1336OuLexie974Ou975AvecDeterminant71(autre) &&
                          autre->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant));
    if (!numeral && !Lexie841Admis(autre)) return false;
    // 4, 5.
    if (!EstComplement156OuNoeud323Trait993_1056_1033(tete)) return false;
    // Must precede the determiner test: an 841 of category 45 was admitted precisely for having no
    // dependants, and would be refused there.
    if (EstLexie(autre, 841)) return true;
    // 6.
    SArbre* p = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    if (p == nullptr) return false;
    // With determiner 961, passing step 4 is not enough: the head itself must have trait 993.
    if (EstLexie(p, 961)) return ATrait(tete, 993);
    return true;
}
