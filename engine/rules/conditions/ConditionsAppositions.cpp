// The apposition conditions (functions 39 and 122) and their shared node
// tests.
//
// The operations under their names here: AccepteApresMot138 is
// EstPrecedeDeLexie475Ou755; AEpithete294Trait1263 is
// ComplementDroit137AAutreLecture1263; NoyauATrait1185Ou1186AvecComplements
// is EstTrait1185OuLexie1086_1087AvecComplementAdmis; EstGroupeDeQuantite
// (node, true, false) is EstGroupeDeQuantite (node, true);
// NoyauEstNomPropre68ATrait1218 is EstNomPropre68Trait1218;
// AFils106HorsNombre100 is PondereNombreAvecComplement106;
// EstLexie202AvecDeterminantCommun is EstLexie202AvecPersonneCommune;
// AccordeEnNombreSelonLexie1137 is EstLexie1137AccordeEnNombre;
// ExclutAppositionNominale is AdmetApposition39; EstAttachementParticulier
// is EstComplementDeNomAdmis; ExclutApposition511 is EstDateOuNoeud350Admis;
// ExclutApposition109 is Cond195GroupeApresPronom; AccordeDeterminants is
// PondereDeterminantsDiscordants; SujetPermetEpithete is
// EstNonParticipeAvecComplement; EstIncisePonctuee is SArbre::EstDetache;
// EstEnDebutOuPrecedeDeVirgule is EstEnDebutOuApresVirgule;
// SArbre::DonneNiemeFilsGauche is DonneFilsGaucheDeRang;
// SArbre::ChercheDependantDroitFinalDeFonction is
// ChercheDescendantDroitDeFonction; Mot::ATrait337_338_339Ou345 is
// ATrait337A339Ou345; Mot::EstNiveau5 is ANiveau5; Mot::EstNiveau1a4 is
// ANiveau1A4; "a sense" is ATraitSemantiqueQualifie (code, 0). "Another
// reading over the span" is SArbre::AAutreLectureMemeEtendue; "the word's
// other reading of a category" Mot::ExisteAutreLectureDeCategorie.

#include "engine/rules/conditions/ConditionsAppositions.h"

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/PredicatsQuantite.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/Appositions.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// Asks for the sense with 0 as the second argument, the form in which this file tests its
// qualified senses; a node whose head word is missing has no sense and gives false instead of a
// dereference.
bool Sens(SArbre* n, uint16_t code)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->ATraitSemantiqueQualifie(code, 0);
}

// The lexeme is a template parameter so that each number yields its own plain function, which
// AutreLecture below can take as a template argument; a captured value would not fit there.
template <int L>
bool MotLexie(const Mot* m)
{
    return m != nullptr && m->EstLexie(L);
}

// Another reading over the node's span passes the word test.
template <bool (*F)(const Mot*)>
bool AutreLecture(SArbre* n)
{
    // The AvecNoyau guard runs first, so a node that fails it gives false and no reading is
    // searched. The head word itself is not what is tested: callers that also refuse the word's
    // own lexeme test it separately.
    return AvecNoyau(n) && n->AAutreLectureMemeEtendue(&Rappel<F>, nullptr);
}

// Accepts every word it is given, which turns AutreLecture into the bare question whether the span
// has a second reading at all.
bool MotQuelconque(const Mot* m)
{
    return m != nullptr;
}

bool MotParticipe208HorsNiveau1a4(const Mot* m)
{
    return m != nullptr && m->EstCategorie(208, false) && !m->ANiveau1A4();
}

// Narrower than the test above: a participle reading that has one of the excluded traits or a weak
// weight does not count either.
bool MotParticipe208HorsNiveauEtTraits(const Mot* m)
{
    return MotParticipe208HorsNiveau1a4(m) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(m);
}

bool MotAdjectifOuParticipeHorsNiveau(const Mot* m)
{
    return MotEstAdjectifOuParticipeHorsTraits1223a1227(m) && !m->ANiveau1A4();
}

bool MotNomPropre1415(const Mot* m)
{
    return m != nullptr && m->EstCategorie(68, false) && m->ATrait(1415);
}

bool MotAdjectivalOuParticipe(const Mot* m)
{
    return m != nullptr && (m->EstCategorie(51, false) || m->EstCategorie(208, false));
}

// Some reading starting at the node's token, other than its head word, is
// of category 1.
bool MotInterjection(const Mot* m)
{
    return m != nullptr && m->EstCategorie(1, false);
}

bool MotCategorie5(const Mot* m)
{
    return m != nullptr && m->EstCategorie(5, false);
}

bool SansDependantDroit(SArbre* n)
{
    return n->SansFilsDroit(false);
}

// A named function rather than an inline test because DonneFilsGaucheSatisfaisant takes its
// address in AccepteAppositionDetacheeAvantVerbe.
bool AMarque800(SArbre* n)
{
    return AMarque(n, 0x800);
}

bool EstVirgule(SArbre* n)
{
    return EstCategorie(n, 184);
}

}  // namespace

// Two routes lead to true, and trait 1206 or 1207 alone is not enough: it needs 1127 or 1247
// beside it. EstGroupeNominalApposable writes the same traits out again with a further demand on
// the second route, so a change here does not reach it.
bool EstPronomAccentuable(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (NoyauATrait1177Et1127Ou1247(noeud)) return true;
    return NoyauATrait1206Ou1207(noeud) && (ATrait(noeud, 1127) || ATrait(noeud, 1247));
}

// Refusals come first, from the cheapest facts about the node to the tests over its other
// readings, and the word's traits 1183 and 1184 then choose between steps 8 and 9. The weight this
// body itself asks for is the 50 at the very end, after the last refusal, and `applique` false
// turns the call into a question.
bool EstGroupeNominalApposable(SArbre* n, bool applique)
{
    if (!AvecNoyau(n)) return false;
    const Mot* mot = Noyau(n);
    // 1-3.
    if (NoyauATrait1177Et1127Ou1247(n)) return false;
    // Unlike EstPronomAccentuable, this route refuses only when a right child 193 is present;
    // without it the group goes on to the later tests.
    if (NoyauATrait1206Ou1207(n) && (mot->ATrait(1127) || mot->ATrait(1247)) && FilsDroit(n, 193) != nullptr)
        return false;
    SArbre* f138 = FilsGauche(n, 138);
    if (f138 != nullptr && EstPrecedeDeLexie475Ou755(n, f138, true)) return false;
    // A word standing alone needs trait 372 to go on. Without that trait it needs a right
    // dependant or a left child 138, which is why step 8 can accept a word without 372 at once.
    if (SansDependantDroit(n) && !mot->ATrait(372) && f138 == nullptr) return false;
    // 4.
    if (NoyauATrait1223Ou1224Ou1227(n) || NoyauATrait1128Ou2016OuFilsGauche197(n)) return false;
    if (AutreLecture<&MotEstCategorie1HorsTraits1223a1227>(n) || FilsGauche(n, fonction::montant) != nullptr)
        return false;
    for (uint16_t l : {165, 1095, 658, 817, 818})
        if (mot->EstLexie(l)) return false;
    if (AutreLecture<&MotLexie<185>>(n)) return false;
    // Trait 1302 is tolerated on a word with a single reading; one competing reading over the
    // span, of whatever category, refuses the group.
    if (mot->ATrait(1302) && AutreLecture<&MotQuelconque>(n)) return false;
    if (ComplementDroit137AAutreLecture1263(n)) return false;
    // 5.
    SArbre* f87 = nullptr;
    // FonctionsFilsParmi is also true for a node without children, so the null test on f87 is what
    // proves that a child 87 exists before its category is read.
    if (mot->ExisteAutreLectureDeCategorie(15) && n->FonctionsFilsParmi(&f87, nullptr, true, 87) && f87 != nullptr &&
        f87->DonneCategorie() == 424 && SansMarques18F00000(f87))
        return false;
    // 6.
    SArbre* f85 = FilsDroit(n, 85);
    if (AutreLecture<&MotEstCategorie14HorsTraits1223a1227>(n) &&
        n->FonctionsFilsParmi(nullptr, nullptr, false, 85, 295, 294) && f85 != nullptr && SansMarques18F00000(f85)) {
        // The complement 85 refuses in two separate cases: class 636 when the word lacks trait
        // 1247, or category 405 when the word has trait 1127. A complement 405 on a word without
        // 1127 therefore passes this step unless it is also of class 636.
        const bool sans1247 = n->AAutreLectureMemeEtendue(&Rappel<&MotQuelconque>, nullptr) && !mot->ATrait(1247);
        if ((DeClasse(f85, 636) && sans1247) || (f85->DonneCategorie() == 405 && mot->ATrait(1127))) return false;
    }
    // 7.
    if (EstTrait1185OuLexie1086_1087AvecComplementAdmis(n) || EstGroupeDeQuantite(n, true) ||
        mot->ATraitSemantique(1664) || EstNom45AvecComplement85Ou87(n, false))
        return false;
    // 8.
    if (!mot->ATrait(1183) && !mot->ATrait(1184)) {
        // Words without traits 1183 and 1184 are settled inside this block and get no weight from
        // it. Without trait 372 the answer is yes; with it, three refusals follow: a bare word
        // with a rival reading, a right child 193, and the modifier «cher».
        if (!mot->ATrait(372)) return true;
        // The rival reading counts only against a word without right dependants; a complement on
        // the right is enough to keep the group despite a homograph or a participle reading.
        if (SansDependantDroit(n) && (n->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotMemeFormeQueAutre>, nullptr) ||
                                      AutreLecture<&MotEstParticipe208HorsNiveau>(n)))
            return false;
        if (FilsDroit(n, 193) != nullptr) return false;
        return f138 == nullptr || !EstLexie(f138, lexie::cher);
    }
    // 9.
    if (NoyauATrait1183A1187AvecComplement(n, false)) return false;
    // Reached only by a word of trait 1183 or 1184 for which the complement test just above did
    // not fire.
    PondereCandidat(50, applique);
    return true;
}

// Sense 1831 qualifies the group directly. Sense 1511 is the fallback, with further refusals and a
// weight of 90. Either way the group must then follow a comma or carry mark 0x200000.
bool EstGroupeApposeSemantique1831Ou1511(SArbre* n, bool applique)
{
    if (!AvecNoyau(n)) return false;
    const Mot* mot = Noyau(n);
    if (FilsGauche(n, fonction::montant) != nullptr || mot->ATraitSemantique(1703) || Sens(n, 1645) ||
        AutreLecture<&MotLexie<185>>(n) || mot->EstLexie(1086) || mot->EstLexie(1087) || mot->ATrait(1302) ||
        mot->ATrait(1183) || mot->ATrait(1184) ||
        n->ChercheLectureAuDebut(&Rappel<&MotInterjection>, nullptr) != nullptr)
        return false;
    // A word with both senses takes the 1831 route: the extra refusals and the 90 of the 1511
    // route do not touch it.
    if (!mot->ATraitSemantique(1831)) {
        if (!Sens(n, 1511)) return false;
        if (NoyauEstLexie825Ou832(n) || Sens(n, 1862) || Sens(n, 1834) || mot->ATrait(1126)) return false;
        PondereCandidat(90, applique);
    }
    if (EstPrecedeDeVirgule(n)) return true;
    return AMarque(n, 0x200000);
}

// True means refused. The first four tests restate a refusal of step 6 of
// EstCategorie303Acceptable: without a left child 138, a right child 248 or either sense 1645 or
// 1466, that function can only answer false. Nothing here searches other readings of the span
// directly. The two must change together, or this test would reject groups that the full one
// accepts.
bool Categorie303RefuseeSansLecture(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    return FilsGauche(n, 138) == nullptr && FilsDroit(n, 248) == nullptr && !Sens(n, 1645) && !Sens(n, 1466) &&
           QuantiteRefuseeALEntree(n) && SansCoordinationDansSousArbre(n);
}

// Runs through flat refusals, then the modifier 138, then the senses and the complement 85.
// Several exits return true early, so the order decides which weights are asked for: a listed
// modifier ends the matter before the complement is looked at.
bool EstCategorie303Acceptable(SArbre* n, bool applique)
{
    if (!AvecNoyau(n)) return false;
    const Mot* mot = Noyau(n);
    SArbre* t = FilsGauche(n, 138);
    // 1-4.
    if (t != nullptr && EstPrecedeDeLexie475Ou755(n, t, true)) return false;
    if (mot->ATrait337A339Ou345() || mot->EstLexie(lexie::partie) || mot->ATrait(2011) || mot->ATrait(2012))
        return false;
    if (AutreLecture<&MotLexie<185>>(n) || AutreLecture<&MotLexie<1082>>(n) || AutreLecture<&MotLexie<449>>(n) ||
        mot->ExisteAutreLectureDeCategorie(76))
        return false;
    // The rival reading is not enough by itself; the group must also have a left quantifier, and a
    // group without one goes on.
    if (AutreLecture<&MotEstNom45Semantique1717>(n) && FilsGauche(n, fonction::quantifieur) != nullptr) return false;
    if (FilsGauche(n, fonction::montant) != nullptr) return false;
    if (EstNom45ATrait1703Ou2084AvecFilsGauche197(n) || EstTrait1185OuLexie1086_1087AvecComplementAdmis(n) ||
        EstGroupeDeQuantite(n, true) || EstNom45AvecComplement85Ou87(n, false) ||
        ComplementDroit137AAutreLecture1263(n) || EstPronomAccentuable(n))
        return false;
    // 5. The modifier 138 (no weight with `applique` clear, step 7).
    if (t != nullptr) {
        // These modifiers accept the group with no weight and skip all of step 6, including its
        // refusals. Lexeme 1067 does so only beside sense 1645. Any other modifier costs 75 and
        // lets the tests continue.
        if (EstLexie(t, lexie::cher) || EstLexie(t, 946) || EstLexie(t, 934) || (EstLexie(t, 1067) && Sens(n, 1645)))
            return true;
        PondereCandidat(75, applique);
    } else if (!mot->EstLexie(834)) {
        // Without a modifier the group is weighed at 85 unless something else vouches for it:
        // lexeme 834, lexeme 844 with its right child 137, or another reading as lexeme 516.
        if (!((mot->EstLexie(844) && FilsDroit(n, 137) != nullptr) || AutreLecture<&MotLexie<516>>(n)))
            PondereCandidat(85, applique);
    }
    // 6. The complement 85 and the senses 1645 and 1466.
    SArbre* r = FilsDroit(n, 85);
    // A group with neither sense must have the modifier 138 or a right child 248. For example, an
    // unlisted modifier asks for 75 in step 5 and then for 50 here, whereas lexeme 834 leaves this
    // branch without the 50.
    if (!(Sens(n, 1645) || Sens(n, 1466))) {
        if (t == nullptr && FilsDroit(n, 248) == nullptr) return false;
        if (mot->EstLexie(834)) return true;
        PondereCandidat(50, applique);
        return true;
    }
    // Arriving here means that at least one of the two senses is present, so this weighs the
    // groups that have 1466 without 1645.
    if (!Sens(n, 1645)) PondereCandidat(80, applique);
    if (mot->EstLexie(844) && FilsDroit(n, 137) != nullptr) return true;
    // The complement decides alone: class 636 or category 405 gives 75, class 634 or category 390
    // gives 50, and any other kind refuses. The tests below therefore see only groups without a
    // complement 85.
    if (r != nullptr) {
        if (DeClasse(r, 636) || r->DonneCategorie() == 405) {
            PondereCandidat(75, applique);
            return true;
        }
        if (DeClasse(r, 634) || r->DonneCategorie() == 390) {
            PondereCandidat(50, applique);
            return true;
        }
        return false;
    }
    // The number is a bit mask: a value of 1 passes this test, while 2 or an undecided 3 has bit 2
    // set and goes on to the tests below.
    if (n->SansFilsSignificatif(true) && mot->ATrait(372) && (n->DonneNombre() & 2) == 0) {
        PondereCandidat(70, applique);
        return true;
    }
    // A comma that follows without one before it, away from the sentence's start, closes something
    // other than this group alone; trait 1339 is then required, as it is under mark 0x4000000.
    if (AMarque(n, 0x4000000) || (EstSuiviDeVirgule(n) && !EstPrecedeDeVirgule(n) && !n->EstEnDebutDePhrase())) {
        if (!mot->ATrait(1339)) return false;
    }
    if (AutreLecture<&MotAdjectivalOuParticipe>(n)) {
        // Trait 1339 spares a bare word the heavy weight of 25 that an adjective or participle
        // reading otherwise brings.
        if (mot->ATrait(1339) && n->SansFilsSignificatif(true)) return true;
        PondereCandidat(25, applique);
        return true;
    }
    if (mot->ANiveau5()) return false;
    PondereCandidat(75, applique);
    return true;
}

// `h` is the head and `c` the group set beside it. All refusals come before step 8, where the
// tests are independent, so one pair can collect several weights. Some helpers among the refusals
// may weigh the candidate too, so moving them changes more than speed.
bool AccepteApposition(SArbre* h, SArbre* c)
{
    if (!AvecNoyau(h) || !AvecNoyau(c)) return false;
    const Mot* mh = Noyau(h);
    const Mot* mc = Noyau(c);
    // 1-7. The refusals.
    if (mh->EstLexie(1020) || FilsDroit(h, fonction::elementIncident) != nullptr ||
        EstCategorieArbre370PronomRelatif145(h) || (mh->EstCategorie(109, false) && mh->EstMarqueF()) ||
        EstNomPropre68Trait1218(h))
        return false;
    if (DeClasse(h, 583) && !PondereNombreAvecComplement106(h)) return false;
    if (FilsDroit(c, 39) != nullptr || FilsDroit(c, 142) != nullptr) return false;
    // Only these two node categories go through the full noun group test; it is called with true,
    // so its weight of 50 counts for this pair.
    if (DeCategorie(c, {303, 306}) && !EstGroupeNominalApposable(c, true)) return false;
    SArbre* f137 = FilsDroit(c, 137);
    if (f137 != nullptr && f137->EstDetache()) return false;
    if ((mc->ANiveau1A4() || mc->ANiveau5()) && mc->ExisteAutreLectureDeCategorie(151)) return false;
    // Two words of trait 1177 can stand side by side only when the head has its determiner.
    if (mh->ATrait(1177) && mc->ATrait(1177) && !h->ADeterminant()) return false;
    if (FilsDroit(c, 122) != nullptr && (DeCategorie(h, {112, 302, 370}) || DeClasse(h, 642))) return false;
    if (c->EstCoordination() && h->EstCoordinationDeSorte1()) return false;
    // This line reads the category of the head word and the next one that of the node. The two can
    // differ, as with a node 514 whose word is of category 68, so one test does not replace the
    // other.
    if (mh->EstCategorie(113, false) && AutreLecture<&MotLexie<1082>>(c)) return false;
    if (h->DonneCategorie() == 113 && !EstLexie202AvecPersonneCommune(h, c)) return false;
    if (DeClasse(h, 583) && EstLexie1137AccordeEnNombre(h, c)) return false;
    // 8. The weights.
    if (h->DonneCategorie() == 511 && FilsDroit(c, 122) != nullptr && FilsDroit(h, 193) == nullptr)
        PondereCandidat(85, true);
    if (AutreLecture<&MotEstCategorie4HorsTraits1223a1227>(c) && FilsGauche(c, fonction::determinant) == nullptr)
        PondereCandidat(50, true);
    // The rival adjective or participle reading weighs only when sense 1926 belongs to the second
    // group alone and the head word is not of category 68.
    if (AutreLecture<&MotAdjectifOuParticipeHorsNiveau>(c) && !Sens(h, 1926) && !mh->EstCategorie(68, false) &&
        Sens(c, 1926))
        PondereCandidat(80, true);
    SArbre* f85 = FilsDroit(c, 85);
    // A participle reading followed by a complement introduced by «par» competes with the
    // apposition, hence the 80; the category 437 test comes before the introducer is asked for.
    if (AutreLecture<&MotParticipe208HorsNiveauEtTraits>(c) && f85 != nullptr && f85->DonneCategorie() == 437 &&
        EstLexie(f85->DonneIntroducteur(), lexie::par))
        PondereCandidat(80, true);
    if (EstNom45AvecComplement85Ou87(c, false)) PondereCandidat(60, true);
    if (NoyauASemantique1664(c)) PondereCandidat(50, true);
    // 9.
    if (mh->EstCategorie(68, false) && EstTrait1185OuLexie1086_1087AvecComplementAdmis(c)) {
        PondereCandidat(50, true);
        return true;
    }
    if (mh->EstCategorie(71, false) && (mc->ATrait(1183) || mc->ATrait(1184))) PondereCandidat(25, true);
    return true;
}

// True lets the pair through, and both true exits have first set the category of the candidate; no
// false exit sets it. Heads of node category 45 and all others take separate branches, then share
// steps 5 to 16.
bool ExclutApostropheNominale(SArbre* h, SArbre* c)
{
    if (!AvecNoyau(h) || !AvecNoyau(c)) return false;
    const Mot* mh = Noyau(h);
    const Mot* mc = Noyau(c);
    // 1. A coordination of known proper nouns after a proper noun.
    if (c->EstCoordination() && h->DonneCategorie() == 68 && SansDependantDroit(h) && NoyauEstLexie230_688_689_941(c)) {
        MetsCategorieCandidat(h->DonneCategorie());
        return true;
    }
    // 2-4.
    if (AdmetApposition39(c, h)) return false;
    if (h->DonneCategorie() == 45) {
        if (!h->EstEnDebutDePhrase()) return false;
        // The one form that avoids the 50 is a node 514 whose head word is of category 68 and
        // which closes the sentence.
        if (!(c->DonneCategorie() == 514 && mc->EstCategorie(68, false) && c->EstEnFinDePhrase()))
            PondereCandidat(50, true);
        AjouteMarquesSecondaires(0x20000, h);
    } else {
        if (mh->EstLexie(1020) || h->EstCoordinationDeSorte1() || EstComplementDeNomAdmis(h, c, true) ||
            EstCategorieArbre370PronomRelatif145(h))
            return false;
        SArbre* premier = c->DonneFilsGaucheDeRang(1);
        // The second left child matters only behind a leading comma. With children comma then
        // cardinal, and a cardinal head, `second` is the cardinal and the pair drops to 35;
        // without the comma `second` stays null and the block is skipped.
        SArbre* second = premier != nullptr && EstVirgule(premier) ? c->DonneFilsGaucheDeRang(2) : nullptr;
        if (second != nullptr &&
            ((h->EstCardinal() && second->EstCardinal()) || (h->EstOrdinal() && second->EstOrdinal()))) {
            if (second->EstCoordination()) return false;
            PondereCandidat(35, true);
        }
        if (FilsDroit(h, fonction::elementIncident) != nullptr || EstNomPropre68Trait1218(h)) return false;
        // With sense 1645 this pattern refuses; without it the same pattern survives to step 10,
        // where it is weighed at 25. Heads of category 45 do not pass here, so for them the 25
        // applies whatever the sense.
        if (mh->ExisteAutreLectureDeCategorie(1) && h->EstEnDebutDePhrase() && c->EstEnFinDePhrase() && Sens(c, 1645))
            return false;
        if (EstGroupeDeQuantite(h, true) && !Sens(c, 1862)) return false;
        // The same two tests as in AccepteApposition, joined in one condition: a number must
        // satisfy the first and must not satisfy the second.
        if (DeClasse(h, 583) && !(PondereNombreAvecComplement106(h) && !EstLexie1137AccordeEnNombre(h, c)))
            return false;
        if (NoyauATrait1177Et1127Ou1247(h) && !Sens(c, 1645)) return false;
    }
    // 5-7.
    if (c->DonneCategorie() == 303 && !EstGroupeNominalApposable(c, true)) return false;
    if (h->DonneCategorie() == 68) {
        // Two proper names in a row are refused unless the second group carries mark 0x100000; the
        // name may show itself by its trait, by another reading or by category 93.
        if ((mc->ATrait(1415) || AutreLecture<&MotNomPropre1415>(c) || mc->EstCategorie(93, false)) &&
            !AMarque(c, 0x100000))
            return false;
        if ((h->EstEnDebutDePhrase() || MotAvantSatisfait<&MotCategorie5>(h)) &&
            (mh->ATraitSemantique(1524) || mh->ATraitSemantique(1811) || mh->ATraitSemantique(1647)) &&
            (NoyauASemantique1711(c) || NoyauASemantique1664(c)))
            return false;
    }
    if (h->DonneCategorie() == 129 && FilsDroit(h, 108) == nullptr && !mh->ATrait(1434)) return false;
    if (h->DonneCategorie() == 511 && c->DonneCategorie() == 514 && EstDateOuNoeud350Admis(h, c, false)) return false;
    // 8-10.
    if (DeClasse(c, 627) && !NoyauEstLexie407Ou237AvecDeterminantCardinal(c) && !EstGroupeDeQuantite(c, true))
        PondereCandidat(50, true);
    else if (mc->EstCategorie(124, false) || mc->EstCategorie(110, false) || mc->EstCategorie(129, false) ||
             c->EstVerbe() || mc->EstLexie(lexie::cePronom) || EstGroupeNominalNu(c) || FilsDroit(c, 206) != nullptr)
        PondereCandidat(50, true);
    if (mc->EstCategorie(68, false) && mc->ATraitSemantique(1783) && !NoyauSansClasseDeNomPropre(c)) {
        // The codes are compared as masks: 1 and 2 share no bit and cost 50, while 3 and 2 share
        // one and cost nothing. A head with sense 1466 but not 1645 is not weighed here.
        if ((Sens(h, 1645) && (DonneCodeSemantique(h, 1645) & DonneCodeSemantique(c, 1645)) == 0) ||
            (!Sens(h, 1645) && !Sens(h, 1466)))
            PondereCandidat(50, true);
    }
    if (mh->ExisteAutreLectureDeCategorie(1) && h->EstEnDebutDePhrase() && c->EstEnFinDePhrase())
        PondereCandidat(25, true);
    // 11-13.
    const bool equivalents = OntDeterminantsEquivalents(h, c);
    // Equivalent determiners cost nothing when both words are the same lexeme and share a gender.
    // Otherwise the pair gets 70 if both determiners have trait 1066 and the same number, and 50
    // in the other cases.
    if (equivalents && (!mh->EstMemeLexieQue(mc, 0) || (h->DonneGenre() & c->DonneGenre()) == 0)) {
        SArbre* dh = FilsGauche(h, fonction::determinant);
        SArbre* dc = FilsGauche(c, fonction::determinant);
        PondereCandidat(ATrait(dh, 1066) && ATrait(dc, 1066) && dh->DonneNombre() == dc->DonneNombre() ? 70 : 50, true);
    }
    if (c->EstCoordination()) {
        // Heads outside category 45 were already refused for this sort of coordination in the
        // branch above, so the first test matters for heads of category 45.
        if (h->EstCoordinationDeSorte1() || equivalents) return false;
        PondereCandidat(AMarque(c, 0x100000) ? 90 : 75, true);
    }
    if (NoyauASemantique1664(c) || NoyauASemantique1711(c)) PondereCandidat(50, true);
    // 14-15.
    if (FilsGauche(c, 289) != nullptr && (VerifieDeterminantNumeral(c, false, false) || c->DonneCategorie() == 259 ||
                                          !EstPlurielOuDeterminantPluriel(h)))
        return false;
    if (!PondereDeterminantsDiscordants(c, h)) return false;
    // A head word of category 109 accepts only a plain group, with children among determiner, 137
    // and 138, that is no proper name. With sense 1645 the numbers must also meet: masks 3 and 2
    // share bit 2, masks 1 and 2 share nothing.
    if (mh->EstCategorie(109, false)) {
        if (!c->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 137, 138) || h->EstCoordination() ||
            Cond195GroupeApresPronom(h, c))
            return false;
        if (mc->EstCategorie(68, false)) return false;
        if ((!Sens(c, 1645) || (h->DonneNombre() & c->DonneNombre()) == 0) &&
            (!Sens(c, 10191) || (h->DonneNombre() & 2) == 0))
            return false;
    }
    // 16. The category of the new node, whatever the record says.
    SArbre* dh = FilsGauche(h, fonction::determinant);
    SArbre* dc = FilsGauche(c, fonction::determinant);
    const bool deux1113 = EstLexie(dh, 1113) && EstLexie(dc, 1113) && Sens(h, 1645) && Sens(c, 1645);
    // The new node takes the head's category except in one case: both groups have a determiner of
    // lexeme 1113 and sense 1645, which gives 519.
    MetsCategorieCandidat(deux1113 ? 519 : h->DonneCategorie());
    return true;
}

// `h` is the verbal head and `c` the group before it. A subject on the head decides the answer by
// itself; without one, the head must pass tests of its own and receives marks that record the
// attachment.
bool AccepteAppositionDetacheeAvantVerbe(SArbre* h, SArbre* c)
{
    if (!AvecNoyau(h) || !AvecNoyau(c)) return false;
    // 1-2.
    if (!ADependant10OuParticipeCoordonne536(h)) return false;
    // Function 142 is searched among the right descendants, not just the direct children as for
    // 122, so one buried deeper refuses as well.
    if (FilsDroit(c, 122) != nullptr || FilsGauche(c, fonction::montant) != nullptr ||
        EstNom45ASemantique1703AvecFils110_197_264(c) || c->ChercheDescendantDroitDeFonction(142) != nullptr)
        return false;
    if (DeCategorie(c, {303, 306}) && !EstGroupeNominalApposable(c, true)) return false;
    if (c->DonneFonctionPremierDependant() != 295 && !EstEnDebutOuPrecedeDeFrontiere(c, false)) return false;
    // 3.
    if (EstLexie(FilsGauche(c, 138), lexie::cher)) PondereCandidat(25, true);
    if (EstNom45AvecComplement85Ou87(c, false)) PondereCandidat(60, true);
    // A bare group has nothing to confirm its reading, so a homograph or a participle reading
    // weighs it at 70; a modifier 138 or a complement 137 or 85 lifts that doubt.
    if (!DeCategorie(c, {299, 308}) && FilsGauche(c, 138) == nullptr && FilsDroit(c, 137) == nullptr &&
        FilsDroit(c, 85) == nullptr) {
        if (c->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotMemeFormeQueAutre>, nullptr) ||
            Noyau(c)->ExisteAutreLectureDeCategorie(208))
            PondereCandidat(70, true);
    }
    // 4. With a subject: its tests alone.
    const bool proposition = EstProposition224Ou308Trait372(c);
    // With a subject the function returns from this block, so the marks below are not written on
    // the head and the final 70 is not asked for.
    if (SArbre* s = FilsGauche(h, fonction::sujet)) {
        if (proposition) return Sens(s, 1645);
        if (!PondereDeterminantsDiscordants(c, s)) return false;
        return EstNonParticipeAvecComplement(s, c);
    }
    // 5-6.
    if (EstCategorie(c, 45) && !c->EstDetache() && !proposition) return false;
    // One of the three lowest mode bits must be set: a mode value of 32 gives 32 & 7 = 0 and
    // refuses, while 33 gives 1 and passes.
    if ((h->DonneModes() & 7) == 0) return false;
    // The marks are written after the category and mode tests, so a pair refused by those leaves
    // the head untouched. Either call may itself refuse; a proposition does not need the second
    // mark.
    if (!AjouteMarquesSecondaires(0x1800, h)) return false;
    if (!proposition && !AjouteMarqueSiCompatible(64, h)) return false;
    SArbre* f223 = FilsGauche(c, 223);
    // This exit spares the pair the 70: the group opens the sentence, its left child 223 has trait
    // 1410, and the head already has a left child with mark 0x800.
    if (c->EstEnDebutDePhrase() && f223 != nullptr && ATrait(f223, 1410) &&
        h->DonneFilsGaucheSatisfaisant(&AMarque800) != nullptr)
        return true;
    PondereCandidat(70, true);
    return true;
}

// The second group qualifies by its sense or as a node 514 headed by a word of category 68, and
// the head must open the sentence or follow a comma. The head's traits then set the weight.
bool AccepteApposition122(SArbre* h, SArbre* c)
{
    if (!AvecNoyau(h) || !AvecNoyau(c)) return false;
    if (!EstGroupeApposeSemantique1831Ou1511(c, true) && !(c->DonneCategorie() == 514 && EstCategorie(c, 68)))
        return false;
    if (FilsDroit(h, fonction::elementIncident) != nullptr || FilsDroit(c, fonction::elementIncident) != nullptr ||
        !EstEnDebutOuApresVirgule(h))
        return false;
    // The first match wins: trait 1130 costs nothing even beside 372, which costs 95, and sense
    // 1645 comes last with 90. A second group admitted by sense 1511 has already asked for its own
    // 90, so such a pair can be weighed twice.
    if (ATrait(h, 1130)) return true;
    if (ATrait(h, 372)) {
        PondereCandidat(95, true);
        return true;
    }
    if (!Sens(h, 1645) || NoyauATrait1177Et1127Ou1247(h)) return false;
    PondereCandidat(90, true);
    return true;
}
