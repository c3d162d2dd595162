#pragma once
// The synonyms (or antonyms) article of a dictionary entry: the entry's
// usage marks, then its groups of senses; a sense shows its gloss and marks
// and its words, each a link ("syn_no_<link>_<entry>_<word>" for a word with
// an entry, else "syn_ch_<link>_<word>") with the separator of its word
// group; hyponym and hyperonym levels follow the sense they belong to.
//
// The model is filled once by XMLConvertisseurSynonymes; GenereArticle
// writes it as often as asked. A group (SuperSens) is written with its
// heading only when the entry has more than one. A level directly in a group
// is shown when it has a word and the bit of its relation is set in
// mesRelationsAffichees, or when one of its direct sub-levels has a relation
// whose bit is set.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/Marque.h"
#include "dictionaries/articles/SuperSens.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

// One word that CollecteSynonymesLocutions gathers: its text, the relation
// of its level (inherited from the nearest level that has one) and whether
// its group's heading is pronominal ("se " or "s’").
struct SynonymeCollecte {
    UniChaine mot;
    uint8_t relation = 0;
    bool pronominal = false;
};

class XMLGenerateurSynonymes : public XMLGenerateurOuvrage {
public:
    XMLGenerateurSynonymes();
    ~XMLGenerateurSynonymes() override;
    XMLGenerateurSynonymes(const XMLGenerateurSynonymes&) = delete;
    XMLGenerateurSynonymes& operator=(const XMLGenerateurSynonymes&) = delete;

    // The whole article at a position (XMLGenerateurOuvrage's codes): the
    // link numbers restart at 1; the text stays valid until the next call.
    const UniChaine& GenereArticle(int position);
    // The words of the three relations (the header's count).
    int DonneNbMots() const { return mesNbMots[0] + mesNbMots[1] + mesNbMots[2]; }

    // The words of the model, group by group, each level depth first; with
    // `locutionsSeules`, only the words that hold a space.
    static void CollecteSynonymesLocutions(const XMLGenerateurSynonymes& generateur,
                                           std::vector<SynonymeCollecte>& sortie, bool locutionsSeules);

    // The kind of a word-link identifier: '(' for "fleche_", ')' for
    // "syn_no_", '*' for "syn_ch_", 0 for any other.
    static char DonneTypeIdSynonyme(const UniChaine& id);
    // The word of an identifier: the text after the first "_" at or after
    // position 7, cut before its first "/"; `mot` unchanged without one.
    static void ExtraisMotIdSynonyme(const UniChaine& id, UniChaine& mot);
    // The entry number and the word of a "syn_no_" identifier: the digits
    // between the first "_" at or after position 7 and the next one, and the
    // text after that, cut before its first "/"; both unchanged when either
    // "_" is missing.
    static void ExtraisSensEtMotIdSynonyme(const UniChaine& id, int& numero, UniChaine& mot);

    // The model (filled by the converter).
    bool maNature = false;  // true: synonyms ("syn"); false: antonyms ("ant")
    std::vector<Marque> mesMarques;
    std::vector<std::unique_ptr<SuperSens>> mesSuperSens;
    // Bit k set: the levels of relation k are written (bits 0, 1, 2 by
    // default).
    uint8_t mesRelationsAffichees = 0x07;
    std::array<int, 3> mesNbMots{};
    // Links written so far in the article being written.
    int monNoLien = 0;

private:
    bool RelationAffichee(int relation) const
    {
        return relation >= 0 && relation <= 2 && (mesRelationsAffichees & (1u << relation)) != 0;
    }
    bool EstAffiche(const NiveauSyn& niveau) const;
    void EcrisNiveauSyn(const NiveauSyn& niveau);
    void EcrisMotSyn(const ElementSyn& element);
};
