#pragma once
// A lexeme of the English lexicon (DonneesZaduzoduA): a Lexie whose traits
// and canonical form are read from the English data instead of the French
// lexicon. Its record is a type-0 entry; a word found through an
// alternative form (type 2) reads the alternative's own trait list first
// (primary) and the target's after it (secondary).
//
// English lexemes have none of the values the French entries keep in the
// record (valued traits 255 to 274 and 2389 to 2413: 0, and storing them
// does nothing) and no frequency class. Their lexeme number is
// kBaseNoLexie plus the record's offset, apart from every French one.

#include <cstdint>

#include "engine/lexicon/Lexie.h"

class DonneesZaduzoduA;

class LexieAnglais : public Lexie {
public:
    static constexpr int32_t kBaseNoLexie = 0x20000000;
    static constexpr int kPremierTraitOctet = 307;
    static constexpr int kDernierTraitOctet = 335;

    LexieAnglais();

    // The data the lexeme reads (null: the process's English lexicon).
    void DefinisDonnees(const DonneesZaduzoduA* donnees) { mesDonnees = donnees; }
    // The 4 bytes of the lexeme record, kept as they are.
    void CopieOctetsEntree(const uint8_t* octets);
    const uint8_t* DonneOctetsEntree() const { return mesOctetsEntree; }
    // The offset of the secondary trait list (0: none).
    void DefinisTraitsSecondaires(uint32_t decalage) { mesTraitsSecondaires = decalage; }
    uint32_t DonneTraitsPrimaires() const { return mesTraitsPrimaires; }
    uint32_t DonneTraitsSecondaires() const { return mesTraitsSecondaires; }

    // The base's binding, with the English lexeme number; `adresse` is the
    // record's offset and `position` that of the primary trait list.
    bool Initialise(ServicesAnalexLexie* analex, int32_t adresse, int32_t position, const char* forme, int longueur,
                    uint16_t categorie, uint16_t codeEntree) override;

    // Primary list: codes 1 to 8 set the case kind (code - 1) and are not
    // kept; 1454 to 2008 are semantic traits; 17 stores the canonical text
    // (kept as a trait only for the case kind 4); trait 2679 is added once
    // before the first of 164 to 166; 307 to 335 with a value set their
    // flag. Secondary list: 1 to 8 and 17 are skipped, as are 164 to 166
    // after 2679 was added and 122 to 124 when the primary list had one.
    void LisTraits(RecueilTraits& recueil) override;

    // The canonical form: the canonical text read with the traits when the
    // case kind is not 4, else the text of trait 2927 (an alternative form
    // that has one) or of trait 17; put in the case kind unless it is 4 and
    // copied into the analyser's pool.
    void PrepareForme();
    const char* DonneFormeCanoniqueAnglaise(int* longueur) const;
    // The spelling is the canonical form.
    void CalculeGraphie() override;

    // The string of the first trait with that code, in the primary list then
    // the secondary one, copied with its NUL (cut to capacite - 1); its
    // length, 0 (and an empty text) when there is none. The options are not
    // used; `marque` receives false.
    int DonneTexteTraitNiveaux(int code, int options, char* dest, int capacite, bool* marque = nullptr) override;
    int DonneTexteTraitBrut(int code, int options, char* dest, int capacite, bool* marque = nullptr) override;
    // Whether a trait of code 307 to 335 was read with a value other than 0.
    bool ADrapeauTraitOctet(int code) const;

    int32_t DonneValeur255(int /*code*/) const override { return 0; }
    int32_t DonneValeur2389(int /*code*/) const override { return 0; }
    void MetsValeur255(int /*code*/, int32_t /*v*/) override {}
    void MetsValeur2389(int /*code*/, int32_t /*v*/) override {}
    int32_t DonneClasse() const override { return 0; }

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;

private:
    const DonneesZaduzoduA& Donnees() const;
    // Looks a code up in one list; true with its string (or null) when
    // found.
    bool ChercheDansListe(uint32_t decalage, int code, const char** texte) const;

    const DonneesZaduzoduA* mesDonnees = nullptr;
    uint32_t mesTraitsPrimaires = 0;
    uint32_t mesTraitsSecondaires = 0;
    uint8_t mesOctetsEntree[4] = {};
    bool mesDrapeaux[kDernierTraitOctet - kPremierTraitOctet + 1] = {};
    const char* monTexteCanonique = nullptr;
    int maLongueurTexteCanonique = 0;
    const char* maFormeCanonique = nullptr;
    int maLongueurFormeCanonique = 0;
};
