#pragma once
// The combinations of one word as the combinations dictionary lists them:
// by sense, then by syntactic group, then as prototypes with the longer
// combinations that extend them.

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/combi/Combi.h"

namespace combi2 {

class LienCombi;

struct SensCombi {
    uint64_t bitSens = 0;  // 1 << sense number; 0 for the generic entry
    std::string libelle;   // 8-bit
    int32_t nbCombis = 0;
    int32_t rang = 99;  // position in the word's sense list from 1; 99 generic

    bool operator<(const SensCombi& b) const { return rang != b.rang ? rang < b.rang : bitSens < b.bitSens; }
};

struct GroupeCombi {
    uint8_t code = 0;    // 0-41
    uint8_t classe = 0;  // class of the word's node
    int32_t ordre = 99;  // the code, 99 for code 0
    mutable int32_t nbPrototypes = 0;

    bool operator<(const GroupeCombi& b) const
    {
        if (classe != b.classe) return classe < b.classe;
        if (ordre != b.ordre) return ordre < b.ordre;
        return code < b.code;
    }
};

struct Prototype {
    Combi* combi = nullptr;
    std::vector<Combi*> variantes;  // depth first
    int32_t nbVariantes = 0;
};

using CarteGroupes = std::map<GroupeCombi, std::vector<Prototype>>;

// The result of a one-word query: the map and the records it points to,
// owned by the caller (so that queries of several threads never meet).
struct ResultatCombisMot {
    std::map<SensCombi, CarteGroupes> sens;
    std::vector<std::unique_ptr<Combi>> combis;
    void Vide()
    {
        sens.clear();
        combis.clear();
    }
};

// Group code of a link seen from node A (cote 1: A is the head; 0: A is the
// dependent), B being the other end; validation mode for a selected group.
// The validation mode asks the word services about B (built in the pool when
// given and not cached yet).
int DonneGroupe(const LienCombi& lien, int cote, const NoeudCombi& a, NoeudCombi& b, bool validation,
                Tas* tas = nullptr);

// "label (count)" for a group code and a sense label.
std::string LibelleGroupe(int code, int nb);
std::string LibelleSens(const std::string& libelle, int nb);
// The label of a group code (8-bit); empty beyond 41.
const char* TexteGroupe(int code);

}  // namespace combi2
