// The conditions of a number before its noun (functions 197 and 110), of a
// capitalised name apposed with function 193, of a comma pause after or
// before a node (294 and 295), of an address (189 and 5) and of a word added
// before a clause (97).
//
// The operations under their names here: EstCategoriePausable is
// AdmetPauseSelonCategorie; EstSegmentPausable
// AdmetPauseSelonCategorieStricte; PauseExclue EstNoeudRefusantPause;
// ExclutParticipePresent ParticipePresentDouteux; DonneNombreDeMotsAvant
// SArbre::CompteJetonsAvant; RefuseDeterminantCardinal
// AccepteComplementAntepose; EstNombreCourtSeul
// EstNombreA4Ou5ChiffresSansFils; EstNombreDeNumero
// EstNumeroAvecComplementsAdmis; ExclutNombreApresNom
// EstNomPropreOuNomSansDeterminant; EstNomTrait1183A1187SansNombreAvant
// EstNomDeTitreSansNombrePrecedent; NoyauATrait1418AvecFils91
// EstNoeud131Ou132OuTrait1418Entre12Et227; EstLexie519AvecEpithete
// EstLexie519AvecComplement137Ou248; AFils91Lexie176 EstComplement91Lexie176;
// EstIncise1177EnBordDePhrase EstEnDebutTrait1177AvecAutreEnFin;
// EstBloqueApostrophe RefuseAppositionApresPause; VerifieIncise283
// EstVerbeAvecMarque64Admis; AEpitheteTrait975AvantNombre
// AComplement137Trait975EtCardinal; EstLexie506OuNombreSuperieurA999
// EstLexie506OuGrandNombre; VerifieNombresComposes Cond186NombreCompose;
// VerifieNombreComposeAdditif Cond14NombreAjoute;
// NoyauEstLexie474A567AvecComplement41
// EstLexie474_482_492_567_493_481AvecNombre41; VerifieConjonctionDeCoordination
// RattachementAdmisSansMarquesNiLexie185; MotEstNomDeLocalite
// MotEstNomPropreSemantique1524; MotEstCategorie185SuiviDeNombre
// MotEstDeuxPointsAvantNombre; MotPeutSuivreIncise MotEstConjonctionHorsLexies;
// Mot::CommenceParMajuscule Mot::FormeCommenceParMajuscule;
// Mot::EstNombreAutreQueUn Mot::EstNombreEcrit; Mot::EstNombreDe4Ou2Caracteres
// Mot::EstNombreDeLongueur4Ou2; Mot::FormeCanoniqueContient
// Mot::FormeLexieContient; Mot::ATrait337_338_339Ou345 Mot::ATrait337A339Ou345;
// Mot::ASensDeTraitSemantique Mot::ATraitSemantiqueQualifie; the marks the set
// 0x18F00000; the candidate's removed marks AjouteMarquesARetirer and
// AjouteMarquesSecondairesARetirer.

#include "engine/rules/conditions/ConditionsQuantifiantsPauses.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/AppositionApresPause.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/ConditionsAppositions.h"
#include "engine/rules/conditions/ConditionsDeterminantsGroupes.h"
#include "engine/rules/conditions/ConditionsElementsIncidents.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AdmissionsTetes.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

// Bits 20 to 23, 27 and 28 taken as one set. It contains 0x100000, which AcceptePauseAvant also
// tests alone, but none of the pause marks 0x1000000, 0x2000000 and 0x4000000.
constexpr uint64_t kMarques = 0x18F00000;

// Reads the category of the core word, which may differ from the category of the node itself:
// AccepteDeterminantNumeral tests for a node 68 over a word 45. A node without a core word gives
// 0, which matches none of the categories compared here.
uint16_t CategorieMot(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr ? m->DonneCategorie() : 0;
}

// A missing core word counts as not capitalised, so a negated call is true for it.
bool Majuscule(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && m->FormeCommenceParMajuscule();
}

// A reading before the node's start (any of them) passes the test.
template <bool (*F)(const Mot*)>
bool UnMotAvant(SArbre* noeud)
{
    // The node is dereferenced without a test, so callers must have checked it first.
    return noeud->ChercheMotAvant(&Rappel<F>, nullptr) != nullptr;
}

bool MotEstCategorie170(const Mot* mot)
{
    return mot->DonneCategorie() == 170;
}
bool MotEstCategorie180Trait1233(const Mot* mot)
{
    return mot->DonneCategorie() == 180 && mot->ATrait(1233);
}
bool NoyauEstCategorie5(SArbre* noeud)
{
    return CategorieMot(noeud) == 5;
}
bool EstNoeud283(SArbre* noeud)
{
    return noeud->DonneCategorie() == 283;
}
bool EstCoordination(SArbre* noeud)
{
    return noeud->EstCoordination();
}

// The word before a node that lets its pause take mark 0x2000000, as at the
// sentence's start: a conjunction that opens a clause (170 «que», 154
// «lorsque», «puisque»), written elided (word flag B): «qu’ensuite, tout
// ira bien» starts its clause with «ensuite» as a sentence would. A
// conjunction written in full is left to the boundary test after it.
bool MotPrecedentAdmisMarqueB(const Mot* mot)
{
    return mot->EstMarqueB() && (mot->DonneCategorie() == 170 || mot->DonneCategorie() == 154);
}

// A word before a numeral determiner that lets the numeral determine the
// noun. Refused by a quantity word (MotEstLexieQuantitative) or by a
// determiner of the traits 1066, 1072, 1068, 1067 or 1073 (the determiners
// of MotAccepteQuantite): that word is the noun's determiner and the
// numeral comes after it («les trois livres», «ces deux fichiers»). Any
// other word admits it («il a trois enfants»); as every reading before the
// numeral is asked, a word that may also be read otherwise («les», a
// pronoun too) admits it.
bool MotAdmetDeterminantNumeral(const Mot* mot)
{
    if (MotEstLexieQuantitative(mot)) return false;
    // The traits below are looked at only for category 53; a word of another category admits the
    // numeral whatever traits it has.
    if (mot->DonneCategorie() != 53) return true;
    return !mot->ATrait(1066) && !mot->ATrait(1072) && !mot->ATrait(1068) && !mot->ATrait(1067) && !mot->ATrait(1073);
}

// Value above 999; a number without a value fails the comparison.
bool ValeurAuDessusDe999(SArbre* nombre)
{
    const int64_t v = nombre->DonneValeurNombre();
    // The sentinel is excluded by name, so the result does not depend on its numeric value. 999
    // fails and 1000 passes.
    return v != SArbre::kSansValeur && v > 999;
}

// Step 4 of ChoisitCategoriePause: a noun (45) or a noun group (302).
bool CategoriePauseNom(SArbre* n, SArbre* autre)
{
    // The core is used unchecked because ChoisitCategoriePause has already verified both nodes.
    // The tests run in order and the first match fixes the category, so moving one changes the
    // result for nouns that satisfy several.
    const Mot* m = n->DonneNoyau();
    const uint16_t c = n->DonneCategorie();
    if (m->EstLexie(926)) return false;
    // A quantity group takes 514 unless its core has 1664 and it has no significant child; such a
    // bare noun goes on to the tests below.
    if (EstGroupeDeQuantite(n, true) && (!m->ATraitSemantique(1664) || !n->SansFilsSignificatif(true))) {
        MetsCategorieCandidat(514);
        return true;
    }
    if (c == 45) {
        if (EstNomDeTitreSansNombrePrecedent(n) && !m->EstLexie(1087) && !m->EstLexie(1086)) {
            MetsCategorieCandidat(435);
            return true;
        }
        SArbre* f137 = n->DonneFilsDeFonction(137);
        // An absent child 137 is accepted, but one that is present must be lexie 692. The noun
        // must also end the sentence or stand before a comma.
        if (m->EstLexie(964) && n->FonctionsFilsParmi(nullptr, nullptr, false, 137) &&
            (f137 == nullptr || EstLexie(f137, 692)) && EstEnFinOuSuiviDeVirgule(n)) {
            MetsCategorieCandidat(385);
            return true;
        }
    }
    // From here on the tests apply to noun groups (302) as well as to nouns (45).
    if (EstLexie519AvecComplement137Ou248(n) && n->SansFilsGauche(false)) {
        MetsCategorieCandidat(264);
        return true;
    }
    if (m->ATrait(1115) && n->FonctionsFilsParmi(nullptr, nullptr, true, 137, 138)) {
        MetsCategorieCandidat(305);
        return true;
    }
    if (EstGroupeApposeSemantique1831Ou1511(n, false)) {
        MetsCategorieCandidat(EstGroupeNominalApposable(n, false) ? 306 : 304);
        return true;
    }
    // Tried with the flag at false first; a group that fails here gets a second chance below with
    // the flag at true, under another category.
    if (EstGroupeNominalApposable(n, false) && !RefuseAppositionApresPause(nullptr, n, false) &&
        EstCategorie303Acceptable(n, false)) {
        MetsCategorieCandidat(303);
        return true;
    }
    const bool apposable = EstGroupeNominalApposable(n, true);
    // A group that is not apposable escapes 307 only if it starts the sentence, has no other
    // reading as 4 or 35, and the other node does not end the sentence. It then reaches 309.
    if (!apposable && (!n->EstEnDebutDePhrase() || m->ExisteAutreLectureDeCategorie(4) ||
                       m->ExisteAutreLectureDeCategorie(35) || autre->EstEnFinDePhrase())) {
        // The category is written before the final tests, so a false return leaves 307 already set
        // on the candidate.
        MetsCategorieCandidat(307);
        return !RefuseAppositionApresPause(nullptr, n, false) && EstCategorie303Acceptable(n, true);
    }
    MetsCategorieCandidat(apposable ? 308 : 309);
    return true;
}

// Step 6 of ChoisitCategoriePause: a verb.
bool CategoriePauseVerbe(SArbre* n)
{
    // An equality, not a bit test: a value that combined 32 with another mood would not enter this
    // branch.
    if (n->DonneModes() == 32) {
        if (ParticipePresentDouteux(n, true)) return false;
        MetsCategorieCandidat(316);
        return true;
    }
    if (EstVerbeAvecSujetDroitLexie202(n)) {
        MetsCategorieCandidat(384);
        // Mark 0x1000 is withdrawn for this 384 and for the 283 and 342 reached further down, but
        // not for the 342 of EstIncise895AvecSujet.
        AjouteMarquesARetirer(0x1000);
        return true;
    }
    if (n->DonneFilsGaucheDeFonction(17) != nullptr) {
        MetsCategorieCandidat(515);
        return true;
    }
    if (AFils59Trait1301(n) || (EstLexie361ConjugueAvecSujet(n) && n->EstEnDebutDePhrase())) {
        MetsCategorieCandidat(264);
        return true;
    }
    if (EstIncise895AvecSujet(n)) {
        MetsCategorieCandidat(342);
        return true;
    }
    // Once this test holds, the answer is final: a verb refused for 283 is not tried again as 342
    // or 465. The verb «dire» is admitted without the further test on its marks.
    if (VerbePermetEpitheteDetachee(n, true)) {
        MetsCategorieCandidat(283);
        AjouteMarquesARetirer(0x1000);
        return EstLexie(n, lexie::dire) || EstVerbeAvecMarque64Admis(n, 283);
    }
    if (EstIncise342(n, true)) {
        MetsCategorieCandidat(342);
        AjouteMarquesARetirer(0x1000);
        return ComplementsSatisfaits(n, 342);
    }
    // The last resort, open only to a mood value of exactly 16. Any other value is refused, though
    // 465 has been set.
    MetsCategorieCandidat(465);
    return n->DonneModes() == 16;
}

// Step 8 of ChoisitCategoriePause: a category of class 633.
bool CategoriePauseGroupe(SArbre* n, SArbre* autre)
{
    if (NoyauEstLexie117AvecFilsDroit248(n)) {
        MetsCategorieCandidat(228);
        return true;
    }
    // A node 511 becomes 264 only when its determiner, a word of category 61, touches it and its
    // core is a word 45 with the right senses: 1834 alone, or 1511 together with one of the three
    // traits.
    if (n->DonneCategorie() == 511 && n->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 218)) {
        SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
        const Mot* m = n->DonneNoyau();
        if (d != nullptr && CategorieMot(d) == 61 && d->EstImmediatementAvant(n) && m->DonneCategorie() == 45 &&
            (m->ATraitSemantique(1834) ||
             (AUnSens(n, 1511) && (m->ATrait(2389) || m->ATrait(2390) || m->ATrait(2393))))) {
            MetsCategorieCandidat(264);
            return true;
        }
    }
    // The general outcome of the class. Unlike the two results above, it depends on the other
    // node, since the pair may still be refused.
    MetsCategorieCandidat(514);
    return !EstEnDebutTrait1177AvecAutreEnFin(n, autre);
}

// Step 7 of ChoisitCategoriePause: the other categories outside class 633.
uint16_t CategoriePauseAutre(SArbre* n)
{
    // Maps a category to the one it takes beside a pause. For example 237 and 364 both give 270,
    // but 364 also brings a weight of 75. A category not listed goes through the two tests below
    // and, failing both, is returned unchanged.
    switch (n->DonneCategorie()) {
        case 1: return 359;
        case 100: return 514;
        case 112: return 336;
        case 121: return 229;
        case 282: return 35;
        case 237: return 270;
        case 364: PondereCandidat(75, true); return 270;
        case 407: return 384;
        default: break;
    }
    if (EstNoeud131Ou132OuTrait1418Entre12Et227(n)) return 330;
    if (EstCategorieArbre319(n)) return 264;
    return n->DonneCategorie();
}

}  // namespace

// A test that also acts on the candidate: it can give a weight of 90. EstNomDeVoieOuDeVille and
// AccepteComplement193Majuscule call it, so asking them may weigh the candidate too.
bool EstNomMajusculeDetermine1066(SArbre* n)
{
    if (!AvecNoyau(n) || !n->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 294)) return false;
    SArbre* d = n->DonneFilsDeFonction(fonction::determinant);
    if (d == nullptr || !ATrait(d, 1066) || !Majuscule(n)) return false;
    // The weight is for a capitalised noun after a determiner without a capital. It is given
    // before the last test, so it may have been applied even when the result is false.
    PondereCandidat(90, !Majuscule(d));
    return n->DonneFilsDroitDeFonction(fonction::incise) == nullptr;
}

// The agreement test shared by AccepteQuantifiant and AccepteDeterminantNumeral, with n the noun
// and c the number. It refuses little and mostly gives weights, which add to those its callers
// give themselves.
bool VerifieNombreAvecNom(SArbre* n, SArbre* c, bool /*drapeau*/)
{
    if (!AvecNoyaux(n, c)) return false;
    const Mot* m = n->DonneNoyau();
    const Mot* mc = c->DonneNoyau();
    // Three levels: 50 for a noun without a capital; with a capital, 85 if the number word is of
    // category 69 and 75 otherwise.
    if (m->ATraitSemantique(1641) && AutreLecture<&MotEstNom1717HorsTraits1223a1227>(n))
        PondereCandidat(!m->FormeCommenceParMajuscule() ? 50 : (mc->DonneCategorie() == 69 ? 85 : 75), true);
    PondereCandidat(35, AComplement137Trait975EtCardinal(n, c));
    PondereCandidat(35, c->EstCardinalPluriel() && AutreLecture<&MotEstAdverbe35Trait1016>(n));
    if (DeClasse(n, 638)) {
        // The two tests take the nodes in opposite orders: the number is the second argument of
        // the first and the first argument of the second.
        PondereCandidat(60, Cond186NombreCompose(n, c) || Cond14NombreAjoute(c, n));
        PondereCandidat(65, !m->EstLexie(lexie::premier));
    }
    SArbre* o = n->DonneFilsGaucheDeFonction(138);
    // Only a child 138 that starts where the noun group starts matters here, that is, one with
    // nothing of the group before it.
    if (o != nullptr && o->DonneDebut() == n->DonneDebut()) {
        SArbre* premier = n->DonnePremierNoeud();
        if (o->EstOrdinal()) {
            SArbre* premierO = o->DonnePremierNoeud();
            // After an ordinal at the head of the group, large numbers are refused: a value of
            // 1000 returns false, while 999 passes this part of the test. «cent» is refused by
            // name, whatever its value.
            if ((AvecNoyau(premierO) && premierO->DonneNoyau()->EstMarqueF()) || mc->EstLexie(lexie::cent) ||
                ValeurAuDessusDe999(c) || (premier != nullptr && EstLexie506OuGrandNombre(premier)))
                return false;
        } else if (o->EstCoordination()) {
            if (premier != nullptr && EstMarqueFOrdinalOuCardinal(premier)) return false;
        }
    }
    {
        SArbre* premier = n->DonnePremierNoeud();
        PondereCandidat(30, premier != nullptr && EstMarqueFSansTrait1166(premier));
    }
    // The remaining weights concern only numbers whose word is of category 71; any other number is
    // accepted at this point.
    if (mc->DonneCategorie() != 71) return true;
    // A number of length 4 or 2 after lexie 166 weighs 85 with a noun whose number is 1, and 95
    // otherwise.
    if (mc->EstNombreDeLongueur4Ou2() && MotAvant<&MotEstLexie166>(c))
        PondereCandidat(n->DonneNombre() == 1 ? 85 : 95, true);
    // Concerns a number at position 0 whose form contains a dot: «1.» qualifies, «1» does not.
    // Traits 346 and 1336 exempt the noun, as does one of 337 to 339 or 345 combined with sense
    // 1703.
    if (c->DonneCategorie() == 71 && c->DonneDebut() == 0 && mc->FormeLexieContient('.') && !m->ATrait(346) &&
        !m->ATrait(1336) && !(m->ATrait337A339Ou345() && m->ATraitSemantique(1703)))
        PondereCandidat(m->FormeCommenceParMajuscule() ? 85 : 90, true);
    PondereCandidat(40, m->ATrait(1183) && c->EstEnDebutDePhrase() && EstNumeroAvecComplementsAdmis(c) &&
                            n->SansFilsSignificatif(false) && !n->EstEnFinDePhrase());
    PondereCandidat(35, m->DonneCategorie() == 68 && !n->NoyauEstMarqueG() &&
                            (m->ATraitSemantique(1524) || m->ATraitSemantique(1811)));
    return true;
}

// Decides which category n takes beside a pause and records it on the candidate; autre is the node
// it is joined to. Both AcceptePauseApres and AcceptePauseAvant end their work through it. It
// either keeps the category of n or translates it, and a false return refuses the attachment.
bool ChoisitCategoriePause(SArbre* n, SArbre* autre, bool appliquer)
{
    if (!AvecNoyaux(n, autre)) return false;
    const uint16_t c = n->DonneCategorie();
    // The category is kept when any one of three things holds: the strict test fails, the caller
    // does not ask for a translation, or n has mark 0x4000000. A node 511 that passes
    // EstPronomAccentuableSansFlag400 is still translated despite that mark.
    if (!AdmetPauseSelonCategorieStricte(n) || !appliquer ||
        (AMarque(n, 0x4000000) && !(c == 511 && EstPronomAccentuableSansFlag400(n)))) {
        PondereCandidat(80, n->DonneNoyau()->ExisteAutreLectureDeCategorie(165) && n->EstEnDebutDePhrase() &&
                                n->SansFilsSignificatif(false));
        // A node 226 must stand at the outer edge of the sentence: at its end when it starts at or
        // after the other node, at its start when it comes before. The category is set only after
        // this test.
        if (c == 226) {
            if (n->DonneDebut() >= autre->DonneDebut()) {
                if (!n->EstEnFinDePhrase()) return false;
                PondereCandidat(90, n->DonneFilsGaucheDeFonction(147) == nullptr);
            } else if (!n->EstEnDebutDePhrase()) {
                return false;
            }
        }
        MetsCategorieCandidat(c);
        return true;
    }
    switch (c) {
        case 469: MetsCategorieCandidat(464); return true;
        case 424: MetsCategorieCandidat(425); return true;
        case 299: MetsCategorieCandidat(308); return true;
        case 420: MetsCategorieCandidat(421); return true;
        case 319: MetsCategorieCandidat(264); return true;
        case 37:
            if (!NoyauEstLexie326EnDebut(n)) return false;
            AjouteMarquesARetirer(0x40000);
            MetsCategorieCandidat(555);
            return true;
        case 45:
        case 302: return CategoriePauseNom(n, autre);
        case 63:
            // A node 63 away from a boundary is admitted only as the complement 91 recognised by
            // the first test.
            if (!EstComplement91Lexie176(n, true) && !EstEnDebutOuPrecedeDeFrontiere(n, false)) return false;
            MetsCategorieCandidat(258);
            return true;
        case 151: return CategoriePauseVerbe(n);
        default: break;
    }
    // Reached only by categories the switch does not handle, so adding a case above also removes
    // that category from the class test.
    if (DeClasse(n, 633)) return CategoriePauseGroupe(n, autre);
    MetsCategorieCandidat(CategoriePauseAutre(n));
    return true;
}

// Tells whether n can be the place that an address number goes with. Categories 311, 68 and 45 are
// settled at once; groups of class 636 have two ways in, and a 511 that fails them still gets the
// last test.
bool EstNomDeVoieOuDeVille(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    const Mot* m = n->DonneNoyau();
    const uint16_t c = n->DonneCategorie();
    // 311 is the category AccepteComplement193Majuscule gives to a head with trait 1183, so a name
    // built there is recognised here without further tests.
    if (c == 311) return true;
    if (c == 68) return m->ATrait(1183) || EstNomPropreDeVoie(n, true, true);
    if (c == 45) return NoyauATrait1183A1187AvecComplement(n, false);
    if (DeClasse(n, 636) && n->DonneFilsGaucheDeFonction(216) == nullptr &&
        n->DonneFilsDroitDeFonction(fonction::incise) == nullptr) {
        // First way: a core of category 68 whose child 137, if there is one, has trait 996.
        SArbre* f137 = n->DonneFilsDroitDeFonction(137);
        if (m->DonneCategorie() == 68 && n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 194) &&
            (f137 == nullptr || ATrait(f137, 996)))
            return true;
        // Second way: a capitalised noun after a determiner with trait 1066, as long as nothing is
        // attached on the right with function 39.
        SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
        if (m->DonneCategorie() == 45 && d != nullptr && ATrait(d, 1066) && m->FormeCommenceParMajuscule() &&
            n->DonneFilsDroitDeFonction(39) == nullptr)
            return true;
    }
    return c == 511 && EstNomMajusculeDetermine1066(n);
}

// Accepts the number c as a quantity added to h, which may have its own determiner.
// AccepteDeterminantNumeral handles the number that is itself the determiner; the two differ
// mainly in what may come before the number.
bool AccepteQuantifiant(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    const Mot* m = h->DonneNoyau();
    const Mot* mc = c->DonneNoyau();
    const uint16_t ch = h->DonneCategorie();
    // The arguments are swapped here on purpose of the call: the number comes first, then the
    // head.
    if (AccepteComplementAntepose(c, h, false) || AutreLecture<&MotEstLexie696>(h)) return false;
    if (ch == 45 &&
        (h->DonneFilsGaucheDeFonction(290) != nullptr || m->EstLexie(658) || NoyauEstNom45ASemantique1717Et1703(h)))
        return false;
    if (EstNombreA4Ou5ChiffresSansFils(c) && ch == 68 && EstNomPropreOuNomSansDeterminant(h, false)) return false;
    if (c->DonneCategorie() == 71 && m->ATrait(996) && c->EstImmediatementAvant(h)) return false;
    // Placed after the plain refusals, so that its weights are not given to a pair already ruled
    // out by them.
    if (!VerifieNombreAvecNom(h, c, false)) return false;
    if (ch == 84 && mc->DonneCategorie() == 71) return false;
    if (ch == 68 && !m->ATraitSemantique(1783) && !m->ATraitSemantique(1726) && !m->ATraitSemantique(1692))
        PondereCandidat(70, !(m->ATraitSemantique(1811) && m->ATrait(1217)));
    if (!c->EstCardinalPluriel() && mc->DonneCategorie() != 71) return false;
    // A quantity cannot start the sentence, whereas AccepteDeterminantNumeral accepts a number
    // there. The head must also have no right child yet, so the number is attached before the
    // complements on the right.
    if (!h->SansFilsDroit(false) || AMarque(c, kMarques) || c->EstEnDebutDePhrase() ||
        UnMotAvant<&MotEstNombreAutreQueUn>(c))
        return false;
    // In «les trois livres» the determiner before the numeral accepts a quantity, so this weight
    // is not given; without such a word the quantity reading is weighted at 75.
    PondereCandidat(75, !UnMotAvant<&MotAccepteQuantite>(c));
    PondereCandidat(65, mc->EstLexie(lexie::zero));
    if (m->DonneCategorie() != 45) return true;
    // A noun with trait 1183 is settled here and accepted in every case; only its weight varies. A
    // bare number of category 71 gets 25 after a masculine singular determiner or with traits 337
    // to 339 or 345, and 70 otherwise.
    if (m->ATrait(1183)) {
        if (mc->DonneCategorie() != 71 || !c->SansFilsSignificatif(false)) return true;
        PondereCandidat(
            UnMotAvant<&MotEstDeterminantSingulierMasculin1066SansMarqueB>(c) || m->ATrait337A339Ou345() ? 25 : 70,
            true);
        return true;
    }
    if (NoyauASemantique1711(h)) {
        PondereCandidat(75, !EstNombreJourDuMois(c));
        if (c->DonneFilsGaucheDeFonction(241) != nullptr) return false;
        // For a noun of sense 1711, the trait tests below count only if a noun of sense 1664 comes
        // before the number.
        if (!UnMotAvant<&MotEstNom45Semantique1664>(c)) return true;
    }
    // Nouns with none of these traits are accepted, and 323 or sense 1645 lifts the restriction
    // for the others.
    if ((!m->ATrait337A339Ou345() && !m->ATrait(346)) || m->ATrait(323) || AUnSens(h, 1645)) return true;
    // Without sense 1703 the noun needs 1166. If it also has 346, only a number word of category
    // 71 is accepted: the same noun with a number of another category is refused.
    if (!m->ATraitSemantique(1703)) {
        if (!m->ATrait(1166)) return false;
        if (mc->DonneCategorie() != 71) return !m->ATrait(346);
    }
    return true;
}

bool AccepteQuantifiantVerifie(SArbre* h, SArbre* c)
{
    // The determiner check comes first because the second call gives weights: a pair that fails
    // the check is left unweighted by it.
    return VerifieDeterminant(h, c) && AccepteQuantifiant(h, c);
}

// Accepts c as the number of the street or place h, on either side of it.
// AccepteDeterminantNumeral also calls it as a test, to set aside numbers that belong to an
// address, and may then receive its weight of 70.
bool AccepteNumeroDAdresse(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    const Mot* m = h->DonneNoyau();
    const Mot* mc = c->DonneNoyau();
    if (!EstNumeroAvecComplementsAdmis(c)) return false;
    SArbre* f274 = c->DonneFilsDeFonction(fonction::symbole);
    if (NoyauEstNom45ASemantique1717Et1703(h) || c->DonneFilsDeFonction(fonction::incise) != nullptr ||
        (f274 != nullptr && f274->DonneCategorie() != 193))
        return false;
    if (h->DonneFilsDroitDeFonction(fonction::incise) != nullptr || h->DonneFilsGaucheDeFonction(290) != nullptr ||
        h->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr)
        return false;
    if (m->EstLexie(561)) {
        SArbre* f85 = h->DonneFilsDroitDeFonction(85);
        if (f85 != nullptr && DeCategorie(f85, {405, 407}) && AvecNoyau(f85) && f85->DonneNoyau()->EstMarqueF())
            return false;
    }
    if (h->EstCoordination() || h->UnFilsDroitSatisfait(&EstCoordination)) return false;
    // A number of length 4 or 5 is refused with a proper noun or a noun without determiner, unless
    // the head has trait 1183 or 1184 or can also be read as a noun 45 or a word with 1185.
    if ((mc->EstNombreDeLongueur(5) || mc->EstNombreDeLongueur(4)) && !m->ATrait(1183) && !m->ATrait(1184) &&
        !AutreLecture<&MotEstNom45OuTrait1185>(h) && EstNomPropreOuNomSansDeterminant(h, false))
        return false;
    if (!EstNomDeVoieOuDeVille(h)) return false;
    // Nouns of sense 1711 are those AccepteQuantifiant compares with a day of the month. A head
    // that may be read so takes an address number only if that number has the marks.
    if (AutreLecture<&MotEstNom45Semantique1711>(h) && !AMarque(c, kMarques)) return false;
    // Only a number after the head with more text behind it is doubtful: what follows may rule it
    // out, and otherwise it weighs 70. A number before the head, or one that ends the sentence,
    // skips this.
    if (h->DonneDebut() < c->DonneDebut() && !c->EstEnFinDePhrase()) {
        if (MotApres<&MotEstDeuxPointsAvantNombre>(c) || MotApres<&MotEstNom45Semantique1703>(c)) return false;
        PondereCandidat(70, true);
    }
    return c->FonctionsFilsParmi(nullptr, nullptr, true, 217, 50, 36, 266);
}

// Accepts the number c as the determiner of h, as in «il a trois enfants». Refusals that depend on
// the pair come first, then the weights, and last the test of the words before the number.
bool AccepteDeterminantNumeral(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    const Mot* m = h->DonneNoyau();
    const Mot* mc = c->DonneNoyau();
    const uint16_t ch = h->DonneCategorie();
    if ((ch == 68 && m->DonneCategorie() == 45) || m->ATrait(1247) || AutreLecture<&MotEstLexie696>(h) ||
        AComplementDroitParmi44_106_248_39(c, false) || AMarque(c, kMarques))
        return false;
    if (ch == 45 &&
        (m->EstLexie(658) || h->DonneFilsGaucheDeFonction(290) != nullptr || NoyauEstNom45ASemantique1717Et1703(h)))
        return false;
    if (c->DonneCategorie() == 71) {
        // The address reading wins over the determiner when the head is a noun with its street
        // complement or when the number starts the sentence.
        if (AccepteNumeroDAdresse(h, c) &&
            ((ch == 45 && NoyauATrait1183A1187AvecComplement(h, false)) || c->EstEnDebutDePhrase()))
            return false;
        if (m->ATrait(996) && h->SansFilsGauche(false)) return false;
        if (AutreLecture<&MotEstLexie407>(h)) return false;
    }
    if (m->DonneCategorie() == 68 &&
        (m->ATrait(1218) || (m->ATraitSemantique(1524) && EstNombreA4Ou5ChiffresSansFils(c))))
        return false;
    if (DeClasse(h, 638) && m->EstMarqueF()) return false;
    if (EstNombreA4Ou5ChiffresSansFils(c) && m->DonneCategorie() == 45 && m->FormeCommenceParMajuscule() &&
        AutreLecture<&MotEstNomPropreSemantique1524>(h))
        return false;
    // A coordination of numbers is admitted here, which AccepteQuantifiant does not do.
    if (!c->EstCardinalPluriel() && mc->DonneCategorie() != 71 && !c->EstCoordination()) return false;
    if (!VerifieNombreAvecNom(h, c, false)) return false;
    // Only the singular is refused; «grâces» in the plural may still take a numeral.
    if (m->EstLexie(lexie::grace) && h->DonneNombre() == 1 && PremierFilsDroitCommencePar(h, &NoyauEstCategorie5))
        return false;
    // After another number other than one, the decision is made here: the pair is refused or
    // accepted at 75 without the tests below on senses, traits and preceding words.
    // AccepteQuantifiant refuses this situation outright.
    if (UnMotAvant<&MotEstNombreAutreQueUn>(c)) {
        if (mc->EstMarqueF()) return false;
        PondereCandidat(75, true);
        return true;
    }
    // The same weight of 25 is given for a different reason in each branch: the noun's traits for
    // a number of category 71, an adjacent child 138 for a node 68, and the complements 194 or 137
    // in the remaining cases.
    if (mc->DonneCategorie() == 71) {
        PondereCandidat(25,
                        m->ATrait(1183) && (NoyauATrait1183A1187AvecComplement(h, false) || m->ATrait337A339Ou345()));
    } else if (!UnMotAvant<&MotEstPrepositionOuCategorie8>(c) && ch == 68) {
        SArbre* f138 = h->DonneFilsGaucheDeFonction(138);
        PondereCandidat(25, EstLexie(f138, 1046) && f138->EstImmediatementAvant(h) && m->EstMarqueF());
    } else {
        SArbre* f137 = h->DonneFilsDeFonction(137);
        PondereCandidat(
            25, (h->FonctionsFilsParmi(nullptr, nullptr, false, 194) && !AUnSens(h, 1692)) ||
                    (h->FonctionsFilsParmi(nullptr, nullptr, false, 137) && f137 != nullptr && ATrait(f137, 996)));
    }
    if (ch == 68 && !m->ATraitSemantique(1783) && !m->ATraitSemantique(1726) && !m->ATraitSemantique(1692))
        PondereCandidat(70, true);
    if (NoyauASemantique1711(h) && c->DonneFilsGaucheDeFonction(241) != nullptr) return false;
    if (m->ATrait(346) && mc->DonneCategorie() != 71) return false;
    // At the start of the sentence or after a comma, no earlier determiner can claim the noun, so
    // the words before the number are not examined.
    if (EstEnDebutOuPrecedeDeVirgule(c)) return true;
    return UnMotAvant<&MotAdmetDeterminantNumeral>(c);
}

bool AccepteDeterminantNumeralVerifie(SArbre* h, SArbre* c)
{
    return VerifieDeterminant(h, c) && AccepteDeterminantNumeral(h, c);
}

// Attaches a capitalised group c to h with function 193. The first route needs a head with one of
// three traits and almost no children; a pair that fails it still gets the general route below.
bool AccepteComplement193Majuscule(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    const Mot* m = h->DonneNoyau();
    if (m->ATrait(1183) || m->ATrait(1184) || m->ATrait(1187)) {
        SArbre* f137 = h->DonneFilsDeFonction(137);
        // The head must be bare, except that one with 1187 may keep a child 137 that is marked.
        const bool seul =
            h->SansFilsSignificatif(false) || (m->ATrait(1187) && h->FonctionsFilsParmi(nullptr, nullptr, false, 137) &&
                                               f137 != nullptr && h->EstFilsMarque(f137));
        if (seul && EstNomMajusculeDetermine1066(c)) {
            // Only trait 1183 turns the result into 311, the category EstNomDeVoieOuDeVille
            // accepts at once; with 1184 or 1187 alone the category is left as it is.
            if (m->ATrait(1183)) MetsCategorieCandidat(311);
            return true;
        }
    }
    if (!Majuscule(c)) return false;
    SArbre* d = c->DonneFilsDeFonction(fonction::determinant);
    // The determiner is required, not merely allowed: without one of trait 1066 the group is
    // refused.
    if (!c->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138, 137, fonction::quantifieur, 193,
                               85) ||
        d == nullptr || !ATrait(d, 1066))
        return false;
    SArbre* f85 = c->DonneFilsDroitDeFonction(85);
    if (f85 != nullptr && !DeCategorie(f85, {407, 405})) return false;
    MetsCategorieCandidat(45);
    PondereCandidat(60, true);
    return true;
}

// Accepts a pause after h, with c as what follows. What stands before h selects the mark to add,
// from the clearest context to the least clear; ChoisitCategoriePause then gives the category.
bool AcceptePauseApres(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    if (!AdmetPauseSelonCategorie(h) || EstNoeudRefusantPause(h)) return false;
    // State 0x80 blocks a further pause, except for a noun 45 whose right edge is a node 283.
    if ((h->DonneMarquesEtat() & 0x80) != 0 && !(h->DonneCategorie() == 45 && h->BordDroitSatisfait(&EstNoeud283)))
        return false;
    PondereCandidat(70, EstCoordinationSorte1DeTaille2(h) && !DeClasse(h, 632));
    bool decide;
    const uint16_t ch = h->DonneCategorie();
    // The comma is tested before the sentence start and the boundaries, so a node after a comma
    // gets secondary mark 64 and neither of the other two.
    if (EstPrecedeDeVirgule(h)) {
        decide = AjouteMarquesSecondaires(64, h);
    } else if (h->EstEnDebutDePhrase() || MotAvant<&MotPrecedentAdmisMarqueB>(h) ||
               ((ch == 376 || ch == 338) && MotAvant<&MotEstCategorie170>(h))) {
        decide = AjouteMarqueSiCompatible(0x2000000, h);
    } else if (EstEnDebutOuPrecedeDeFrontiere(h, false)) {
        if (!AjouteMarqueSiCompatible(0x4000000, h)) return false;
        PondereCandidat(80, true);
        return ChoisitCategoriePause(h, c, true);
    } else {
        SArbre* intro = h->DonneIntroducteur();
        // True when nothing justifies the pause: no boundary even in the looser test, no opening
        // verb before together with a conjunction after, and no introducer other than one with
        // trait 421 that is not lexie 575.
        const bool f = !EstEnDebutOuPrecedeDeFrontiere(h, true) &&
                       (!UnMotAvant<&MotEstVerbeOuParticipeOuvrant>(h) ||
                        h->ChercheMotApres(&Rappel<MotEstConjonctionHorsLexies>, nullptr) == nullptr) &&
                       (intro == nullptr || (ATrait(intro, 421) && !EstLexie(intro, 575)));
        // Categories 35, 482 and 225 may have a pause even without such support. 35 and 482 then
        // take the weight of 70 below, while 225 is exempt from it.
        if (f && ch != 35 && ch != 482 && ch != 225) return false;
        PondereCandidat(70, !(ch == 512 || (ch == 511 && EstPronomAccentuableSansFlag400(h)) || ch == 225));
        decide = AjouteMarqueSiCompatible(0x4000000, h);
    }
    // The category is chosen only if the mark was accepted, since that choice changes the
    // candidate.
    return decide && ChoisitCategoriePause(h, c, true);
}

// Accepts a pause before h, the counterpart of AcceptePauseApres. It looks at how h ends, chooses
// the category, then adds the closing marks if a comma follows.
bool AcceptePauseAvant(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    if (!AdmetPauseSelonCategorie(h) || EstNoeudRefusantPause(h) ||
        c->DonneFilsDroitDeFonction(fonction::incise) != nullptr)
        return false;
    bool f = false;
    // A node that neither ends the sentence, nor has mark 0x100000, nor finishes with a comma
    // needs one just after it. Without that comma, only a clause with a subject is admitted.
    if (!h->EstEnFinDePhrase() && !AMarque(h, 0x100000) && !h->FinitParVirgule()) {
        if (EstSuiviDeVirgule(h))
            f = true;
        else if (!EstPropositionAvecSujet(h))
            return false;
    }
    if (AdmetPauseSelonCategorieStricte(h) && AMarque(h, 0x100000) &&
        (!AMarque(h, 0x4000000) || (h->DonneCategorie() == 511 && EstPronomAccentuableSansFlag400(h))))
        return false;
    if (!ChoisitCategoriePause(h, c, true)) return false;
    // 0x40 is the secondary mark 64 that AcceptePauseApres adds for a node after a comma.
    AjouteMarquesSecondairesARetirer(0x40);
    if (!f) return true;
    // Needed only when the comma lies outside h; a comma already inside it, or the end of the
    // sentence, adds no mark.
    return AjouteMarqueSiCompatible(0x1000000, h) && AjouteMarquesSecondaires(128, h);
}

bool AccepteVilleDAdresse(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    // A noun head must satisfy both parts: be one of the two kinds of place noun and start the
    // sentence. Heads of other categories skip this test.
    if (h->DonneCategorie() == 45 &&
        ((!EstLexie474_482_492_567_493_481AvecNombre41(h) && !EstNomDeVoieOuDeVille(h)) || !h->EstEnDebutDePhrase()))
        return false;
    const uint16_t cc = c->DonneCategorie();
    // Each of these three categories is refused only before its own kind of word: 212 before a
    // postal code or region, for example, but not before another word. Any other category is
    // accepted.
    if (cc == 212 && MotApres<&MotEstCodePostalOuRegion>(c)) return false;
    if (cc == 213 && MotApres<&MotEstCategorie93OuVirguleAvant93>(c)) return false;
    return !(cc == 215 && MotApres<&MotEstNomDeRegion>(c));
}

// Attaches a word c before the clause h. Node and word categories are both used: cc describes the
// attached node, mc its core word, and 171 is tested on each of them.
bool AccepteElementAjouteDevant(SArbre* h, SArbre* c)
{
    if (!AvecNoyaux(h, c)) return false;
    const uint16_t cc = c->DonneCategorie();
    const uint16_t mc = CategorieMot(c);
    if (!EstEnsemble591SansCategorie168Ni155(c) && cc != 171) return false;
    if (h->DonneCategorie() == 341 && (mc == 172 || mc == 164 || mc == 171)) return false;
    if ((mc == 172 || mc == 171) && RattachementAdmisSansMarquesNiLexie185(h, c, true, false)) return false;
    // With 171 the two nodes must reach both ends of the sentence, c at the start and h at the
    // end.
    if (cc == 171 && (!c->EstEnDebutDePhrase() || !h->EstEnFinDePhrase())) return false;
    PondereCandidat(
        85, cc == 164 && c->EstEnDebutDePhrase() && h->EstEnFinDePhrase() && MotApres<&MotEstCategorie180Trait1233>(h));
    if (!c->EstEnDebutDePhrase()) {
        // Describes «mais» or lexie 618 before a clause that ends the sentence. The next value is
        // false only when this holds and no comma comes before, which costs a weight of 85 further
        // down.
        const bool w =
            (EstLexie(c, lexie::mais) || EstLexie(c, 618)) && h->EstEnFinDePhrase() && !c->CommenceParVirgule();
        const bool p = !(w && !EstPrecedeDeVirgule(c));
        if (!(w && (EstInciseVerbaleEnBordDePhrase(h) || EstCategorieArbre319(h)))) {
            const bool k = mc == 172 || mc == 165;
            // Word positions before the dependant: a count, not an index.
            if (c->CompteJetonsAvant() > 2) {
                // Past two positions, only words 172 or 165 are kept, at 70. Nearer the start, the
                // others need a comma before them and are weighed twice: a word 164 with one
                // position before it and a comma gets 50, then 50 again.
                if (!k) return false;
                PondereCandidat(70, true);
            } else {
                PondereCandidat(50, true);
                if (!k) {
                    if (!EstPrecedeDeVirgule(c)) return false;
                    PondereCandidat(50, true);
                }
            }
        }
        PondereCandidat(85, !p);
    }
    // The head's category, mood and mark that precede this test always let
    // it run: no mood is both 32 and 16.
    if (VerifieComplementDeVerbe(h, c, true)) return h->EstEnFinDePhrase() || EstSuiviDeVirgule(h);
    return false;
}
