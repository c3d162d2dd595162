#pragma once
// What the expression-form generator needs of a reading of a word: its
// category, gender and number, stored form and determiner, its inflected and
// conjugated forms, the look-up of another word through the word's analyser,
// and the builder of a conjugated verb phrase. The word model implements it;
// the lexicon only calls it.

#include <cstdint>

class Tas;

class MotExpression {
public:
    virtual ~MotExpression() = default;

    // Category code in context (45 noun, 51 adjective, 151 verb, 205, 35 ...).
    virtual int DonneCategorie() const = 0;
    // 1 masculine, 2 feminine, 3 both.
    virtual int DonneGenre() const = 0;
    // 1 singular, 2 plural, 3 both.
    virtual int DonneNombre() const = 0;
    virtual bool EstNomOuAdjectifVariable() const = 0;
    // The determiner stored with the word ("l’", "le ", "de " ...), or null.
    virtual const char* DonneDeterminant() const = 0;
    // The word's stored form (NUL-terminated).
    virtual const char* DonneFormeStockee() const = 0;

    // Form i (0 to 50, or -1 for the form chosen by the mode, gender and
    // number) of a verb, written to `sortie` (capacite bytes, NUL included);
    // answers its length, 0 for none.
    virtual int DonneFormeVerbale(int indice, int mode, int genre, int nombre, unsigned short options, char* sortie,
                                  int capacite) const = 0;
    // The form of a noun or adjective for a gender and number, the same way.
    virtual int DonneFormeFlechie(int genre, int nombre, unsigned short options, char* sortie, int capacite) const = 0;

    // The head noun of a noun expression, or null.
    virtual MotExpression* DonneNomTete(Tas* tas) const = 0;
    // Looks a written form up through the word's analyser: the reading that
    // matches the criterion (1: the reading of the lexeme numbered
    // `reference`; 6: relative to the reference word), in the pool; or null.
    virtual MotExpression* ChercheMot(const char* texte, int longueur, int critere, intptr_t reference, int selecteur,
                                      Tas* tas) const = 0;
    // Writes the conjugated verb phrase of this verb for form i with its
    // pronouns and negation (flags of kDrapeauPhrase...) and answers its
    // length (0 when the form has no phrase).
    virtual int ConstruisPhraseVerbale(int indice, unsigned drapeaux, unsigned short options, const char* verbeEcrit,
                                       int longueurVerbe, char* sortie, int capacite) const = 0;
};
