#pragma once
// The lexeme record of a word of the user's personal dictionary. Its address
// is the word's record number in the personal dictionary (a byte offset in
// the record heap), its secondary index the reference of the user's
// definition. Its traits come from the word's record instead of the lexicon
// data, and it writes itself out for the text and XML exports of the
// personal dictionary.
//
// The word record (read through the analyser's personal level, under the
// store's reader lock; the record heap keeps each record's size in units of
// one byte in the two bytes before it):
//   3      the conjugation model of a verb
//   4      bits 0-3 the word kind (TableSortesMotUsager), bits 4-6 the case
//   5-7    the definition reference, big-endian (0: none)
//   8-9    the attribute flags, low byte first
//   10...  items {type byte, 24-bit big-endian value}; type 0 ends them, and
//          so does the end of the record.

#include <cstdint>
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LigneExportMot.h"

class IDicoUsager;
class Niveau12DeTRIE;

namespace bdx {
class FluxSortie;
}

// A word kind of the personal dictionary: its name (as the exports write it)
// and its category.
struct SorteMotUsager {
    const char* nom;
    uint16_t categorie;
};
inline constexpr int kNbSortesMotUsager = 9;
extern const SorteMotUsager TableSortesMotUsager[kNbSortesMotUsager];

// The kinds of a Latin locution, by the value of its trait 461.
inline constexpr int kNbSortesLocution = 2;
extern const SorteMotUsager TableSortesLocution[kNbSortesLocution];

// The trait code of each item type 1 to 12 of a word record (index 0 is no
// type).
inline constexpr int kNbTypesElementsUsager = 13;
extern const uint16_t TypesElementsUsager[kNbTypesElementsUsager];

// The item type of a trait code (5 for a code that no type has).
int DonneTypeElement(int code);
// The trait code of an item type (2927 for a type outside 1 to 12).
int DonneCodeElement(int type);
// The simple forms: 5 for 2927, else code - 8 (codes 9 to 12); and back.
int DonneTypeElementSimple(int code);
int DonneCodeElementSimple(int type);
// The first word kind of that category; 0 when none.
int DonneSorteDeCategorie(int categorie);
// Whether the text is the name of a word kind 1 to 8; that kind, 0 when
// none.
bool EstNomDeSorte(const char* texte);
int DonneSorteDeNom(const char* texte);
// Writes "+" when compte > 0, then the name, and counts it; nothing without
// a stream.
void AjouteNomAttribut(bdx::FluxSortie* flux, const char* nom, int& compte);
class LexieU : public virtual Lexie {
public:
    static constexpr int kDebutElements = 10;
    static constexpr int kTailleElement = 4;
    // The lexeme numbers of a personal dictionary: identifier x 2^21.
    static constexpr int32_t kFacteurIdentifiant = 1 << 21;

    // A personal word of that personal dictionary: a user record, entry
    // code 0.
    explicit LexieU(IDicoUsager* dicoUsager);

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;
    // Personal words keep no byte traits.
    uint8_t DonneValeurOctet(int) const override { return 0; }
    // The traits come from the word's record.
    void LisTraits(RecueilTraits& recueil) override { LisTraitsUsager(recueil); }
    int32_t DonneIdentifiantDicoUsager() const override { return DonneIdentifiantDico(); }
    // The texts of the word's items.
    int DonneTexteTraitNiveaux(int code, int, char* dest, int capacite, bool* marque = nullptr) override
    {
        return DonneTexteTraitUsager(code, 0, dest, capacite, marque);
    }
    int DonneTexteTraitBrut(int code, int, char* dest, int capacite, bool* marque = nullptr) override
    {
        return DonneTexteTraitUsager(code, 0, dest, capacite, marque);
    }
    // As for lexicon words, but never for a proper noun of flag 0x1000.
    bool EstNomDeSocieteOuMarque() const override;

    IDicoUsager* DonneDicoUsager() const { return monDicoUsager; }

    // The record decoder: definition reference, attributes, case, the
    // attribute traits of the word kind, then the items. A word gets its
    // lexeme number (DonneNoLexieUsager) when its record is found.
    virtual void LisTraitsUsager(RecueilTraits& recueil);
    // The traits that the attribute flags give a word of kind `sorte` (to
    // `recueil` when given) and their names joined by "+" (to `flux` when
    // given), "NePasUtiliserPourAnalyse" first for a word of trait 1293.
    virtual void AjouteAttributs(int sorte, bdx::FluxSortie* flux, RecueilTraits* recueil);
    // -(identifier x 2^21 + record number).
    virtual int32_t DonneNoLexieUsager() const;
    virtual void DonneAttributs(uint16_t& dest) const { dest = mesAttributs; }
    // The text of the word's item of that trait code (its own text 2927, its
    // forms 9 to 12 and its stems 2739) into dest (capacite bytes,
    // NUL-ended, cut to fit); its length, 0 when none. `drapeau` is cleared.
    virtual int DonneTexteTraitUsager(int code, int options, char* dest, int capacite, bool* drapeau);
    // The user's definition in the record's work buffer; "" when none.
    virtual const char* DonneDefinitionUsager();
    // The personal dictionary's identifier (0 without one).
    virtual int32_t DonneIdentifiantDico() const;
    // One line of the text export (the caller ends the line): spelling, kind
    // name, the four forms, the attribute names, the escaped definition,
    // separated by tabs.
    virtual void EcrisLigneExport(bdx::FluxSortie& flux);
    // A tab and a form for each of masculine singular and plural, feminine
    // singular and plural (forms only for the categories 45 to 150).
    virtual void EcrisFormesExport(bdx::FluxSortie& flux);
    // One <mot> element of the XML export; `elision` says whether the word
    // takes an elided article (the forms are then asked with option 0x401).
    virtual void EcrisXMLExport(bdx::FluxSortie& flux, bool elision);
    // The <attributs> block of the attribute flags, by category.
    virtual void EcrisAttributsXML(int categorie, bdx::FluxSortie& flux);

    uint8_t DonneSorte() const { return maSorte; }

protected:
    void CopieChampsU(const LexieU& source);
    // The analyser's personal level (null without one).
    Niveau12DeTRIE* DonneNiveauUsager() const;
    // The word's record in the level: its bytes up to the end of its heap
    // block, checked to lie inside the heap. False when there is none.
    bool DonneEnregistrement(const Niveau12DeTRIE& niveau, const unsigned char** octets, uint32_t* taille) const;
    // The category of the word kind (for a Latin locution, the record's).
    uint16_t CategorieDeSorte() const;

    IDicoUsager* monDicoUsager = nullptr;
    uint16_t mesAttributs = 0;
    uint8_t maSorte = 0;
};
