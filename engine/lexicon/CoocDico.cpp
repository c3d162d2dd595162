/*
 * Decodes the byte lists of the cooccurrence tables into a dictionary held in a pool, then answers
 * whether a code or a parse-tree node fits a relation. Construction fills the entries, trims their
 * array, and only then copies their short relation lists and sets aside a memo of walks, so that
 * later questions read the tables less. Questions are put either to the dictionary's own relation
 * list, through an index of relations 0 to 15, or to an entry's list, which in some cases falls
 * back on the dictionary's conditions. Index, copies and memo derive from list offsets, so an
 * offset must change through its setter, which empties them.
 */
#include "engine/lexicon/CoocDico.h"

#include <new>

#include "base/containers/Tas.h"
#include "engine/lexicon/CandidatCooc.h"
#include "engine/lexicon/CodesCompatibles.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/LstAlertes.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/lexicon/TablesCooc.h"

namespace {

// Counts, per thread, the walks that ChercheRelationEntree answered from its memo. Nothing here
// resets it, so a measure is the difference between two readings.
thread_local uint64_t tNbMarchesEntreesReprises = 0;

// Clears bit 31 of a record word. A word of 0x80000000 therefore gives index 0 and ends the list
// just as 0 does.
constexpr uint32_t kMasqueIndex = 0x7FFFFFFF;
// The index that announces the government alert list.
constexpr uint32_t kMarqueAlertesRegime = 0x7FFFFFFF;
constexpr uint32_t kDernierGroupe = TablesCooc::kNbGroupes;

// The mask of relations listed by the relation list at `decalage`, up to its
// key 0; keys beyond relation 15 have no bit.
uint16_t RelationsListees(const TablesCooc& tables, uint32_t decalage)
{
    uint16_t masque = 0;
    CurseurCooc c = CurseurCooc::Sur(tables, TablesCooc::kRelations, decalage);
    uint8_t cle = 0;
    uint32_t conditions = 0;
    // The conditions offset is read although its value is unused: it moves the cursor to the next
    // key. Key k sets bit k - 1, so keys 1 and 3 give the mask 0x0005.
    while (c.Lis8(cle) && cle != 0 && c.Lis32(conditions)) {
        if (cle <= 16) masque = static_cast<uint16_t>(masque | (1u << (cle - 1)));
    }
    return masque;
}

// Fills the entry array while it has room; further entries are read and
// dropped.
struct Remplissage {
    const TablesCooc& tables;
    EntreeCooc* entrees;
    int nb = 0;
    // Bits that every entry receives whatever its own list names: bit 0, and the relation asked
    // for at construction, if any.
    uint16_t masqueBase;

    void Ajoute(uint8_t poids, uint8_t trait, uint32_t relations, uint32_t alertes)
    {
        // Only the storing stops when the array is full; the caller goes on reading, so it still
        // reaches the government alerts that end the record list.
        if (nb >= CoocDico::kMaxEntrees) return;
        EntreeCooc& e = entrees[nb++];
        e.monPoids = poids;
        e.monTrait = trait;
        e.maListeRelations = relations;
        // With a base of 0x0009 (relation 3 and bit 0) and a list that names relation 1, the mask
        // is 0x000B.
        e.mesRelations = static_cast<uint16_t>(masqueBase | RelationsListees(tables, relations));
        e.mesAlertes = alertes;
    }
};

// The elements of shared group n, each an entry of weight `poids`.
void LisGroupe(Remplissage& r, uint32_t n, uint8_t poids)
{
    CurseurCooc c = CurseurCooc::Sur(r.tables, TablesCooc::kCooccurrences, r.tables.DonneGroupe(n));
    uint32_t relations = 0;
    uint8_t drapeaux = 0;
    // The trait byte is present only under flag 0x40. Reading it without the flag would take the
    // first byte of the next element's offset and shift the rest of the group.
    while (c.Lis32(relations) && relations != 0 && c.Lis8(drapeaux)) {
        uint8_t trait = 0;
        // An element cut short is dropped; the elements added before it stay.
        if ((drapeaux & 0x40) && !c.Lis8(trait)) return;
        r.Ajoute(poids, trait, relations, 0);
    }
}

}  // namespace

// Returns null only for lack of a pool. A record list that is empty or cut short still gives a
// dictionary, with the entries decoded so far. Between the allocation of the entries and their
// trimming, nothing else may be allocated in this pool, since the trimming acts on the last
// allocation.
CoocDico* CoocDico::ConstruisCoocDico(Dico* proprietaire, Tas* tas, uint32_t tableRelations, uint32_t listeRecords,
                                      uint16_t relation, uint16_t trait, uint32_t conditions)
{
    if (tas == nullptr) return nullptr;
    CoocDico* dico = new (tas) CoocDico(nullptr);
    // Room for the full 64 entries is taken at once because their number is known only after
    // decoding.
    auto* entrees = static_cast<EntreeCooc*>(tas->Alloue(sizeof(EntreeCooc) * kMaxEntrees));
    dico->MetsEntrees(entrees);
    dico->MetsTableRelations(tableRelations);
    dico->MetsConditionsEtCode(conditions, trait);
    dico->MetsAlertesRegime(0);

    const TablesCooc& tables = DonneTablesCooc();
    uint16_t masqueBase = 1;
    // Relation 4 gives 0x0011. The mask has 16 bits, so a relation of 16 to 31 is lost in the cast
    // and leaves bit 0 alone.
    if (relation != 0) masqueBase = static_cast<uint16_t>((1u << (relation & 31)) | 1u);
    Remplissage r{tables, entrees, 0, masqueBase};

    CurseurCooc c = CurseurCooc::Sur(tables, TablesCooc::kCooccurrences, listeRecords);
    uint32_t mot = 0;
    while (c.Lis32(mot)) {
        const uint32_t index = mot & kMasqueIndex;
        if (index == 0) break;
        // This test must come before the ordinary case, where the marker would pass for the offset
        // of a relation list.
        if (index == kMarqueAlertesRegime) {
            uint32_t alertes = 0;
            if (c.Lis32(alertes)) dico->MetsAlertesRegime(alertes);
            break;
        }
        // Small indexes are group numbers, not offsets. The class byte that follows applies to
        // each element of the group, and the main list resumes after it.
        if (index <= kDernierGroupe) {
            uint8_t classe = 0;
            if (!c.Lis8(classe)) break;
            LisGroupe(r, index, tables.DonnePoids(classe));
            continue;
        }
        uint8_t drapeaux = 0;
        uint32_t alertes = 0;
        uint8_t octetTrait = 0;
        // The order of the operands is the order of the bytes: flags, then alerts, then trait.
        // Flags 0xC5 announce four bytes of alerts and one of trait, with weight class 5. A record
        // cut short adds no entry and ends the list.
        if (!c.Lis8(drapeaux) || ((drapeaux & 0x80) && !c.Lis32(alertes)) || ((drapeaux & 0x40) && !c.Lis8(octetTrait)))
            break;
        r.Ajoute(tables.DonnePoids(drapeaux & 7), octetTrait, index, alertes);
    }

    // Ajoute stops at 64, so the count fits in a byte.
    dico->MetsNbEntrees(static_cast<uint8_t>(r.nb));
    // The entry array is the pool's last allocation: the unused room goes
    // back to the pool.
    if (r.nb == 0) {
        // With no entries the whole array goes back, and the pointer is cleared so that it does
        // not designate returned room.
        tas->LibereDernier();
        dico->MetsEntrees(nullptr);
    } else {
        tas->AjusteDernier(sizeof(EntreeCooc) * static_cast<uint64_t>(r.nb));
    }
    // Each entry's relation list, read once, and for a dictionary with a
    // relation list (offsets 0 and 1: none) the memo of its dictionary-level
    // walks: after the entries, once their number is known, so that the
    // pool keeps the room of the entries there are only.
    auto* lues = r.nb > 0 ? static_cast<RelationsLues*>(tas->Alloue(sizeof(RelationsLues) * r.nb)) : nullptr;
    MarcheRetenue* marches =
        tableRelations > 1 ? static_cast<MarcheRetenue*>(tas->Alloue(sizeof(MarcheRetenue) * kNbMarches)) : nullptr;
    if (r.nb > 0 && lues != nullptr) {
        for (int i = 0; i < r.nb; ++i) {
            RelationsLues& l = *new (lues + i) RelationsLues{};
            l.liste = entrees[i].DonneListeRelations();
            l.complet = true;
            IterCondCooc iter(l.liste, 3);
            typCondCooc record;
            while (iter.Suivant(record)) {
                // Reached only when a ninth record has been read, so a list of exactly eight stays
                // complete. An incomplete copy is ignored by RelationsLuesEntree, and the entry's
                // list is then walked in the tables.
                if (l.nb == RelationsLues::kMax) {
                    l.complet = false;
                    break;
                }
                l.codes[l.nb] = record.monCode;
                l.valeurs[l.nb] = record.maValeur;
                ++l.nb;
            }
        }
        // Set after the last call to MetsEntrees, which clears these two fields.
        dico->mesRelationsLues = lues;
        dico->monNbRelationsLues = static_cast<uint8_t>(r.nb);
    }
    if (marches != nullptr) {
        // Relation 0 in a fresh place means empty, so each place must be constructed before
        // DonneMarche compares against it.
        for (int i = 0; i < kNbMarches; ++i) new (marches + i) MarcheRetenue{};
        dico->mesMarches = marches;
    }
    dico->monProprietaire = proprietaire;
    return dico;
}

CoocDico* CoocDico::ConstruisCoocDico(ServicesAnalexLexie* analex, uint32_t tableRelations, uint32_t listeRecords,
                                      uint16_t relation, uint16_t trait, uint32_t conditions)
{
    if (analex == nullptr) return nullptr;
    return ConstruisCoocDico(analex->DonneDico(), analex->DonneTas(), tableRelations, listeRecords, relation, trait,
                             conditions);
}

// Everything derived from the former list is emptied first, even when the new offset designates no
// list; otherwise old conditions would go on answering.
void CoocDico::MetsTableRelations(uint32_t decalage)
{
    maTableRelations = decalage;
    mesRelationsDico = 0;
    mesRelationsSansSousListe = mesRelationsSousListesLues = 0;
    for (uint32_t& c : mesConditionsDico) c = 0;
    // The memo is null while the dictionary is being built, since its room is allocated after this
    // call. Relation 0 can mark an empty place because relation 0 is not looked up in the memo.
    if (mesMarches != nullptr)
        for (int i = 0; i < kNbMarches; ++i) mesMarches[i].relation = 0;
    // Offsets 0 and 1 designate no list: the tables are not read.
    if (decalage <= 1) return;
    IterCondCooc iter(decalage, 3);
    typCondCooc record;
    while (iter.Suivant(record)) {
        // The first record of a relation wins and later duplicates are passed over, as in a walk
        // that stops at the first match. Testing the code against 15 first keeps the shift within
        // the mask.
        if (record.monCode > 15 || (mesRelationsDico & (1u << record.monCode)) != 0) continue;
        mesRelationsDico = static_cast<uint16_t>(mesRelationsDico | (1u << record.monCode));
        mesConditionsDico[record.monCode] = record.maValeur;
    }
}

// The answer is computed on the first question and kept in two bits: one says the list was read,
// the other gives the result. One bit alone could not tell "not yet read" from "no".
bool CoocDico::ConditionsRelationSansSousListe(int r)
{
    uint32_t conditions = 0;
    if (!RelationListeeDico(r, conditions)) return false;
    const auto bit = static_cast<uint16_t>(1u << r);
    if ((mesRelationsSousListesLues & bit) == 0) {
        mesRelationsSousListesLues = static_cast<uint16_t>(mesRelationsSousListesLues | bit);
        IterCondCooc liste(conditions, 4);
        typCondCooc condition;
        // Stays true for a list without records, and turns false at the first condition whose
        // value is not 0.
        bool sans = true;
        while (sans && liste.Suivant(condition)) sans = condition.maValeur == 0;
        if (sans) mesRelationsSansSousListe = static_cast<uint16_t>(mesRelationsSansSousListe | bit);
    }
    return (mesRelationsSansSousListe & bit) != 0;
}

// Reads the tables directly, and so also reaches relations above 15, which the index leaves out. A
// result of 0 does not tell an absent relation from one listed with offset 0.
uint32_t CoocDico::DonneConditionsRelation(int r) const
{
    // Offsets 0 and 1 designate no list.
    if (maTableRelations <= 1 || r < 0 || r > 254) return 0;
    const unsigned cherchee = static_cast<unsigned>(r) + 1;
    CurseurCooc c = CurseurCooc::Sur(DonneTablesCooc(), TablesCooc::kRelations, maTableRelations);
    uint8_t cle = 0;
    uint32_t conditions = 0;
    // Ascending keys let the walk stop early: for relation 4 (key 5) among keys 1, 3 and 7, it
    // ends at 7 and answers 0.
    while (c.Lis8(cle) && cle != 0 && cle <= cherchee && c.Lis32(conditions)) {
        if (cle == cherchee) return conditions;
    }
    return 0;
}

bool CoocDico::ContientConditionRelation(int r, uint16_t c, bool sousVerification) const
{
    const uint32_t conditions = DonneConditionsRelation(r);
    if (conditions == 0) return r == 0 && (c == 2616 || CodesCompatibles(2616, c, r, r));
    IterCondCooc liste(conditions, 4);
    return ListeContientCodeSansNoeud(liste, r, c, sousVerification, false, false, false);
}

namespace {

// Whether the sorte-5 list at `valeur` holds a code that blocks a match made
// without a node.
bool SousListeBloque(uint32_t valeur)
{
    IterCondCooc sousListe(valeur, 5);
    typCondCooc condition;
    while (sousListe.Suivant(condition)) {
        switch (condition.monCode) {
            case 2355:
            case 2356:
            case 2366:
            case 2370: return true;
            case 2312:
                // Only the low byte counts: 0x013B (59) blocks, 0x0140 (64) does not.
                if ((condition.maValeur & 0xFF) <= 59) return true;
                break;
            default: break;
        }
    }
    return false;
}

bool SousListeContient(uint32_t valeur, uint16_t code)
{
    IterCondCooc sousListe(valeur, 5);
    typCondCooc condition;
    while (sousListe.Suivant(condition)) {
        // Equality only: compatible codes do not count in a sub-list.
        if (condition.monCode == code) return true;
    }
    return false;
}

}  // namespace

// Advances the caller's iterator and leaves it just after the record that answered, so a second
// question needs a new iterator.
bool ListeContientCodeSansNoeud(IterCondCooc& liste, int rel, uint16_t code, bool sousVerification, bool exact,
                                bool sousRecherche, bool tout)
{
    typCondCooc condition;
    while (liste.Suivant(condition)) {
        const bool correspond =
            tout || condition.monCode == code || (!exact && CodesCompatibles(condition.monCode, code, rel, rel));
        if (correspond) {
            // A match refused by its sub-list does not end the walk, since a later record may
            // still match. Its sub-list is not searched for the code either, even with
            // `sousRecherche`.
            if (!sousVerification || !SousListeBloque(condition.maValeur)) return true;
        } else if (sousRecherche && SousListeContient(condition.maValeur, code)) {
            return true;
        }
    }
    return false;
}

// Evaluation on parse-tree nodes.

namespace {

// The record of relation r in the relation list at `liste`: its conditions
// offset into `conditions`; false when the list does not name r.
bool RelationListee(uint32_t liste, int r, uint32_t& conditions)
{
    // The first record of the relation answers. When there is none, `conditions` keeps the
    // caller's value, so callers set it to 0 beforehand.
    IterCondCooc iter(liste, 3);
    typCondCooc record;
    while (iter.Suivant(record)) {
        if (record.monCode == r) {
            conditions = record.maValeur;
            return true;
        }
    }
    return false;
}

}  // namespace

bool CoocDico::VerifieRelationDico(int /*attachement*/, int r, SArbre* noeud, SArbre* autre, uint16_t* code,
                                   bool /*drapeau1*/, bool /*drapeau2*/)
{
    if (maTableRelations <= 1) {
        if (code != nullptr) *code = 2622;
        return true;
    }
    uint32_t conditions = 0;
    // The index answers as RelationListee(maTableRelations, r, conditions).
    if (RelationListeeDico(r, conditions)) {
        ServicesArbre* a = DonneServicesArbre();
        // The memo needs a node to take the category from and a relation other than 0; failing
        // that, the list is walked in full.
        if (mesMarches == nullptr || r == 0 || a == nullptr || noeud == nullptr)
            return ChercheConditionTenue(0, conditions, false, r, r, 0, noeud, autre, code, nullptr, nullptr);
        // The walk from the codes kept for the relation and the category.
        const MarcheRetenue& m = DonneMarche(r, a->DonneCategorie(noeud), conditions, noeud);
        // When the codes could not be retained, the full walk below gives the answer.
        if (m.retenue) return ChercheConditionTenueRetenue(m.codes, conditions, r, noeud, autre, code);
        return ChercheConditionTenue(0, conditions, false, r, r, 0, noeud, autre, code, nullptr, nullptr);
    }
    // An unlisted relation is refused, except relation 0, which is decided by the test of code 0
    // on the node.
    if (r != 0) return false;
    if (code != nullptr) *code = 0;
    uint8_t arret = 0;
    return TesteCodeSurNoeud(0, 0, 0, noeud, autre, &arret);
}

CoocDico::MarcheRetenue& CoocDico::DonneMarche(int r, int categorie, uint32_t conditions, SArbre* noeud)
{
    // Each pair has one possible place: category 3 with relation 2 gives 23 % 16 = 7, and so does
    // category 5 with relation 4 (39 % 16). Such pairs evict each other, so the returned reference
    // holds its pair only until the next call.
    MarcheRetenue& m = mesMarches[(static_cast<unsigned>(categorie) * 7u + static_cast<unsigned>(r)) % kNbMarches];
    if (m.relation != r || m.categorie != categorie) {
        m.relation = static_cast<uint8_t>(r);
        m.categorie = static_cast<uint16_t>(categorie);
        // A failure to retain is kept as well, so it is not tried again while the pair holds its
        // place.
        m.retenue = RetiensCodes(conditions, r, noeud, &m.codes);
    }
    return m;
}

// Must follow the same order of cases as VerifieRelationDico: a change to one has to be carried
// into the other, or a relation could be refused here that would hold there.
bool CoocDico::RefuseRelationSansTest(int r, SArbre* noeud, int categorie)
{
    // VerifieRelationDico's steps, up to the first test it would run.
    if (maTableRelations <= 1) return false;
    uint32_t conditions = 0;
    if (!RelationListeeDico(r, conditions)) return r != 0;
    if (mesMarches == nullptr || r == 0 || noeud == nullptr || DonneServicesArbre() == nullptr) return false;
    const MarcheRetenue& m = DonneMarche(r, categorie, conditions, noeud);
    // At least one retained code means a test would run, so no refusal can be given in advance.
    if (!m.retenue || m.codes.nb != 0) return false;
    // ChercheConditionTenueRetenue then tries no code (without the node
    // services it would walk the list itself).
    return DonneServicesMots() != nullptr && DonneServicesReglesArbre() != nullptr;
}

bool CoocDico::VerifieRelationEntree(int i, int r, uint16_t c, bool sousVerification, SArbre* noeud, typLien* cellule,
                                     bool exact, bool sousRecherche, bool force)
{
    if (!EstEntree(i)) return false;
    uint32_t conditions = 0;
    if (!RelationListee(mesEntrees[i].DonneListeRelations(), r, conditions)) {
        if (force) return true;
        return r == 0 && (c == 2616 || CodesCompatibles(2616, c, r, r));
    }
    // The entry names the relation without conditions of its own, so the dictionary's apply. If
    // there are none either, the answer is false, even with `force`.
    if (conditions == 0) {
        conditions = DonneConditionsRelation(r);
        if (conditions == 0) return false;
    }
    IterCondCooc liste(conditions, 4);
    // Forced, any record of the list matches (the data-only test of a
    // relation filled without a node).
    return ListeContientCode(liste, r, c, sousVerification, noeud, cellule, exact, sousRecherche, force);
}

const CoocDico::RelationsLues* CoocDico::RelationsLuesEntree(int i) const
{
    if (mesRelationsLues == nullptr || i < 0 || i >= monNbRelationsLues) return nullptr;
    const RelationsLues& l = mesRelationsLues[i];
    // The offset is compared because the entry may have been given another list since the copy was
    // made.
    return l.complet && l.liste == mesEntrees[i].DonneListeRelations() ? &l : nullptr;
}

// Tries the entry's records in list order and stops at the first that holds. Relation 0 is tried
// last, as a fallback, when `masque` allows it and no record failed.
bool CoocDico::ChercheRelationEntree(int i, int /*attachement*/, uint16_t masque, int* relation, uint16_t code,
                                     SArbre* noeud, SArbre* autre, uint16_t* codeTrouve, PoidsCond* poids,
                                     MarchesEntrees* marches)
{
    if (!EstEntree(i)) return false;
    // A memo made for another code or other nodes is set aside for this call, neither read nor
    // emptied.
    if (marches != nullptr && !marches->Pour(code, noeud, autre)) marches = nullptr;
    bool echec = false;
    // One record of the list: 0 passed over, 1 held, 2 failed.
    const auto essaie = [&](uint16_t rel, uint32_t valeur) {
        // A relation outside the mask is passed over, which is not a failure and leaves the
        // fallback open.
        if (rel > 15 || (masque & (1u << rel)) == 0) return 0;
        bool tient = false;
        if (valeur != 0) {
            uint16_t trouve = 0;
            const bool* deja = marches != nullptr ? marches->Cherche(valeur, rel, &trouve) : nullptr;
            if (deja != nullptr) {
                tient = *deja;
                ++tNbMarchesEntreesReprises;
            } else {
                bool sansEffet = false;
                tient = ChercheConditionTenue(0, valeur, code != 2622, rel, rel, code, noeud, autre, &trouve, nullptr,
                                              poids, marches != nullptr ? &sansEffet : nullptr);
                if (marches != nullptr) {
                    // Only a walk that wrote nothing can be repeated from memory. One that wrote
                    // may have changed what the earlier walks read, so all of them are dropped.
                    if (sansEffet)
                        marches->Retiens(valeur, rel, trouve, tient);
                    else
                        marches->Vide();
                }
            }
            if (tient && codeTrouve != nullptr) *codeTrouve = trouve;
        } else {
            // A record without conditions holds for any code but 2622; `codeTrouve` is then left
            // untouched.
            tient = code != 2622;
        }
        if (!tient) return 2;
        if (relation != nullptr) *relation = rel;
        return 1;
    };
    if (const RelationsLues* lues = RelationsLuesEntree(i)) {
        for (int k = 0; k < lues->nb; ++k) {
            const int e = essaie(lues->codes[k], lues->valeurs[k]);
            if (e == 1) return true;
            if (e == 2) echec = true;
        }
    } else {
        IterCondCooc iter(mesEntrees[i].DonneListeRelations(), 3);
        typCondCooc record;
        while (iter.Suivant(record)) {
            const int e = essaie(record.monCode, record.maValeur);
            if (e == 1) return true;
            if (e == 2) echec = true;
        }
    }
    // With mask 0x0005, an entry listing only relation 2 answers false if that relation fails. One
    // listing only relation 7 has it passed over and goes on to relation 0.
    if (echec || (masque & 1u) == 0) return false;
    // Written before the last tests, which may still refuse: `relation` has a meaning only when
    // the answer is true.
    if (relation != nullptr) *relation = 0;
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    if ((code == 0 || code == 2622) && a != nullptr && m != nullptr && noeud != nullptr && a->ADrapeau(noeud, 0x10) &&
        m->EstLexie(a->DonneNoyau(noeud), 200))
        return false;
    if (code != 2622) return true;
    // The subject tests may write: the walks kept are let go.
    if (marches != nullptr) marches->Vide();
    uint8_t arret = 0;
    // Bit 8 of the entry's mask, relation 8, selects test 2626; otherwise the test is made with 0.
    const uint16_t test = (mesEntrees[i].DonneRelations() & 0x100) != 0 ? 2626 : 0;
    return TesteCodeSurNoeud(0, 0, test, noeud, autre, &arret);
}

uint64_t DonneNbMarchesEntreesReprises()
{
    return tNbMarchesEntreesReprises;
}

bool CoocDico::VerifieRelationEntreeNoeud(int i, int r, SArbre* dependant, typLien* cellule, PoidsCond* /*poids*/)
{
    if (!EstEntree(i)) return false;
    typCondCooc record;
    // Builds by hand the record that a walk of the entry's list would give. Relation 0 is accepted
    // unlisted and then carries the value 0.
    record.maSorte = 3;
    record.monCode = static_cast<uint16_t>(r);
    record.maTableRelations = maTableRelations;
    uint32_t conditions = 0;
    if (!RelationListee(mesEntrees[i].DonneListeRelations(), r, conditions) && r != 0) return false;
    record.maValeur = conditions;
    return VerifieRelationNoeud(record, cellule, dependant);
}

bool CoocDico::AppliqueRelationsEntree(int i, typLien* cellule, PoidsCond* /*poids*/, int mode, CandidatCooc* candidat,
                                       uint16_t masque)
{
    if (!EstEntree(i)) return false;
    const auto marque = [&](int d) { return candidat != nullptr && (candidat->mesMarques & (1u << d)) != 0; };
    // Only relations 6, 12 and 13 take their number from the candidate, and a counter of 0 counts
    // as 1. The other relations, or a null candidate, give 1.
    const auto nombre = [&](int d) {
        if (candidat == nullptr || (d != 6 && d != 12 && d != 13)) return 1;
        const int n = candidat->Compteur(d);
        return n == 0 ? 1 : n;
    };
    bool tout = true;
    bool zeroListee = false;
    IterCondCooc iter(mesEntrees[i].DonneListeRelations(), 3);
    typCondCooc record;
    while (iter.Suivant(record)) {
        const int d = record.monCode;
        if (d > 15) continue;
        // Noted before the mode 1 skip, so that a relation 0 listed but already marked is not
        // taken up again after the loop.
        if (d == 0) zeroListee = true;
        if (mode == 1 && marque(d)) continue;
        record.maTableRelations = maTableRelations;
        record.monMode = static_cast<uint8_t>(mode);
        // A failure does not end the loop: the remaining relations are still checked, and only the
        // overall answer turns false. An entry with nothing to check answers true.
        if (!VerifieRelationDependant(record, cellule, (masque & (1u << d)) != 0, nombre(d))) tout = false;
    }
    // An entry that does not list relation 0 takes the dictionary's conditions for it, if there
    // are any.
    if (!zeroListee && !(mode == 1 && marque(0))) {
        const uint32_t conditions = DonneConditionsRelation(0);
        if (conditions != 0) {
            typCondCooc zero;
            zero.maSorte = 3;
            zero.monCode = 0;
            zero.maValeur = conditions;
            zero.maTableRelations = maTableRelations;
            zero.monMode = static_cast<uint8_t>(mode);
            if (!VerifieRelationDependant(zero, cellule, (masque & 1u) != 0, 1)) tout = false;
        }
    }
    return tout;
}

bool CoocDico::VerifieConditions(SArbre* noeud, typLien* cellule)
{
    if (mesConditions == 0) return false;
    LstCondCooc liste(mesConditions, 4);  // sorte 5
    liste.MetsMode(2);
    // The evaluation needs somewhere to put its weights; they are dropped on return and only the
    // verdict is kept.
    PoidsCond poids;
    return liste.EvalueSurNoeud(noeud, cellule, nullptr, 0, &poids);
}

void CoocDico::VerifieAlertesEntree(int i, typLien* cellule, int argument, CandidatCooc* candidat)
{
    // Entries that come from a shared group have alert offset 0 and end here.
    if (!EstEntree(i) || mesEntrees[i].DonneAlertes() == 0) return;
    LstAlertesCooc liste(mesEntrees[i].DonneAlertes(), monProprietaire);
    liste.VerifieAlertes(cellule, argument, candidat);
}

void CoocDico::VerifieAlertesRegime(typLien* cellule, int argument)
{
    if (mesAlertesRegime == 0) return;
    LstAlertesRegime liste(mesAlertesRegime, monProprietaire);
    // These alerts belong to the dictionary and not to one construction, so no candidate is
    // passed.
    liste.VerifieAlertes(cellule, argument, nullptr);
}
