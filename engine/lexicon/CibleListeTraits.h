#pragma once
// The record that the trait-list reader (NiveauDeTRIE::LisListeTraits) fills
// besides its collector: the values that a lexeme entry's list stores in the
// record itself rather than as traits. The lexeme records implement it; each
// operation has a neutral default so that a record implements only what it
// keeps.
//
// What goes to the collector (RecueilTraits) rather than here:
// - plain traits {code, value, weight}: a trait of that code and value whose
//   sense byte (monSens) is the weight;
// - relation entries {sub-code, code, lexeme, extra, weight, flag}: a sememe
//   {maClasse = sub-code, monTrait = code, maValeur = lexeme, monSens =
//   weight, maValeur2 = extra, estMarque = flag}.

#include <cstdint>

struct RecueilTraits;

class CibleListeTraits {
public:
    virtual ~CibleListeTraits() = default;

    // The record's letter code ('-', '.', '&', '#', 'D', '3', ...): it frames
    // the list and decides the codes 1069 and the closing traits.
    virtual uint16_t DonneCodeEntree() const = 0;
    // The record's lexeme number: the texts of code 2703 are counted from
    // the offset-table entry of its bucket (DonneCase401).
    virtual int32_t DonneNoLexie() const = 0;
    // The weight given to entries whose weight is not stored.
    virtual uint8_t DonnePoidsParDefaut() const { return 255; }

    // Codes 1 to 8: the person slot (code - 1).
    virtual void MetsPersonne(int /*personne*/) {}
    // Codes 255 to 274 (value 4v - 2) and 2389 to 2413: the valued traits
    // the record keeps in its own tables.
    virtual void MetsValeur255(int /*code*/, int32_t /*valeur*/) {}
    virtual void MetsValeur2389(int /*code*/, int32_t /*valeur*/) {}
    // Code 283: the record's extra value.
    virtual void MetsValeurSupplementaire(int32_t /*valeur*/) {}
    // Codes 307 to 335: the bit read after the code (the code itself also
    // goes to the collector).
    virtual void MetsValeurOctet(int /*code*/, uint8_t /*valeur*/) {}
    // Code 439: the reference value and its weight (-1 when none is stored).
    virtual void MetsReference(int32_t /*valeur*/, int /*poids*/) {}
    // Code 447: the model number (10 bits).
    virtual void MetsModele(int /*modele*/) {}
    // Codes 454 to 457: an 18-bit value stored under the code.
    virtual void MetsValeurCode(int /*code*/, int32_t /*valeur*/) {}
    // Codes 1132 to 1162 mark the record with option 2, code 1341 with
    // option 1.
    virtual void MetsOption(int /*option*/) {}
    // Code 1326 (verb records): verb option 1.
    virtual void MetsOptionVerbe(int /*option*/) {}
    // Codes 2241, 2242, 2274 to 2310, 2704 to 2712: the qualifier of the
    // list's current slot (the next trait to come).
    virtual void MetsQualificatif(int /*code*/) {}
    // Code 2377 (verb records): the verb's 19-bit value.
    virtual void MetsValeurVerbe(int32_t /*valeur*/) {}
    // Code 2680: the record's inflection word.
    virtual void MetsFlexion(uint32_t /*flexion*/) {}
    // Code 2703: the offset, in the level-2 region, of the record's texts.
    virtual void MetsIndexSecondaire(int32_t /*decalage*/) {}

    // Letter code 'D': the record's own test that, with the 1213 mark,
    // decides trait 1229.
    virtual bool TesteCoupure1229() const { return false; }
    // A record of letter code '-' or '.' left without traits of meaning (no
    // sememe) and without trait 1430: appends the analyser's default trait
    // list.
    virtual void AjouteTraitsParDefaut(RecueilTraits& /*recueil*/) {}
};
