#pragma once
// The lexeme record of a verb entry (category 151). It shares one Lexie with
// LexieU in LexieUVerbe (virtual base).
//
// Besides the shared record it keeps what the verb's entry gives for
// conjugation and cooccurrences: the position of the verb header (read
// before the trait list), the relation list and the record list of its
// cooccurrence dictionary, and the values that the verb lookup hands over.
// Its forms come from the conjugation of the lexicon, and its spelling is its
// infinitive.

#include "engine/lexicon/Lexie.h"

class LexieVerbe : public virtual Lexie {
public:
    // Form codes of the conjugation used for the spelling.
    static constexpr int kCodeInfinitif = 42;
    static constexpr int kCodeSecours1 = 1;
    static constexpr int kCodeSecours2 = 50;
    // Options of DonneFormeConjuguee: without kOptionLibre the first
    // variant's top bit must match kOptionIndicateurE.
    static constexpr int kOptionLibre = 1 << 6;
    static constexpr int kOptionVariante = 1 << 14;
    static constexpr int kOptionIndicateurE = 1 << 15;
    // A conjugated form may start with this placeholder stem, 17 bytes long
    // in all (the 7 letters and 10 more), which the record's own stem
    // replaces.
    static constexpr char kRadicalFictif[] = "zzverbe";
    static constexpr int kLongueurRadicalFictif = 17;

    LexieVerbe() = default;

    // The verb lookup's entry: keeps the conjugation value and the options,
    // clears the indicator and the integer, then initialises the shared
    // record with category 151 (whose trait reading starts at the verb
    // header).
    virtual bool InitialiseVerbe(ServicesAnalexLexie* analex, int32_t adresse, int32_t position,
                                 int32_t valeurConjugaison, const char* forme, int longueur, uint8_t options,
                                 uint16_t codeEntree);

    // The verb header at maPositionLecture (its auxiliary traits go to the
    // collector), then the trait list after it.
    void LisTraits(RecueilTraits& recueil) override { LisTraitsVerbe(recueil); }
    virtual void LisTraitsVerbe(RecueilTraits& recueil);

    // Conjugated form number `code` (0 to 50; 42 the infinitive) into dest
    // (capacite bytes, NUL-ended; several forms are joined with "/");
    // `longueur` receives its length. Answers the conjugator's result (the
    // number of forms for a lexicon verb).
    virtual int DonneFormeConjuguee(char* dest, int capacite, int& longueur, int code, int options);
    // The length of the ending that ends that form: the part its model adds
    // to the last stem the lexicon gives the code (0 without an open
    // lexicon or a form).
    int DonneLongueurTerminaison(int code, int options) const;

    // The spelling is the infinitive (form 42, else 1, else 50, else "").
    virtual void CalculeGraphieVerbe();
    void CalculeGraphieInitiale() override { CalculeGraphieVerbe(); }
    void CalculeGraphie() override { CalculeGraphieVerbe(); }

    // Builds the cooccurrence dictionary once, in the analyser's first pool
    // (an empty one when the verb has no cooccurrence record list).
    void PrepareCooccurrences() override;
    // The dictionary once prepared, else null.
    CoocDico* DonneCoocDico() override { return estPrepare ? monCoocDico : nullptr; }
    uint8_t DonneOptionsVerbe() const override { return mesOptionsVerbe; }
    LexieVerbe* CommeVerbe() override { return this; }
    // The record that carries the verb's cooccurrences is the verb's own,
    // its dictionary prepared: the leaf builder gives every verb node its
    // candidate set from it, and the auxiliary tests read it.
    Lexie* DonneLexieAuxiliaire() const override;

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;

    virtual int32_t DonneValeurVerbe() const { return maValeurVerbe; }
    virtual int32_t DonneEntierVerbe() const { return monEntierVerbe; }
    virtual uint8_t DonneIndicateurVerbe() const { return monIndicateurVerbe; }
    virtual void MetsPositionVerbe(int32_t position) { maPositionVerbe = position; }
    virtual void MetsValeurVerbe(int32_t valeur) { maValeurVerbe = valeur; }
    virtual void MetsEntierVerbe(int32_t valeur) { monEntierVerbe = valeur; }

    int32_t DonnePositionVerbe() const { return maPositionVerbe; }
    int32_t DonneValeurConjugaison() const { return maValeurConjugaison; }
    int32_t DonneListeRelations() const { return maListeRelations; }
    // The offset of the cooccurrence record list (0: none).
    uint32_t DonneListeCooccurrences() const { return maListeCooccurrences; }
    bool EstPrepare() const { return estPrepare != 0; }

protected:
    // The copy of LexieVerbe's own fields in a clone (a prepared dictionary
    // is shared).
    void CopieChampsVerbe(const LexieVerbe& source);
    // The options as the conjugator takes them: unless kOptionLibre is set,
    // kOptionVariante, and kOptionIndicateurE for a record whose indicator E
    // is set.
    int OptionsConjugaison(int options) const;
    // The conjugator: the lexicon's forms of the verb for a form code, from
    // the verb header and the entry's own spelling as main stem, in the
    // record's case kind. The number of forms (0 and an empty text without
    // an open lexicon).
    virtual int Conjugue(char* dest, int capacite, int code, int options);
    // Replaces the placeholder stem of a form by the first
    // maLongueurRadical bytes of maForme (never more than maLongueurForme);
    // the new length.
    int RemplaceRadicalFictif(char* dest, int capacite, int longueur) const;

    int32_t maListeRelations = 0;
    int32_t maPositionVerbe = 0;
    int32_t maValeurConjugaison = 0;
    uint8_t mesOptionsVerbe = 0;
    int32_t maValeurVerbe = 0;
    uint8_t monIndicateurVerbe = 0;
    uint8_t estPrepare = 0;
    uint32_t maListeCooccurrences = 0;
    CoocDico* monCoocDico = nullptr;
    int32_t monEntierVerbe = 0;
};
