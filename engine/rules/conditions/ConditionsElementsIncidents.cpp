// The condition of an incident element (function 134) and of an incise
// (function 166) attached to a head on their left, and its refusal test.
//
// The operations under their names here: EstIncisePonctuee is
// SArbre::EstDetache; TeteAccepteElementIncident EstNoeudNominalAdmis;
// NAPasDeDependantDroit SansFilsDroit(false); NoyauEstLexie206DeNiveau1a4
// NoyauEstLexie206AvecValeur529; IntroducteurEstLexie555Ou284AvecFils23
// IntroducteurEstLexie555Ou284AvecModifieur1022; AccepteApresMot138
// EstPrecedeDeLexie475Ou755; EstSansDependantTrait1052 EstVideAvecTrait1052;
// PronomDemonstratifTrait1437SansDroite
// EstNoeud120Ou121Trait1437FinissantAuNoyau; EstEnsemble591OuCategorie563Ou221
// EstEnsemble591Ou563OuNoeud221Introduit; MemeAdverbeRepete
// MemeAdverbeQueAutre; EstAdverbe35Trait2071 Cond178NomAdverbeEmotif;
// AccepteSujetApresComplement137 VerifieApposition137Semantique1641;
// EstNomMemeNombre EstNomNombreCompatible; MotEstDebutDeLocution
// MotDebutDeLocution (MotEstCategorie14_15_55_57 read bare);
// MotEstPreposition6HorsNiveau1a4
// MotEstPreposition6HorsSorte1a4; Mot::EstNiveau1a4 Mot::ANiveau1A4;
// Mot::AAutreLectureLexie Mot::ExisteLectureDeLexie; bit 10 of the category
// field SArbre::ADeterminant; the candidate's indicator word
// CandidatArbre::drapeauxAnalyseur.

#include "engine/rules/conditions/ConditionsElementsIncidents.h"

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

ValeurArbre Valeur(SArbre* noeud)
{
    return reinterpret_cast<ValeurArbre>(noeud);
}

uint16_t CategorieMot(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr ? m->DonneCategorie() : 0;
}

bool EstNom(SArbre* noeud)
{
    return CategorieMot(noeud) == 45;
}

// MotEstCategorie14_15_55_57 with the category read bare, its answer
// (Mot::EstCategorie of a code below the classes and other than 68 is that
// equality) without the four calls: the walk of the other readings at an
// adverb's start asks it of each (about six a walk).
bool MotDebutDeLocution(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    return c == 14 || c == 15 || c == 55 || c == 57;
}

// A noun sharing a number bit with the other node (a right-border test).
bool NomMemeNombre(SArbre* noeud, ValeurArbre autre)
{
    return EstNomNombreCompatible(noeud, reinterpret_cast<SArbre*>(autre));
}

bool MotEstLexie78(const Mot* mot)
{
    return mot->EstLexie(78);
}

// Whether the adverb may attach to a head of category 157 by its own
// category. Only the indicator of an adverb of category 36 is stated for
// this test; the tests of the other categories are not, and answer false.
bool AccepteAdverbeSelonCategorie(SArbre* autre, SArbre* /*tete*/)
{
    if (autre->DonneCategorie() == 36) DonneCandidatCourant()->drapeauxAnalyseur |= 0x20000;
    return false;
}

// The weight of a verbal element of category 464 (an infinitive clause)
// set as the incident element of the head on its left, by its subject. An
// infinitive set apart with a subject of its own is rare beside the other
// readings of its words: a simple (not compound) verbal node with a subject
// is lowered to 70 % when that subject is a personal pronoun (113), to 50 %
// otherwise. Without a subject, or compound, or not verbal, the element
// keeps its weight (the condition weighs it after). The element is always
// kept: the test only weighs.
bool PondereVerbe464SelonSujet(SArbre* autre)
{
    if (!autre->EstVerbe() || autre->EstFormeComposee()) return true;
    SArbre* sujet = autre->DonneFilsDeFonction(fonction::sujet);
    if (sujet == nullptr) return true;
    PondereCandidat(CategorieMot(sujet) == 113 ? 70 : 50, true);
    return true;
}

// The element's complete-clause test (EstPropositionAvecSujet), asked at
// most once by one condition however many of its steps need it. The test
// reads the element alone: its head word's category, lexeme, traits and
// modes, its children and its marks (through DonneModes); it reads no
// reading list and writes nothing. While one condition runs, what it
// writes goes to the candidate (PondereCandidat, AjouteMarquesSecondaires),
// never to the element or its children, and the other tests of its steps
// only read, so the first answer is the answer of every later ask; asked
// first where the condition first needed it, it leaves the order of the
// condition's reads and writes as it was.
class PropositionAvecSujet {
public:
    explicit PropositionAvecSujet(SArbre* noeud) : monNoeud(noeud) {}
    bool operator()()
    {
        if (monEtat < 0) monEtat = EstPropositionAvecSujet(monNoeud) ? 1 : 0;
        return monEtat != 0;
    }

private:
    SArbre* monNoeud;
    int8_t monEtat = -1;
};

// Part A: an unmarked adverb. True refuses.
bool RefuseAdverbeIncident(SArbre* tete, SArbre* autre)
{
    const Mot* ma = autre->DonneNoyau();
    const uint16_t cm = CategorieMot(tete);
    if (ma->EstLexie(lexie::non)) return true;
    if (ma->EstLexie(lexie::la) && (ma->EstMarqueF() || EstLexie(tete, lexie::celui))) return true;
    if (cm == 113) return true;
    if (autre->AAutreLecture(&Rappel<MotDebutDeLocution>, nullptr) && MotApres<&MotEstPreposition6HorsSorte1a4>(autre))
        return true;
    if ((cm == 35 || cm == 21) && tete->DonneCategorie() != 273 && !ma->EstLexie(lexie::aussi)) return true;
    if (NoyauEstLexie206AvecValeur529(autre)) return true;
    if ((ma->EstLexie(798) || ma->EstLexie(lexie::bien)) && autre->SansFilsSignificatif(false)) return true;
    if (ma->EstLexie(813) && (cm == 45 || cm == 148)) return true;
    if ((cm == 167 && EstVideAvecTrait1052(autre)) || EstNiveau1a4AvecLectureAdjectif(autre)) return true;
    const bool commente =
        ma->ATrait(1025) || ma->ATraitSemantique(1677) || ma->ATraitSemantique(1862) || ma->ATrait(2034);
    // The head's categories, fields, before the searches of what follows the
    // adverb (they count the readings they read), and the sentence's end
    // searched once for the refusal and the mark: those steps only read
    // until the mark is written, so every answer is the same.
    const uint16_t ct = tete->DonneCategorie();
    int8_t enFin = -1;
    const auto finDePhrase = [&] {
        if (enFin < 0) enFin = autre->EstEnFinDePhrase() ? 1 : 0;
        return enFin != 0;
    };
    if (!commente && ct != 273 && (cm == 45 || finDePhrase()) && !EstSuiviDeVirgule(autre)) return true;
    if (ct != 4 && !((ct == 35 || ct == 36) && EstSuiviDeVirgule(autre)) && !finDePhrase())
        AjouteMarquesSecondaires(256, tete);
    PondereCandidat(ma->ATrait(1025) ? 85 : 75, true);
    return false;
}

// Part B: any other element. True refuses.
bool RefuseAutreElementIncident(SArbre* tete, SArbre* autre, PropositionAvecSujet& proposition)
{
    const uint16_t c = autre->DonneCategorie();
    const bool complete = proposition();
    if (c == 151 && EstNom(tete)) {
        if (!complete) return true;
        PondereCandidat(90, true);
        return false;
    }
    if (complete) {
        PondereCandidat(75, !autre->EstDetache());
        return false;
    }
    if (autre->EstDetache() || c == 359) return false;
    const Mot* ma = autre->DonneNoyau();
    if (c == 283) {
        if (tete->DonneCategorie() == 154 || Noyau(tete)->ExisteAutreLectureDeCategorie(154)) return true;
        if (!AMarque(autre, 0x1000000))
            PondereCandidat(85, true);
        else if (!tete->EstEnDebutDePhrase())
            return true;
        return false;
    }
    if (c == 264) {
        if (!ma->EstLexie(lexie::necessaire) && !ma->EstLexie(973)) {
            PondereCandidat(85, true);
            return false;
        }
        SArbre* f95 = autre->DonneFilsGaucheDeFonction(95);
        if (f95 == nullptr || f95->DonneCategorie() != 171)
            PondereCandidat(85, true);
        else if (autre->DonneNombre() == 2 && tete->BordDroitSatisfaitAvec(&NomMemeNombre, Valeur(autre)))
            PondereCandidat(50, true);
        return false;
    }
    return true;
}

// Step 10 of part C when the element's second mark word has neither bit 30
// nor bit 31.
bool RefuseSelonTete(SArbre* tete, SArbre* autre)
{
    const Mot* mt = tete->DonneNoyau();
    const Mot* ma = autre->DonneNoyau();
    const uint16_t ct = tete->DonneCategorie();
    const uint16_t ca = autre->DonneCategorie();
    if (mt->DonneCategorie() == 71 && AutreLecture<&MotEstNomTrait1183>(autre)) return true;
    if ((mt->EstLexie(lexie::pour) || AutreLecture<&MotEstLexie78>(tete)) && ma->EstLexie(lexie::bien)) return true;
    if (DeClasse(tete, 632) && (ma->ATrait(1013) || (ct == 51 && VerifieComplement83(tete, autre, false)))) return true;
    if (mt->DonneCategorie() == 157 && ma->ATrait(1027) && AccepteAdverbeSelonCategorie(autre, tete)) return true;
    if (ma->EstLexie(813) && EstNoeud120Ou121Trait1437FinissantAuNoyau(tete)) return true;
    if (ca != 342 && autre->EstEnFinDePhrase() && EstEnsemble591Ou563OuNoeud221Introduit(tete)) return true;
    if (ct == 17 && ma->EstLexie(lexie::pres)) return true;
    if (mt->EstLexie(lexie::unNombre) && ma->EstLexie(lexie::peu) && tete->DonneGenre() == 1 &&
        FinitOuCommence(tete, autre))
        return true;
    if (MemeAdverbeQueAutre(tete, autre, false)) return true;
    SArbre* f19 = autre->DonneFilsGaucheDeFonction(19);
    SArbre* f148 = f19 != nullptr ? f19->DonneFilsGaucheDeFonction(148) : nullptr;
    if (f148 != nullptr && f148->DonneCategorie() == 167 && tete->ChercheMotPrecedent(&Rappel<MotATrait1365>, nullptr))
        return true;
    if ((ct == 36 || ct == 287) && NoyauEstLexie277Ou234(tete) && ca == 35) return true;
    return ct == 45 && ca == 35 && EstAdverbeTrait1342Ou1057(tete, autre);
}

// Part C: the head's tests. True refuses.
bool RefuseSelonElement(SArbre* tete, SArbre* autre)
{
    const Mot* mt = tete->DonneNoyau();
    const Mot* ma = autre->DonneNoyau();
    const uint16_t ca = autre->DonneCategorie();
    if (!EstNoeudNominalAdmis(tete) || !tete->SansFilsDroit(false) || tete->ADeterminant()) return true;
    if (mt->ATrait(1026)) return true;
    if (NoyauPeutAvoirSemantique1674(tete) && tete->DonneFilsDroitDeFonction(160) == nullptr) return true;
    if (EstDerniereHeureOuFils239(tete, autre)) return true;
    if (EstNom(tete) && (MotEstLexie108Ou751(autre) || ma->EstLexie(876))) return true;
    if (ca == 36) {
        if (!ma->EstLexie(lexie::aussi) && !ma->EstLexie(962)) return true;
        DonneCandidatCourant()->drapeauxAnalyseur |= 0x20000;
    }
    if (autre->DonneFilsDeFonction(fonction::elementIncident) != nullptr || ma->EstLexie(lexie::tres) ||
        NoyauEstLexie206AvecValeur529(autre) || ma->ATrait(1023))
        return true;
    if (ma->ExisteLectureDeLexie(997)) return true;
    if (ca == 464 && !PondereVerbe464SelonSujet(autre)) return true;
    if (ca == 425 && autre->DonneFilsDroitDeFonction(81) == nullptr) return true;
    if (AMarque(autre, 0x4000000 | 0x2000000)) return true;
    if (ca == 359 && EstNom(autre)) {
        SArbre* f138 = autre->DonneFilsGaucheDeFonction(138);
        if (f138 != nullptr && EstPrecedeDeLexie475Ou755(autre, f138, false)) return true;
    }
    if (autre->EstVerbe() && ma->ATrait(1426)) {
        SArbre* s = autre->DonneFilsGaucheDeFonction(fonction::sujet);
        if (s != nullptr && AvecNoyau(s)) {
            const Mot* ms = s->DonneNoyau();
            if (ms->ExisteAutreLectureDeCategorie(53)) return true;
            if (ms->DonneCategorie() == 51 &&
                (ms->ATrait(1003) || ms->ATrait(1005) || ms->ATrait(1000) || ms->ATrait(997)) && s->ADeterminant() &&
                s->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant))
                return true;
        }
    }
    if ((mt->EstLexie(597) || mt->EstLexie(lexie::plus)) && EstLexie35AvecLecture51(autre)) return true;
    const uint64_t bits = autre->DonneMarquesEtat() & 0xC0000000ull;
    if (bits != 0) {
        if (!tete->EstVerbe()) return true;
        const uint64_t choisi = AMarque(tete, 0x100) ? 0x80000000ull : 0x40000000ull;
        if ((bits & choisi) != 0) return true;
    } else if (RefuseSelonTete(tete, autre)) {
        return true;
    }
    if (Cond178NomAdverbeEmotif(tete, autre)) return true;
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(autre)) return false;
    if (tete->DonneDebut() < autre->DonneDebut() && ca == 342) {
        SArbre* s = autre->DonneFilsGaucheDeFonction(fonction::sujet);
        if (s != nullptr) return !VerifieApposition137Semantique1641(tete, s);
    }
    return false;
}

// Step 2 for an incise of lexeme 285 with its infinitive: true sets P (the
// weight 90 % applied), false goes on with step 3.
bool IncisePonctuee285(SArbre* autre)
{
    if (!autre->FonctionsFilsGauchesParmi(nullptr, nullptr, true, fonction::sujet, 95) ||
        !autre->FonctionsFilsDroitsParmi(nullptr, nullptr, true, fonction::objetDirect))
        return false;
    SArbre* x = autre->DonneFilsGaucheDeFonction(fonction::sujet);
    SArbre* y = autre->DonneFilsDroitDeFonction(fonction::objetDirect);
    if (x != nullptr &&
        !(EstLexie(x, lexie::je) || EstLexie(x, lexie::nousSujet) || EstLexie(x, lexie::on) || EstLexie(x, lexie::lOn)))
        return false;
    if (y == nullptr || !AvecNoyau(y) || !EstVerbalInfinitif(y)) return false;
    SArbre* y74 = y->DonneFilsDroitDeFonction(fonction::objetDirect);
    if (EstLexie(y, lexie::dire) && y->FonctionsFilsDroitsParmi(nullptr, nullptr, true, fonction::objetDirect) &&
        (y74 == nullptr || (y74->DonneCategorie() == 119 && y74->SansFilsSignificatif(false)))) {
        PondereCandidat(90, true);
        return true;
    }
    // The relation-9 cooccurrences of 2616 or 2536 (or else 2612) let the
    // incise go on; the choice between them serves only a complement 46 that
    // the test below excludes.
    if (!y->ACooccurrence(2616, 9, 0, false, false) && !y->ACooccurrence(2536, 9, 0, false, false) &&
        !y->ACooccurrence(2612, 9, 0, false, false))
        return false;
    SArbre* w = y->FonctionsFilsParmi(nullptr, nullptr, false, fonction::objetDirect, 46, 57, 59)
                    ? y->DonneFilsDeFonction(fonction::objetDirect)
                    : nullptr;
    if (w == nullptr ||
        !(DeCategorie(w, {511, 68}) || NoyauEstLexie119Ou499OuPronomDemonstratif119(w) || w->DonneCategorie() == 148))
        return false;
    SArbre* f46 = y->DonneFilsDroitDeFonction(46);
    SArbre* f59 = y->DonneFilsDroitDeFonction(59);
    SArbre* f57 = y->DonneFilsDroitDeFonction(57);
    // Without a complement 46, neither its category test nor the lexeme
    // shared with the head can hold: step 3 follows.
    if (f46 == nullptr && (f59 == nullptr || !EstLexie(f59, 396)) &&
        (f57 == nullptr || !f57->IntroducteurEstDeCategorie(154) || CategorieMot(f57) != 119))
        return false;
    PondereCandidat(90, true);
    return true;
}

}  // namespace

// A verb without a subject is refused by the second test whatever the first
// answers, and both only read the node, its children's fields and its head
// word (no reading list): for a node that is no coordination, the second is
// asked first. A coordination keeps the old order (its walks focus each
// conjunct and write it back).
bool EstPropositionAvecSujet(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (!noeud->EstCoordination() && noeud->EstVerbe() && noeud->DonneFilsDeFonction(fonction::sujet) == nullptr)
        return false;
    if (!EstPropositionComplete(nullptr, noeud)) return false;
    return !noeud->EstVerbe() || noeud->DonneFilsDeFonction(fonction::sujet) != nullptr;
}

namespace {

bool RefuseElementIncidentSelon(SArbre* tete, SArbre* autre, PropositionAvecSujet& proposition)
{
    if (!AvecNoyaux(tete, autre)) return true;
    const bool refuse = EstAdverbe35Ou36SansMarques(autre) ? RefuseAdverbeIncident(tete, autre)
                                                           : RefuseAutreElementIncident(tete, autre, proposition);
    return refuse || RefuseSelonElement(tete, autre);
}

}  // namespace

bool RefuseElementIncident(SArbre* tete, SArbre* autre)
{
    PropositionAvecSujet proposition(autre);
    return RefuseElementIncidentSelon(tete, autre, proposition);
}

namespace {

// A clitic pronoun (108, 146, 148 to 150: «la», «le», «les», «en»)
// written again right after itself is the article or preposition repeated,
// no pronoun heading a clause after it as an incise: in «même si la la
// version n’a pas été publiée» the first «la» is the repeated article that
// the check reports. A clitic before another word keeps the conditions
// («s’il était relié»).
bool EcritCommeLeMot(Mot* m, void* argument)
{
    const char* forme = static_cast<const Mot*>(argument)->DonneForme();
    return forme != nullptr && m->EstForme(forme);
}

bool EstPronomClitiqueRepete(SArbre* n)
{
    const uint16_t c = n->DonneCategorie();
    if (c != 108 && c != 146 && c != 148 && c != 149 && c != 150) return false;
    Mot* mot = n->DonneNoyau();
    return mot != nullptr && ChercheLectureSuivanteAvec(mot, &EcritCommeLeMot, mot, false) != nullptr;
}

}  // namespace

bool ConditionElementIncidentRefuseDEmblee(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return true;
    return autre->DonneCategorie() == 151 && !autre->EstCoordination() && autre->EstVerbe() &&
           autre->DonneFilsDeFonction(fonction::sujet) == nullptr;
}

bool ConditionElementIncident(SArbre* tete, SArbre* autre)
{
    if (ConditionElementIncidentRefuseDEmblee(tete, autre)) return false;
    const uint16_t c = autre->DonneCategorie();
    PropositionAvecSujet proposition(autre);
    if (c == 151 && !proposition()) return false;
    if (c == 151 && EstPronomClitiqueRepete(tete)) return false;
    if (RefuseElementIncidentSelon(tete, autre, proposition)) return false;
    const Mot* ma = autre->DonneNoyau();
    bool p = false;
    if (c == 376 && autre->EstDetache() && ma->EstLexie(lexie::pouvoir)) {
        p = IncisePonctuee285(autre);
    }
    if (!p) {
        if (c == 342 && !EstIncise895AvecSujet(autre) && !EstLexie519AvecFils137Ou138(autre) && !proposition() &&
            !EstVerbeLexie320AvecSujet35(autre) && !EstNombre437Introduit(autre) &&
            !EstVerbeLexie185AvecFils245(autre) && !EstCategorieArbre319(autre) &&
            !(EstInciseVerbaleEnBordDePhrase(autre) && AMarque(tete, 0x40))) {
            PondereCandidat(75, true);
            PondereCandidat(75, tete->DonneCategorie() == 299);
        } else if (DeClasse(autre, 585) && !EstAdverbe35Ou36SansMarques(autre) && !EstLexie402AvecPauses(autre)) {
            if (c == 342) {
                PondereCandidat(75, true);
                PondereCandidat(75, tete->DonneCategorie() == 299);
            } else {
                PondereCandidat(85, true);
            }
        } else {
            PondereCandidat(85, (c == 283 || c == 284) && autre->EstEnFinDePhrase());
        }
    }
    if (EstLexie(tete, 458) && AutreLecture<&MotEstNomATrait211>(autre) && FinitOuCommence(tete, autre))
        PondereCandidat(25, true);
    if (EstElement342Detache(autre)) {
        if (EstEnsemble591Ou563OuNoeud221Introduit(tete)) return false;
        if (!tete->EstEnDebutDePhrase())
            PondereCandidat(50, true);
        else
            PondereCandidat(CategorieMot(tete) == 1 ? 10 : 35, true);
    }
    if (ma->ATrait(1025)) return true;
    if (c == 228 || c == 264 || c == 283 || c == 342 || p) return true;
    const bool deuxMarques = AMarque(autre, 0x200000) && AMarque(autre, 0x100000);
    int d;
    if (c == 36 || c == 503)
        d = 85;
    else if (c == 376 && deuxMarques)
        d = 85;
    else if (EstNom(tete)) {
        if (c == 464) {
            if (!deuxMarques) return false;
            d = 95;
        } else {
            d = 70;
        }
    } else {
        if (c == 359 && ma->ATrait(1096) && AMarque(autre, 0x200000) && AMarque(autre, 0x800000000ull)) return false;
        if (EstAdverbe35Ou36SansMarques(autre) || EstLexie402AvecPauses(autre)) return true;
        d = 75;
    }
    PondereCandidat(d, true);
    return true;
}
