// The complement tests that conditions of several functions share.
//
// The word's lexeme flags 0, 1 and 2 are Mot::DonneOctetLexie0, 1 and 2
// (not 0; flag 2 of the head word is SArbre::NoyauPasseTestLexical), its
// lexical flag 4 Mot::AEtatBit4; "X precedes Y" is
// SArbre::EstImmediatementAvant; a relative reading over the same span is
// SArbre::AAutreLectureAvecMemeEtendue with the head word as reference.
// Under their names here: LexieContientTiret is FormeLexieContientTrait,
// FormeCanoniqueContientEspace FormeLexieContientEspace,
// AAutreLectureLexie ExisteLectureDeLexie, EstParticipeConvenant
// EstParticipeFinaleConsonne, EstNombreDe4Ou2Caracteres
// EstNombreDeLongueur4Ou2, NoyauAMajusculeSignificative
// SArbre::AMajusculeSignificative, GenresDisjoints GenresIncompatibles,
// EstSansDependant SansFilsSignificatif and NAPasDeDependantDroit
// SansFilsDroit.

#include "engine/rules/conditions/ComplementsPartages.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/PredicatsSurAdmissions.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/SujetsEtIntroducteurs.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using outils_noeud::ATrait;
using outils_noeud::Noyau;

// Decides whether the group `autre` may attach to `tete`, as a complement, epithet or attribute,
// and weighs the current candidate on some of the paths. The pair test on trait 274 also serves as
// one step of the analysis of complement 36, while the epithet and attribute check stands apart.
// Each entry point refuses a pair in which either side lacks a head word before it does anything
// else. The numbered steps are ordered: the first one that returns decides, so moving a step
// changes results. A weight already given to the candidate stays even when a later step refuses.
bool EstComplementDeLexieTrait274(SArbre* tete, SArbre* autre)
{
    const Mot* t = Noyau(tete);
    const Mot* a = Noyau(autre);
    if (t == nullptr || a == nullptr) return false;
    // The relation has a direction: trait 274 is read on the head word and compared with the
    // lexeme of the other, and the head must come immediately before it. Swapping the arguments
    // asks a different question.
    return t->DonneOctetLexie0() != 0 && t->ATrait(274) && a->DonneOctetLexie1() != 0 &&
           t->TraitContientLexieDe(a, 274) && tete->EstImmediatementAvant(autre);
}

namespace {

// Looks at the word alone. These lexemes are admitted outright only when the group has no
// significant child, which the caller checks.
bool EstLexieDeComplementSeul(const Mot* mot)
{
    for (uint16_t l : {717, 698, 563, 673, 739})
        if (mot->EstLexie(l)) return true;
    return mot->ATrait(1182);
}

bool EstParticipePasseConvenant(const Mot* mot)
{
    return mot->EstCategorie(208, false) && mot->EstParticipeFinaleConsonne(true);
}

// Both conditions must hold for the same `Mot`: given to `AutreLecture`, an adjective reading
// without trait 996 is not completed by another reading that has it.
bool EstAdjectifTrait996(const Mot* mot)
{
    return mot->EstCategorie(51, false) && mot->ATrait(996);
}

bool EstNombre71(const Mot* mot)
{
    return mot->EstCategorie(71, false);
}

bool ADrapeauLexical4(const Mot* mot)
{
    return mot->AEtatBit4();
}

// Step 8: the nouns that may stand as such a complement.
bool NomAdmisEnComplement36(SArbre* tete, SArbre* autre)
{
    // Neither head word is tested for null here; AnalyseComplement36 has done so before calling.
    const Mot* t = Noyau(tete);
    const Mot* a = Noyau(autre);
    // One of these alone admits the noun and skips the refusal below. Lexeme 1079 needs number 2,
    // and 273 its level test; otherwise they go on like other nouns.
    if (a->FormeLexieContientEspace() || a->EstLexie(926) || a->EstLexie(lexie::ensemble) ||
        (a->EstLexie(1079) && autre->DonneNombre() == 2) || (a->EstLexie(273) && a->ANiveau1A4()) || a->ATrait(346) ||
        a->ATrait(1178) || a->ExisteAutreLectureDeCategorie(71) || a->ExisteAutreLectureDeCategorie(69) ||
        a->ExisteAutreLectureDeCategorie(53) || AutreLecture<&EstAdjectifTrait996>(autre))
        return true;
    SArbre* premier = nullptr;
    const bool nombre41 = autre->FonctionsFilsParmi(&premier, nullptr, true, 41) && premier != nullptr &&
                          Noyau(premier) != nullptr && Noyau(premier)->EstNombreDeLongueur4Ou2();
    SArbre* r = autre->DonneFilsDroitDeFonction(87);
    // A conjunction of four terms, so one false term is enough to admit. Lexeme 662, with a head
    // lacking 1828 and no 41 child of the required length, makes the first term false and passes.
    // If the head has 1828, one of the other three terms must fail instead. A word of trait 1182
    // reaches this point only with a significant child, since step 2 has already admitted it
    // without one.
    const bool refuse = (!a->EstLexie(662) || t->ATraitSemantique(1828) || nombre41) &&
                        !(r != nullptr && r->DonneCategorie() == 406) &&
                        (!a->ATrait(1182) || !autre->SansFilsDroit(false) || !MotApres<&EstNombre71>(autre)) &&
                        !MotApres<&ADrapeauLexical4>(autre);
    return !refuse;
}

}  // namespace

// There are three outcomes: true admits, false with `*sortie` set is "out", and false alone is a
// plain refusal. `*sortie` is never written false, so the caller must initialise it to tell the
// two refusals apart; a null pointer is accepted.
bool AnalyseComplement36(SArbre* tete, SArbre* autre, bool* sortie)
{
    const Mot* t = Noyau(tete);
    const Mot* a = Noyau(autre);
    if (t == nullptr || a == nullptr) return false;
    // "Out": the flag set, refused.
    const auto dehors = [sortie] {
        if (sortie != nullptr) *sortie = true;
        return false;
    };
    // 1-3.
    if (a->FormeLexieContientTrait() && a->AEtatBit4()) return dehors();
    // Must stay ahead of the flag 2 test: lexeme 717 without significant children is admitted even
    // with that flag set, but with such a child it goes on and the flag puts it out.
    if (EstLexieDeComplementSeul(a) && autre->SansFilsSignificatif(false)) return true;
    if (a->DonneOctetLexie2() != 0) return dehors();
    // 4, 5.
    if (NoyauPeutAvoirSemantique1674(autre) &&
        (!autre->SansFilsSignificatif(false) || !tete->SansFilsSignificatif(false)))
        return true;
    if (AttributSemantique1711SansGauche(tete, autre) || NoyauLexie237AvecEpitheteOuSuite(autre) ||
        a->ExisteLectureDeLexie(lexie::non))
        return true;
    // 6.
    if (!autre->EstCoordination() &&
        (autre->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotMemeFormeQueAutre>, nullptr) ||
         autre->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotParticipeMemeFormeQueAutre>, nullptr))) {
        // Every path through this block returns. Steps 7 to 9 therefore see only coordinations and
        // groups for which neither relative reading was found.
        if (AComplement36Particulier(autre, false)) return dehors();
        // A plain refusal, unlike its neighbours: `*sortie` is left untouched.
        if (NomTrait372SansSemantique1641Ni1460(autre) && NoyauEstNomTrait1205Ou1192(tete)) return false;
        if (t->ATrait(1130) && a->ATrait(1130)) return dehors();
        if (a->AEtatBit4()) {
            if (a->ATraitSemantique(1641)) {
                // The exemption needs a word of trait 996 immediately before `autre`, either the
                // head's right child 137 or the head word itself. Otherwise flag 4 puts the group
                // out.
                SArbre* e = tete->DonneFilsDroitDeFonction(137);
                if ((ATrait(e, 996) && e->EstImmediatementAvant(autre)) ||
                    (t->ATrait(996) && tete->EstImmediatementAvant(autre)))
                    return true;
            }
            return dehors();
        }
        if (t->ATrait(1108)) {
            if (EstComplementDeLexieTrait274(tete, autre) || AFilsGauche159EtDroit160(autre)) return dehors();
            // Compatible genders end here, so the capital and participle tests below concern only
            // pairs whose genders clash.
            if (!GenresIncompatibles(autre, tete)) return true;
            // The adjective reading that passes the three word tests of
            // MotSansLienParticulier: those tests are not given, so no
            // reading passes them.
            if (autre->AMajusculeSignificative(false) || AutreLecture<&EstParticipePasseConvenant>(autre))
                return dehors();
            return true;
        }
        // Here `autre` has a complement 36 of its own; it puts the group out only if it follows
        // immediately and its word has flag 4.
        SArbre* d = autre->DonneFilsDroitDeFonction(36);
        if (d != nullptr && Noyau(d) != nullptr && Noyau(d)->AEtatBit4() && autre->EstImmediatementAvant(d))
            return dehors();
        return !NoyauEstLexie185Ou357SubjonctifPresent(autre, nullptr, false, true);
    }
    // 7-9.
    if (autre->DonneCategorie() != 45) return false;
    if (!NomAdmisEnComplement36(tete, autre)) return false;
    // Semantic trait 1547 lifts only the trait 1108 case, not the one on children 159 and 160. The
    // 65 is applied although the pair is refused, and `*sortie` stays as it was.
    if ((t->ATrait(1108) && !t->ATraitSemantique(1547)) || AFilsGauche159EtDroit160(autre)) {
        PondereCandidat(65, true);
        return false;
    }
    return true;
}

namespace {

// A node of the head's right chain and the other make a particular
// attachment, the pair taken the other way round (the option set).
bool AttachementParticulierInverse(SArbre* noeud, SArbre* autre, uint8_t echange)
{
    // Adapts the test to the signature of the border walk, which carries its option as a code: the
    // 1 passed by VerifieEpitheteOuAttribut becomes true.
    return EstComplementDeNomAdmis(noeud, autre, echange != 0);
}

// Lexeme 185 in the first person singular of the present indicative.
bool EstLexie185Present1reSingulier(const Mot* mot)
{
    // Mode, tense and person are bit masks, so a form shared with other persons passes (3 & 1 is
    // 1). Number is compared for equality, and a value of 3 would fail.
    return mot->EstLexie(lexie::etre) && mot->EstVerbeFini() && (mot->DonneModes() & 1) != 0 &&
           (mot->DonneTemps() & 1) != 0 && (mot->DonnePersonnes() & 1) != 0 && mot->DonneNombre() == 1;
}

// Gender is a mask too: a word of gender 3 satisfies both this test and the masculine one.
bool SuiteAttributFeminine(const Mot* mot)
{
    return MotSuiteAttributParticuliere(mot) && (mot->DonneGenre() & 2) != 0;
}

bool SuiteAttributMasculine(const Mot* mot)
{
    return MotSuiteAttributParticuliere(mot) && (mot->DonneGenre() & 1) != 0;
}

}  // namespace

// With `complet` false only the refusals are run, and the weights and the lexeme 515 decision are
// skipped. `a` opens the weights for adjective-like readings and chooses how lexeme 515 is
// decided.
bool VerifieEpitheteOuAttribut(SArbre* tete, SArbre* autre, bool a, bool complet)
{
    const Mot* t = Noyau(tete);
    const Mot* o = Noyau(autre);
    if (t == nullptr || o == nullptr) return false;
    // 1-3: the refusals.
    if (o->ATrait(1044) || ExclutComplementTrait1344(autre, tete, a)) return false;
    if (t->ATrait(2658) && !t->ATrait(2654) && o->ExisteAutreLectureDeCategorie(51) && !o->ATrait(420) &&
        (NoyauATrait1223Ou1224Ou1227(autre) || AutreLecture<&MotEstLexie997>(autre)))
        return false;
    // These tests are put to nodes of the head's right border, so a word deep in its group can
    // cause the refusal even when `t` itself does not.
    if (tete->BordDroitSatisfaitAvecNoeudEtCode(&AttachementParticulierInverse, autre, 1, false) ||
        tete->BordDroitSatisfaitAvecNoeud(&EstTrait1018EtLexie813Ou108SansFils, autre, false) ||
        tete->BordDroitSatisfaitAvecNoeud(&EstNoyau511AvecAutreLexie206, autre, false) ||
        tete->BordDroitSatisfaitAvecNoeud(&AvecFils184EtLexie1135Ou732, autre, false) ||
        (EstAdverbe35Trait1016SansFils(autre) && tete->BordDroitSatisfait(&NomDetermineEnNombre)))
        return false;
    // 4.
    if (!complet) return true;
    // 5, 6: the weights.
    if (o->EstLexie(813) && (o->DonneValeurDrapeau2() & 1) != 0 &&
        tete->BordDroitSatisfait(&EstNoeud120Ou121Trait1437FinissantAuNoyau))
        PondereCandidat(75, true);
    // The weights of steps 5 and 6 are independent and one candidate may receive several. Lexeme
    // 813 can take the 75 and this 70, but is kept out of the block below.
    if (EstComplement18Lexie277OuAdjectifNieSansComplement(tete, autre)) PondereCandidat(70, true);
    if (a && AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(autre) &&
        autre->SansFilsSignificatif(false) && !o->EstLexie(lexie::bien) && !o->EstLexie(813)) {
        if (tete->BordDroitSatisfait(&EstNomFinissantAuNoyau) &&
            autre->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotMemeFormeQueAutre>, nullptr))
            PondereCandidat(70, true);
        // The cooccurrence flag tested here guards only the lexeme 185 reading.
        const bool verbe = EstVerbeTrait2658Ou2509SansCooc(tete) ||
                           (AutreLecture<&EstLexie185Present1reSingulier>(tete) && !tete->ADrapeauCoocs(2));
        if (verbe && !AutreLecture<&MotATrait1004>(autre) &&
            !EstTrait374Valeur128AvecTrait2658(autre, tete, nullptr, nullptr) && !EstTrait375NeutreSuivi(autre, tete))
            PondereCandidat(80, true);
    }
    // 7, 8: a reading of lexeme 515 lets the next word decide.
    if (!AutreLecture<&MotEstLexie515>(autre)) return true;
    // The level comes from the current word, although lexeme 515 may be only another of its
    // readings.
    const uint8_t niveau = o->DonneNiveau();
    if (a) {
        if (niveau == 6 || MotApres<&MotSuiteAttributParticuliere>(autre)) return false;
        PondereCandidat(35, true);
        return true;
    }
    // Level 6 is refused before a feminine continuation, other levels before a masculine one. A
    // next word that is only a masculine noun outside levels 1 to 4 thus refuses level 5 but not
    // level 6, which then takes 75 unless a comma or the end follows.
    if (niveau == 6) {
        if (MotApres<&SuiteAttributFeminine>(autre) || MotApres<&MotEstNom45FemininHorsNiveau1a4>(autre)) return false;
        if (!EstEnFinOuSuiviDeVirgule(autre)) PondereCandidat(75, true);
        return true;
    }
    if (MotApres<&SuiteAttributMasculine>(autre)) return false;
    return !MotApres<&MotEstNom45MasculinHorsNiveau1a4>(autre);
}
