#pragma once
// The verbal expressions of the dictionary («s’en aller», «ne pas s’en
// faire») shown conjugated for a person: the verb conjugated for the person
// code, its clitic pronouns in French order, elided where French requires
// it, with or without negation, and in the order of the affirmative
// imperative («donne-le-toi», «vas-y»). The text is plain Mac Roman (no
// control bytes).
//
// Person codes 0 to 50 are the conjugation's form codes; 48, 49 and 50 are
// the imperative persons (second singular, first plural, second plural),
// 44 to 47 the past participles. The flags:

#include <cstdint>

class Mot;
class ServicesAnalex;

namespace forme_verbale {
inline constexpr uint32_t kEn = 0x001;           // the pronoun «en»
inline constexpr uint32_t kLa = 0x002;           // object «la» (before 0x004)
inline constexpr uint32_t kLe = 0x004;           // object «le»
inline constexpr uint32_t kNe = 0x008;           // «ne» (or «n’») before the group
inline constexpr uint32_t kPas = 0x010;          // " pas" after the verb
inline constexpr uint32_t kPlus = 0x020;         // " plus" (without 0x010)
inline constexpr uint32_t kRien = 0x040;         // " rien" (without 0x010 and 0x020)
inline constexpr uint32_t kReflechi = 0x080;     // the reflexive pronoun of the person
inline constexpr uint32_t kY = 0x100;            // the pronoun «y»
inline constexpr uint16_t kSelecteurEnS = 0x01;  // the imperative in «s» before «y» and «en»
}  // namespace forme_verbale

// The index 0 to 5 of the pronoun tables (me, te, se, nous, vous, se) of a
// person code: 42 to 45 give 2, 46 and 47 give 5, 48 gives 1, 49 gives 3, 50
// gives 4, any other code its remainder by 6 (a negative code 0).
int IndexPersonnePronom(int32_t personne);

// A text written at a position that advances, never past the capacity of
// its buffer: a text that does not fit marks it full and is not written.
class TexteBorne {
public:
    TexteBorne(char* tampon, int32_t capacite);
    void Ajoute(const char* texte);
    void Ajoute(const char* texte, int32_t n);
    // The last byte, 0 for an empty text.
    char Dernier() const { return maLongueur > 0 ? monTampon[maLongueur - 1] : 0; }
    // The last byte becomes the typographic apostrophe.
    void ElideDernier();
    // The text is cut to its first n bytes (nothing when it is not longer).
    void Tronque(int32_t n);
    int32_t Longueur() const { return maLongueur; }
    bool EstPlein() const { return estPlein; }
    const char* Texte() const { return monTampon; }

private:
    char* monTampon;
    int32_t maCapacite;
    int32_t maLongueur = 0;
    bool estPlein = false;
};

// The pronoun group before the verb (reflexive, object, «y», «en», each
// followed by a space or elided) or after an affirmative imperative ("-",
// object, reflexive, «y», «en»).
void AjoutePronomsAdverbiaux(TexteBorne& texte, uint32_t drapeaux, int32_t personne, bool apres);
// «la» (0x002) or «le» (0x004), «l’» before «y» or «en»; nothing without
// either flag.
void AjoutePronomObjet(TexteBorne& texte, uint32_t drapeaux, bool apres, bool yEn);
// The reflexive pronoun of the person.
void AjoutePronomReflechi(TexteBorne& texte, uint32_t drapeaux, int32_t personne, bool apres);

// Writes the verb of the expression for the person code with the flags into
// `sortie` (`capacite` bytes, NUL-ended) and its length into `longueur`
// (null: not given): the word's form conjugated with the selector when the
// word is a verb (151) or a past participle (205), else the form given
// (`forme`, `longueurForme` bytes). Without a word, the reading of the form
// and lexeme number from the analyser (criterion 1), when one is given.
// Flags with the person codes 44 to 47, or a text that does not fit, give an
// empty text and length 0.
void ComposeFormeVerbale(int32_t personne, uint32_t drapeaux, int32_t noLexie, uint16_t selecteur, Mot* mot,
                         const char* forme, int32_t longueurForme, char* sortie, int32_t capacite, int32_t* longueur,
                         ServicesAnalex* analex);
