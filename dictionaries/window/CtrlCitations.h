#pragma once
// The quotations work: one article of the quotations that use the consulted
// word, from the combinations data (at most 100 of them), or, for a word the
// lexicon does not know, the quotations converter's article of its text.

#include <cstdint>

#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlCitations : public CtrlDictionnaires {
public:
    // The most quotations one article shows.
    static constexpr int kMaxCitations = 100;

    CtrlCitations(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);
    ~CtrlCitations() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    const UniChaine& DonneTexteArticle() override;
    // The record completed from the lexicon, then counted.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    // The quotations the combinations data holds for the engine word (0
    // without data or engine word).
    void CompteResultats() override;
    bool CalculeResultats() override;
    // The noun of the count, " avec " and the word (never in bold).
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    EtatAbstrait* CreeEtat() override;

protected:
    UniChaine monArticle;
};
