// The score adjustments of a candidate antecedent and the cooccurrence
// checks between a pronoun's verb and a candidate.
//
// The strength of a combination is the score that the combinations data
// gives the pair (combi2::DonneesCombi::EvalueAnalyse, the data installed
// with InstalleDonneesCombinaisons); without data every pair has strength 0.
#include "engine/predicates/anaphore/ScoresAnaphore.h"

#include <algorithm>

#include "base/containers/Liste.h"
#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/EnregistrementProposition.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_anaphore::Bit;
using outils_anaphore::Parent;

using outils_noeud::AMarque;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

// The score the combinations data gives X's head word governing Y's head
// word under the relation of the syntactic function; 0 without data or
// without a head word.
float ForceCombinaison(SArbre* x, SArbre* y, uint16_t fonction)
{
    Mot* tete = Noyau(x);
    Mot* dependant = Noyau(y);
    const combi2::DonneesCombi* donnees = DonneDonneesCombinaisons();
    if (tete == nullptr || dependant == nullptr || donnees == nullptr) return 0;
    combi2::CombiAnalyse a;
    a.identifiant1 = static_cast<uint32_t>(dependant->DonneNoLexie());
    a.identifiant2 = static_cast<uint32_t>(tete->DonneNoLexie());
    a.categorie1 = tete->DonneCategorieAffichage();
    a.categorie2 = dependant->DonneCategorieAffichage();
    a.lexie1 = static_cast<uint32_t>(tete->DonneNoLexieReference());
    a.lexie2 = static_cast<uint32_t>(dependant->DonneNoLexieReference());
    // This reads categorie1 and categorie2, so it must stay after their assignment. The data is
    // asked about a relation worked out from the function, the dependent's node and both
    // categories, not about the function code itself.
    a.fonction = DonneRelationCombinaison(fonction, y, a.categorie2, a.categorie1, dependant);
    a.preposition = "";
    donnees->EvalueAnalyse(a);
    return a.score;
}

// The bonus of a cooccurrence of strength s (positive), by band; none from
// 2396 on.
int32_t BonusCooccurrence(float s, bool conflit)
{
    // Each bound is the exclusive top of its band, and the same index picks the bonus. A strength
    // of 800 is not below 796 but is below 1196, so i = 2 gives 14, or 12 when the agreement
    // conflicts. A strength of exactly 396 already belongs to the second band.
    static constexpr float kBornes[] = {396, 796, 1196, 1596, 2396};
    static constexpr int32_t kAvecConflit[] = {6, 9, 12, 14, 18};
    static constexpr int32_t kSansConflit[] = {10, 12, 14, 17, 20};
    for (int i = 0; i < 5; ++i)
        if (s < kBornes[i]) return conflit ? kAvecConflit[i] : kSansConflit[i];
    return 0;
}

}  // namespace

namespace {

// Another candidate of C's word elsewhere in the text that is still in the
// running: it raises C's score by 4.
bool ConcurrentAilleurs(const Anaphore* c, const Anaphore* autre)
{
    if (autre == nullptr || autre == c || autre->antecedent == nullptr) return false;
    const Antecedent* d = c->antecedent;
    const Antecedent* e = autre->antecedent;
    if (autre->exclue || autre->rejetee || e->ADrapeau(Bit(36))) return false;
    if (e->DonneNoMot() != d->DonneNoMot()) return false;
    // With the same word, one difference is enough: the distance, the flag 0x20, or the place. The
    // place counts as different only when both debut and rangOccurrence differ, so two
    // descriptions that share a debut at the same distance and with the same flag are not
    // competitors.
    return autre->distance != c->distance || (e->debut != d->debut && e->rangOccurrence != d->rangOccurrence) ||
           e->ADrapeau(0x20) != d->ADrapeau(0x20);
}

}  // namespace

// Each competitor adds 4, so three of them add 12. The exclue and rejetee marks are read as they
// stand at the call: excluding a candidate afterwards does not take back the points it gave.
void AjusteConcurrents(Liste* candidats, Anaphore* c, SArbre*, bool actif)
{
    if (!actif || candidats == nullptr || c == nullptr || c->antecedent == nullptr) return;
    for (const Cellule* k = candidats->Debut; k != nullptr; k = k->suivant)
        if (ConcurrentAilleurs(c, static_cast<const Anaphore*>(k->donnee))) c->score += 4;
}

ConcurrentsParMot RangeParMot(Liste* candidats)
{
    ConcurrentsParMot index;
    if (candidats == nullptr) return index;
    // A negative size would turn into a huge std::size_t, so it reserves nothing instead.
    index.reserve(candidats->Grandeur > 0 ? static_cast<std::size_t>(candidats->Grandeur) : 0);
    for (const Cellule* k = candidats->Debut; k != nullptr; k = k->suivant) {
        auto* autre = static_cast<Anaphore*>(k->donnee);
        // Without a description a candidate is nobody's competitor.
        if (autre != nullptr && autre->antecedent != nullptr)
            index.emplace_back(autre->antecedent->DonneNoMot(), autre);
    }
    // The lookup by binary search depends on this order. Being stable, the sort also keeps the
    // list's order among candidates of one word.
    std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return index;
}

void AjusteConcurrents(const ConcurrentsParMot& index, Anaphore* c, bool actif)
{
    if (!actif || c == nullptr || c->antecedent == nullptr) return;
    const uint32_t noMot = c->antecedent->DonneNoMot();
    auto k = std::lower_bound(index.begin(), index.end(), noMot,
                              [](const auto& entree, uint32_t valeur) { return entree.first < valeur; });
    // Entries of one word are contiguous, so the loop ends at the first other number.
    // ConcurrentAilleurs is still asked for each entry, since the index also holds c itself and
    // candidates may have been excluded since it was made.
    for (; k != index.end() && k->first == noMot; ++k)
        if (ConcurrentAilleurs(c, k->second)) c->score += 4;
}

// The 20 points are spared only when three things hold together: distance 0, a pronoun of kind 6
// or 3, and ADrapeaux1A4 false. Kind 6 at distance 1 is penalised.
void PenaliseLexie119Ou499(Anaphore* c, SArbre*)
{
    if (c == nullptr || !NoyauEstLexie119Ou499(c->DonneArbre())) return;
    const bool pronomProche = c->distance == 0 && (c->sortePronom == 6 || c->sortePronom == 3) && !c->ADrapeaux1A4();
    if (!pronomProche) c->score -= 20;
}

void AjusteProposition(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* p = Parent(lien);
    if (c == nullptr || c->antecedent == nullptr || p == nullptr) return;
    const EnregistrementProposition proposition = DonneEnregistrementProposition(p);
    const Antecedent* d = c->antecedent;
    // The order of the branches decides for a clause that is both relative and subordinate. With
    // bit 48 it gains 3 here; with bit 49 alone it falls to the subordinate branch and gains 3,
    // where a clause that is only relative would lose 3. In the subordinate branch, both bits
    // together cancel out.
    if (proposition.relative && d->ADrapeau(Bit(48))) {
        c->score += 3;
    } else if (proposition.subordonnee) {
        if (d->ADrapeau(Bit(49))) c->score += 3;
        if (d->ADrapeau(Bit(48))) c->score -= 3;
    } else if (proposition.relative && d->ADrapeau(Bit(49))) {
        c->score -= 3;
    }
}

void AjusteTete(const MaillonParcours* lien, int32_t* score)
{
    if (lien == nullptr || lien->noeud == nullptr || score == nullptr) return;
    SArbre* n = lien->noeud;
    // A left child 97 of the parent that ends exactly where the node starts gives 4 and ends the
    // method, so the 2 points for a preceding conjunction are never added to it.
    SArbre* incise = FilsGauche(Parent(lien), 97);
    if (incise != nullptr && incise->DonneFin() == n->DonneDebut()) {
        *score += 4;
        return;
    }
    if (!outils_noeud::AvecNoyau(n)) return;
    SArbre* determinant = FilsGauche(n, fonction::determinant);
    if (lectures_noeud::Avant<&MotEstConjonctionDeCoordination167>(n) ||
        (outils_noeud::AvecNoyau(determinant) &&
         lectures_noeud::Avant<&MotEstConjonctionDeCoordination167>(determinant)))
        *score += 2;
}

// When a child has a function outside the three listed and a right child 87 exists, the cost is 3,
// or 10 if B is lexeme 110 and actif is set. The last test is cumulative: with code 64 and
// category 405 the total reaches 20. The early return skips that test too, which is how the score
// stays unchanged.
bool AjusteDeterminant(SArbre* n, int32_t* score, SArbre* b, uint16_t code, bool actif)
{
    if (n == nullptr || score == nullptr) return false;
    const bool lexie110 = EstLexie(b, lexie::avoir);
    if (!n->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138, 137) &&
        FilsDroit(n, 87) != nullptr) {
        if (!lexie110)
            *score -= 3;
        else if (actif)
            *score -= 10;
        else
            return true;
    }
    if (code == 64 && lexie110 && n->DonneCategorie() == 405) *score -= 10;
    return false;
}

// The penalties add up: both link flags and the last test together cost 40. Without a link the
// flags read as 0 and cost nothing. A node that has a determiner on its left is left alone.
void AjusteSansDeterminant(SArbre* n, int32_t* score, const MaillonParcours* lien)
{
    if (n == nullptr || score == nullptr || FilsGauche(n, fonction::determinant) != nullptr) return;
    const uint16_t drapeaux = lien != nullptr ? lien->drapeaux : 0;
    if ((drapeaux & 0x4) != 0) *score -= 20;
    if ((drapeaux & 0x2) != 0) *score -= 10;
    if (NoyauEstLexie189_1027Ou286(Parent(lien)) && EstLexie(n, lexie::partie)) *score -= 10;
}

void AjustePremierMot(Anaphore* c, const MaillonParcours* lien)
{
    if (c == nullptr || lien == nullptr || !c->apresDetections) return;
    const MaillonParcours* racine = DonneMaillonRacine(lien);
    SArbre* r = racine != nullptr ? racine->noeud : nullptr;
    if (!outils_noeud::AvecNoyau(r) || r->PremierMotEstCategorie(135)) return;
    // An incompatible candidate loses 18 in all, since the 4 points below are taken in both cases.
    if (!CandidatCompatibleAvecNoeud(c, lien->noeud, false)) c->score -= 14;
    c->score -= 4;
}

void AjusteDiscordanceMarquee(Anaphore* c, const MaillonParcours* lien)
{
    if (c == nullptr || c->antecedent == nullptr || !c->antecedent->ADrapeau(Bit(56))) return;
    SArbre* p = Parent(lien);
    if (p == nullptr) return;
    // Discordance costs 10 at any distance; without it, the candidate loses 3 unless its distance
    // is 0.
    if (EstDiscordant(lien->noeud, lien, p, c))
        c->score -= 10;
    else if (c->distance != 0)
        c->score -= 3;
}

// Concerns only candidates whose head word has semantic trait 1557. They lose 7 when concordant,
// 14 when discordant, and 21 when discordant under a parent marked 0x800.
void AjusteLieu(Anaphore* c, SArbre* n, SArbre* p, const MaillonParcours* lien)
{
    if (c == nullptr) return;
    const Mot* mot = Noyau(c->DonneArbre());
    if (mot == nullptr || !mot->ATraitSemantique(1557)) return;
    c->score -= 7;
    if (EstDiscordant(n, lien, p, c)) c->score -= AMarque(p, 0x800) ? 14 : 7;
}

void AjusteCooccurrence(const MaillonParcours* lien, Anaphore* c, SArbre* n, SArbre* v)
{
    if (lien == nullptr || c == nullptr) return;
    const float s = ForceCombinaison(v, c->DonneArbre(), lien->fonction);
    if (s <= 0) {
        // Only scores above 3 are lowered: 4 becomes 2, while 3 stays 3. Without combinations data
        // every strength is 0, so every candidate passes through here.
        if (c->score > 3) c->score -= 2;
        return;
    }
    // The pair is recorded as verified whatever its band, so a strength of 2396 or more adds no
    // points but still makes CooccurrenceVerifiee answer true.
    c->cooccurrence = 2;
    const bool conflit = AccordDiscordant(n, lien, v, c, nullptr, nullptr);
    c->score += BonusCooccurrence(s, conflit);
}

bool CooccurrenceVerifiee(Anaphore* c, SArbre* x, SArbre* y, uint16_t code)
{
    if (c == nullptr) return SontCombinables(x, y, code);
    // A cached answer belongs to the candidate, not to the pair: x, y and code are not looked at.
    // Only success is stored below, so a failed test is made again at the next call and may
    // succeed with another pair.
    if (c->cooccurrence == 2) return true;
    if (c->cooccurrence == 1) return false;
    if (x == nullptr || y == nullptr || code == 0 || !SontCombinables(x, y, code)) return false;
    c->cooccurrence = 2;
    return true;
}

bool SontCombinables(SArbre* x, SArbre* y, uint16_t code)
{
    return ForceCombinaison(x, y, code) > 0;
}
