#pragma once
// The synonyms converter: turns the synonym (or antonym) tree that the
// lexicon decodes for an entry (ArbreSyn) into the model of a new synonyms
// generator. Made on the caller's stack for one conversion.
//
// With the engine's reading: the headword's identity, category labels and
// displayed form (its apostrophes typographic when it has two characters or
// more), the entry's marks and, for each group holding a word at any depth,
// its heading and its senses; a sense with a gloss has its marks as one
// plain label (the lexicon's "emploi ..." phrase without parentheses), one
// without a gloss one mark per code. A word group's words all take the
// separator "/" but the last, which takes the group's ("," and ";" followed
// by a space, ";" preceded by a no-break space) and its context. Words are
// counted by relation: a level's own at depths 1 and 2, its depth-2
// ancestor's below. Then each hyponym or hyperonym level's sub-levels are
// lifted after it, given its relation.
// Without a reading: the typed word alone as headword, nothing else.
// The tree's texts are plain: their angle brackets become "&lt;" and "&gt;",
// so that no text of the lexicon opens an element of the article.

#include <cstdint>
#include <memory>

#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"

struct ArbreSyn;
struct SensSyn;

class XMLConvertisseurSynonymes : public XMLConvertisseurOuvrage {
public:
    XMLConvertisseurSynonymes() = default;
    ~XMLConvertisseurSynonymes() override;

    // The generator of a tree (may be null), a nature (true: synonyms), the
    // entry's word (Mac Roman), its category and the engine's reading (may
    // be null).
    std::unique_ptr<XMLGenerateurSynonymes> ConvertisSynonymes(const ArbreSyn* arbre, bool nature, const char* texteMot,
                                                               uint16_t categorie, Mot* mot);

    // The tree's part of the conversion with a reading: the entry's marks,
    // the groups holding a word, their levels and the word counts, then the
    // relation levels flattened. Nothing for a null tree.
    void RemplisModele(const ArbreSyn* arbre, XMLGenerateurSynonymes& generateur);

    // The group heading of a tree's text: empty for null; the text after its
    // two-character prefix (a prefix "b" names a coded phrase of the
    // lexicon, which this data has none of: its text is kept).
    static UniChaine DonneTitre(const char* titre);

private:
    std::unique_ptr<NiveauSyn> ConstruisNiveau(const SensSyn& sens, int profondeur, uint8_t herite);
    static bool AMots(const SensSyn& sens);
    static void AplatisRelations(SuperSens& super);

    uint16_t maCategorieMot = 0;
    const char* monTexteMot = nullptr;
    XMLGenerateurSynonymes* monGenerateurSyn = nullptr;
};
