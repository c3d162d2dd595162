#pragma once
// The synonym (or antonym) tree of a dictionary entry, as the definitions
// reader decodes it from the entry's synonyms part (PartieSynonymes.h): the
// usage-mark codes of the whole entry and its groups; a group has a heading
// and senses; a sense has a level digit, a relation byte (7 hyperonyms, 6
// hyponyms, 0 synonyms or antonyms proper), usage-mark codes, a gloss, word
// groups and sub-senses; a word group has words, a context and one separator
// character; a word has its Mac Roman text and the number of the entry it
// names (0 or less for none).
//
// Texts are NUL-ended Mac Roman; a null text is absent. Every record and
// array lives in the reader's pool: the tree stays valid until the reader's
// next decoding.

#include <cstdint>

struct MotSyn {
    const char* mot = nullptr;
    int32_t noMot = 0;
};

struct GroupeMotsSyn {
    const MotSyn* mots = nullptr;
    int32_t nbMots = 0;
    const char* contexte = nullptr;
    char separateur = 0;
};

struct SensSyn {
    uint8_t niveau = 0;
    uint8_t relation = 0;
    const uint8_t* marques = nullptr;
    int32_t nbMarques = 0;
    const char* glose = nullptr;
    const GroupeMotsSyn* groupes = nullptr;
    int32_t nbGroupes = 0;
    const SensSyn* sousSens = nullptr;
    int32_t nbSousSens = 0;
};

struct GroupeSyn {
    const char* titre = nullptr;
    const SensSyn* sens = nullptr;
    int32_t nbSens = 0;
};

struct ArbreSyn {
    const uint8_t* marques = nullptr;
    int32_t nbMarques = 0;
    const GroupeSyn* groupes = nullptr;
    int32_t nbGroupes = 0;
};
