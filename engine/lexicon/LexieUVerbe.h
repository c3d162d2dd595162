#pragma once
// The lexeme record of a verb of the user's personal dictionary: a verb
// record and a personal word over one shared Lexie. It is conjugated after
// one of the 49 verb models of the personal dictionary (the model byte of
// its record, an index of the model table below) and takes the
// cooccurrences and the auxiliary traits of the model's verb in the lexicon.

#include "engine/lexicon/LexieU.h"
#include "engine/lexicon/LexieVerbe.h"

// The verb models of the personal dictionary, by index 0 to 48: the name
// (Mac Roman) and the conjugation number of the paradigm tables.
struct ModeleVerbeUsager {
    const char* nom;
    int16_t conjugaison;
};
inline constexpr int kNbModelesVerbesUsager = 49;
extern const ModeleVerbeUsager TableModelesVerbesUsager[kNbModelesVerbesUsager];
// The conjugation number of a model index; -1 outside the table.
int DonneNoConjugaisonModeleUsager(int modele);
// The name of a model index; "" outside the table.
const char* DonneNomModeleUsager(int modele);

class LexieUVerbe : public LexieVerbe, public LexieU {
public:
    // A personal verb of that dictionary, conjugated on the given model.
    LexieUVerbe(uint8_t modele, IDicoUsager* dicoUsager);

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;
    uint8_t DonneValeurOctet(int) const override { return 0; }

    // The traits 1273 and 2678 of the model verb, then the word's record.
    void LisTraits(RecueilTraits& recueil) override { LisTraitsVerbe(recueil); }
    void LisTraitsVerbe(RecueilTraits& recueil) override;
    // The model verb's cooccurrence dictionary (an empty one without model).
    void PrepareCooccurrences() override;
    // The form conjugated by the personal dictionary after the model; when
    // the store does not conjugate, the form of the model's verb (the verb
    // its name gives, found in the lexicon by its infinitive) written for
    // the word's own text by analogy: «mangeons» of «manger» is
    // «zibrouleons» of «zibrouler» (the prefix the form shares with the
    // model's infinitive stands for the same prefix of the word's); for a
    // model named by an ending alone («-éber») or a verb the lexicon lacks,
    // the text without its infinitive ending with the model's ending.
    // Answers 1.
    int DonneFormeConjuguee(char* dest, int capacite, int& longueur, int code, int options) override;
    // A tab, the model's name and three tabs.
    void EcrisFormesExport(bdx::FluxSortie& flux) override { EcrisFormesExportVerbe(flux); }
    virtual void EcrisFormesExportVerbe(bdx::FluxSortie& flux);

    virtual uint8_t DonneModele() const { return monModele; }

private:
    // The model verb's record from the lexicon, placed in `tas`; null when
    // the store names no model verb or the lexicon lacks it.
    LexieVerbe* DonneLexieModele(Tas* tas);
    // The verb of the model's name, found in the lexicon by its infinitive
    // and placed in `tas`; null for a name of an ending alone or a verb the
    // lexicon lacks.
    LexieVerbe* DonneVerbeDuNomModele(Tas* tas);

    uint8_t monModele = 0;
};
