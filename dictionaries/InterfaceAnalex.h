#pragma once
// The object through which the dictionary side and the controllers reach
// the language engine: it owns a lexical analyser, made on first use, and a
// scratch pool for its lookups.
//
// The conjugation queries have no engine behind them yet: every one answers
// "no result" (DonneConjugaison kSansResultat with no row, no auxiliary,
// empty texts and notes, false predicates).

#include <cstdint>
#include <memory>

#include "dictionaries/InterfaceAnalexAbs.h"
#include "dictionaries/RequetesConjugaison.h"

class Analex;
class Tas;

class InterfaceAnalex : public InterfaceAnalexAbs, public RequetesConjugaison {
public:
    using MotResultat = InterfaceAnalexAbs::MotResultat;

    // Cheap: the scratch pool only; the analyser waits for first use.
    InterfaceAnalex();
    ~InterfaceAnalex() override;
    InterfaceAnalex(const InterfaceAnalex&) = delete;
    InterfaceAnalex& operator=(const InterfaceAnalex&) = delete;

    // The analyser, made and initialised on the first call. Null when its
    // initialisation fails (no lexicon, or a damaged one): the failed
    // analyser is dropped and the next call tries again.
    Analex* DonneAnalex();

    // A new result record (the caller deletes it) for a lexeme number, the
    // text the reading has (Mac Roman, cut to the record's field) and its
    // category; for a lexicon word (0 to 999999) its canonical form is the
    // lexicon's text of the entry when the analyser can be made. Not tied to
    // an engine reading (leMot null).
    MotResultat* CreeMotResultatTexte(std::int32_t noMot, const char* texte, int longueur, int categorie);

    // The form of a typed search text that is compared with words: the
    // typographic apostrophe made straight, blanks (spaces, tabs, line
    // breaks, no-break spaces) at both ends dropped and runs of them inside
    // made one space.
    static UniChaine NormaliseRecherche(const UniChaine& texte);

    // Conjugation queries.
    int DonneConjugaison(MotResultat& resultat, int auxiliaire, int mode, int temps, int options,
                         ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool optionEtre,
                         int modeAccord) override;
    int DonneAuxiliaires(MotResultat& resultat, int& sorte1, int& sorte2, int& sorte3) override;
    UniChaine DonneInfinitifVoix(MotResultat& resultat, bool pronominal) override;
    void DonneNoteConjugaison(MotResultat& resultat, UniChaine& note, int& numero) override;
    void DonneNoteAuxiliaire(MotResultat& resultat, UniChaine& note, int& numero, int sorte, bool pronominal) override;
    bool EstSansOptionAccord(MotResultat& resultat) override;
    bool EstSansOptionAccordPronominal(MotResultat& resultat) override;
    bool AOptionAccordAvoir(MotResultat& resultat) override;
    bool EstVerbeATrait2109(MotResultat& resultat) override;
    bool EstVerbeATrait2671(MotResultat& resultat) override;
    bool EstVerbeSansTrait2671Ni2026Ni2025(MotResultat& resultat) override;

private:
    std::unique_ptr<Analex> monAnalex;
    std::unique_ptr<Tas> monTasAnalex;
};
