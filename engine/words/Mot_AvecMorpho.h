#pragma once
// A reading with gender, number and person: nouns, adjectives, determiners,
// pronouns, numerals and the other nominal categories. It reads the
// morphology fields of Mot and narrows them; it adds no field.

#include "engine/words/Mot.h"

class Mot_AvecMorpho final : public Mot {
public:
    Mot_AvecMorpho() = default;
    ~Mot_AvecMorpho() override = default;

    // Mot::Initialise, then the reading's gender and number, its person (the
    // third, or for personal categories 108 to 113 the one of its lexeme's
    // morphology code) and its lexeme's flags.
    virtual void InitialiseAvecMorpho(int32_t debut, int32_t fin, const char* forme, const char* formeMinuscule,
                                      int32_t longueur, int32_t ecart, Lexie* lexie, uint8_t genre, uint8_t nombre);

    uint16_t ImposeGenre(uint16_t genre) override;
    uint16_t ImposeGenreOctet(uint8_t genre) override;
    uint16_t ImposeNombre(uint16_t nombre) override;
    uint16_t ImposeNombreOctet(uint8_t nombre) override;
    uint16_t ImposePersonne(uint16_t personnes) override;
    bool AGenreInitialFixe() const override;
    const char* DonneTexteFictif() const override;
    uint16_t DonneGenre() const override;
    uint8_t DonneGenreOctet() const override;
    uint16_t DonneGenreLexie() const override;
    uint16_t DonneNombreLexie() const override;
    uint16_t DonneNombre() const override;
    uint8_t DonneNombreOctet() const override;
    uint16_t DonnePersonnes() const override;
    uint16_t DonnePersonnesLexie() const override;
    bool PorteGenre() const override;
    bool PorteNombre() const override;
    bool PortePersonne() const override;
    bool EstMorphoVariable() const override;
    bool EstGenreVariable() const override;
    bool EstNombreVariable() const override;
    bool AdmetPersonne(uint16_t personne) const override;
    bool PeutSeConjuguer(uint16_t /*personnes*/, uint16_t /*nombre*/) const override { return true; }
    // Label, lemma, gender and number, and the elision or euphony note.
    char* DonneDescriptionMorpho(char* tampon, int32_t capacite, uint8_t mode = 0) const override;
    // After a change of gender or number: the lexeme's form of the current
    // gender and number in the variant asked for.
    bool RegenereForme(Mot* autre, int a) override;
    bool AGenreLexie23() const override;
    // The lexeme's morphology code (the second one for a non-zero code when
    // it has one) and morphology value.
    int32_t DonneValeurQualifieeDe(int32_t code) override;
    int32_t DonneInfoMorpho() const override;
    // The value that the lexicon keeps with the inflection; a multiplier
    // word's is its power k of 1000, answered as 1000 + k.
    int64_t DonneValeurNombre() const override;
    bool ANombreLexie6() const override;
    bool DonneInfoMorpho2(uint16_t genre, uint16_t nombre, bool* drapeau) const override;
    bool DonneInfoMorpho3(uint16_t genre1, uint16_t nombre1, uint16_t genre2, uint16_t nombre2,
                          bool* drapeau) const override;
    // Whether the reading changed since it was fixed: a gender or number
    // outside the initial one (for verbs also moods, tenses, persons) is a
    // change; a narrowing is left to the finer test.
    void VerifieModification(const Mot* autre) override;
    // The lexeme's form of a gender and number (or combination) into a
    // buffer of Mot::kTailleTamponTexte bytes, with the euphonic flag of the
    // reading; mode 0 without a form gives the reading's fixed form.
    char* DonneFormeFlechieNominale(int mode, uint16_t genre, uint16_t nombre, int combinaison, uint16_t options,
                                    char* tampon) override;
    // The distinct forms of the four genders and numbers (masculine first,
    // alternatives apart), separated by blanks; empty when they do not all
    // fit.
    char* DonneFormesFlechies(char* tampon, int32_t capacite) override;

private:
    // A feminine singular possessive determiner of one possessor («ma»,
    // «ta», «sa»: trait 1072, its masculine singular form «mon», «ton» or
    // «son») regenerated before a word that takes an elided or euphonic
    // form before it (Mot::AdmetElision: a vowel or a mute h; `suivant` is
    // the word after it) is written in that masculine form, as the
    // possessive is before a vowel: «son amie», «mon histoire» where the
    // agreement made «sa», «ma». An aspirated h or a consonant keeps the
    // feminine («sa hache», «sa table»); a reading already marked euphonic
    // (flag B) and the other determiners («cette», whose lexeme's «cet» is
    // masculine only) are left as they are. `forme` (Mot::kTailleTamponTexte
    // bytes) is replaced in place.
    void PrendFormeDevantVoyelle(const Mot* suivant, uint16_t options, char* forme);
    Mot_AvecMorpho(const Mot_AvecMorpho&) = default;
    static Mot* Copie(void* bloc, const Mot& source);
    static const bool estEnregistre;
};

static_assert(sizeof(Mot_AvecMorpho) == sizeof(Mot), "every reading has the size of a Mot");
