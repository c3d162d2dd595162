#pragma once
// One word of a combination record: its lexeme, class, linking word,
// rendering flags, determiner code, sense mask, links to its dependents and
// its place in each example sentence of the record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/combi/LienCombi.h"

class Mot;
class Tas;

namespace combi2 {

class Combi;

// Rendering flags of a node (64 bits).
inline constexpr uint64_t Drapeau(int bit)
{
    return uint64_t{1} << bit;
}
inline constexpr int kBitTete = 29;  // head word of the combination

class NoeudCombi {
public:
    NoeudCombi();
    ~NoeudCombi();
    NoeudCombi(const NoeudCombi&) = delete;
    NoeudCombi& operator=(const NoeudCombi&) = delete;

    bool A(int bit) const { return (mesDrapeaux & Drapeau(bit)) != 0; }
    bool EstVerbe() const { return maClasse == 2; }
    // The node has a link whose dependent carries the head mark.
    bool ALienTete() const;
    // The dependent of the first coordination link (relation 14) with a
    // negative position, or null.
    NoeudCombi* DonneCoordonneAvant() const;

    // The word of the node, cached: the hint when its lexeme and class match,
    // else a reading built by the word services from the lexeme and the
    // representative category of the class. Null when none.
    Mot* DonneMot(Mot* indice, Tas* tas);
    // The same with the first of the candidate words that fits.
    Mot* DonneMotParmi(const std::vector<Mot*>& candidats, Tas* tas);

    // Marks the nodes of the looked-up word (see the .cpp); the count of
    // nodes marked in the subtree.
    int MarqueMot(uint32_t lexieBase, uint32_t lexieAlternative, uint32_t lexiePropre, uint8_t classe,
                  uint64_t& masqueSens, bool garde, const std::string* liaisonRequise);
    // The node's linking word with typographic apostrophes (empty: none).
    std::string DonneLiaison() const;
    // Clears the three marks in the subtree.
    void EffaceMarques();

    // B is a subtree of this node at the same word / somewhere below.
    bool Contient(const NoeudCombi& b) const;
    bool ContientQuelquePart(const NoeudCombi& b) const;

    // Lookups by group code (see the .cpp).
    NoeudCombi* ChercheGroupe(int groupe, NoeudCombi* parent, bool validation, bool option1, bool option2,
                              Tas* tas = nullptr);
    NoeudCombi* ChercheGroupeDansArbre(int groupe, bool validation, Tas* tas = nullptr);
    NoeudCombi* ChercheGroupeAutour(int groupe, NoeudCombi* marque, bool validation, Tas* tas = nullptr);
    int IndexLienVersGroupe(int groupe, bool validation, Tas* tas = nullptr);

    uint32_t maLexie = 0;
    uint8_t maClasse = 0;
    int32_t monMotLiaison = 0;  // pool string number; 0: none
    uint64_t mesDrapeaux = 0;
    uint8_t maSorteDeterminant = 0;
    uint8_t monPredeterminant = 0;
    uint8_t monMotNombre = 0;
    uint8_t monBitExtra = 0;
    uint64_t monMasqueSens = 0;
    std::vector<std::unique_ptr<LienCombi>> mesLiens;
    std::vector<int32_t> mesPositionsExemples;  // per example: first word, from 0
    std::vector<int32_t> mesNbMotsExemples;     // per example: further words
    Combi* maCombi = nullptr;
    Mot* monMot = nullptr;
    bool estMarque = false;
    bool estApparie = false;
    bool estExclu = false;
    LienCombi* monLienParent = nullptr;  // null at the root
    NoeudCombi* monParent = nullptr;
    uint16_t monNbNoeudsDessous = 0;
};

}  // namespace combi2
