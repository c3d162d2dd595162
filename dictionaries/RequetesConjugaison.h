#pragma once
// The conjugation queries of the dictionary query interface: the rows of a
// tense of a verb, its auxiliaries, its present infinitive in either voice,
// its notes and the predicates that decide which agreement options and which
// voice link a conjugation table shows.

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "dictionaries/LigneConjugaison.h"

class RequetesConjugaison {
public:
    using MotResultat = InterfaceAnalexAbs::MotResultat;

    // Answers of DonneConjugaison.
    static constexpr int kConjugaisonFaite = 0;
    static constexpr int kSansResultat = 3;  // no reading, or not a verb form
    static constexpr int kModeEtTempsRefuses = 4;
    static constexpr int kSansAuxiliaire = 5;  // the verb lacks that auxiliary

    virtual ~RequetesConjugaison() = default;

    // Appends the rows of one tense to `lignes`. Auxiliary kind 0 simple
    // tenses, 1 «avoir», 2 «être»; mood 0 indicative, 1 subjunctive,
    // 2 conditional, 3 imperative, 4 participle, 5 infinitive, 6 euphonic
    // forms, 7 periphrastic; tense 1 present, 2 imperfect, 3 future, 4 simple
    // past, 5 past, 6 passé composé, 7 pluperfect, 8 futur antérieur,
    // 9 passé antérieur, 10 and 11 the two past conditionals, 12-15 the
    // periphrastic tenses. `nbFormes`, when given, grows by the forms made.
    // Rows appended before a failure stay in the list.
    virtual int DonneConjugaison(MotResultat& resultat, int auxiliaire, int mode, int temps, int options,
                                 ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool optionEtre,
                                 int modeAccord) = 0;
    // The verb's auxiliary kinds in display order (the first is always 0,
    // the simple tenses) and their number, 0 when there is no word.
    virtual int DonneAuxiliaires(MotResultat& resultat, int& sorte1, int& sorte2, int& sorte3) = 0;
    // The first form of the present infinitive in that voice; empty when
    // there is no verb.
    virtual UniChaine DonneInfinitifVoix(MotResultat& resultat, bool pronominal) = 0;
    // The verb's general conjugation note and its number (empty and 0 when
    // there is none).
    virtual void DonneNoteConjugaison(MotResultat& resultat, UniChaine& note, int& numero) = 0;
    // The note of one auxiliary kind of the verb in that voice, and its
    // number.
    virtual void DonneNoteAuxiliaire(MotResultat& resultat, UniChaine& note, int& numero, int sorte,
                                     bool pronominal) = 0;
    // The participle agrees with nothing (a verb's own test), in the plain
    // and in the pronominal voice.
    virtual bool EstSansOptionAccord(MotResultat& resultat) = 0;
    virtual bool EstSansOptionAccordPronominal(MotResultat& resultat) = 0;
    // The «avoir» tenses offer the agreement option (trait 2681).
    virtual bool AOptionAccordAvoir(MotResultat& resultat) = 0;
    // A verb form with trait 2109 (a pronominal table then has no «être»
    // section), with trait 2671, with none of the traits 2671, 2026 and 2025
    // (either of the last two: no link to the other voice).
    virtual bool EstVerbeATrait2109(MotResultat& resultat) = 0;
    virtual bool EstVerbeATrait2671(MotResultat& resultat) = 0;
    virtual bool EstVerbeSansTrait2671Ni2026Ni2025(MotResultat& resultat) = 0;

protected:
    RequetesConjugaison() = default;
    RequetesConjugaison(const RequetesConjugaison&) = default;
    RequetesConjugaison& operator=(const RequetesConjugaison&) = default;
};
