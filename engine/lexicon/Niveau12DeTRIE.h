#pragma once
// The level through which the personal dictionary is read: its trie is the
// user-dictionary trie and its records the personal dictionary's word
// records, both given by the personal dictionary's store whenever it loads.
// Until the store gives them, the level has no data and reads nothing.

#include <cstdint>

#include "engine/lexicon/NiveauDeTRIE.h"

class Niveau12DeTRIE : public NiveauDeTRIE {
public:
    explicit Niveau12DeTRIE(ServicesAnalex* analex) { monAnalex = analex; }

    // The store's node table and the base of its word records (bytes).
    void MetsTrieUsager(const unsigned char* noeuds, uint32_t tailleNoeuds, const unsigned char* enregistrements,
                        uint32_t tailleEnregistrements);
    // The 16 categories that the low four bits of a record's first word
    // choose.
    void MetsCategories(const uint16_t* categories) { mesCategories = categories; }

    bool EstCoupureAdmise(const char*, const char*, const char*) const override { return true; }
    bool EstCoupureAdmise2(const char*, const char*, const char*) const override { return true; }
    // The category of the record at a byte offset: the low four bits of its
    // first (big-endian 32-bit) word through the category table; -1 when
    // the record lies outside the records.
    int LisCategorie(int* position, int* valeur, bool* drapeau) const override;
    // The record's first word (0 when outside).
    uint32_t LisValeurCodee(int* position, int mode) const override;

private:
    bool PremierMot(int position, uint32_t* mot) const;

    const unsigned char* mesNoeuds = nullptr;
    uint32_t maTailleNoeuds = 0;
    const unsigned char* mesEnregistrements = nullptr;
    uint32_t maTailleEnregistrements = 0;
    const uint16_t* mesCategories = nullptr;
    int32_t monReserve = 0;
};
