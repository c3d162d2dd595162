#include "engine/predicates/NoeudsAnalyseur.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNoeud.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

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
// MotEstPonctuation180ATrait1234.

using lectures_noeud::AvantNoyau;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

bool NoyauEstLexie118(SArbre* n)
{
    return EstLexie(n, 118);
}
bool NoyauEstLexie117(SArbre* n)
{
    return EstLexie(n, 117);
}
bool NoyauEstLexie115(SArbre* n)
{
    return EstLexie(n, 115);
}
bool NoyauEstCategorie78(SArbre* n)
{
    return EstCategorie(n, 78);
}

bool FonctionAttacheIncidente(SArbre* /*fils*/, uint16_t fonction)
{
    return Parmi(fonction, {52, 53, 55, 57, 58, 59, 64, 268});
}

bool EnClasse(SArbre* n, int classe)
{
    return EstCategorieDeClasse(n->DonneCategorie(), classe);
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
    if ((EstLexie(x, 250) && z->DonneFilsGaucheSatisfaisant(&NoyauEstLexie118) != nullptr) ||
        (EstLexie(x, 366) && z->DonneFilsGaucheSatisfaisant(&NoyauEstLexie117) != nullptr))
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
    if (fonction != 268 && (EstCategorieDeClasse(cb, 598) || cb == 113) && EstCategorieDeClasse(ca, 598)) {
        SArbre* db = FilsGauche(b, 110);
        SArbre* da = FilsGauche(a, 110);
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
            PondereCandidat(fonction == 270 ? 50 : 70, true);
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
        PondereCandidat(x->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 45) ? 90 : 80, true);
    return true;
}

uint8_t DonnePourcentageAttache(SArbre* noeud)
{
    if (noeud == nullptr) return 64;
    const bool incidente =
        (noeud->DonneMarques() & 6) != 0 && noeud->UnFilsGaucheSatisfaitCode(&FonctionAttacheIncidente);
    const uint8_t pourcentage = incidente ? 48 : 64;
    return noeud->DonneFonctionPremierDependant() == 135 ? pourcentage * 2 : pourcentage;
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
    return noeud != nullptr && (code == 8 || code == 256) && (EnClasse(noeud, 633) || EnClasse(noeud, 641));
}

bool SatisfaitCondition1(SArbre* noeud, uint16_t code)
{
    return SatisfaitConditionNoeud(noeud, nullptr, code, true);
}

SArbre* ChercheNoeudParCode(SArbre* noeud, uint16_t code, const MaillonParcours* maillon)
{
    if (code == 2455) {
        if (maillon == nullptr || maillon->fonction != 45 || maillon->parent == nullptr ||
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

void AjouteRecategorisations(SArbre* noeud, Tas* tas)
{
    const Mot* mot = Noyau(noeud);
    Analyseur* analyseur = DonneAnalyseurCourant();
    if (mot == nullptr || tas == nullptr || analyseur == nullptr || noeud->DonneCategorie() != 128) return;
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
