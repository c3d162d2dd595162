// Whether two candidates stand for one referent, which of two candidates
// sharing a word is kept, whether two candidates can be coordinated, and the
// mother records of a link.
//
// The operations of the word under their names here: the semantic trait of
// one sense is Mot::ATraitSemantiqueQualifie(code, 0). The mother records of
// a link are those of its node under its parent node; the records of a node
// found from a link are those of its path link (ChercheChemin).
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"

#include <cstring>

#include "base/containers/Liste.h"
#include "engine/parse/AnaMere.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

using outils_anaphore::Bit;
using outils_anaphore::Description;
using outils_anaphore::kAttribut8;
using outils_anaphore::kAvecMotLie;
using outils_anaphore::kFonctionComplementNom;
using outils_anaphore::kGenreNonCompare;
using outils_anaphore::kNombreNonCompare;
using outils_anaphore::ListeMeres;

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::Noyau;

// ReferentsLies requires both candidates to agree on this bit, while the coordination tests refuse
// a candidate that carries it.
constexpr uint64_t kDrapeauRegle = 0x1;  // settled by the pass

// The head word of the candidate's node has the semantic trait in one of
// its senses; false without a node.
bool NoeudASensSemantique(Anaphore* c, uint16_t trait)
{
    const Mot* mot = Noyau(c->DonneArbre());
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}

// Some word number of a's positions is one of b's.
bool PartagentUnMot(const Antecedent* a, const Antecedent* b)
{
    // A candidate without a positions list shares nothing. The position itself is not compared:
    // word 12 at position 3 matches word 12 at position 40.
    if (a->positions == nullptr || b->positions == nullptr) return false;
    for (const Cellule* i = a->positions->Debut; i != nullptr; i = i->suivant)
        for (const Cellule* j = b->positions->Debut; j != nullptr; j = j->suivant)
            if (static_cast<const NoMotEtPosition*>(i->donnee)->noMot ==
                static_cast<const NoMotEtPosition*>(j->donnee)->noMot)
                return true;
    return false;
}

// The node category of a candidate: its node's, unless that node is a kept
// copy (category 511); then the description's.
uint16_t CategorieNoeudDe(Anaphore* c, const Antecedent* d)
{
    // The live node is asked first, then the second stored category, then the first one. That last
    // value is returned untested, so a description alone is enough to give an answer.
    SArbre* n = c->DonneArbre();
    if (n != nullptr && n->DonneCategorie() != Antecedent::kSansCategorieNoeud) return n->DonneCategorie();
    if (d->categorieNoeudSecond != Antecedent::kSansCategorieNoeud) return d->categorieNoeudSecond;
    return d->categorieNoeud;
}

// The trait case of the gender comparison: b is a pronoun (node category 113
// or 148) taken for a masculine plural, and a's head word names a group
// (traits 1166, 1195).
bool CasTraitGroupe(Anaphore* a, Anaphore* b, const Antecedent* db)
{
    // The traits are read from a's node, so a must have one, whereas b's category can come from
    // its description. The roles are not interchangeable, which is why GenresCandidatsCompatibles
    // tries both orders.
    SArbre* na = a->DonneArbre();
    if (na == nullptr) return false;
    const uint16_t categorie = CategorieNoeudDe(b, db);
    if (categorie != 113 && categorie != 148) return false;
    if (!ATrait(na, 1166) && !ATrait(na, 1195)) return false;
    // Single bits are tested, not whole values, so a gender or number that also admits other
    // values still qualifies.
    return (db->DonneGenre() & 1) != 0 && (db->nombre & 2) != 0;
}

// The last steps of the coordination test of two candidates, past their
// spans: from their person (1645) and place (1466) senses, their flag 28
// and their words' categories.
bool SensEtCategoriesCoordonnables(const Antecedent* da, const Antecedent* db, bool p1, bool q1, bool p2, bool q2)
{
    const bool pa = da->ADrapeau(Bit(28));
    const bool qb = db->ADrapeau(Bit(28));
    // The pair goes straight to the categories when a is not a person and b either is one or has
    // flag 28 without being a place. Otherwise b must not be a person, and a must have flag 28 and
    // not be a place. Two persons are therefore refused, and swapping a and b can change the
    // answer.
    if ((!q1 || p1) && (p1 || q2 || !qb)) {
        if (q1) return false;
        if (p2 || !pa) return false;
    }
    const uint16_t ca = da->DonneCategorieMot();
    const uint16_t cb = db->DonneCategorieMot();
    // The categories must be equal, except that 68 and 45 go together in either order.
    return ca == cb || (ca == 68 && cb == 45) || (ca == 45 && cb == 68);
}

}  // namespace

// Equal word numbers are required first, and with rapide they suffice. The full test then goes
// through ordered exceptions, in which the flags of the nearer and the farther mention do not
// weigh the same.
bool MemeReferent(Anaphore* a, Anaphore* b, bool rapide)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return false;
    if (da->DonneNoMot() != db->DonneNoMot()) return false;
    if (rapide) return true;
    const uint16_t ca = da->DonneCategorieMot();
    const uint16_t cb = db->DonneCategorieMot();
    // Two mentions of a pronoun are one referent only as the same mention.
    if ((ca == 148 && cb == 148) || (ca == 113 && cb == 113))
        return a->distance == b->distance && da->debut == db->debut;
    // A shared start settles the matter before number, category 69 or flags are looked at. Past
    // this line the two starts differ, which the ordering below relies on.
    if (da->debut == db->debut) return true;
    // The first mention is the one with the smaller distance, and at equal distance the one that
    // starts later. With a at distance 0, start 10 and b at distance 1, start 30, a is first; with
    // both at distance 0 and starts 10 and 30, b is first.
    const bool aPremier =
        (db->debut < da->debut && a->distance <= b->distance) || (db->debut > da->debut && a->distance < b->distance);
    const Antecedent* premier = aPremier ? da : db;
    const Antecedent* second = aPremier ? db : da;
    // A number clash separates the mentions unless one of them has its number left out of
    // comparison or the first one has flag 54.
    if (!da->ADrapeau(kNombreNonCompare) && !db->ADrapeau(kNombreNonCompare) && !NombresCompatibles(a, b) &&
        !premier->ADrapeau(Bit(54)))
        return false;
    if (ca == 69 && cb == 69) return false;
    if (da->ADrapeau(Bit(52)) != db->ADrapeau(Bit(52))) return false;
    // The order matters here: flag 44 on the first mention accepts before flag 44 on the second,
    // or flag 45 on the first, can refuse.
    if (premier->ADrapeau(Bit(44))) return true;
    if (second->ADrapeau(Bit(44)) || premier->ADrapeau(Bit(45))) return false;
    // At this point the pair is refused when both candidates carry this flag and accepted
    // otherwise.
    if (da->ADrapeau(kAttribut8)) return !db->ADrapeau(kAttribut8);
    return true;
}

// Links are tried from the most specific to the plainest: shared trait 1370, then explicit linked
// words, then MemeReferent. Once one of the first two cases applies, its answer is final, even if
// it is false.
bool ReferentsLies(Anaphore* a, Anaphore* b, bool rapide)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return false;
    if (da->ADrapeau(kDrapeauRegle) != db->ADrapeau(kDrapeauRegle)) return false;
    SArbre* na = a->DonneArbre();
    SArbre* nb = b->DonneArbre();
    if (na != nullptr && nb != nullptr && ATrait(na, 1370) && ATrait(nb, 1370)) {
        const char* ta = da->DonneTexte();
        const char* tb = db->DonneTexte();
        // Containment runs one way: a text "abc" for a contains "bc" for b, but the same pair
        // swapped fails. Callers must keep the argument order.
        return ta != nullptr && tb != nullptr && std::strstr(ta, tb) != nullptr;
    }
    if (da->ADrapeau(kAvecMotLie) || db->ADrapeau(kAvecMotLie)) {
        const uint32_t lieA = da->ADrapeau(kAvecMotLie) ? static_cast<uint32_t>(da->noMotLie) : 0;
        const uint32_t lieB = db->ADrapeau(kAvecMotLie) ? static_cast<uint32_t>(db->noMotLie) : 0;
        // A linked word is compared with the other's linked word if it has one, else with its own
        // word. With a linked to 40, an unlinked b of word 40 matches, but a b of word 40 linked
        // to 41 does not. Zero counts as no link, so two zeros give false.
        if (lieA != 0) return lieA == (lieB != 0 ? lieB : db->DonneNoMot());
        return lieB != 0 && lieB == da->DonneNoMot();
    }
    return MemeReferent(a, b, rapide);
}

// These are the two properties through which ReferentsLies can decide on something other than the
// candidates' own word numbers. A new kind of link added there has to be reflected here.
bool LieHorsDeSonMot(Anaphore* a)
{
    const Antecedent* d = Description(a);
    if (d == nullptr) return false;
    if (d->ADrapeau(kAvecMotLie)) return true;
    SArbre* n = a->DonneArbre();
    return n != nullptr && ATrait(n, 1370);
}

// Gender is checked first, then number, and each check is skipped when a candidate's flags take it
// out of comparison.
bool GenresCandidatsCompatibles(Anaphore* a, Anaphore* b, bool strict)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return false;
    const uint64_t sansGenre = kGenreNonCompare | Bit(39);
    if (!da->ADrapeau(sansGenre) && !db->ADrapeau(sansGenre)) {
        const uint8_t ga = da->DonneGenre();
        const uint8_t gb = db->DonneGenre();
        // Genders are bit sets. Values 1 and 3 share bit 1, so they agree loosely but clash in
        // strict mode; 1 and 2 clash in both. A clash can still be excused by the group case.
        const bool discordants = strict ? ga != gb : (ga & gb) == 0;
        if (discordants && !CasTraitGroupe(a, b, db) && !CasTraitGroupe(b, a, da)) return false;
    }
    if (da->ADrapeau(kNombreNonCompare) || db->ADrapeau(kNombreNonCompare)) return true;
    return NombresCompatibles(a, b);
}

// Two routes lead to true: a quick link with strictly equal genders, or a as a word of category
// 113, 148 or 149 that agrees with b. The second route needs no shared word.
bool EstRepriseCompatible(Anaphore* a, Anaphore* b)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return false;
    if (ReferentsLies(a, b, true) && GenresCandidatsCompatibles(a, b, true)) return true;
    if (da->ADrapeau(Antecedent::kSecondaire)) return false;
    const uint16_t cb = db->DonneCategorieMot();
    if (cb == 121 || cb == 120) return false;
    const uint16_t ca = da->DonneCategorieMot();
    // Categories 113 and 148 must have exactly b's gender unless b's is not compared. Category 149
    // skips the gender check, and other categories are refused.
    if (ca == 113 || ca == 148) {
        if (!db->ADrapeau(kGenreNonCompare) && da->DonneGenre() != db->DonneGenre()) return false;
    } else if (ca != 149) {
        return false;
    }
    // Number must be identical here, not merely overlapping: 3 against 1 fails unless b's number
    // is not compared.
    return db->ADrapeau(kNombreNonCompare) || da->nombre == db->nombre;
}

// Returns whichever of the two candidates is to be kept, or null when neither replaces the other.
// Nothing is deleted or changed here, so dropping the other one is left to the caller.
Anaphore* FusionneCandidats(Anaphore* a, Anaphore* b)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return nullptr;
    if (PartagentUnMot(da, db)) {
        const bool attributEtSujet = (da->fonction == fonction::attributDuSujet && db->fonction == fonction::sujet) ||
                                     (da->fonction == fonction::sujet && db->fonction == fonction::attributDuSujet);
        // For a subject and its attribute that share a word, one common gender bit and one common
        // number bit are enough, and the subject is kept. If they fail, the later rules still get
        // their chance.
        if (attributEtSujet && (da->DonneGenre() & db->DonneGenre()) != 0 && (da->nombre & db->nombre) != 0)
            return da->fonction == fonction::sujet ? a : b;
    }
    if (!GenresCandidatsCompatibles(b, a, false)) return nullptr;
    // An attribute gives way to the candidate whose word it is associated with. The zero test
    // keeps a missing association from matching a word number of 0.
    if (da->noMotAssocie != 0 && da->noMotAssocie == db->DonneNoMot() && da->fonction == fonction::attributDuSujet)
        return b;
    if (db->noMotAssocie != 0 && db->noMotAssocie == da->DonneNoMot() && db->fonction == fonction::attributDuSujet)
        return a;
    return nullptr;
}

// Takes the number from the pronoun itself. The null test has to come before that read; the other
// overload lets the caller impose a number instead.
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom)
{
    if (Description(a) == nullptr || Description(b) == nullptr || pronom == nullptr) return false;
    return SontCoordonnables(a, b, pronom, pronom->DonneNombre());
}

// The cheap refusals come first and the sense lookups last. PairesCoordonnables::Teste repeats
// this sequence with cached values, so a change to one must be made in the other.
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom, uint16_t nombrePronom)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr || pronom == nullptr) return false;
    if (nombrePronom == 1) return false;
    if (da->DonneNoMot() == db->DonneNoMot()) return false;
    if (a->DonneArbre() == nullptr || b->DonneArbre() == nullptr) return false;
    const uint64_t exclus = Bit(53) | kDrapeauRegle;
    if (da->ADrapeau(exclus) || db->ADrapeau(exclus)) return false;
    // Each candidate must be exactly 1 in number; a value with further bits, such as 3, is
    // refused.
    if (da->nombre != 1 || db->nombre != 1) return false;
    if (a->distance != b->distance) return false;
    // At distance 0 both candidates must start strictly before the pronoun's head; one starting at
    // that very position is refused. At other distances this position is not consulted.
    if (a->distance == 0) {
        const int32_t tete = pronom->DonneDebutNoyau();
        if (da->debut >= tete || db->debut >= tete) return false;
    }
    // Spans may touch or coincide but not nest or partly overlap: 3-5 with 5-8 passes, 3-5 with
    // 3-5 passes, 3-9 with 5-7 fails.
    const bool disjoints = da->fin <= db->debut || db->fin <= da->debut;
    const bool memes = da->debut == db->debut && da->fin == db->fin;
    if (!disjoints && !memes) return false;
    const bool p1 = NoeudASensSemantique(a, 1645);
    const bool q1 = NoeudASensSemantique(b, 1645);
    const bool p2 = NoeudASensSemantique(a, 1466);
    const bool q2 = NoeudASensSemantique(b, 1466);
    return SensEtCategoriesCoordonnables(da, db, p1, q1, p2, q2);
}

// One entry is stored for each list cell, even for a candidate without a description, so the
// indices given to Teste follow the list order. The anaphores are borrowed and must outlive this
// object.
PairesCoordonnables::PairesCoordonnables(const Liste& candidats, SArbre* pronom, uint16_t nombrePronom)
    : monPronom(pronom), monNombrePronom(nombrePronom)
{
    mesCandidats.reserve(candidats.Grandeur > 0 ? static_cast<std::size_t>(candidats.Grandeur) : 0);
    for (const Cellule* c = candidats.Debut; c != nullptr; c = c->suivant) {
        Candidat k;
        k.anaphore = static_cast<Anaphore*>(c->donnee);
        k.description = Description(k.anaphore);
        if (k.description != nullptr) k.noMot = k.description->DonneNoMot();
        mesCandidats.push_back(k);
    }
}

// The node is looked up on first need and the answer kept, so a node that changes afterwards goes
// unnoticed.
bool PairesCoordonnables::SansArbre(Candidat& c)
{
    if (!c.arbreLu) {
        c.sansArbre = c.anaphore->DonneArbre() == nullptr;
        c.arbreLu = true;
    }
    return c.sansArbre;
}

// A negative field means the question has not been asked yet; 0 and 1 are stored answers. Each
// field must always be paired with the same trait, or a cached answer to another question would be
// returned.
bool PairesCoordonnables::Sens(Candidat& c, int8_t Candidat::*champ, uint16_t trait)
{
    if (c.*champ < 0) c.*champ = NoeudASensSemantique(c.anaphore, trait) ? 1 : 0;
    return c.*champ != 0;
}

// The steps and their order are those of SontCoordonnables.
bool PairesCoordonnables::Teste(std::size_t i, std::size_t j)
{
    // The indices are not range-checked. The references stay valid because nothing is added to the
    // vector after construction.
    Candidat& a = mesCandidats[i];
    Candidat& b = mesCandidats[j];
    const Antecedent* da = a.description;
    const Antecedent* db = b.description;
    if (da == nullptr || db == nullptr || monPronom == nullptr) return false;
    if (monNombrePronom == 1) return false;
    if (a.noMot == b.noMot) return false;
    if (SansArbre(a) || SansArbre(b)) return false;
    const uint64_t exclus = Bit(53) | kDrapeauRegle;
    if (da->ADrapeau(exclus) || db->ADrapeau(exclus)) return false;
    if (da->nombre != 1 || db->nombre != 1) return false;
    if (a.anaphore->distance != b.anaphore->distance) return false;
    if (a.anaphore->distance == 0) {
        // The head position is the same for every pair, so it is read once, when the first pair at
        // distance 0 gets this far.
        if (!maTeteLue) {
            maTetePronom = monPronom->DonneDebutNoyau();
            maTeteLue = true;
        }
        if (da->debut >= maTetePronom || db->debut >= maTetePronom) return false;
    }
    const bool disjoints = da->fin <= db->debut || db->fin <= da->debut;
    const bool memes = da->debut == db->debut && da->fin == db->fin;
    if (!disjoints && !memes) return false;
    const bool p1 = Sens(a, &Candidat::personne, 1645);
    const bool q1 = Sens(b, &Candidat::personne, 1645);
    const bool p2 = Sens(a, &Candidat::lieu, 1466);
    const bool q2 = Sens(b, &Candidat::lieu, 1466);
    return SensEtCategoriesCoordonnables(da, db, p1, q1, p2, q2);
}

// The test is one-sided: true requires b to be a person and a not to be, and at least one of them
// to be a noun complement. Swapping the arguments changes the question.
bool UnSeulEstPersonne(Anaphore* a, Anaphore* b)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return false;
    if (da->fonction != kFonctionComplementNom && db->fonction != kFonctionComplementNom) return false;
    if (!NoeudASensSemantique(b, 1645)) return false;
    return !NoeudASensSemantique(a, 1645);
}

namespace {

// The record of a node that may be a mother.
AnaMere* NouvelleMere(SArbre* n, bool marques)
{
    const Mot* mot = Noyau(n);
    // A node without a head word gets word number 0, and its record is still made.
    const auto noMot = static_cast<int32_t>(mot != nullptr ? mot->DonneIdentifiant() : 0);
    uint8_t marque24 = 0, objetIndirect = 0, pluriel = 0;
    if (marques) {
        marque24 = AMarque(n, 0x100) && FilsDroit(n, 24) != nullptr && Fils(n, 245) == nullptr;
        objetIndirect = Fils(n, 77) != nullptr || Fils(n, 78) != nullptr;
        pluriel = n->DonneNombre() == 2;
    } else {
        // For nominal records the word must itself carry number before 2 counts as plural; verbal
        // records rely on the node alone. The two other marks stay 0 here.
        pluriel = mot != nullptr && mot->PorteNombre() && n->DonneNombre() == 2;
    }
    return new AnaMere(noMot, n->DonneCategorie(), n->DonneDebut(), n->DonneFin(), marque24, objetIndirect, pluriel);
}

void AjouteMere(Liste* liste, SArbre* n, bool marques)
{
    AnaMere* mere = NouvelleMere(n, marques);
    try {
        // The record belongs to this function until the list has taken it, so a failed insertion
        // must free it before the exception goes on.
        liste->AjouteFin(mere);
    } catch (...) {
        delete mere;
        throw;
    }
}

// The conjuncts of a coordination, else the node itself.
template <typename Visite>
void PourChaqueCoordonne(SArbre* n, Visite visite)
{
    if (Coordonnant* c = outils_noeud::CommeCoordination(n)) {
        // Conjuncts are numbered from 1 and null ones are skipped. A nested coordination is handed
        // to the visitor as it is, so descending further is the visitor's job.
        for (int i = 1; i <= c->DonneNbCoordonnes(); ++i)
            if (SArbre* k = c->DonneNiemeCoordonne(i)) visite(k);
        return;
    }
    visite(n);
}

// The verbal nodes of a verb chain, those reached below a node before it.
// A tree is finite; the depth bound only guards against a malformed one.
void CollecteVerbesLies(SArbre* n, Liste* liste, int profondeur = 0)
{
    if (!outils_noeud::AvecNoyau(n) || profondeur > 255) return;
    if (n->EstCoordination()) {
        PourChaqueCoordonne(n, [&](SArbre* k) { CollecteVerbesLies(k, liste, profondeur + 1); });
        return;
    }
    if (!n->EstVerbe()) return;
    // A verb with trait 2042 and neither child yields no record, not even its own. With a child 93
    // that is a plain verb, the list receives the child first and then this verb; MeresEgales
    // depends on that stable order.
    if (ATrait(n, 2042)) {
        SArbre* f93 = Fils(n, 93);
        SArbre* f74 = Fils(n, fonction::objetDirect);
        if (f93 == nullptr && f74 == nullptr) return;
        if (f93 != nullptr) CollecteVerbesLies(f93, liste, profondeur + 1);
        // A direct object is followed just for these categories. With another one it adds nothing,
        // but its presence still lets the verb itself be recorded.
        if (f74 != nullptr && (outils_noeud::DeCategorie(f74, {424, 420}) || outils_noeud::EstCategorie(f74, 151)))
            CollecteVerbesLies(f74, liste, profondeur + 1);
    }
    AjouteMere(liste, n, true);
}

// The mother records of a link: those of its node under its parent.
void MeresDuLien(const MaillonParcours* lien, Liste* liste)
{
    if (lien == nullptr) return;
    CollecteMeres(lien, lien->parent != nullptr ? lien->parent->noeud : nullptr, lien->noeud, liste);
}

// The positions agree as the kind asks: 1 the same, 2 another, 0 any.
bool PositionsSelon(int sorte, int32_t a, int32_t b)
{
    if (sorte == 1) return a == b;
    if (sorte == 2) return a != b;
    return true;
}

}  // namespace

// Verbal mothers are sought first; averbal clauses fall back on nominal ones. The list should
// arrive empty, because its emptiness is used to tell whether the verbal search found something.
void CollecteMeres(const MaillonParcours* lien, SArbre* x, SArbre* /*y*/, Liste* liste)
{
    if (liste == nullptr || !outils_noeud::AvecNoyau(x)) return;
    if (x->EstVerbe() || x->EstCoordination()) {
        CollecteVerbesLies(x, liste);
        // A verb ends the search even when it gave no record. A coordination without records goes
        // on, since it may still be an averbal clause.
        if (liste->Debut != nullptr || !x->EstCoordination()) return;
    }
    if (!EstPropositionAverbale(x)) return;
    // The enclosing nodes from X up: the first that gives records.
    const MaillonParcours* l =
        lien != nullptr && lien->parent != nullptr && lien->parent->noeud == x ? lien->parent : nullptr;
    if (l == nullptr) {
        CollecteMeresNominales(x, liste);
        return;
    }
    for (; l != nullptr; l = l->parent)
        if (CollecteMeresNominales(l->noeud, liste)) return;
}

// True means the node was accepted, and it stops the climb in CollecteMeres; a refusal leaves the
// list untouched.
bool CollecteMeresNominales(SArbre* noeud, Liste* liste)
{
    if (liste == nullptr || !EstNominalOuPronom(noeud) || outils_noeud::EstCategorie(noeud, 121)) return false;
    if (outils_noeud::EstLexie(noeud->DonneIntroducteur(), 145)) return false;
    PourChaqueCoordonne(noeud, [&](SArbre* k) { AjouteMere(liste, k, false); });
    // The complement is looked up on the whole node, not on each conjunct. A noun with a simple
    // complement thus gives two records, the noun's first.
    if (SArbre* complement = FilsDroit(noeud, kFonctionComplementNom))
        PourChaqueCoordonne(complement, [&](SArbre* k) { AjouteMere(liste, k, false); });
    return true;
}

// The records are compared pairwise in collection order, so the same mothers in another order do
// not match. For word 12 at 3 against word 12 at 20, kind 1 gives false, kinds 2 and 0 give true.
bool MeresEgales(const MaillonParcours* l1, const MaillonParcours* l2, int sorte)
{
    if (l1 == nullptr || l2 == nullptr) return false;
    ListeMeres a, b;
    MeresDuLien(l1, &a.liste);
    MeresDuLien(l2, &b.liste);
    // Two links without mothers are not considered equal; without this test the loop would accept
    // them.
    if (a.liste.Grandeur == 0 || a.liste.Grandeur != b.liste.Grandeur) return false;
    for (const Cellule *i = a.liste.Debut, *j = b.liste.Debut; i != nullptr && j != nullptr;
         i = i->suivant, j = j->suivant) {
        const auto* x = static_cast<const AnaMere*>(i->donnee);
        const auto* y = static_cast<const AnaMere*>(j->donnee);
        if (x->noMot != y->noMot || !PositionsSelon(sorte, x->debut, y->debut)) return false;
    }
    return true;
}

// One shared word between the candidate's positions and the link's mothers is enough, unlike
// MeresEgales, where the lists must match throughout.
bool PositionsCommunes(Anaphore* c, const MaillonParcours* lien, int sorte)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || lien == nullptr || d->positions == nullptr) return false;
    // Kind 2 looks for another occurrence, and an identical function rules it out at whatever
    // distance the candidate stands.
    if (sorte == 2 && lien->fonction == d->fonction) return false;
    ListeMeres meres;
    MeresDuLien(lien, &meres.liste);
    // Positions are compared just at distance 0. For a candidate farther away the kind becomes 0,
    // so a matching word number suffices.
    const int selon = c->distance == 0 ? sorte : 0;
    for (const Cellule* i = d->positions->Debut; i != nullptr; i = i->suivant) {
        const auto* p = static_cast<const NoMotEtPosition*>(i->donnee);
        for (const Cellule* j = meres.liste.Debut; j != nullptr; j = j->suivant) {
            const auto* m = static_cast<const AnaMere*>(j->donnee);
            if (p->noMot == m->noMot && PositionsSelon(selon, p->position, m->debut)) return true;
        }
    }
    return false;
}

// Rebuilds the path link of x so that its mothers can be collected with their ancestors. Without a
// path the answer is false, and the link is used while the local path is still alive.
bool EstMemeMere(SArbre* x, const MaillonParcours* lien, Anaphore* c, int sorte)
{
    if (x == nullptr || lien == nullptr || c == nullptr) return false;
    CheminParcours chemin;
    if (!ChercheChemin(x, lien, &chemin)) return false;
    return PositionsCommunes(c, chemin.DonneMaillon(), sorte);
}
