#pragma once
// Whether two candidate antecedents stand for the same referent, can be
// merged or coordinated, and the mother records of a link (the nodes a
// candidate may be a part of).

#include <cstddef>
#include <cstdint>
#include <vector>

class Anaphore;
class Antecedent;
class Liste;
class SArbre;
struct MaillonParcours;

bool MemeReferent(Anaphore* a, Anaphore* b, bool rapide);
bool ReferentsLies(Anaphore* a, Anaphore* b, bool rapide);
// False when ReferentsLies ties A to no candidate of another word number
// unless that candidate answers true here: A has no description, or neither
// a word linked by an attribute nor a node of trait 1370 (null node: none).
bool LieHorsDeSonMot(Anaphore* a);
bool GenresCandidatsCompatibles(Anaphore* a, Anaphore* b, bool strict);
bool EstRepriseCompatible(Anaphore* a, Anaphore* b);
// The candidate to keep of two that share a word, or null.
Anaphore* FusionneCandidats(Anaphore* a, Anaphore* b);
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom);
// The same test with the pronoun's number already read (a walk over the
// pairs reads it once: neither the test nor a pair made changes it).
bool SontCoordonnables(Anaphore* a, Anaphore* b, SArbre* pronom, uint16_t nombrePronom);
bool UnSeulEstPersonne(Anaphore* a, Anaphore* b);

// SontCoordonnables over the pairs of one list of candidates, for one
// pronoun: what the test reads of a candidate alone is read once per
// candidate. A candidate's node (Anaphore::DonneArbre, made on the first
// call) is asked at the pairs where the test first asks it, in the same
// order; after that the answer kept is the one the call would give.
class PairesCoordonnables {
public:
    PairesCoordonnables(const Liste& candidats, SArbre* pronom, uint16_t nombrePronom);
    // Candidates I and J, by rank in the list.
    bool Teste(std::size_t i, std::size_t j);

private:
    struct Candidat {
        Anaphore* anaphore = nullptr;
        const Antecedent* description = nullptr;
        uint32_t noMot = 0;
        bool arbreLu = false;
        bool sansArbre = false;
        int8_t personne = -1;  // semantic trait 1645, -1 before it is read
        int8_t lieu = -1;      // semantic trait 1466
    };
    bool SansArbre(Candidat& c);
    bool Sens(Candidat& c, int8_t Candidat::*champ, uint16_t trait);

    std::vector<Candidat> mesCandidats;
    SArbre* monPronom;
    uint16_t monNombrePronom;
    int32_t maTetePronom = 0;
    bool maTeteLue = false;
};

// Appends to `liste` the mother records (new AnaMere, the caller deletes
// them) of the link's node Y under its parent X: the verbal nodes of X's
// verb chain, or for a noun X the nominal records of the first node from X
// up that gives some.
void CollecteMeres(const MaillonParcours* lien, SArbre* x, SArbre* y, Liste* liste);
// Appends the nominal mother records of a node (new AnaMere, the caller
// deletes them): one per conjunct of the node and of its right complement
// 85; false, nothing appended, when the node gives none.
bool CollecteMeresNominales(SArbre* noeud, Liste* liste);
// The mother records of the two links name the same words in the same
// order, at the same start tokens for kind 1, at other ones for kind 2;
// false when the links have none.
bool MeresEgales(const MaillonParcours* l1, const MaillonParcours* l2, int sorte);
// A word of C's positions is a mother of the link (kind 2: not when the
// link's function is C's); at distance 0, at its start for kind 1, at
// another start for kind 2.
bool PositionsCommunes(Anaphore* c, const MaillonParcours* lien, int sorte);
// PositionsCommunes on X's path link, found from the root of `lien`'s path;
// false when X is not in that tree.
bool EstMemeMere(SArbre* x, const MaillonParcours* lien, Anaphore* c, int sorte);
