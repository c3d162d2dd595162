#pragma once
// The base of the converters that fill an article generator from a word
// reading: the current reading and the current generator, and the step every
// converter shares, the headword's identity.
//
// The conjugation table's filling belongs to the engine framework's
// generator (app/framework/XMLConvertisseurOuvrageConjugaisons.cpp).

#include <memory>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class Mot;
class RequetesConjugaison;
class XMLGenerateurConjugaisons;
class XMLGenerateurOuvrage;

class XMLConvertisseurOuvrage {
public:
    XMLConvertisseurOuvrage() = default;
    virtual ~XMLConvertisseurOuvrage();
    XMLConvertisseurOuvrage(const XMLConvertisseurOuvrage&) = delete;
    XMLConvertisseurOuvrage& operator=(const XMLConvertisseurOuvrage&) = delete;

    // The reading becomes the current one and the current generator's
    // headword identity takes its lexeme number, category, canonical form and
    // category labels; with no reading the identity is cleared and keeps the
    // word text.
    void RemplisRefVedette(Mot* mot, const UniChaine& texte);

    // The current generator's homographs: the homographs the current
    // reading's analyser finds for it (Analex::ChercheHomographes, in the
    // reading's pool: other lexemes written alike, the first letter's case
    // aside), each lexeme once, in the analyser's order, with its number,
    // category and labels, and the written form of the current reading.
    // Nothing without a reading or an analyser.
    void RemplisHomographes();
    // The current generator's notes zone: the usage notes the current
    // reading writes (error, usage, gender and number, sense: the
    // diagnostics' answers, none when they are not installed) as HTML, and
    // their count (the counts the first three answer, and one for sense
    // notes written). Nothing without a reading or without notes.
    void RemplisNotes();
    // The steps of a header-like article: RemplisRefVedette; without a
    // reading the generator's headword is the text and the answer false;
    // with one, its category labels (long and abbreviated) and its displayed
    // form (DonneVedetteAffichee), and the answer true.
    bool RemplisEntree(Mot* mot, const UniChaine& texte);
    // The displayed form of a reading (its canonical form with the display
    // option 0), the text when it has none; every apostrophe of a form of
    // two characters or more becomes U+2019.
    static UniChaine DonneVedetteAffichee(Mot* mot, const UniChaine& texte);
    // A text with style escapes as the HTML the styled stream makes of it
    // (HTML's no-break space entity becomes the character).
    static UniChaine EnHTML(const std::string& texte);

    // A new generator holding the conjugation of the verb of `resultat`
    // (the caller owns it; it stays the converter's current generator, not
    // owned). `motTape` is the word as typed, the highlighted word.
    std::unique_ptr<XMLGenerateurConjugaisons> CreeGenerateurConjugaisons(
        InterfaceAnalexAbs::MotResultat& resultat, const UniChaine& motTape, RequetesConjugaison& requetes,
        bool pronominal, bool optionEtre, int optionsAvoir, int optionsEtre, int modeAvoir, int modeEtre);
    // The link of the current conjugation generator to the verb's other
    // voice; nothing when the current generator is of another kind.
    void DefinisPronominal(InterfaceAnalexAbs::MotResultat& resultat, RequetesConjugaison& requetes, bool pronominal);

    Mot* DonneMot() const { return monMot; }
    XMLGenerateurOuvrage* DonneGenerateur() const { return monGenerateur; }

    // A text of the lexicon in a marked-up field: its angle brackets become
    // "&lt;" and "&gt;", text rather than markup.
    static UniChaine EchappeChevrons(UniChaine texte);

protected:
    // The reading's long category label (with gender and number, the
    // lexeme's category), Mac Roman text decoded; empty without a label.
    static UniChaine DonneEtiquetteCategorie(Mot* mot);
    // The reading's canonical form; empty without one.
    static UniChaine DonneFormeCanonique(Mot* mot);

    Mot* monMot = nullptr;
    XMLGenerateurOuvrage* monGenerateur = nullptr;
};
