/*
 * Answers questions about nodes of the parse tree: their marks, nominal nature, gender and number,
 * the commas and determiners around them, and their place among other nodes. Most tests go through
 * the outils_noeud helpers, which turn a missing node, child or head word into false, so lookups
 * can be chained without a check at each step. Coordinations are often judged through their
 * conjuncts, with a one-argument test passed as a callback. Questions about ancestors climb the
 * typLien chain through monLienParent. PenaliseAnalyseSelonGenres stands apart: it returns nothing
 * and lowers the weight of the analysis.
 */
#include "engine/predicates/PredicatsPartagesRegles.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The operations under their names here: the node's 64-bit flag word is its
// first mark word (SArbre::DonneMarques); the determined flag is
// SArbre::ADeterminant; SArbre::DonneGenreAccord and DonneNombreAccord are
// SArbre::DonneGenreOctet and DonneNombreOctet; DonneTempsNoeud is
// SArbre::DonneTemps; Mot::ABit271 is Mot::EstVerbeCode271; Mot::UnSensATrait
// is Mot::ATraitSemantiqueQualifie with no qualifier; Mot::DonneGenreForme
// and DonneNombreForme are the reading's own Mot::DonneGenre and
// Mot::DonneNombre; SArbre::FilsEstMarqueSimple is SArbre::EstFilsMarque;
// EstNomSansDeterminantAvecTrait1206 is NoyauATrait1177Ou1206EtFilsDroit193.
// The trailing-pause flag of a node is not kept by the tree: the final
// comma is read from the words.

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::CommeCoordination;
using outils_noeud::DeCategorie;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

namespace {

// Works on a word already at hand, where the outils_noeud helper takes a node. Null gives false,
// so the result of Noyau can be passed straight in.
bool UnSensATrait(const Mot* m, uint16_t trait)
{
    return m != nullptr && m->ATraitSemantiqueQualifie(trait, 0);
}

// The analysis weight lowered through the record's chain, from its root.
void PondereDepuisLaRacine(const typLien* lien, int pourcentage)
{
    // The loop overwrites `racine` at each link, so it ends on the node of the topmost one; an
    // empty chain leaves it null and nothing is weighed.
    SArbre* racine = nullptr;
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) racine = l->monNoeud;
    if (racine == nullptr) return;
    // The weighing function takes a frame, so a temporary one without parent is built around the
    // root for this call.
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    AppliquePourcentagePoidsDernierNoeud(nullptr, &cadre, pourcentage);
}

// The number for agreement when node numbers are not asked for: nodes of
// set phrases count as singular (plural when coordinated).
uint16_t DonneNombrePourAccord(SArbre* n)
{
    const uint16_t k = n->DonneCategorie();
    // Category 374 counts as a set phrase only when the node's earlier category was 276. A node of
    // category 84 whose own number is 2 still gives 1, unless it is coordinated.
    const bool expression =
        outils_noeud::Parmi(k, {84, 87, 89, 90, 91, 93, 276}) || (k == 374 && n->DonneCategorieAnterieure() == 276);
    if (expression) return n->EstCoordination() ? 2 : 1;
    return n->DonneNombreOctet();
}

}  // namespace

// Climbs from a numeral link (14 or 179) past the numeral links above it and gives the node of the
// first other link. With functions 14, 179, 110 from the bottom up, it is the node of the link
// 110. Null when the starting link is not numeral, has no parent, or hangs directly under a link
// 186.
SArbre* DonneAncetreHorsLiensNumeraux(const typLien* lien)
{
    const auto numeral = [](uint16_t f) { return f == 14 || f == 179; };
    if (lien == nullptr || !numeral(lien->maFonction) || lien->monLienParent == nullptr ||
        lien->monLienParent->maFonction == 186)
        return nullptr;
    const typLien* l = lien->monLienParent;
    while (l != nullptr && numeral(l->maFonction)) l = l->monLienParent;
    // Null here means that the links were numeral right up to the root.
    return l != nullptr ? l->monNoeud : nullptr;
}

bool EstSansVirguleFinale(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->FinitParVirgule() || EstEnFinOuSuiviDeVirgule(noeud)) return false;
    // When the node ends with such a punctuation mark, the setting decides: levels 0 and 1 give
    // false, 2 and above give true.
    SArbre* dernier = noeud->DonneDernierNoeud();
    if (dernier != nullptr && MotEstPonctuation180ATrait1234(dernier->DonneNoyau()))
        return DonneReglagesPredicats().ponctuation.alerterVirgulesManquantes > 1;
    return true;
}

bool EstCategorie437IntroduitParLexie284Ou335(SArbre* noeud)
{
    return DeCategorie(noeud, {437}) &&
           (noeud->IntroducteurEstLexie(lexie::pour) || noeud->IntroducteurEstLexie(lexie::surPreposition));
}

uint16_t DonneGenreReferent(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return 0;
    // Tested before EstVerbe, so that a node passing both takes the gender of its subject instead
    // of 0. Without a subject the answer is 3, which is compatible with both genders.
    if (EstVerbalInfinitifOuCategorieArbre456_464_469_494(noeud)) {
        SArbre* s = Fils(noeud, fonction::sujet);
        return s != nullptr ? s->DonneGenre() : 3;
    }
    if (noeud->EstVerbe()) return 0;
    return noeud->DonneGenreOctet();
}

bool EstCoordinationMarqueeOuAvecFonction193(SArbre* noeud, SArbre* autre)
{
    // The number is a bit mask: 2 (plural) and 3 (either) pass, 1 does not.
    if (!AvecNoyau(noeud) || !AvecNoyau(autre) || (DonneNombrePourAccord(autre) & 2) == 0) return false;
    if (noeud->EstCoordination() && noeud->ADeterminant()) return true;
    return NoyauATrait1177Ou1206EtFilsDroit193(noeud) && FilsDroit(noeud, 193) != nullptr;
}

bool EstNoeudMarque(SArbre* noeud, bool force)
{
    if (noeud == nullptr) return false;
    const uint64_t marques = noeud->DonneMarques();
    // Mark 0x2000 wins over everything, `force` included, so it must stay ahead of the other
    // tests.
    if ((marques & 0x2000) != 0) return false;
    if (force || (marques & (0x800 | 0x1000 | 0x4000)) != 0) return true;
    const Coordonnant* c = CommeCoordination(noeud);
    // Conjuncts are tested without `force`. A conjunct that is itself a coordination comes back
    // through EstNoeudMarque, and the recursion stops at plain nodes.
    return c != nullptr && c->UnCoordonneSatisfait(&EstNoeudMarqueSimple);
}

// One-argument form of EstNoeudMarque, needed as the callback for the conjuncts.
bool EstNoeudMarqueSimple(SArbre* noeud)
{
    return EstNoeudMarque(noeud, false);
}

bool DeterminantATrait1072Valeur32(SArbre* noeud)
{
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    return AvecNoyau(d) && NoyauATrait1072EtValeur218Egale32(d);
}

bool EstModeConditionnelAttendu(SArbre* proposition)
{
    if (!AvecNoyau(proposition)) return false;
    const uint16_t modes = proposition->DonneModes();
    const uint16_t temps = proposition->DonneTemps();
    // Mode 4 must stand alone, while the tests below read single bits. Modes 1 with tense 1 passes
    // only for a verb of code 271; modes 3 with tense 1 passes for other verbs too, through the
    // last line.
    if (modes == 4) return true;
    if ((modes & 1) != 0 && (temps == 2 || (proposition->DonneNoyau()->EstVerbeCode271() && temps == 1))) return true;
    return (modes & 2) != 0 && (temps & 1) != 0;
}

bool EstCategorie355NonVerbal(SArbre* noeud)
{
    // The head word must be checked first: without one, both category tests are false and their
    // negations would accept the node.
    return DeCategorie(noeud, {355}) && AvecNoyau(noeud) && !EstCategorie(noeud, 51) && !EstCategorie(noeud, 208);
}

bool UnSemeATrait1645NonNomCommun(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    // UnSensATrait is false for a null word, which protects the calls that follow.
    if (!UnSensATrait(m, 1645) || m->EstCategorie(119, false)) return false;
    // A noun (45) with 1511 is ruled out unless it also has 1641.
    return !(m->EstCategorie(45, false) && UnSensATrait(m, 1511) && !UnSensATrait(m, 1641));
}

bool EstCategorie129NombreIndetermine(SArbre* noeud)
{
    // 3 is the mask of both numbers, so a node that is only singular or only plural fails.
    return EstCategorie(noeud, 129) && noeud->DonneNombre() == 3;
}

bool EstNoeudNominal(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (DeClasse(noeud, 632) || DeClasse(noeud, 638)) return true;
    if (DeCategorie(noeud, {123, 286, 351, 352, 353, 354, 364, 365, 366, 367, 507})) return true;
    // Accepts exactly the nodes of category 355 that EstCategorie355NonVerbal rejects although
    // they have a head word.
    return DeCategorie(noeud, {355}) && (EstCategorie(noeud, 51) || EstCategorie(noeud, 208));
}

bool EstNoeudNominalOuCategorie60_65_66(SArbre* noeud)
{
    return EstNoeudNominal(noeud) || DeCategorie(noeud, {60, 65, 66});
}

bool EstCategorie511Ordinal(SArbre* noeud)
{
    return DeCategorie(noeud, {511}) && (EstCategorie(noeud, 73) || EstCategorie(noeud, 75));
}

bool EstSujetCollectifOuCoordonne(SArbre* noeud, bool& parConjoints)
{
    // Reset on entry, so the caller never keeps an old value; it becomes true only when the
    // conjuncts settle the answer.
    parConjoints = false;
    if (!AvecNoyau(noeud)) return false;
    if (FilsDroit(noeud, 15) != nullptr || FilsDroit(noeud, 192) != nullptr) return true;
    SArbre* c = FilsDroit(noeud, 82);
    // The complement must start right after the head word of the node, not merely somewhere in its
    // right part. DeCategorie comes first because `c` may be null.
    if (DeCategorie(c, {405}) && EstCategorie(c, 45) && c->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 227) &&
        noeud->EstFilsMarque(c) && c->DonneDebut() == noeud->DonneFinNoyau() && UnSensATrait(Noyau(c), 1511) &&
        !UnSensATrait(Noyau(c), 1834))
        return true;
    const Coordonnant* k = CommeCoordination(noeud);
    if (k != nullptr && k->TousCoordonnesSatisfont(&NoyauASens1547)) {
        parConjoints = true;
        return true;
    }
    return false;
}

bool EstSujetCollectif(SArbre* noeud)
{
    bool parConjoints = false;
    return EstSujetCollectifOuCoordonne(noeud, parConjoints);
}

void PenaliseAnalyseSelonGenres(const typLien* lien, SArbre* a, SArbre* b, bool /*drapeauPasse*/, bool premier,
                                bool second)
{
    // Either flag opens the first reduction, but the second reduction needs `premier`.
    if (!premier && !second) return;
    if (lien == nullptr || lien->monLienParent == nullptr || !AvecNoyau(a) || !AvecNoyau(b)) return;
    const Mot* ma = a->DonneNoyau();
    const Mot* mb = b->DonneNoyau();
    // Only a feminine `a` (2) with a masculine `b` (1) is penalised; the reverse and the mask 3
    // are left alone. The genders are those of the words, not of the nodes.
    const bool genres = !NoyauATrait2028Ou2029SelonReglages(a) && ma->DonneGenre() == 2 && mb->DonneGenre() == 1;
    if (!genres) return;
    // `b` must be singular and also readable as an infinitive over the same span.
    if (mb->DonneNombre() == 1 && b->AAutreLectureMemeEtendue(&Rappel<MotEstVerbeInfinitif32>, nullptr))
        PondereDepuisLaRacine(lien->monLienParent, 50);
    if (!premier) return;
    SArbre* racine = nullptr;
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) racine = l->monNoeud;
    // Adds to the first reduction: when both conditions hold, the 50 % is applied twice. The
    // parent link leads to the same root as `lien`.
    if (DeCategorie(racine, {322}) && lien->maFonction == 138 && mb->ExisteAutreLectureDeCategorie(45) &&
        a->AAutreLectureMemeEtendue(&Rappel<MotEstVerbeConjugueSansTrait1223a1227>, nullptr))
        PondereDepuisLaRacine(lien->monLienParent, 50);
}

uint16_t DonneNombreSelonDeterminantOuQuantite(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return 0;
    // A determiner settles the number by itself, even when its own number is 3.
    if (SArbre* d = FilsGauche(noeud, fonction::determinant); d != nullptr) return d->DonneNombre();
    // An amount below 2 is singular: 1 gives 1, whereas 12 decides nothing here and gives 2 only
    // with one of the complements below, else 3.
    if (SArbre* m = Fils(noeud, fonction::montant); m != nullptr && m->DonneValeurNombre() < 2) return 1;
    if (FilsDroit(noeud, 137) != nullptr || FilsDroit(noeud, 85) != nullptr || FilsDroit(noeud, 87) != nullptr)
        return 2;
    return 3;
}

bool EstCoordinationADeterminantCommun(SArbre* noeud)
{
    if (CommeCoordination(noeud) == nullptr) return false;
    SArbre* determinant = FilsGauche(noeud, fonction::determinant);
    return determinant != nullptr && EstDeterminantSingulierPartageable(determinant, noeud);
}

bool EstComplementNonAdjacent(SArbre* noeud)
{
    SArbre* complement = nullptr;
    // The order sets the preference, and a child that is not a verbal complement does not stop the
    // search: a failing 74 lets 78 and then 52 be tried.
    for (uint16_t fonction : {74, 78, 52}) {
        SArbre* f = Fils(noeud, fonction);
        if (f != nullptr && EstComplementVerbal(f)) {
            complement = f;
            break;
        }
    }
    if (complement == nullptr) return false;
    const Mot* tete = Noyau(FilsDroit(noeud, 125));
    // Without a right child 125 that has a head word, nothing can touch the complement, so the
    // answer is true. If that word ends at 5, a complement starting at 5 gives false and one
    // starting at 6 gives true.
    return tete == nullptr || tete->DonneFin() != complement->DonneDebut();
}

bool NoyauEstLexie794SuiviDe68Ou1968(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::mai)) return false;
    SArbre* an = FilsDroit(noeud, 41);
    if (!DeCategorie(an, {71}) || !noeud->EstImmediatementAvant(an)) return false;
    const int64_t valeur = an->DonneValeurNombre();
    // Both ways of writing the year are accepted, as in "mai 68" and "mai 1968".
    return valeur == 68 || valeur == 1968;
}

bool EstCategorie176AvantVirguleFinale(SArbre* o, SArbre* a)
{
    if (!DeCategorie(o, {176}) || a == nullptr) return false;
    SArbre* dernier = a->DonneDernierNoeud();
    const Mot* m = Noyau(dernier);
    // The category is read from the head word of the last node, and `o` must end exactly where
    // that node begins.
    return m != nullptr && m->DonneCategorie() == 184 && o->EstImmediatementAvant(dernier);
}

bool EstCoordinationSorte4ADeterminantsEquivalents(SArbre* o, SArbre* a)
{
    const Coordonnant* c = CommeCoordination(o);
    if (c == nullptr || !AvecNoyau(a) || !o->EstCoordinationDeSorte4() || !SArbre::Precede(a, o)) return false;
    // Either of the two bits is enough to refuse.
    if ((o->DonneMarques() & 0x300000) != 0) return false;
    SArbre* dernier = c->DonneDernierCoordonne();
    // Only the last conjunct is compared with `a`, which stands before the coordination.
    return dernier != nullptr && OntDeterminantsEquivalents(dernier, a);
}

bool EstAdjectifMemeGenre(SArbre* o, SArbre* a)
{
    if (!AvecNoyau(o) || !AvecNoyau(a) || (!EstCategorie(o, 51) && !EstCategorie(o, 208))) return false;
    const uint16_t g = a->DonneGenre();
    // The genders must be equal and definite: 3 on either side fails, although it would overlap as
    // a mask, and so does 0.
    return g != 3 && g != 0 && g == o->DonneGenre();
}

bool EstAvantHorsPronomEtFonctions47a49Ni187(SArbre* o, SArbre* a, uint16_t fonction)
{
    // Compares the starts only, so `a` may still overlap `o`.
    if (!AvecNoyau(o) || a == nullptr || a->DonneDebut() >= o->DonneDebut()) return false;
    const uint16_t k = o->DonneNoyau()->DonneCategorie();
    if (k == 108 || (k >= 146 && k <= 150)) return false;
    return !outils_noeud::Parmi(fonction, {47, 48, 49, 187});
}

bool EstNomPropreDansIntervalleDeGenre(SArbre* o, const IntervalleDeGenre* intervalle)
{
    if (!AvecNoyau(o) || intervalle == nullptr || intervalle->premier == nullptr || intervalle->dernier == nullptr)
        return false;
    if (!EstCategorie(o, 68)) return false;
    const SArbre* p = intervalle->premier;
    const SArbre* d = intervalle->dernier;
    // The name must start inside the interval, whose end is excluded.
    if (o->DonneDebut() < p->DonneDebut() || o->DonneDebut() >= d->DonneFin()) return false;
    if (p->DonneFin() >= o->DonneFin()) return false;
    // Refuses a name lying wholly within the last node. With a first node 2 to 3 and a last node 6
    // to 7, a name at 4 to 5 passes and one at 6 to 7 does not.
    if (!(o->DonneDebut() < d->DonneDebut() || d->DonneFin() < o->DonneFin())) return false;
    // Genders are compared as masks, so a name of gender 3 matches an interval of gender 1 or 2.
    return (o->DonneGenre() & intervalle->genre) != 0;
}

// Follows the last right child from level to level until one passes or none is left. The starting
// node itself is not tested, and a coordination is passed through without being tested.
bool DescendantDroitSatisfaitTrait2529(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // Only receives the function that the call reports; the search does not use it.
    uint16_t fonction = 0;
    SArbre* fils = noeud->DonneDernierFilsDroitEtFonction(nullptr, &fonction);
    if (fils == nullptr) return false;
    if (!fils->EstCoordination() && EstNomOuAdjectifTrait2529(fils)) return true;
    return DescendantDroitSatisfaitTrait2529(fils);
}
