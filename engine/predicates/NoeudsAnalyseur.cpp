#include "engine/predicates/NoeudsAnalyseur.h"

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/ConditionsNoeud.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/words/Analex.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::SorteLectureEntre1Et4 is
// Mot::ANiveau1A4, Mot::DonneGenreForme and DonneNombreForme are
// Mot::DonneGenre and Mot::DonneNombre (the masks of the reading itself),
// Mot::MemeLexieQue is Mot::EstMemeLexieQue (no entry),
// SArbre::NoyauAIndicateurs is the head word's Mot::AIndicateurs,
// SArbre::DonneNombreAccord is SArbre::DonneNombreOctet,
// SArbre::CompteMotsRetenus is SArbre::NonAnalyseDansSousArbreBis,
// SArbre::DonneFonctionPremierElement is SArbre::DonneFonctionPremierDependant,
// SArbre::UnFilsGaucheSatisfaitSelonFonction is
// SArbre::UnFilsGaucheSatisfaitCode, SArbre::ChercheFils is
// SArbre::DonneFilsSatisfaisant, Mot::EstEnDebutDePhrase is
// Mot::SuitDebutOuMarque, Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule, SArbre::Copie with a category and a
// weight is SArbre::DupliqueAvecCategorie, SArbre::FixeNombreAccord is
// SArbre::ImposeNombreOctet, MotEstSigneDePonctuationATrait1234 is
// MotEstPonctuation180ATrait1234, Mot::EstPronomPersonnel is
// Mot::EstCategorie108Ou146A150, SArbre::UnFilsSatisfaitSelonFonction is
// SArbre::UnFilsSatisfaitCode, Mot::AFormeMarque1 is Mot::ADrapeauAnalyse1,
// SArbre::OffreRelationCooc is
// SArbre::ASorteCoocs, Mot::AFormeMarque5 and MetsFormeMarque5 are
// Mot::ADrapeauAnalyse5 and MetsDrapeauAnalyse5, Mot::AMarque0 and AMarque4
// are Mot::AEtatBit0 and AEtatBit4, Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie, SArbre::AttacheDependant is
// SArbre::AjouteFilsEnTete, Mot::MetsDrapeau is Mot::MetsIndicateurs,
// Mot::SorteLectureEntre1Et5 is Mot::ANiveau1A5, Mot::DonneValeurLexicale
// is Mot::DonneClasseLexie, SArbre::AAutreLectureRelativeMemeEtendue with a
// test of (reading, head word) is SArbre::AAutreLectureAvecMemeEtendue; the
// state updates SCoocs::Active, Ajoute, Desactive,
// Restreint and ValidePour are SCoocs::RelationRemplie,
// AjouteRelation, AjouteRelationSansNoeud, RetireCandidatsAvec,
// and FiltrePossiblesParTrait.

using lectures_noeud::AvantNoyau;
using outils_noeud::ATrait;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

bool NoyauEstLexie118(SArbre* n)
{
    return EstLexie(n, lexie::cePronomSujet);
}
bool NoyauEstLexie117(SArbre* n)
{
    return EstLexie(n, lexie::cePronom);
}
bool NoyauEstLexie115(SArbre* n)
{
    return EstLexie(n, lexie::ca);
}
bool NoyauEstCategorie78(SArbre* n)
{
    return EstCategorie(n, 78);
}

bool FonctionAttacheIncidente(SArbre* /*fils*/, uint16_t fonction)
{
    return Parmi(fonction, {52, 53, 55, 57, 58, 59, 64, 268});
}

bool NoyauEstCategorie69(SArbre* n)
{
    return EstCategorie(n, 69);
}

// The person masks or the agreement numbers of the two nodes share no bit.
bool PersonneOuNombreDisjoints(SArbre* a, SArbre* b)
{
    return (a->DonnePersonnes() & b->DonnePersonnes()) == 0 || (a->DonneNombreOctet() & b->DonneNombreOctet()) == 0;
}

// The lexeme number of the head word of the node's introducer (its left
// child of function 223); 0 without one.
int32_t LexieIntroducteur(SArbre* n)
{
    const Mot* mot = Noyau(FilsGauche(n, 223));
    return mot != nullptr ? mot->DonneNoLexie() : 0;
}

// What a condition code asks of the right child: its function, its node
// category (or class), and the known lexeme heading its introducer (0: no
// introducer asked for).
struct CodeNoeud {
    uint16_t code;
    uint16_t fonction;
    uint16_t categorie;
    bool classe;
    uint16_t introducteur;
};

constexpr CodeNoeud kCodesNoeud[] = {
    {2481, 84, 469, false, 0},  {2525, 84, 151, false, 0},  {2528, 84, 436, false, 284}, {2529, 84, 420, false, 0},
    {2532, 84, 424, false, 0},  {2536, 82, 405, false, 0},  {2537, 82, 636, false, 0},   {2539, 82, 634, false, 0},
    {2543, 82, 637, true, 458}, {2544, 82, 637, true, 518}, {2545, 82, 637, true, 527},  {2546, 82, 637, true, 527},
    {2548, 82, 637, true, 145}, {2551, 82, 637, true, 166}, {2565, 82, 637, true, 284},  {2567, 82, 637, true, 335},
};

}  // namespace

bool PondereAccordPersonneNombre(SArbre* x, SArbre* y)
{
    const Mot* mot = Noyau(x);
    if (mot == nullptr || y == nullptr) return false;
    if (mot->AIndicateurs(0x40000)) return true;
    if ((x->DonnePersonnes() & y->DonnePersonnes()) == 0) PondereCandidat(60, true);
    if ((x->DonneNombreOctet() & y->DonneNombreOctet()) == 0) PondereCandidat(90, true);
    return true;
}

bool PondereAccordOuCoordination(SArbre* x, SArbre* y, SArbre* z)
{
    const Mot* my = Noyau(y);
    const Mot* mz = Noyau(z);
    if (x == nullptr || my == nullptr || mz == nullptr) return false;
    if (my->ANiveau1A4() || mz->ANiveau1A4() || PersonneOuNombreDisjoints(y, z)) PondereCandidat(85, true);
    if ((EstLexie(x, lexie::nousSujet) && z->DonneFilsGaucheSatisfaisant(&NoyauEstLexie118) != nullptr) ||
        (EstLexie(x, lexie::vousSujet) && z->DonneFilsGaucheSatisfaisant(&NoyauEstLexie117) != nullptr))
        PondereCandidat(50, true);
    return true;
}

bool PondereFormeGenreNombre(SArbre* x, SArbre* y, SArbre* z, SArbre* w)
{
    const Mot* my = Noyau(y);
    const Mot* mz = Noyau(z);
    if (x == nullptr || my == nullptr || mz == nullptr) return false;
    const bool genres = (my->DonneGenre() & mz->DonneGenre()) != 0;
    const bool nombres = (my->DonneNombre() & mz->DonneNombre()) != 0;
    if (genres && nombres) return true;
    if (!genres && mz->EstMemeLexieQue(my, 0) && y->SansFilsDroit(false) && w != nullptr &&
        (w->EstCoordinationDeSorte4() || w->EstCoordinationDeSorte8()))
        return false;
    PondereCandidat(85, true);
    return true;
}

bool PondereDistanceDeterminant(SArbre* a, SArbre* b, uint16_t fonction)
{
    if (Noyau(a) == nullptr || Noyau(b) == nullptr) return false;
    // 1. The difference of the word counts.
    const int ecart = b->NonAnalyseDansSousArbreBis() - a->NonAnalyseDansSousArbreBis();
    const int d = ecart < 0 ? -ecart : ecart;
    if (d > 10)
        PondereCandidat(52, true);
    else if (d >= 3)
        PondereCandidat(100 - 6 * (d - 2), true);
    // 2. Noun groups: their determiners.
    const uint16_t ca = a->DonneCategorie();
    const uint16_t cb = b->DonneCategorie();
    if (fonction != fonction::complementDeTemps && (EstCategorieDeClasse(cb, 598) || cb == 113) &&
        EstCategorieDeClasse(ca, 598)) {
        SArbre* db = FilsGauche(b, fonction::determinant);
        SArbre* da = FilsGauche(a, fonction::determinant);
        const uint16_t cdb = db != nullptr ? db->DonneCategorie() : 0;
        const uint16_t cda = da != nullptr ? da->DonneCategorie() : 0;
        const uint16_t tb = DonneTraitDeterminant(db);
        const uint16_t ta = DonneTraitDeterminant(da);
        if (cdb == cda && tb == ta) return true;
        if (EstCategorieDeClasse(cdb, 583) && EstCategorieDeClasse(ca, 583)) return true;
        const auto marque = [](SArbre* det, uint16_t trait) {
            return det != nullptr && trait != 1066 && trait != 1072;
        };
        if (marque(db, tb) || marque(da, ta))
            PondereCandidat(fonction == fonction::sujet ? 50 : 70, true);
        else
            PondereCandidat(80, true);
        return true;
    }
    // 3. Clauses: the lexemes of their introducers.
    if (EstCategorieDeClasse(ca, 597) && EstCategorieDeClasse(cb, 597) && LexieIntroducteur(a) != LexieIntroducteur(b))
        PondereCandidat(75, true);
    return true;
}

bool PondereComplementVerbal(SArbre* x, SArbre* o)
{
    if (x == nullptr || o == nullptr) return false;
    if (o->DonneCategorie() == 469)
        PondereCandidat(x->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::attributDuSujet) ? 90 : 80,
                        true);
    return true;
}

uint8_t DonnePourcentageAttache(SArbre* noeud)
{
    if (noeud == nullptr) return 64;
    const bool incidente =
        (noeud->DonneMarques() & 6) != 0 && noeud->UnFilsGaucheSatisfaitCode(&FonctionAttacheIncidente);
    const uint8_t pourcentage = incidente ? 48 : 64;
    return noeud->DonneFonctionPremierDependant() == fonction::marqueDeListe ? pourcentage * 2 : pourcentage;
}

bool SansMarquesSecondairesC000000(SArbre* noeud)
{
    return noeud != nullptr && (noeud->DonneMarquesEtat() & 0xC000000) == 0;
}

bool DeterminantCoordonneLexie115(SArbre* noeud, uint16_t code)
{
    const Coordonnant* coordination = outils_noeud::CommeCoordination(noeud);
    return coordination != nullptr && noeud->DonneCategorie() == 53 && (code == 8 || code == 4) &&
           coordination->TousCoordonnesSatisfont(&NoyauEstLexie115);
}

bool EstCategorieClasse633Ou641Code8Ou256(SArbre* noeud, uint16_t code)
{
    return noeud != nullptr && (code == 8 || code == 256) && (DeClasse(noeud, 633) || DeClasse(noeud, 641));
}

bool SatisfaitCondition1(SArbre* noeud, uint16_t code)
{
    return SatisfaitConditionNoeud(noeud, nullptr, code, true);
}

SArbre* ChercheNoeudParCode(SArbre* noeud, uint16_t code, const MaillonParcours* maillon)
{
    if (code == 2455) {
        if (maillon == nullptr || maillon->fonction != fonction::attributDuSujet || maillon->parent == nullptr ||
            maillon->parent->noeud == nullptr)
            return nullptr;
        return maillon->parent->noeud->DonneFilsSatisfaisant(&NoyauEstCategorie78);
    }
    for (const CodeNoeud& c : kCodesNoeud) {
        if (c.code != code) continue;
        SArbre* r = FilsDroit(noeud, c.fonction);
        if (r == nullptr) return nullptr;
        const uint16_t categorie = r->DonneCategorie();
        // Code 2551 asks for node category 45 itself, which lies outside
        // the class of the other codes of function 82.
        if (code == 2551) {
            if (categorie != 45) return nullptr;
        } else if (c.classe ? !EstCategorieDeClasse(categorie, c.categorie) : categorie != c.categorie) {
            return nullptr;
        }
        if (categorie == 151 && r->DonneModes() != 16) return nullptr;
        if (c.introducteur != 0 && !EstLexie(FilsGauche(r, 223), c.introducteur)) return nullptr;
        if (code == 2545 && !DeterminantEstCategorieArbre255(r)) return nullptr;
        return r;
    }
    return nullptr;
}

namespace {

// The copy of a node of category 128 filed in the chart: third person,
// singular in number and agreement number, weighed by the head word's place.
void AjouteCopie461(Analyseur* analyseur, SArbre* noeud, const Mot* mot, Tas* tas)
{
    // The weights of the copy and of the node, out of 128.
    uint8_t copie = 83;
    uint8_t propre = 128;
    if (mot->SuitDebutOuMarque() && !AvantNoyau<&MotEstParentheseOuvrante>(noeud)) {
        const bool signe = AvantNoyau<&MotEstPonctuation180ATrait1234>(noeud);
        if (!signe || mot->FormeCommenceParMajuscule()) {
            copie = 115;
            propre = 25;
        }
    }
    // The copy takes a head word of its own before its person and number
    // are imposed: the node keeps its reading as it was. A reading that
    // cannot be copied gives no copy.
    SArbre* n = noeud->DupliqueAvecCategorie(tas, 461, copie);
    n->RemplaceNoyauParCopie(tas);
    if (n->DonneNoyau() == mot) return;
    n->ImposePersonne(4);
    n->ImposeNombre(1);
    n->ImposeNombreOctet(1);
    if (propre != 128) noeud->AppliqueFacteurPoids(propre);
    analyseur->InsereNoeud(n, nullptr, true, 0, nullptr, nullptr);
}

// The implicit subject of a head word of trait 1289: fixed word 79 over the
// node's span, its morphology taken again, of indicator 0x40000, hung as the
// node's first child under function 270 without widening it (entry flag
// 0x100 only). Nothing when the fixed word cannot be had.
void AttacheSujetImplicite(SArbre* noeud, Mot* mot, Tas* tas)
{
    auto* analex = dynamic_cast<Analex*>(mot->DonneAnalex());
    Mot* sujet = analex != nullptr ? analex->DonneMotEternel(79, tas) : nullptr;
    if (sujet == nullptr) return;
    sujet->MetsDebut(noeud->DonneDebut());
    sujet->MetsFin(noeud->DonneFin());
    sujet->ReinitialiseMorphologie();
    sujet->MetsIndicateurs(0x40000, true);
    auto* feuille = new (tas) SArbre(sujet, tas);
    // The subject's relation is left to the node's set as it is.
    noeud->AjouteFilsEnTete(feuille, fonction::sujet, tas, 4, 0);
}

}  // namespace

void AjouteRecategorisations(SArbre* noeud, Tas* tas)
{
    Mot* mot = Noyau(noeud);
    Analyseur* analyseur = DonneAnalyseurCourant();
    if (mot == nullptr || tas == nullptr || analyseur == nullptr) return;
    // 1. A word of form flag 5: the flag cleared for a few words and signs,
    // else a copy of category 261.
    if (mot->ADrapeauAnalyse5()) {
        if (mot->EstLexie(lexie::tres) || (mot->EstLexie(lexie::de) && mot->AEtatBit0()) ||
            EstCategorie176a180_189_191_197_196(mot->DonneCategorie())) {
            mot->MetsDrapeauAnalyse5(false);
        } else {
            const bool faible = mot->EstLexie(lexie::nousClitique) || mot->EstLexie(lexie::nousTonique) ||
                                mot->EstLexie(lexie::nousSujet) || mot->EstLexie(365) ||
                                mot->EstLexie(lexie::vousTonique) || mot->EstLexie(lexie::vousSujet) ||
                                mot->EstLexie(lexie::enPronom);
            SArbre* copie = noeud->DupliqueAvecCategorie(tas, 261, faible ? 44 : 128);
            if (!faible && MotSansAutreLectureDistincte(mot)) noeud->AppliqueFacteurPoids(125);
            analyseur->InsereNoeud(copie, nullptr, true, 0, nullptr, nullptr);
        }
    }
    // 2. Nouns of trait 1127 or 1247 or of semantic trait 1711.
    if (MotEstNomATrait1127Ou1247OuSemantique1711(mot)) {
        if (mot->EstLexie(1020)) {
            noeud->MetsCategorie(511);
            return;
        }
        if (mot->ATrait(1206)) {
            if (!(EstEnDebutOuPrecedeDeVirgule(noeud) && EstEnFinOuSuiviDeVirgule(noeud))) return;
            analyseur->InsereNoeud(noeud->DupliqueAvecCategorie(tas, 512, 128), nullptr, true, 0, nullptr, nullptr);
            return;
        }
        if (mot->ATrait(990) || mot->ATrait(1207) ||
            (mot->ATraitSemantique(1711) && mot->ExisteAutreLectureDeCategorie(167)))
            return;
        analyseur->InsereNoeud(noeud->DupliqueAvecCategorie(tas, 511, 128), nullptr, true, 0, nullptr, nullptr);
        return;
    }
    // 3. A head word of trait 1289 gets its implicit subject.
    if (noeud->DonneCategorie() != 128) {
        if (mot->ATrait(1289)) AttacheSujetImplicite(noeud, mot, tas);
        return;
    }
    // 4. Category 128.
    AjouteCopie461(analyseur, noeud, mot, tas);
}

uint64_t DonneMarquesInitiales(SArbre* noeud)
{
    if (noeud == nullptr) return 0;
    const uint64_t m = noeud->DonneMarques();
    const uint16_t categorie = noeud->DonneCategorie();
    uint64_t r = 0;
    if ((m & 0x80) != 0 && noeud->EstCoordination() && noeud->UnFilsSatisfaitCode(&CoordonneAvecFils28)) r |= 128;
    if ((m & 0x60080) != 0 && noeud->EstVerbe()) {
        if (noeud->DonneModes() != 16 || noeud->DonneIntroducteur() != nullptr) r |= 0x60080;
    } else if ((m & 0x20000) != 0 && FilsGauche(noeud, 216) != nullptr) {
        r |= 0x20000;
    }
    if ((m & 0x800) != 0 && (EstCategorieDeClasse(categorie, 588) || categorie == 472 || categorie == 363)) r |= 0x800;
    if ((m & 0x10000) != 0 && categorie == 363) r |= 0x10000;
    return r;
}

bool CoordonneAvecFils28(SArbre* fils, uint16_t fonction)
{
    if (fonction != fonction::coordonnant) return false;
    SArbre* f28 = Fils(fils, fonction::complementAdverbial);
    return EstLexie(f28, lexie::non) || EstCategorie(f28, 21);
}

bool ExpliqueMot(SArbre* noeud, Mot* mot, uint16_t fonction)
{
    if (noeud == nullptr || mot == nullptr) return false;
    if (MotEstAmorceDeSegment(mot) && fonction != fonction::sujet &&
        (!mot->EstCategorie(71, false) || fonction == fonction::marqueDeListe))
        return false;
    EcritDiagnosticMot(noeud, mot);
    return true;
}

bool FonctionSansMarqueIncidente(SArbre* fils, uint16_t fonction)
{
    if (fils == nullptr) return false;
    if (Parmi(fonction, {35, 45, 129})) return true;
    if (fonction == 57 && fils->DonneCategorie() == 513) return true;
    if (Parmi(fonction, {52, 53, 55, 57, 58, 59, 64, 268})) return !fils->AMarque(0x100000);
    return fils->DonneCategorie() == 461;
}

bool PrecedeSansMarques(SArbre* noeud, SArbre* autre, uint16_t fonction)
{
    if (noeud == nullptr || autre == nullptr || noeud->DonneDebut() >= autre->DonneDebut()) return false;
    if (noeud->AMarque(0x100000)) return true;
    return fonction != 235 && fonction != 96 && !noeud->AMarque(0x800) && !noeud->AMarque(0x10000);
}

bool PrecedeIncident(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->DonneDebut() < autre->DonneDebut() &&
           noeud->AMarque(0x100000);
}

bool AccordEntreFonctions(SArbre* noeud, uint16_t fonction, SArbre* autre)
{
    if (noeud == nullptr) return false;
    if (Parmi(fonction, {57, 58, 59, 64, 268})) return true;
    return fonction == 139 && ATrait(autre, 2662);
}

bool EstIncidenteLexie468(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->DonneCategorie() != 35) return false;
    if (mot->EstLexie(lexie::bien)) return true;
    return (mot->ATrait(1036) || mot->ATrait(1015)) && !mot->ATraitSemantique(1862) && !mot->ATraitSemantique(1677) &&
           !mot->ATrait(1037);
}

bool FonctionVerbaleAttendue(SArbre* noeud, uint16_t fonction)
{
    if (noeud == nullptr) return false;
    if (fonction == fonction::attributDuSujet) return EstCategorie(noeud, 51) || EstCategorie(noeud, 208);
    if (Parmi(fonction, {46, 52, 74, 76, 77, 78, 93, 271})) return true;
    if (!Parmi(fonction, {84, 87, 89})) return false;
    const uint16_t categorie = noeud->DonneCategorie();
    if (Parmi(categorie, {343, 406, 489, 492, 493})) return false;
    if (categorie == 436) return !EstLexie(noeud->DonneIntroducteur(), lexie::pour);
    return true;
}

bool FonctionCompatibleCategorie(SArbre* noeud, uint16_t fonction, SArbre* autre)
{
    if (noeud == nullptr) return false;
    if (fonction == 22 && EstCategorie(noeud, 45)) return true;
    if (fonction == 36 || fonction == fonction::complementDeTemps) return true;
    return autre != nullptr && DeClasse(autre, 612) && EstCoordinationDeSorte16TousFils3DeCategorie168(autre);
}

bool EstPlurielOuNombreDeterminant(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if ((noeud->DonneNombre() & 2) != 0) return true;
    if (!NoyauATrait1069HorsSemantique1641Et1668(noeud)) return false;
    if (noeud->DonneCategorie() == 405 || DeterminantEstCategorieArbre255(noeud)) return true;
    return EstCategorie(FilsGauche(noeud, fonction::determinant), 55);
}

bool FilsGaucheAdmis(SArbre* fils, SArbre* autre, uint16_t fonction, uint16_t drapeaux)
{
    const Mot* mot = Noyau(fils);
    if (mot == nullptr) return false;
    if ((drapeaux & 0x100) != 0) {
        bool parmi = false;
        const int n = autre != nullptr ? autre->DonneNbFils() : 0;
        const typFils* entrees = autre != nullptr ? autre->DonneEntrees() : nullptr;
        for (int i = 0; i < n && !parmi; ++i) parmi = entrees[i].A(typFils::kGauche) && entrees[i].monFils == fils;
        if (!parmi) return true;
    }
    if (Parmi(fonction, {24, 47, 48, 59, 60, 168, 187, 235, 245, 283, 285})) return false;
    const uint16_t categorie = fils->DonneCategorie();
    if ((categorie >= 35 && categorie <= 37) || (categorie >= 131 && categorie <= 133) || categorie == 287 ||
        categorie == 499)
        return false;
    if (mot->EstCategorie108Ou146A150()) return false;
    if (fils->PremierNoeudSatisfait(&NoyauEstCategorie69)) return !fils->DernierNoeudSatisfait(&NoyauEstCategorie69);
    return true;
}

bool AdmetComplement(SArbre* noeud, uint16_t fonction, SArbre* autre)
{
    if (noeud == nullptr) return false;
    // 1. Categories 529-572 and 134; lexeme 973 under 82.
    if (EstCategorie529a572Ou134(noeud->DonneCategorie())) return false;
    if (EstLexie(noeud, 973) && fonction == 82) return false;
    // 2. Marked nodes and coordinations of a complement 420: no word of
    // trait 2529 outside category 151.
    const Coordonnant* coordination = outils_noeud::CommeCoordination(noeud);
    SArbre* f87 = coordination != nullptr ? noeud->DonneFilsDeFonction(87) : nullptr;
    if (noeud->AMarque(0x200000000000) || (f87 != nullptr && f87->DonneCategorie() == 420))
        if (ATrait(autre, 2529) && !EstCategorie(autre, 151)) return false;
    // 3. Categories that take no complement.
    if (Parmi(noeud->DonneCategorie(), {299, 302, 501, 503, 513, 530})) return false;
    // 4. Function 134 or no right child of it, and no second mark 0x100.
    if ((fonction == fonction::elementIncident || FilsDroit(noeud, fonction::elementIncident) == nullptr) &&
        !noeud->AMarqueEtat(0x100))
        return !noeud->AMarque(0x100000000000);
    return false;
}

uint16_t PrepareCooccurrence(SArbre* noeud)
{
    SCoocs* c = noeud != nullptr ? noeud->DonneCoocs() : nullptr;
    if (c == nullptr) return 0;
    const uint16_t modes = noeud->DonneModes();
    if (noeud->AMarque(0x80000000000)) c->RelationRemplie(1);
    if (ATrait(noeud, 1289) || modes == 8) {
        c->AjouteRelation(0, 2616, false, noeud, nullptr);
        c->RetireCandidatsAvec(256);
    } else if ((modes & 0x20) != 0) {
        c->RelationRemplie(1);
        c->RetireCandidatsAvec(256);
    } else if ((modes & 0x10) == 0 && noeud->DonneCategorie() == 208) {
        if (ATrait(noeud, 2671)) {
            c->AjouteRelation(0, 2616, false, noeud, nullptr);
            c->RelationRemplie(32);
            c->RetireCandidatsAvec(2304);
        } else if (ATrait(noeud, 2665) || ATrait(noeud, 2666)) {
            c->AjouteRelation(0, 2616, false, noeud, nullptr);
            c->AjouteRelation(1, 2616, false, noeud, nullptr);
            c->RetireCandidatsAvec(2336);
        } else {
            c->AjouteRelationSansNoeud(1, false);
            c->AjouteRelationSansNoeud(0, false);
            c->RetireCandidatsAvec(2336);
        }
        noeud->MetsMarques(noeud->DonneMarques() | 2);
    }
    return c->FiltrePossiblesParTrait(noeud);
}

void CopieMarquesEtCooc(SArbre* noeud, SArbre* autre, Tas* tas)
{
    if (noeud == nullptr || autre == nullptr) return;
    if (autre->AMarque(0x20)) noeud->MetsMarques(noeud->DonneMarques() | 0x20);
    if (autre->DonneModes() != 32 || noeud->DonneCoocs() == nullptr || tas == nullptr) return;
    noeud->PrivatiseCoocs(tas);
    noeud->DonneCoocs()->RelationRemplie(1);
    noeud->DonneCoocs()->RetireCandidatsAvec(256);
}

void MetAJourCooccurrence(SArbre* noeud, uint32_t drapeaux, bool dernier, Tas* tas)
{
    if (noeud == nullptr) return;
    // The node's own set, taken once.
    bool propre = false;
    const auto Propre = [&]() -> SCoocs* {
        if (noeud->DonneCoocs() == nullptr || tas == nullptr) return nullptr;
        if (!propre) noeud->PrivatiseCoocs(tas);
        propre = true;
        return noeud->DonneCoocs();
    };
    if ((drapeaux & 2) != 0) {
        if (noeud->ASorteCoocs(2)) {
            if (SCoocs* c = Propre()) c->AjouteRelationSansNoeud(1, true);
        } else if (EstLexie(noeud, 995) && noeud->ASorteCoocs(8)) {
            if (SCoocs* c = Propre()) c->AjouteRelation(3, 2539, false, noeud, nullptr);
        }
    }
    if ((drapeaux & 3) == 1) {
        if (SCoocs* c = Propre()) c->Valide(noeud);
    }
    if ((drapeaux & 0x20) != 0) {
        if (SCoocs* c = Propre()) {
            c->AjouteRelation(0, 2616, false, noeud, nullptr);
            c->RetireCandidatsAvec(256);
        }
    }
    if ((drapeaux & 0x11800) != 0 && dernier) noeud->MetsMarques(noeud->DonneMarques() | 0x40);
}

bool SontAttachablesEnCoordination(SArbre* a, SArbre* b, SArbre* c, uint16_t fonction)
{
    const Mot* ma = Noyau(a);
    const Mot* mb = Noyau(b);
    if (ma == nullptr || mb == nullptr) return false;
    const uint16_t ca = a->DonneCategorie();
    const uint16_t cb = b->DonneCategorie();
    // 1.
    if (a->EstCoordinationDeSorte1() || cb == 113 || ma->AIndicateursOctet(16) || mb->AIndicateursOctet(16))
        return false;
    if (ca == 113 && fonction == fonction::sujet && VerbeLexie110AvecSujetLexie200(c, a, false, false, false))
        return false;
    if (Fils(b, fonction::elementIncident) != nullptr) return false;
    // 2. The auxiliary 185 before a clause.
    if (ca == 206 && ma->EstLexie(lexie::etre) && EstCategorieDeClasse(cb, 632)) {
        const Mot* mc = Noyau(c);
        if (mc != nullptr && !mc->ADrapeauAnalyse1()) return true;
    }
    // 3.
    if (fonction == fonction::auxiliaire) return false;
    const bool a800 = a->AMarque(0x800), b800 = b->AMarque(0x800);
    const bool a10000 = a->AMarque(0x10000), b10000 = b->AMarque(0x10000);
    // 4. Different categories outside the noun-group pairs.
    if (ca != cb &&
        ((!EstCategorieDeClasse(ca, 598) && ca != 113) || (!EstCategorieDeClasse(cb, 598) && cb != 109 && cb != 112))) {
        const bool propositions = EstCategorieDeClasse(ca, 597) && EstCategorieDeClasse(cb, 597);
        const bool paire = (ca == 51 && cb == 208) || (ca == 21 && cb == 35 && mb->EstLexie(1133));
        if (!propositions && !paire) {
            if (a800 && b800) return true;
            return a10000 && b10000;
        }
    }
    // 5.
    return a800 == b800 && a10000 == b10000;
}

namespace {

// The lexical value of a reading (its lexeme's frequency class, 30 for a
// lexeme the analyser made for a missing word), or -1 when the lexicon
// records none for it: a lexicon compiled without frequencies, or a lexeme
// without one, gives 0, which is no value at all.
int32_t ValeurLexicaleConnue(const Mot* mot)
{
    const int32_t brute = mot->DonneClasseLexie(false);
    return brute == 0 ? -1 : mot->DonneClasseLexie(true);
}

// Another reading over the head word's span, of weight 128 and category 45,
// 68, 51, 208 or 35, whose lexical value is above 59 or at most 10 below the
// head word's. A value the lexicon does not give (for either reading) never
// makes the other reading count.
// `valeur` holds the head word's value.
bool AutreLectureConcurrente(Mot* autre, Mot* /*mot*/, void* valeur)
{
    if (autre->DonnePoids() != 128) return false;
    bool categorie = false;
    for (uint16_t c : {45, 68, 51, 208, 35}) categorie = categorie || autre->EstCategorie(c, false);
    if (!categorie) return false;
    const int32_t v = ValeurLexicaleConnue(autre);
    const int32_t w = *static_cast<const int32_t*>(valeur);
    if (v < 0) return false;
    return v > 59 || (w >= 0 && v >= w - 10);
}

bool MotSuivantExclutVerbeInitial(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(113, false) || mot->EstCategorie(122, false) || mot->AEtatBit4() ||
           mot->EstLexie(lexie::moiClitique) || mot->EstLexie(lexie::toi);
}

}  // namespace

bool EstVerbeInitialCandidat(SArbre* noeud)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // 1. A verbal node at the sentence start still awaiting its subject.
    if (noeud->DonneDebut() != 0 || !noeud->EstVerbe() || noeud->EstCoordination() || !noeud->ASorteCoocs(1) ||
        noeud->AMarqueEtat(0x4000) || (noeud->DonneMarques() & 0x10800) != 0)
        return false;
    // 3. Its leftmost dependant, its right edge and its weight; 4. a head
    // word of full weight in the indicative, subjunctive or conditional. These
    // read fields only and every step can only refuse, so they come before
    // the searches of step 2.
    if (noeud->DonneFonctionPremierDependant() != fonction::marqueDeListe || !noeud->SansFilsDroit(false) ||
        noeud->DonnePoids() <= 108)
        return false;
    const uint16_t modes = noeud->DonneModesVerbe();
    if (mot->DonnePoids() != 128 || (modes & 7) == 0) return false;
    // 2. The head word and its other readings, the left children, the word
    // after.
    if (mot->ANiveau1A5() || mot->ATrait(2670)) return false;
    int32_t valeur = ValeurLexicaleConnue(mot);
    if (noeud->AAutreLectureAvecMemeEtendue(&AutreLectureConcurrente, &valeur)) return false;
    if (Lexie185Ou357Subjonctif3AvecFils97(noeud, nullptr, false, false)) return false;
    if (noeud->UnFilsGaucheSatisfaitCode(&FonctionSansMarqueIncidente)) return false;
    if (noeud->ChercheMotSuivant(&MotSuivantExclutVerbeInitial, nullptr) != nullptr) return false;
    // 5. The third person, the first singular, or no imperative.
    const uint16_t personnes = noeud->DonnePersonnes();
    if ((personnes & 4) != 0 || ((personnes & 1) != 0 && (noeud->DonneNombre() & 1) != 0)) return true;
    return (modes & 8) == 0;
}
