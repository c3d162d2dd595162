#pragma once
// The controller of the synonyms work and of the antonyms work (the
// subclasses CtrlSynonymes and CtrlAntonymes). It keeps the synonyms (or
// antonyms) article generator of the consulted word and writes its article.
// A click on a word of the article makes that word the sense word: its
// definition shows in the side pane, and it is the word that the
// replacement forms and the selected record give.

#include <cstdint>
#include <list>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlSynonymesAntonymes : public CtrlDictionnaires {
public:
    CtrlSynonymesAntonymes(CtrlOuvrages* ctrlOuvrages, bool synonymes, CtrlDictionnaires* ctrlDefinitions);
    // Deletes the generator and the replacement record.
    ~CtrlSynonymesAntonymes() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    bool CalculeResultats() override;
    // The generator of the consulted word (the old one deleted), then the
    // count.
    void CompteResultats() override;
    // The sense word is forgotten with the word (its text and its number).
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    // The sense word's record: by its number when it has one, else the
    // analysis of its text beside the consulted word, else its dictionary
    // form, else its text alone. A new record at each call, the previous
    // one deleted; its engine word cleared. Null without a sense word.
    Fiche* DonneMotResultatSelectionne() override;
    const UniChaine& DonneTexteArticle() override;
    // The forms of the sense word that can replace the consulted word;
    // nothing without a consulted word.
    void DonneMotsRemplacement(std::int32_t* indexDefaut, std::list<UniChaine>& formes) override;
    // The form is also kept to be highlighted at the next computations.
    void MetsFormeSurlignee(const UniChaine& forme, int options, bool motEntier) override;
    // Sense links ("syn_no_<n>_<word number>_<word>") and choice links
    // ("syn_ch_<n>_<word>") set the sense word and bring the side pane up to
    // date, as an empty link does; a link lacking its word (or a sense link
    // its number) changes nothing and answers false; arrows answer false;
    // any other link goes to the base and answers false.
    bool TraiteLien(const UniChaine& lien) override;
    // The words of relation 0 (the synonyms or antonyms proper).
    virtual void CompteTypes();

    // The two tool tips of the disclosure button (closed: to open it).
    UniChaine DonneBulleDevoileur(bool ferme);

    XMLGenerateurSynonymes* DonneGenerateur() const { return monGenerateur; }
    const UniChaine& DonneTexteSens() const { return *monTexteSens; }
    std::int32_t DonneNoMotSens() const { return monNoMotSens; }
    bool EstSynonymes() const { return estSynonymes; }

protected:
    XMLGenerateurSynonymes* monGenerateur = nullptr;
    UniChaine monArticle;
    // The base's selection text.
    UniChaine* monTexteSens;
    std::int32_t monNoMotSens = 0;
    Fiche* monMotRemplacement = nullptr;
    UniChaine maFormeSurlignee;
    bool estSynonymes;
};
