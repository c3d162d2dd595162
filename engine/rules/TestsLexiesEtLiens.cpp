/*
 * Recognises constructions by combining lexeme and category numbers with link functions and word
 * positions, looking down at a node's children or up through its parent links. Adjacency is read
 * from boundaries: one span's end equals the next one's start. Two functions act on what they find
 * by passing a percentage to PondereRacineDuLien, 75 to weaken the analysis and 0 to drop it. The
 * gender elimination also searches other readings of the words, through callbacks that receive
 * their context as an untyped pointer.
 */
#include "engine/rules/TestsLexiesEtLiens.h"

#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: AppliquePourcentagePoidsDernierNoeud
// on a link is PondereRacineDuLien; EstLexie685Ou757Compatible407 is
// NoyauEstLexie685Ou757AvecArbre407Determine; Mot::AAutreLectureDeCategorie
// is Mot::ExisteAutreLectureDeCategorie; Mot::UnSensATrait is
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::EstSansFilsHorsPauses
// is SArbre::SansFilsSignificatif; the number for agreement of a node is
// SArbre::DonneNombreOctet.

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::DeCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

bool EstNoeud286Lexie839AvecFils91(SArbre* noeud, SArbre** fils91)
{
    // Leaving here does not touch `fils91`, so a caller that reads it after a false answer must
    // have initialised it.
    if (!DeCategorie(noeud, {286}) || !EstLexie(noeud, 839)) return false;
    SArbre* f = FilsDroit(noeud, 91);
    if (fils91 != nullptr) *fils91 = f;
    return DeCategorie(f, {407}) && DeterminantPlurielATrait1066_1072_1068(f);
}

bool EstPlurielPrecedeDeLexie606Ou608(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || (noeud->DonneNombre() & 2) == 0) return false;
    SArbre* f = FilsGauche(noeud, 23);
    // The lexeme tests come first because `f` may be null and is dereferenced right after them.
    return (EstLexie(f, 608) || EstLexie(f, 606)) && f->DonneFin() == noeud->DonneDebutNoyau();
}

bool EstLexie686AvantDeterminant(const typLien* lien, SArbre* gouverneur)
{
    if (lien == nullptr || lien->maFonction != 138 || !EstLexie(lien->monNoeud, 686)) return false;
    SArbre* d = FilsGauche(gouverneur, fonction::determinant);
    return AvecNoyau(d) && SArbre::Precede(lien->monNoeud, d);
}

bool EstLexie432_931_890OuSingulierFixe(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (EstLexie(noeud, 432) || EstLexie(noeud, 931) || EstLexie(noeud, 890)) return true;
    // Number 3, which holds both the singular and the plural bit, is refused here.
    return noeud->DonneNombre() == 1 && !noeud->EstNombreVariable();
}

bool EstLexie830Ou831OuCompatible407(SArbre* a, SArbre* b)
{
    if (EstLexie(b, lexie::ministere) || EstLexie(b, lexie::ministre)) return true;
    // The arguments change places: the callee takes the head candidate `b` first and the node of
    // category 407 second.
    return DeCategorie(a, {407}) && NoyauEstLexie685Ou757AvecArbre407Determine(b, a);
}

bool EstFonction74DeLexie920(const typLien* lien)
{
    return lien != nullptr && lien->maFonction == fonction::objetDirect && EstLexie(lien->DonneParent(), lexie::parler);
}

// Runs through the exceptions that make a check pointless and answers true when none applies. The
// order matters at the end, where `d` may be dereferenced only after its null case has returned.
bool AccordAttributEstAVerifier(SArbre* a, SArbre* b)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return false;
    if (EstLexie(a, lexie::gens)) return false;
    if (Fils(a, fonction::montant) != nullptr && AMarque(a, 0x0400)) return false;
    if (EstNom45ATrait1703Ou2084AvecFilsGauche197(a)) return false;
    // The difference in number is not enough to waive the check: `a` must also have semantic trait
    // 1711 and a quantifier or day of the month on its left.
    if (a->DonneNombreOctet() != b->DonneNombre() && outils_noeud::ATraitSemantique(a, 1711) &&
        (FilsGauche(a, fonction::quantifieur) != nullptr || FilsGauche(a, fonction::jourDuMois) != nullptr))
        return false;
    SArbre* d = FilsGauche(a, fonction::determinant);
    if (!a->EstCoordination() || d == nullptr) return true;
    // For a coordination with a determiner, the determiner stands for the whole group. If it has
    // number 2 and gender 1 and `b` has the same, there is nothing to check; if `b` has gender 2,
    // there is.
    return d->DonneNombre() != b->DonneNombre() || d->DonneGenre() != b->DonneGenre();
}

bool EstLexie926OuAutreLecture131(SArbre* noeud, bool exclu)
{
    if (exclu || !AvecNoyau(noeud)) return false;
    return EstLexie(noeud, 926) || noeud->DonneNoyau()->ExisteAutreLectureDeCategorie(131);
}

bool EstFonction85Noeud405Lexie1203Ou680(SArbre* a, SArbre* b, uint16_t fonction)
{
    return fonction == 85 && DeCategorie(a, {405}) && (EstLexie(b, 1203) || EstLexie(b, lexie::faute));
}

bool EstNoeud481SousLexie185AvecSujet122(SArbre* a, SArbre* b, const typLien* lien)
{
    if (!DeCategorie(a, {481, 489, 493})) return false;
    // These conditions concern 481 alone; for 489 and 493, `b` is not consulted and may be null.
    if (a->DonneCategorie() == 481 &&
        (b == nullptr || FilsGauche(b, 223) != nullptr || b->IntroducteurEstDeCategorie(5)))
        return false;
    // The climb takes two steps from `lien`, and a chain that is too short leaves `haut` null.
    const typLien* parent = lien != nullptr ? lien->monLienParent : nullptr;
    const typLien* grandParent = parent != nullptr ? parent->monLienParent : nullptr;
    SArbre* haut = grandParent != nullptr ? grandParent->monNoeud : nullptr;
    if (!EstLexie(haut, lexie::etre)) return false;
    return DeCategorie(Fils(haut, fonction::sujet), {122});
}

void PondereNoeud481SousLexie185(SArbre* a, SArbre* b, const typLien* lien)
{
    // The test called below also accepts 489 and 493, so this category check is what limits the
    // weighting to 481.
    if (lien == nullptr || lien->monLienParent == nullptr || !DeCategorie(a, {481})) return;
    if (EstNoeud481SousLexie185AvecSujet122(a, b, lien)) PondereRacineDuLien(a, lien, 75);
}

bool EstSujetLexie115Adjacent(SArbre* v, SArbre* n, SArbre* /*ignore*/)
{
    SArbre* s = FilsGauche(v, fonction::sujet);
    if (!AvecNoyau(s) || !AvecNoyau(n) || !SArbre::Precede(n, v)) return false;
    // The end of the head of `n` is compared, not the end of its whole span: a head ending at 4
    // needs a subject starting at 4.
    if (!EstEnDebutOuPrecedeDeFrontiere(n, true) || n->DonneFinNoyau() != s->DonneDebut()) return false;
    return EstLexie(n, lexie::ca) || EstLexie(s, lexie::ca);
}

bool EstSansDeterminantSens1645(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || FilsGauche(noeud, fonction::determinant) != nullptr) return false;
    // This branch answers before the children are examined, so other children do not matter here.
    if (EstLexie(FilsGauche(noeud, 138), lexie::cher)) return true;
    return noeud->SansFilsSignificatif(true) && noeud->DonneNoyau()->ATraitSemantiqueQualifie(1645, 0);
}

bool EstLexie950OuAutreLecture950(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && (m->EstLexie(lexie::pire) || m->AAutreLectureLexie(lexie::pire));
}

bool EstLexie307AvantLexie519(SArbre* a, SArbre* b)
{
    return EstLexie(b, lexie::chose) && EstLexie(a, lexie::quelqueDeterminant) && Contigus(a, b);
}

bool EstLexie475OuAutreLecture467(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    // The two numbers are not interchangeable: 475 is sought on the head word, 467 among the other
    // readings.
    return m != nullptr && (m->EstLexie(475) || m->AAutreLectureLexie(467));
}

bool EstLexie276Ou874EnFinDePhrase(SArbre* noeud)
{
    return (EstLexie(noeud, 276) || EstLexie(noeud, lexie::non)) && noeud->EstEnFinDePhrase();
}

bool NoyauEstLexie857(SArbre* noeud)
{
    return EstLexie(noeud, 857);
}

namespace {

// Another reading of trait 1227 that reads as the head word given as the
// argument: same category, a gender and a number in common.
bool LectureTrait1227Compatible(Mot* lecture, void* argument)
{
    // The untyped argument must point to a Mot; the caller below passes the head word of `n`.
    const auto* tete = static_cast<const Mot*>(argument);
    if (lecture == nullptr || tete == nullptr || !lecture->ATrait(1227)) return false;
    // Genders and numbers are compared as bits: gender 3 fits 1 or 2, but a value of 0 on either
    // side fits nothing.
    return lecture->DonneCategorie() == tete->DonneCategorie() && (lecture->DonneGenre() & tete->DonneGenre()) != 0 &&
           (lecture->DonneNombre() & tete->DonneNombre()) != 0;
}

}  // namespace

// Tries the grounds for dropping the analysis from the most direct to the most indirect, and stops
// at the first that decides. The calls go through `lien`, so the weight changed is that of the
// root it leads to.
void EliminePourGenreIncompatible(SArbre* n, SArbre* d, const typLien* lien)
{
    if (!AvecNoyau(n) || !AvecNoyau(d)) return;
    const auto elimine = [&] { PondereRacineDuLien(n, lien, 0); };
    const uint16_t gd = d->DonneGenre();
    const uint16_t gn = n->DonneGenre();
    // Two genders known and without a bit in common.
    const bool disjoints = gd != 0 && gn != 0 && (gd & gn) == 0;
    // The first step asks for the form indicator of the determiner's
    // reading, which the word model does not read yet: it never drops the
    // analysis.
    if (gd == 2 && EstLexie(n, 926)) {
        elimine();
        return;
    }
    // Disjoint genders alone do not drop the analysis: the determiner must also have another
    // reading that passes MotTexteContientEspace.
    if (disjoints && d->AAutreLecture(&Rappel<MotTexteContientEspace>, nullptr)) {
        elimine();
        return;
    }
    // Past this point both genders are equal and not open, so the remaining evidence has to come
    // from another reading of the noun and from its complement.
    if (gd == 3 || gd != gn) return;
    if (!n->AAutreLectureMemeEtendue(&LectureTrait1227Compatible, n->DonneNoyau())) return;
    SArbre* c = n->DonneFilsParmi(137, 138, 139);
    // With a shared gender of 1, a complement of gender 2 drops the analysis (2 & 1 is 0), while
    // one of gender 3 keeps it (3 & 1 is 1).
    if (c != nullptr && c->DonneGenre() != 0 && (c->DonneGenre() & gd) == 0) elimine();
}
