#pragma once
// The cooccurrence candidates of a verb node while its phrase is built: which
// entries of the verb's dictionary stay possible, which are complete, which
// relations were filled and which are still expected, and a weight per
// entry. Each attachment of a dependant filters and weighs the candidates
// (Rattache). Sets live in the analyser's pool and are never freed one by
// one. At most 64 entries: the masks are 64-bit.

#include <cstdint>

#include "engine/lexicon/CandidatCooc.h"
#include "engine/lexicon/ObjetSysto.h"

class CoocDico;
class SArbre;
class Tas;
struct typLien;

class SCoocs : public ObjetSysto {
public:
    // Every entry possible, with its weight; empty without a dictionary.
    SCoocs(CoocDico* dico, Tas* tas);
    // A copy with its own candidate array in `tas`.
    SCoocs(const SCoocs& source, Tas* tas);
    // A set of the model's dictionary with the given masks and code, the
    // model's cumulative filled relations and best weight, and `candidats`
    // (one per entry of the dictionary, in the pool) as its candidates.
    SCoocs(const SCoocs& modele, uint64_t possibles, uint64_t satisfaits, uint16_t attendues, uint16_t remplies,
           uint16_t code, CandidatCooc* candidats);
    virtual ~SCoocs() = default;

    SCoocs(const SCoocs&) = delete;
    SCoocs& operator=(const SCoocs&) = delete;

    virtual const SCoocs* DonneSCoocsSource() const { return this; }
    SCoocs* Duplique(Tas* tas) const;
    static bool SontEgaux(const SCoocs* a, const SCoocs* b);

    // The attachment of dependant N to head O under `relation`: the new set
    // (this one when `enPlace`), or null when no entry admits it.
    // `verification` skips the attachment predicates; `autres` are the
    // candidates of another set to count complements against.
    SCoocs* Rattache(SArbre* n, SArbre* o, int relation, int categorieRattachement, int choix, Tas* tas, bool enPlace,
                     bool verification, const CandidatCooc* autres);
    // Whether Rattache answers null for `relation` before it asks, weighs or
    // writes anything: no dictionary or no candidates, a relation outside 0
    // to 15, a second complement (12) before the first (6) is filled, a
    // third (13) before the second. A caller that only wants the new set may
    // leave the call out.
    bool RefuseRelationDEmblee(int relation) const
    {
        if (monDico == nullptr || mesCandidats == nullptr || relation < 0 || relation > 15) return true;
        if (relation == 12) return (mesRemplies & (1u << 6)) == 0;
        if (relation == 13) return (mesRemplies & (1u << 12)) == 0;
        return false;
    }
    // Whether Rattache(n, o, relation, ...) answers null at once or once past
    // the rule base's filter (ServicesReglesArbre::PredicatRattachement), the
    // dictionary refusing the relation without a test
    // (CoocDico::RefuseRelationSansTest): the call then leaves nothing but
    // what that filter writes, the current candidate's weight. The relation
    // is read for the dictionary as Rattache reads it; `categorie` is N's
    // category (ServicesArbre::DonneCategorie).
    bool RefuseApresFiltreSansTest(SArbre* n, int categorie, int relation);
    // The relation the dictionary is asked for `relation` with dependant N,
    // as Rattache reads it (a subject under N's flag 0x02 may be asked as
    // the first complement, 12 and 13 as 6); -1 without the node services.
    // The three tests below take it from their callers too, for one
    // reading of it: the same answers.
    int RelationDicoPour(SArbre* n, int relation) const;
    bool RefuseApresFiltreSansTest(SArbre* n, int categorie, int relation, int relationDico);
    // Whether the dictionary-level test of Rattache(n, o, relation, ...)
    // (CoocDico::VerifieRelationDico, the step after the rule base's filter)
    // writes nothing but the current candidate and reads nothing the filter
    // writes, so that a caller may run it before the filter: the relation
    // the dictionary is asked is 1 to 15 and the dictionary's relation list
    // names it, and no record of the relation's condition list has a
    // sub-list; or it is the subject (0), which the list does not name, and
    // the dependant is no infinitive that the position test admits (see
    // the definition). The walk is then one of the condition codes' general
    // tests, or the subject tests, in mode 0, which write the candidate's
    // weight factor and analyser flags (through the services) and the
    // walk's stop byte, mark nodes only in the other modes, and read of the
    // candidate only its category and analyser byte, which the filter does
    // not write (it writes the weight factor alone,
    // FiltreRattachementCooccurrence.h). False when the relation would be
    // refused at once (RefuseRelationDEmblee) or the dictionary has no
    // relation list (the test then holds without a test).
    bool TestDicoSansEffetHorsCandidat(SArbre* n, int relation) const;
    bool TestDicoSansEffetHorsCandidat(SArbre* n, int relation, int relationDico) const;
    // That test alone, as Rattache(n, o, relation, ...) runs it once past
    // the filter: its answer (a relation refused at once answers false).
    bool TesteRelationDico(SArbre* n, SArbre* o, int relation);
    bool TesteRelationDico(SArbre* n, SArbre* o, int relation, int relationDico);
    // Keeps the entries whose weight reaches the running maximum; `ratio`
    // gets the best weight against the best so far, out of 128.
    void ChoisisMeilleurs(int* ratio, bool garde);

    // The state updates under the names the node tests of the analyser use
    // for them: Active is RelationRemplie, Ajoute AjouteRelation, Desactive
    // AjouteRelationSansNoeud, Restreint RetireCandidatsAvec, ValidePour
    // FiltrePossiblesParTrait; Valide is below.
    void RelationRemplie(uint16_t masque);
    void AjouteRelation(int r, uint16_t code, bool sousVerification, SArbre* noeud, typLien* cellule);
    void RetireCandidatsAvec(uint16_t masque);
    void RestreinsAttendues(uint16_t masque);
    void CalculeAttendues();
    // Some entry of the set (0 all, 1 possible, 2 complete) admits code c
    // under relation r.
    bool ACooccurrence(int r, uint16_t code, int lequel, bool exact, bool sousRecherche) const;
    bool TousAdmettent(uint16_t masque, int lequel) const;
    void AjouteRelationSansNoeud(int r, bool verification);
    void ReporteRelations(const SCoocs& autre);
    // Drop the entries whose trait (0: none) the cell's node or the node
    // does not satisfy; the second returns the new expected relations.
    void FiltreSatisfaitsParTrait(typLien* cellule);
    uint16_t FiltrePossiblesParTrait(SArbre* noeud);
    void RetirePossiblesTrait2576();
    // The relation diagnostics of the first complete entry (mode 2).
    void ExpliqueRelations(typLien* cellule);
    // Every complete entry's relations in mode 1; weight B below 128 scales
    // the candidate's weight.
    void PondereSatisfaits(typLien* cellule);
    // Weight A of the first entry (complete ones, else possible ones)
    // listing r whose relation holds on the node.
    bool PoidsRelationPourNoeud(int r, typLien* cellule, SArbre* noeud, uint8_t* poids);
    bool VerifieConditionsDico(SArbre* noeud, typLien* cellule);
    // The validation of the set for its node: a dictionary that carries
    // gating conditions (one reached through a pair trait) keeps no
    // candidate when they fail on the node; a dictionary without conditions
    // rules none out.
    void Valide(SArbre* noeud);
    // The government alerts, then the alerts of every complete entry.
    void VerifieAlertes(typLien* cellule);

    // For relation 6 the places (6, 12, 13) still free in the candidate
    // (and taken in `autre` when given); else 1 << the entry relation.
    static uint16_t MasqueRelationCandidat(const CandidatCooc& candidat, int relation, int relationEntree,
                                           const CandidatCooc* autre);
    static void CompteRelation(CandidatCooc& candidat, int relation, int place, bool apres);
    static int DonneRangRelation(const CandidatCooc& candidat, int relation);

    CoocDico* DonneDico() const { return monDico; }
    uint64_t DonnePossibles() const { return mesPossibles; }
    uint64_t DonneSatisfaits() const { return mesSatisfaits; }
    uint16_t DonneAttendues() const { return mesAttendues; }
    uint16_t DonneRemplies() const { return mesRemplies; }
    uint16_t DonneRempliesCumul() const { return mesRempliesCumul; }
    uint16_t DonneCode() const { return monCode; }
    uint8_t DonnePoidsMax() const { return monPoidsMax; }
    const CandidatCooc* DonneCandidats() const { return mesCandidats; }
    CandidatCooc* DonneCandidats() { return mesCandidats; }

private:
    void Initialise(CoocDico* dico, Tas* tas);
    int NbEntrees() const;
    uint16_t Relations(int i) const;
    uint64_t Ensemble(int lequel) const;

    CoocDico* monDico = nullptr;
    uint64_t mesPossibles = 0;
    uint64_t mesSatisfaits = 0;
    uint16_t mesAttendues = 0;
    uint16_t mesRemplies = 0;
    uint16_t mesRempliesCumul = 0;
    uint16_t monCode = 0;
    uint8_t monPoidsMax = 0;
    CandidatCooc* mesCandidats = nullptr;
};

// A copy that remembers the set it was copied from.
class SCoocsAccord : public SCoocs {
public:
    SCoocsAccord(const SCoocs& source, Tas* tas) : SCoocs(source, tas), maSource(&source) {}
    const SCoocs* DonneSCoocsSource() const override { return maSource; }

private:
    const SCoocs* maSource;
};

// SCoocs::Rattache keeps the walks of its entries' condition lists from one
// entry to the next (CoocDico::MarchesEntrees). On by default; off, every
// entry walks its lists (for the tests that compare the two).
void MetsMarchesEntreesGardees(bool actif);
