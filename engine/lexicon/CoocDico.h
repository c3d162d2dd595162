#pragma once
// The cooccurrence dictionary of a verb lexeme, or of a verb and one of its
// dependant lexemes: the verb's usual constructions (EntreeCooc), decoded
// from the cooccurrence tables, with the dictionary-level relation list, the
// government alerts and, for a pair dictionary, the trait through which it
// was reached and the condition list that gates it. Built once in the pool
// of the owner's analyser and never changed afterwards.
//
// Record list (record table, every number big-endian), read from an offset:
//   u32 W, index = W without bit 31:
//   - 0: end;
//   - 0x7FFFFFFF: a u32 follows, the government alert list (condition
//     table); end;
//   - 1 to 26: shared group `index`, then u8 m (weight class); the group
//     list (at the group table's offset for it) is a run of {u32 relation
//     list, u8 flags, u8 trait when flags & 0x40} ended by a u32 0: one
//     entry per element, weight of class m (128 above 8), no alerts;
//   - any other: u8 f, u32 alert list when f & 0x80, u8 trait when f & 0x40:
//     one entry, weight of class f & 7, relation list = index.
// Relation list (relation table): {u8 key, u32 conditions} with keys
// ascending, ended by key 0; key k is relation k - 1.
//
// Data that breaks these formats never makes a read leave its table: the
// list ends where it leaves it. A list of more than 64 entries keeps its
// first 64 (the candidate masks of a parse node hold 64).

#include <cstdint>

#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/EntreeCooc.h"
#include "engine/lexicon/ObjetSysto.h"
#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/typCondCooc.h"

class Dico;
class IterCondCooc;
class SArbre;
class ServicesAnalexLexie;
class Tas;
class typContexte;
struct typLien;
struct CandidatCooc;

class CoocDico : public ObjetSysto {
public:
    static constexpr int kMaxEntrees = 64;
    // Pair codes 2419 to 2673 are stored minus this base; 0 is no code.
    static constexpr uint16_t kBaseCode = 2418;

    // The empty dictionary of a verb without cooccurrence data: no entries,
    // every other field zero, owner set.
    explicit CoocDico(Dico* proprietaire) : monProprietaire(proprietaire) {}

    // Builds a dictionary in `tas` (the pool of the owner's analyser) from
    // the record list at `listeRecords`: `tableRelations` is the
    // dictionary-level relation list (1: none), `relation` a relation number
    // added to every entry's mask (0: none), `trait` the pair trait 2419 to
    // 2673 (0: none) and `conditions` the sorte-5 list that gates a pair
    // dictionary (0: none). Null without a pool.
    static CoocDico* ConstruisCoocDico(Dico* proprietaire, Tas* tas, uint32_t tableRelations, uint32_t listeRecords,
                                       uint16_t relation, uint16_t trait, uint32_t conditions);

    // The same for the analyser's main lexicon, in the analyser's first pool
    // (null without an analyser or pool).
    static CoocDico* ConstruisCoocDico(ServicesAnalexLexie* analex, uint32_t tableRelations, uint32_t listeRecords,
                                       uint16_t relation, uint16_t trait, uint32_t conditions);

    Dico* DonneProprietaire() const { return monProprietaire; }
    uint32_t DonneTableRelations() const { return maTableRelations; }
    uint32_t DonneConditions() const { return mesConditions; }
    // The pair trait (0: none) into `code`, and the gating conditions.
    uint32_t DonneCodeEtConditions(uint16_t& code) const
    {
        code = monCode == 0 ? 0 : static_cast<uint16_t>(monCode + kBaseCode);
        return mesConditions;
    }
    uint8_t DonneNbEntrees() const { return monNbEntrees; }
    const EntreeCooc* DonneEntrees() const { return mesEntrees; }
    uint32_t DonneAlertesRegime() const { return mesAlertesRegime; }

    // Entry i's fields; 0 for an index outside the dictionary.
    uint16_t DonneRelationsEntree(int i) const { return EstEntree(i) ? mesEntrees[i].DonneRelations() : 0; }
    uint16_t DonneTraitEntree(int i) const { return EstEntree(i) ? mesEntrees[i].DonneTrait() : 0; }
    uint8_t DonnePoidsEntree(int i) const { return EstEntree(i) ? mesEntrees[i].DonnePoids() : 0; }
    uint32_t DonneListeRelationsEntree(int i) const { return EstEntree(i) ? mesEntrees[i].DonneListeRelations() : 0; }
    uint32_t DonneAlertesEntree(int i) const { return EstEntree(i) ? mesEntrees[i].DonneAlertes() : 0; }

    // The dictionary-level relation list, and its index (read from the
    // installed tables: the list is read here once, not on every question).
    void MetsTableRelations(uint32_t decalage);
    // Whether the dictionary-level relation list names relation r (0 to 15)
    // in a record of its own, and that record's conditions offset: the
    // first record of key r + 1 in the list's order, as a walk of the list
    // would find it. False without a list (offset 0 or 1).
    bool RelationListeeDico(int r, uint32_t& conditions) const
    {
        if (r < 0 || r > 15 || (mesRelationsDico & (1u << r)) == 0) return false;
        conditions = mesConditionsDico[r];
        return true;
    }
    // Other entries: their relation lists are read from the tables again.
    void MetsEntrees(EntreeCooc* entrees)
    {
        mesEntrees = entrees;
        mesRelationsLues = nullptr;
        monNbRelationsLues = 0;
    }
    void MetsConditions(uint32_t decalage) { mesConditions = decalage; }
    // The gating conditions and the pair code, kept in a byte as code - 114
    // (0 for code 0), read back + 2418: codes 2419 to 2673 come back as given.
    void MetsConditionsEtCode(uint32_t decalage, uint16_t code)
    {
        mesConditions = decalage;
        monCode = code == 0 ? 0 : static_cast<uint8_t>(code - 114);
    }
    void MetsNbEntrees(uint8_t nb) { monNbEntrees = nb; }
    void MetsAlertesRegime(uint32_t decalage) { mesAlertesRegime = decalage; }

    // The conditions (sorte-4 list offset) that the dictionary-level relation
    // list gives relation r; 0 when it lists none or there is no list.
    uint32_t DonneConditionsRelation(int r) const;
    // Whether the dictionary-level relation list names relation r (0 to
    // 15) and no record of that relation's condition list (the one
    // RelationListeeDico gives) has a sub-list of its own. Read from the
    // tables once per relation while the list stays the dictionary's.
    bool ConditionsRelationSansSousListe(int r);

    // Without a node: whether the dictionary-level conditions of relation r
    // hold code c, or a code compatible with it whose own conditions carry
    // no blocking code (with `sousVerification`). Without conditions for r:
    // r is 0 and c is 2616 or compatible with it.
    bool ContientConditionRelation(int r, uint16_t c, bool sousVerification) const;

    // Evaluation on parse-tree nodes (N the dependant, O its head).
    // The dictionary-level conditions of relation r on N, tried once per
    // attachment: without a relation list it holds with code 2622; the
    // matching code goes to `code`.
    bool VerifieRelationDico(int attachement, int r, SArbre* noeud, SArbre* autre, uint16_t* code, bool drapeau1,
                             bool drapeau2);
    // Whether VerifieRelationDico(_, r, noeud, ...) answers false without
    // testing anything on the nodes nor writing anything (its memo of the
    // retained codes aside): relation r (not 0) absent from the relation
    // list, or the walk kept for r and the node's category left with no code
    // to test. False when a test would have to run, or when it would hold.
    // `categorie` is the node's category (ServicesArbre::DonneCategorie).
    bool RefuseRelationSansTest(int r, SArbre* noeud, int categorie);
    // Whether entry i admits code c under relation r (with N, the sub-list
    // must hold on it). Not listed: `force`, or r 0 with c 2616 or
    // compatible with it; listed, `force` lets any code of the list match.
    bool VerifieRelationEntree(int i, int r, uint16_t c, bool sousVerification, SArbre* noeud, typLien* cellule,
                               bool exact, bool sousRecherche, bool force);
    // The walks of the entries' condition lists that one attachment makes
    // for a dependant, a head and a code (SCoocs::Rattache, entry after
    // entry): a list walked again under the same relation answers as its
    // first walk did where that walk wrote nothing
    // (ChercheConditionTenue's `sansEffet`) and nothing was written since
    // by the searches given the record: the tests would read what they read
    // then. A search that writes, or asks the subject tests, empties it.
    class MarchesEntrees {
    public:
        MarchesEntrees(uint16_t code, SArbre* noeud, SArbre* autre) : monCode(code), monNoeud(noeud), monAutre(autre) {}
        bool Pour(uint16_t code, const SArbre* noeud, const SArbre* autre) const
        {
            return code == monCode && noeud == monNoeud && autre == monAutre;
        }
        // The walk kept for the list and relation, or null.
        const bool* Cherche(uint32_t liste, uint16_t relation, uint16_t* trouve) const
        {
            for (int k = 0; k < monNb; ++k)
                if (mesMarches[k].liste == liste && mesMarches[k].relation == relation) {
                    *trouve = mesMarches[k].trouve;
                    return &mesMarches[k].tient;
                }
            return nullptr;
        }
        void Retiens(uint32_t liste, uint16_t relation, uint16_t trouve, bool tient)
        {
            mesMarches[monProchain] = Marche{liste, relation, trouve, tient};
            monProchain = (monProchain + 1) % kMax;
            if (monNb < kMax) ++monNb;
        }
        void Vide()
        {
            monNb = 0;
            monProchain = 0;
        }

    private:
        static constexpr int kMax = 8;
        struct Marche {
            uint32_t liste = 0;
            uint16_t relation = 0;
            uint16_t trouve = 0;
            bool tient = false;
        };
        uint16_t monCode;
        const SArbre* monNoeud;
        const SArbre* monAutre;
        Marche mesMarches[kMax];
        int monNb = 0;
        int monProchain = 0;
    };
    // The first relation of entry i within `masque` that N satisfies, into
    // `relation`; `codeTrouve` gets the matching condition code. With
    // `marches` (made for this code and these nodes), the walks it keeps
    // answer for the lists walked again.
    bool ChercheRelationEntree(int i, int attachement, uint16_t masque, int* relation, uint16_t code, SArbre* noeud,
                               SArbre* autre, uint16_t* codeTrouve, PoidsCond* poids,
                               MarchesEntrees* marches = nullptr);
    // The alert lists of entry i and of the dictionary on the cell's node.
    void VerifieAlertesEntree(int i, typLien* cellule, int argument, CandidatCooc* candidat);
    void VerifieAlertesRegime(typLien* cellule, int argument);
    // Relation r of entry i checked on a dependant of the cell's head.
    bool VerifieRelationEntreeNoeud(int i, int r, SArbre* dependant, typLien* cellule, PoidsCond* poids);
    // Every relation of entry i checked on the head's dependants (mode 1
    // skips those the candidate already marks); true when all held.
    bool AppliqueRelationsEntree(int i, typLien* cellule, PoidsCond* poids, int mode, CandidatCooc* candidat,
                                 uint16_t masque);
    // The gating conditions in mode 2 on N; false without conditions.
    bool VerifieConditions(SArbre* noeud, typLien* cellule);

private:
    bool EstEntree(int i) const { return i >= 0 && i < monNbEntrees && mesEntrees != nullptr; }

    Dico* monProprietaire = nullptr;
    uint32_t maTableRelations = 0;
    EntreeCooc* mesEntrees = nullptr;
    uint8_t monNbEntrees = 0;
    uint8_t monCode = 0;
    uint32_t mesAlertesRegime = 0;
    uint32_t mesConditions = 0;
    // The index of the dictionary-level relation list (MetsTableRelations):
    // bit r set when a record names relation r, with the first such
    // record's conditions. The list lies in the read-only tables and the
    // offset changes only through MetsTableRelations, which rebuilds the
    // index: an answer read from it is the one a walk of the list gives.
    uint16_t mesRelationsDico = 0;
    uint32_t mesConditionsDico[16] = {};
    // ConditionsRelationSansSousListe's answers: bit r of the second word
    // set once relation r's list was read, bit r of the first its answer
    // (emptied with the index).
    uint16_t mesRelationsSansSousListe = 0;
    uint16_t mesRelationsSousListesLues = 0;
    // The codes the walk of VerifieRelationDico tests, kept per relation
    // (1 to 15) and category of the dependant (direct-mapped; relation 0:
    // an empty place). What they are computed from never changes while
    // the dictionary lives: the list (mesConditionsDico, rebuilt with the
    // memo emptied by MetsTableRelations, in the read-only tables), the
    // relation, the category and its classes (the class table of the rule
    // services, installed before any analysis), and the tests the rule
    // services refuse whatever they are asked (RefuseToujours, fixed with
    // them). In the pool, for the dictionaries ConstruisCoocDico builds
    // with a relation list; null for the others, whose walks are made in
    // full. Nearly every such dictionary is asked: 16 places of 44 bytes
    // (32 spared no instructions; 8 cost 0.1 % more of the rule base's).
    struct MarcheRetenue {
        uint16_t categorie = 0;
        uint8_t relation = 0;
        bool retenue = false;
        CodesRetenus codes;
    };
    static constexpr int kNbMarches = 16;
    MarcheRetenue* mesMarches = nullptr;
    // The memo's place for relation r and N's category, filled when it held
    // another pair.
    MarcheRetenue& DonneMarche(int r, int categorie, uint32_t conditions, SArbre* noeud);
    // Each entry's relation list as the list's reader gives it (code and
    // value of each record, in order), read once by ConstruisCoocDico for
    // the offset it holds: a list read from the read-only tables at the
    // same offset gives the same records. An entry whose offset has
    // changed since, or whose list has more than kMaxRelationsLues records,
    // is read from the tables.
    struct RelationsLues {
        static constexpr int kMax = 8;
        uint32_t liste = 0;
        uint8_t nb = 0;
        bool complet = false;
        uint16_t codes[kMax] = {};
        uint32_t valeurs[kMax] = {};
    };
    RelationsLues* mesRelationsLues = nullptr;
    uint8_t monNbRelationsLues = 0;
    const RelationsLues* RelationsLuesEntree(int i) const;
};

// The list-match of a relation's condition list without a node: a record
// matches when `tout` is set, its code is `code`, or (without `exact`) the
// codes are compatible under `rel`. Without `sousVerification` a match
// answers at once; with it, the match counts when its sub-list (sorte 5)
// holds no blocking code (2355, 2356, 2366, 2370, or 2312 with a value byte
// of 59 or less). With `sousRecherche`, a record that does not match counts
// when its sub-list holds a condition of code `code`.
bool ListeContientCodeSansNoeud(IterCondCooc& liste, int rel, uint16_t code, bool sousVerification, bool exact,
                                bool sousRecherche, bool tout);

// The entries' condition-list walks CoocDico::MarchesEntrees answered on
// the calling thread instead of walking the list again.
uint64_t DonneNbMarchesEntreesReprises();
