/*
 * Follows the entries of a cooccurrence dictionary while the relations 0 to 15 around a word are
 * filled. Bit i of two 64-bit sets stands for entry i, either still possible or complete, and
 * 16-bit masks hold the relations filled and those still expected. Initialise makes the entries
 * possible; the relation methods then move an entry to the complete set once the relations it
 * names are filled, or drop it when a test refuses it. Rattache does this for a real attachment of
 * two nodes, on a copy of the candidates, and hands back a new set or changes this one. Weights
 * and factors are counted in 128ths.
 */
#include "engine/lexicon/SCoocs.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/ServicesArbre.h"

namespace {

// Read once in each Rattache. Relaxed order is enough, because the switch publishes no other data:
// it only decides whether the walks of condition lists are kept from one entry to the next.
std::atomic<bool> gMarchesEntrees{true};

// The pool gives raw memory, so each candidate is constructed in place before use. Null stands for
// no pool, no entry or a failed allocation; callers then leave the sets empty or give up the
// attachment.
CandidatCooc* AlloueCandidats(Tas* tas, int nb)
{
    if (tas == nullptr || nb <= 0) return nullptr;
    void* place = tas->Alloue(static_cast<uint64_t>(nb) * sizeof(CandidatCooc));
    if (place == nullptr) return nullptr;
    CandidatCooc* c = static_cast<CandidatCooc*>(place);
    for (int i = 0; i < nb; ++i) new (c + i) CandidatCooc{};
    return c;
}

// The relation the dictionary is asked about for an attachment under
// `relation` (0 to 15): a subject of a node with flag 0x02 is asked as a
// direct object unless its head word has trait 2660, the second and third
// complements as the first.
int RelationPourDico(int relation, SArbre* n, ServicesArbre& a, ServicesMots& m)
{
    int e = relation;
    if (relation == 0 && n != nullptr && a.ADrapeau(n, 0x02)) e = m.ATrait(a.DonneNoyau(n), 2660) ? 0 : 1;
    return e == 12 || e == 13 ? 6 : e;
}

// A factor of 128 leaves the weight as it is, and the division rounds down: weight 100 with factor
// 48 gives 4800 / 128 = 37. Factors above 128 could leave the 8-bit range, so the callers here
// scale only when the factor is below 128.
uint8_t Echelle(uint8_t poids, int facteur)
{
    return static_cast<uint8_t>(poids * facteur / 128);
}

}  // namespace

void MetsMarchesEntreesGardees(bool actif)
{
    gMarchesEntrees.store(actif, std::memory_order_relaxed);
}

SCoocs::SCoocs(CoocDico* dico, Tas* tas)
{
    Initialise(dico, tas);
}

// Starts again from nothing, whatever the set held before. Every field is reset before the two
// early returns, so without a dictionary, entries or memory the set is simply empty: nothing
// possible, nothing expected, maximum weight 0.
void SCoocs::Initialise(CoocDico* dico, Tas* tas)
{
    monDico = dico;
    mesPossibles = mesSatisfaits = 0;
    mesAttendues = mesRemplies = mesRempliesCumul = monCode = 0;
    monPoidsMax = 0;
    mesCandidats = nullptr;
    const int nb = NbEntrees();
    if (nb == 0) return;
    mesCandidats = AlloueCandidats(tas, nb);
    if (mesCandidats == nullptr) return;
    for (int i = 0; i < nb; ++i) {
        mesPossibles |= uint64_t{1} << i;
        mesAttendues |= dico->DonneRelationsEntree(i);
        mesCandidats[i].monPoids = dico->DonnePoidsEntree(i);
        // The highest starting weight is the reference against which ChoisisMeilleurs later
        // measures how much the best entry has lost.
        monPoidsMax = std::max(monPoidsMax, mesCandidats[i].monPoids);
    }
}

// The candidates are copied into an array of their own in tas, so weights changed in one set do
// not reach the other.
SCoocs::SCoocs(const SCoocs& source, Tas* tas)
    : monDico(source.monDico),
      mesPossibles(source.mesPossibles),
      mesSatisfaits(source.mesSatisfaits),
      mesAttendues(source.mesAttendues),
      mesRemplies(source.mesRemplies),
      mesRempliesCumul(source.mesRempliesCumul),
      monCode(source.monCode),
      monPoidsMax(source.monPoidsMax)
{
    const int nb = NbEntrees();
    mesCandidats = AlloueCandidats(tas, nb);
    if (mesCandidats != nullptr && source.mesCandidats != nullptr)
        std::memcpy(mesCandidats, source.mesCandidats, static_cast<size_t>(nb) * sizeof(CandidatCooc));
    // A set bit promises a candidate behind it; without the array, both sets are emptied to keep
    // that promise.
    if (mesCandidats == nullptr) mesPossibles = mesSatisfaits = 0;
}

// Used by Rattache for its result: the sets, masks, code and candidates come from the attachment,
// while the dictionary, the cumulated relations and the maximum weight come from the model. The
// candidates array is taken over as it is, not copied, and must live in the same pool as the new
// object.
SCoocs::SCoocs(const SCoocs& modele, uint64_t possibles, uint64_t satisfaits, uint16_t attendues, uint16_t remplies,
               uint16_t code, CandidatCooc* candidats)
    : monDico(modele.monDico),
      mesPossibles(possibles),
      mesSatisfaits(satisfaits),
      mesAttendues(attendues),
      mesRemplies(remplies),
      mesRempliesCumul(modele.mesRempliesCumul),
      monCode(code),
      monPoidsMax(modele.monPoidsMax),
      mesCandidats(candidats)
{
    // Entries beyond the dictionary, or without candidates, are never
    // possible nor complete.
    const int nb = NbEntrees();
    // A shift by 64 is undefined for a 64-bit number, hence the separate case. With 3 entries the
    // mask is (1 << 3) - 1 = 7, the bits 0 to 2.
    const uint64_t tout = nb >= 64 ? ~uint64_t{0} : (uint64_t{1} << nb) - 1;
    if (mesCandidats == nullptr) {
        mesPossibles = mesSatisfaits = 0;
    } else {
        mesPossibles &= tout;
        mesSatisfaits &= tout;
    }
}

SCoocs* SCoocs::Duplique(Tas* tas) const
{
    return tas == nullptr ? nullptr : new (tas) SCoocs(*this, tas);
}

// Compares the dictionary, sets, masks and code only. Two sets whose candidates differ in weight
// or counters, or whose maximum weights differ, still count as equal.
bool SCoocs::SontEgaux(const SCoocs* a, const SCoocs* b)
{
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return a->monDico == b->monDico && a->mesPossibles == b->mesPossibles && a->mesSatisfaits == b->mesSatisfaits &&
           a->mesAttendues == b->mesAttendues && a->mesRemplies == b->mesRemplies &&
           a->mesRempliesCumul == b->mesRempliesCumul && a->monCode == b->monCode;
}

// The bound of every walk over the entries. It answers 0 without a dictionary, so those loops do
// not run and never reach Relations with a null monDico; the cap keeps the copy array in Rattache
// within its size.
int SCoocs::NbEntrees() const
{
    return monDico == nullptr ? 0 : std::min<int>(monDico->DonneNbEntrees(), CoocDico::kMaxEntrees);
}

uint16_t SCoocs::Relations(int i) const
{
    return monDico->DonneRelationsEntree(i);
}

// 1 selects the possible entries, 2 the complete ones, and any other value all the entries of the
// dictionary, including those already dropped from both sets.
uint64_t SCoocs::Ensemble(int lequel) const
{
    const int nb = NbEntrees();
    const uint64_t tout = nb >= 64 ? ~uint64_t{0} : (uint64_t{1} << nb) - 1;
    return lequel == 1 ? mesPossibles : lequel == 2 ? mesSatisfaits : tout;
}

void SCoocs::ChoisisMeilleurs(int* ratio, bool garde)
{
    const uint64_t ensemble = garde ? mesSatisfaits : (mesSatisfaits | mesPossibles);
    uint64_t choisis = 0;
    int maximum = 0;
    for (int i = 0; i < NbEntrees(); ++i) {
        if ((ensemble & (uint64_t{1} << i)) == 0 || mesCandidats == nullptr) continue;
        if (mesCandidats[i].monPoids >= maximum) {
            maximum = mesCandidats[i].monPoids;
            choisis |= uint64_t{1} << i;
        }
    }
    if (garde) mesSatisfaits = choisis;
    // The ratio tells how far the best weight has fallen since the last reference: from 120 to 90
    // gives 90 * 128 / 120 = 96. The reference then becomes 90, so a second call with nothing
    // changed answers 128 and the loss is not counted twice. Rattache and PondereSatisfaits lower
    // weights without touching monPoidsMax, which is what makes the loss visible here.
    int r = 128;
    if (maximum < monPoidsMax && monPoidsMax != 0) {
        r = maximum * 128 / monPoidsMax;
        monPoidsMax = static_cast<uint8_t>(maximum);
    }
    if (ratio != nullptr) *ratio = r;
}

// Marks relations as filled without asking the dictionary about them. Entries are only completed
// here, never refused; one that needs relations 0x0041 moves to the complete set when 0x0001 is
// already filled and masque is 0x0040.
void SCoocs::RelationRemplie(uint16_t masque)
{
    mesRemplies |= masque;
    mesRempliesCumul |= masque;
    mesAttendues &= static_cast<uint16_t>(~masque);
    for (int i = 0; i < NbEntrees(); ++i) {
        const uint64_t bit = uint64_t{1} << i;
        if ((mesPossibles & bit) != 0 && (Relations(i) & ~mesRemplies) == 0) {
            mesPossibles &= ~bit;
            mesSatisfaits |= bit;
        }
    }
}

// Fills one relation and has the dictionary check it for the possible entries that name it.
// Entries that do not name it stay possible, unlike in AjouteRelationSansNoeud. An entry that
// passes but still lacks another relation also stays possible. A relation outside 0 to 15 changes
// nothing.
void SCoocs::AjouteRelation(int r, uint16_t code, bool sousVerification, SArbre* noeud, typLien* cellule)
{
    if (r < 0 || r > 15) return;
    const uint16_t bit = static_cast<uint16_t>(1u << r);
    mesRemplies |= bit;
    mesRempliesCumul |= bit;
    mesAttendues &= static_cast<uint16_t>(~bit);
    for (int i = 0; i < NbEntrees(); ++i) {
        const uint64_t b = uint64_t{1} << i;
        if ((mesPossibles & b) == 0 || (Relations(i) & bit) == 0) continue;
        if (!monDico->VerifieRelationEntree(i, r, code, sousVerification, noeud, cellule, false, false, false)) {
            mesPossibles &= ~b;
        } else if ((Relations(i) & ~mesRemplies) == 0) {
            mesPossibles &= ~b;
            mesSatisfaits |= b;
        }
    }
}

// Rebuilds the expected relations after possible entries were removed. Possible entries with
// relations 0x0003 and 0x0042 give 0x0043; with 0x0001 filled, 0x0042 remains expected.
void SCoocs::CalculeAttendues()
{
    uint16_t attendues = 0;
    for (int i = 0; i < NbEntrees(); ++i)
        if ((mesPossibles & (uint64_t{1} << i)) != 0) attendues |= Relations(i);
    mesAttendues = static_cast<uint16_t>(attendues & ~mesRemplies);
}

// Only possible entries are removed; a complete entry that names one of these relations stays
// complete.
void SCoocs::RetireCandidatsAvec(uint16_t masque)
{
    for (int i = 0; i < NbEntrees(); ++i)
        if ((Relations(i) & masque) != 0) mesPossibles &= ~(uint64_t{1} << i);
    CalculeAttendues();
}

// Takes masque as the expected relations without recomputing them, then drops the possible entries
// that need a relation neither in masque nor already filled.
void SCoocs::RestreinsAttendues(uint16_t masque)
{
    mesAttendues = masque;
    for (int i = 0; i < NbEntrees(); ++i)
        if ((Relations(i) & ~masque & ~mesRemplies) != 0) mesPossibles &= ~(uint64_t{1} << i);
}

// Asks the dictionary without node or cell, so the answer rests on the relation and the code. The
// first entry of the chosen set that accepts is enough.
bool SCoocs::ACooccurrence(int r, uint16_t code, int lequel, bool exact, bool sousRecherche) const
{
    if (r < 0 || r > 15) return false;
    const uint64_t ensemble = Ensemble(lequel);
    for (int i = 0; i < NbEntrees(); ++i) {
        if ((ensemble & (uint64_t{1} << i)) == 0 || (Relations(i) & (1u << r)) == 0) continue;
        if (monDico->VerifieRelationEntree(i, r, code, true, nullptr, nullptr, exact, sousRecherche, false))
            return true;
    }
    return false;
}

// An entry passes only when it names all the relations of masque. An empty set answers true, so a
// caller that needs at least one entry has to test for that itself.
bool SCoocs::TousAdmettent(uint16_t masque, int lequel) const
{
    const uint64_t ensemble = Ensemble(lequel);
    for (int i = 0; i < NbEntrees(); ++i)
        if ((ensemble & (uint64_t{1} << i)) != 0 && (Relations(i) & masque) != masque) return false;
    return true;
}

// The dictionary's own alerts come first and do not depend on any entry; those of the entries
// follow, for the complete ones only.
void SCoocs::VerifieAlertes(typLien* cellule)
{
    if (monDico == nullptr) return;
    monDico->VerifieAlertesRegime(cellule, 0);
    for (int i = 0; i < NbEntrees(); ++i)
        if ((mesSatisfaits & (uint64_t{1} << i)) != 0)
            monDico->VerifieAlertesEntree(i, cellule, 0, mesCandidats != nullptr ? &mesCandidats[i] : nullptr);
}

// The places where this dependant may go in an entry. Outside relation 6 that is the single bit of
// relationEntree, or 0 when it is out of range. For relation 6, the places 6, 12 and 13 are
// offered while their counter is 0 and, when autre is given, only where autre has one. With 6
// taken and no autre, the mask is 0x3000.
uint16_t SCoocs::MasqueRelationCandidat(const CandidatCooc& candidat, int relation, int relationEntree,
                                        const CandidatCooc* autre)
{
    if (relation != 6)
        return relationEntree >= 0 && relationEntree <= 15 ? static_cast<uint16_t>(1u << relationEntree) : 0;
    uint16_t masque = 0;
    for (int place : {6, 12, 13}) {
        if (candidat.Compteur(place) == 0 && (autre == nullptr || autre->Compteur(place) != 0))
            masque |= static_cast<uint16_t>(1u << place);
    }
    return masque;
}

// The counters hold the order of the complements, 1 being the first. Added after, a complement
// takes the next rank: with one present it gets 2. Added before, it takes rank 1 and those present
// move up by one, so a complement at place 6 goes from 1 to 2.
void SCoocs::CompteRelation(CandidatCooc& candidat, int relation, int place, bool apres)
{
    if (relation != 6 || CandidatCooc::Decalage(place) < 0) return;
    if (apres) {
        int presents = 0;
        for (int p : {6, 12, 13}) presents += candidat.Compteur(p) != 0 ? 1 : 0;
        candidat.MetsCompteur(place, 1 + presents);
    } else {
        for (int p : {6, 12, 13}) {
            const int c = candidat.Compteur(p);
            if (c != 0) candidat.MetsCompteur(p, (c + 1) & 3);
        }
        candidat.MetsCompteur(place, 1);
    }
}

// A counter of 0, meaning that no rank was recorded, is answered as rank 1.
int SCoocs::DonneRangRelation(const CandidatCooc& candidat, int relation)
{
    const int c = candidat.Compteur(relation);
    return c == 0 ? 1 : c;
}

// Tries to attach one node to another under relation. The cheap refusals come first: the rules,
// the general dictionary test, then the predicate of the attachment table; verification skips both
// rule tests. Then each possible entry is tried on its own. Null means refused or no memory, and
// this set is then unchanged. Otherwise the answer is this set when enPlace is true, or a new one
// in tas.
SCoocs* SCoocs::Rattache(SArbre* n, SArbre* o, int relation, int categorieRattachement, int choix, Tas* tas,
                         bool enPlace, bool verification, const CandidatCooc* autres)
{
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    ServicesReglesArbre* regles = DonneServicesReglesArbre();
    if (RefuseRelationDEmblee(relation) || a == nullptr || m == nullptr) return nullptr;
    const int grandR = relation;
    const int r = (relation == 12 || relation == 13) ? 6 : relation;
    if (!verification && (regles == nullptr || !regles->PredicatRattachement(r, n, o))) return nullptr;
    const int e = RelationPourDico(grandR, n, *a, *m);
    uint16_t k = 0;
    PoidsCond w2;
    if (!monDico->VerifieRelationDico(r, e, n, o, &k, false, false)) return nullptr;
    if (!verification && regles != nullptr) {
        const ServicesReglesArbre::PredicatTableRattachement predicat =
            regles->DonnePredicatTableRattachement(categorieRattachement, choix);
        if (predicat != nullptr && !predicat(o, n, r)) return nullptr;
    }

    // Kept so that the byte can be put back, since the loop uses it as a signal for each entry.
    const uint8_t f = a->DonneOctetCooc();
    bool octetMis = false;
    // The entries' walks of the same condition lists, for this dependant,
    // head and code, kept from one entry to the next (the loop below writes
    // nothing the tests read: the set's candidates are copies, the
    // selection byte is put back to 0 before each entry and read after it).
    CoocDico::MarchesEntrees marches(k, n, o);
    CoocDico::MarchesEntrees* marchesGardees = gMarchesEntrees.load(std::memory_order_relaxed) ? &marches : nullptr;
    // The relation is marked filled under its own number, though the tests are asked with 6 for 12
    // and 13: relation 12 sets bit 0x1000.
    const uint16_t remplies = static_cast<uint16_t>(mesRemplies | (1u << grandR));
    const int nb = NbEntrees();
    CandidatCooc copie[CoocDico::kMaxEntrees];
    // Ranks, marks and weights are changed in this copy, so that a refusal leaves the candidates
    // of this set as they were.
    std::memcpy(copie, mesCandidats, static_cast<size_t>(nb) * sizeof(CandidatCooc));
    // The result is built from the entries possible now. Those already complete are not carried
    // over, since they name no further relation to fill.
    uint64_t possibles = 0;
    uint64_t satisfaits = 0;
    uint16_t attendues = 0;
    uint16_t codePossible = 0;
    uint16_t codeSatisfait = 0;
    bool unPossible = false;
    bool unSatisfait = false;
    bool accepte = false;
    for (int i = 0; i < nb; ++i) {
        const uint64_t bit = uint64_t{1} << i;
        if ((mesPossibles & bit) == 0) continue;
        CandidatCooc& c = copie[i];
        const uint16_t mi = Relations(i);
        const uint16_t g = MasqueRelationCandidat(c, r, e, autres != nullptr ? &autres[i] : nullptr);
        // The entry names none of the places still free for this dependant.
        if ((g & mi) == 0) continue;
        int place = 0;
        uint16_t kEntree = 0;
        PoidsCond w1;
        // Cleared before each search, so that the reading after it tells what this entry alone
        // did.
        a->MetsOctetCooc(0);
        if (!monDico->ChercheRelationEntree(i, r, g, &place, k, n, o, &kEntree, &w1, marchesGardees)) continue;
        if (grandR == 0 && n != nullptr && a->ADrapeau(n, 0x02) && monDico->DonneTraitEntree(i) == 2575) continue;
        const bool drapeau = a->DonneOctetCooc() != 0;
        octetMis = octetMis || drapeau;
        CompteRelation(c, r, place, choix != 0);
        // Still open when the entry names a relation that is not filled, this one included: with
        // relations 0x0043 and filled 0x0041, relation 1 is missing and the entry stays possible.
        if ((mi & ~remplies) != 0) {
            possibles |= bit;
            attendues |= mi;
            // The first entry met gives the code; later ones do not replace it.
            if (!unPossible) codePossible = kEntree;
            unPossible = true;
        } else {
            satisfaits |= bit;
            if (!unSatisfait) codeSatisfait = kEntree;
            unSatisfait = true;
        }
        if (!((w1.monArret != 0 || w2.monArret != 0) && w1.monPoidsB >= 128 && w2.monPoidsB >= 128))
            c.mesMarques |= static_cast<uint16_t>(1u << (place & 15));
        int facteur = w1.monPoidsA;
        const uint8_t candidat = a->DonnePoidsCandidat();
        if (candidat < 128 && !(drapeau && w1.monPoidsA >= 128 && w2.monPoidsA >= 128))
            facteur = facteur * candidat / 128;
        if (w2.monPoidsA < 128) facteur = facteur * w2.monPoidsA / 128;
        if (facteur < 128) c.monPoids = Echelle(c.monPoids, facteur);
        accepte = true;
    }
    // Done before the refusal below, so the byte is settled on both paths: 1 when an accepted
    // entry raised it, else the value found on entry.
    a->MetsOctetCooc(octetMis ? 1 : f);
    if (!accepte) return nullptr;
    // A completed entry gives its code before one that is still open.
    const uint16_t code = unSatisfait ? codeSatisfait : (!unPossible ? k : codePossible);
    const uint16_t attenduesFinales = static_cast<uint16_t>(attendues & ~remplies);
    if (!enPlace) {
        CandidatCooc* candidats = AlloueCandidats(tas, nb);
        if (candidats == nullptr) return nullptr;
        std::memcpy(candidats, copie, static_cast<size_t>(nb) * sizeof(CandidatCooc));
        return new (tas) SCoocs(*this, possibles, satisfaits, attenduesFinales, remplies, code, candidats);
    }
    std::memcpy(mesCandidats, copie, static_cast<size_t>(nb) * sizeof(CandidatCooc));
    mesPossibles = possibles;
    mesSatisfaits = satisfaits;
    mesAttendues = attenduesFinales;
    mesRemplies = remplies;
    monCode = code;
    return this;
}

// Gives the relation number that the overloads taking e expect, so a caller can compute it once
// for several tests. It answers -1 when a service is missing.
int SCoocs::RelationDicoPour(SArbre* n, int relation) const
{
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    if (a == nullptr || m == nullptr) return -1;
    return RelationPourDico(relation, n, *a, *m);
}

bool SCoocs::RefuseApresFiltreSansTest(SArbre* n, int categorie, int relation)
{
    if (RefuseRelationDEmblee(relation)) return true;
    return RefuseApresFiltreSansTest(n, categorie, relation, RelationDicoPour(n, relation));
}

// True means refused, so a negative e, which allows no test, answers true here, whereas the two
// tests below answer false for it.
bool SCoocs::RefuseApresFiltreSansTest(SArbre* n, int categorie, int relation, int e)
{
    if (RefuseRelationDEmblee(relation) || e < 0) return true;
    // Only a subject may be asked as another relation, but as the first
    // complement.
    return monDico->RefuseRelationSansTest(e, n, categorie);
}

bool SCoocs::TestDicoSansEffetHorsCandidat(SArbre* n, int relation) const
{
    if (RefuseRelationDEmblee(relation) || monDico->DonneTableRelations() <= 1) return false;
    return TestDicoSansEffetHorsCandidat(n, relation, RelationDicoPour(n, relation));
}

bool SCoocs::TestDicoSansEffetHorsCandidat(SArbre* n, int relation, int e) const
{
    if (RefuseRelationDEmblee(relation) || monDico->DonneTableRelations() <= 1 || e < 0) return false;
    // A subject is walked by the subject tests (which read more), in every
    // relation list.
    if (e != 0) return e <= 15 && monDico->ConditionsRelationSansSousListe(e);
    ServicesArbre* a = DonneServicesArbre();
    if (a == nullptr) return false;
    // A subject the relation list does not name is asked of the subject
    // tests alone (code 0 in mode 0: CoocDico::VerifieRelationDico), which
    // read the two nodes and their words and write the candidate's weight
    // factor and the stop byte, but for the look-ups of another reading of
    // the head's word and of its cooccurrences, made for an infinitive
    // subject (moods 16) that the position test admits.
    uint32_t conditions = 0;
    return !monDico->RelationListeeDico(0, conditions) && (a->DonneModes(n) != 16 || !a->TestePosition(n, 0));
}

bool SCoocs::TesteRelationDico(SArbre* n, SArbre* o, int relation)
{
    if (RefuseRelationDEmblee(relation)) return false;
    return TesteRelationDico(n, o, relation, RelationDicoPour(n, relation));
}

// The general dictionary test of Rattache alone, without rules or entries; the code found is
// dropped and the set does not change.
bool SCoocs::TesteRelationDico(SArbre* n, SArbre* o, int relation, int e)
{
    if (RefuseRelationDEmblee(relation) || e < 0) return false;
    const int r = (relation == 12 || relation == 13) ? 6 : relation;
    uint16_t k = 0;
    return monDico->VerifieRelationDico(r, e, n, o, &k, false, false);
}

// Fills a relation for which there is no node. Here each entry must name it: possible entries that
// do not are dropped, and so are complete ones whose relations are not exactly those filled. With
// 0x0001 filled and relation 6 added, a complete entry of 0x0001 goes, while a possible one of
// 0x0041 becomes complete.
void SCoocs::AjouteRelationSansNoeud(int r, bool verification)
{
    if (r < 0 || r > 15) return;
    const uint16_t bit = static_cast<uint16_t>(1u << r);
    mesRemplies |= bit;
    mesRempliesCumul |= bit;
    uint64_t satisfaits = 0;
    for (int i = 0; i < NbEntrees(); ++i)
        if ((mesSatisfaits & (uint64_t{1} << i)) != 0 && Relations(i) == mesRemplies) satisfaits |= uint64_t{1} << i;
    // Stored before the second loop, which adds the entries completed by this relation.
    mesSatisfaits = satisfaits;
    uint16_t attendues = 0;
    for (int i = 0; i < NbEntrees(); ++i) {
        const uint64_t b = uint64_t{1} << i;
        if ((mesPossibles & b) == 0) continue;
        const uint16_t mi = Relations(i);
        if ((mi & bit) == 0 ||
            (verification && !monDico->VerifieRelationEntree(i, r, 0, true, nullptr, nullptr, false, false, true))) {
            mesPossibles &= ~b;
        } else if ((mi & ~mesRemplies) == 0) {
            mesPossibles &= ~b;
            mesSatisfaits |= b;
        } else {
            attendues |= mi;
        }
    }
    mesAttendues = static_cast<uint16_t>(attendues & ~mesRemplies);
}

// Brings over the relations filled in autre but not here, in rising order and with the dictionary
// check. Each one narrows the entries that the next one sees.
void SCoocs::ReporteRelations(const SCoocs& autre)
{
    for (int r = 0; r < 16; ++r)
        if ((autre.mesRemplies & (1u << r)) != 0 && (mesRemplies & (1u << r)) == 0) AjouteRelationSansNoeud(r, true);
}

// Entries without a trait (0) are kept. Without a cell or the rules service nothing can be
// verified, so the complete entries that have a trait are removed. The expected relations need no
// update, as they depend on the possible entries only.
void SCoocs::FiltreSatisfaitsParTrait(typLien* cellule)
{
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    for (int i = 0; i < NbEntrees(); ++i) {
        const int trait = monDico->DonneTraitEntree(i);
        if (trait == 0 || (mesSatisfaits & (uint64_t{1} << i)) == 0) continue;
        if (cellule == nullptr || r == nullptr || !r->TraitVerifiePourCellule(cellule, trait))
            mesSatisfaits &= ~(uint64_t{1} << i);
    }
}

// The same filter on the possible entries, with a node in place of the cell; here the expected
// relations change and are returned.
uint16_t SCoocs::FiltrePossiblesParTrait(SArbre* noeud)
{
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    for (int i = 0; i < NbEntrees(); ++i) {
        const int trait = monDico->DonneTraitEntree(i);
        if (trait == 0 || (mesPossibles & (uint64_t{1} << i)) == 0) continue;
        if (noeud == nullptr || r == nullptr || !r->TraitVerifiePourNoeud(noeud, trait))
            mesPossibles &= ~(uint64_t{1} << i);
    }
    CalculeAttendues();
    return mesAttendues;
}

// Entries of trait 2577 are removed as well as those of 2576.
void SCoocs::RetirePossiblesTrait2576()
{
    for (int i = 0; i < NbEntrees(); ++i) {
        const int trait = monDico->DonneTraitEntree(i);
        if (trait == 2576 || trait == 2577) mesPossibles &= ~(uint64_t{1} << i);
    }
    CalculeAttendues();
}

// Explains through one entry only, the complete one with the lowest index, and drops the weight it
// gets. It passes the cumulated relations rather than those filled now.
void SCoocs::ExpliqueRelations(typLien* cellule)
{
    for (int i = 0; i < NbEntrees(); ++i) {
        if ((mesSatisfaits & (uint64_t{1} << i)) == 0) continue;
        PoidsCond poids;
        monDico->AppliqueRelationsEntree(i, cellule, &poids, 2, mesCandidats != nullptr ? &mesCandidats[i] : nullptr,
                                         mesRempliesCumul);
        return;
    }
}

// Applies the relations of every complete entry and lowers its weight by the second factor: 120
// with 64 becomes 60. Factors of 128 or more change nothing.
void SCoocs::PondereSatisfaits(typLien* cellule)
{
    for (int i = 0; i < NbEntrees(); ++i) {
        if ((mesSatisfaits & (uint64_t{1} << i)) == 0 || mesCandidats == nullptr) continue;
        PoidsCond poids;
        monDico->AppliqueRelationsEntree(i, cellule, &poids, 1, &mesCandidats[i], mesRempliesCumul);
        if (poids.monPoidsB < 128) mesCandidats[i].monPoids = Echelle(mesCandidats[i].monPoids, poids.monPoidsB);
    }
}

bool SCoocs::PoidsRelationPourNoeud(int r, typLien* cellule, SArbre* noeud, uint8_t* poids)
{
    if (r < 0 || r > 15 || monDico == nullptr) return false;
    // Possible entries are consulted only when no entry is complete. The first one that accepts
    // the node decides, and *poids is written only in that case.
    const uint64_t ensemble = mesSatisfaits != 0 ? mesSatisfaits : mesPossibles;
    for (int i = 0; i < NbEntrees(); ++i) {
        if ((ensemble & (uint64_t{1} << i)) == 0 || (Relations(i) & (1u << r)) == 0) continue;
        PoidsCond w;
        if (monDico->VerifieRelationEntreeNoeud(i, r, noeud, cellule, &w)) {
            if (poids != nullptr) *poids = w.monPoidsA;
            return true;
        }
    }
    return false;
}

bool SCoocs::VerifieConditionsDico(SArbre* noeud, typLien* cellule)
{
    return monDico != nullptr && monDico->VerifieConditions(noeud, cellule);
}

// A dictionary without conditions leaves the set as it is. When the conditions fail, no entry
// remains possible or complete and nothing is expected, but the filled relations and the code are
// kept.
void SCoocs::Valide(SArbre* noeud)
{
    if (monDico == nullptr || monDico->DonneConditions() == 0 || VerifieConditionsDico(noeud, nullptr)) return;
    mesPossibles = 0;
    mesSatisfaits = 0;
    mesAttendues = 0;
}
