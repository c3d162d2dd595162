#pragma once
// The controller of the definitions work (mode 1) and of the locutions work
// (mode 4). It asks the query interface for the definitions generator of the
// consulted word and writes from it the definitions or the locutions
// article. The locutions controller borrows the generator of its master,
// the definitions controller, so that one generator serves both works: it
// copies the master's pointer again before every use (the master may have
// rebuilt it since) and never deletes it. Two more instances, flagged
// secondary, show the definition or the locutions of another word in the
// side panes of the other works: they report type 16, are never listed, and
// write their articles at the side pane's position (1).

#include <cstdint>
#include <set>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlDefinitionsLocutions : public CtrlDictionnaires {
public:
    // With a master whose generator it borrows.
    CtrlDefinitionsLocutions(CtrlOuvrages* ctrlOuvrages, CtrlDefinitionsLocutions* maitre,
                             TexoDefs::eTypeDictionnaire mode, CtrlDictionnaires* ctrlDefinitions);
    // Owning its generator.
    CtrlDefinitionsLocutions(CtrlOuvrages* ctrlOuvrages, TexoDefs::eTypeDictionnaire mode,
                             CtrlDictionnaires* ctrlDefinitions);
    // Deletes the generator only when it owns it.
    ~CtrlDefinitionsLocutions() override;

    // ---- Operations of the base, in their order
    UniChaine DonneTitreResultats(std::int32_t nb) override;
    // Mode 2: the generator's homographs block, with a consulted word.
    UniChaine DonneTexteComplementaire(int mode) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    std::int32_t DonneGenreOuvrage() override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    std::int32_t DonneNbResultats() override;
    bool CalculeResultats() override;
    void CompteResultats() override;
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    // The first dictionary form of the normalised text (no word without one).
    void ChangeMotTexte(const UniChaine& texte) override;
    // The text is the locution to show (the target of the next article).
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override;
    const UniChaine& DonneTexteArticle() override;
    UniChaine DonneTexteLigneResultat(bool gras) override;
    void ChangeVarianteXSL(const UniChaine& variante) override;
    // The options with the bits 0xB added, the whole-word flag and the form
    // (the only one highlighted; none when empty), given to the generator.
    void MetsFormeSurlignee(const UniChaine& forme, int options, bool motEntier) override;
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;
    // A secondary controller shows a record of work 0 or 1 itself; otherwise
    // the application shows a state of that work and word.
    void OuvreOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot, const Fiche* resultat) override;
    bool TraiteLien(const UniChaine& lien) override;
    // The counts from the generator (0 without one), borrowed again first.
    virtual void CompteTypes();

    // ---- For the tabs and the other controllers

    // The two tool tips of the disclosure button (closed: to open it).
    UniChaine DonneBulleDevoileur(bool ferme);
    // The highlights the last article wrote in its part; 0 without a
    // generator.
    std::int32_t DonneNbEntreesGenerees();
    // Shows in this side pane the definition of a word given by its text and
    // number (nothing unless secondary without master). The found word's
    // record becomes this controller's.
    void AfficheDefinitionMot(const Fiche* resultat, const UniChaine& mot, std::int32_t noMot);
    // The forms of the record's word highlighted (its engine word cleared
    // first) and the elements of the set targeted, in the next article.
    void MarqueMotSelectionne(const Fiche* resultat, const std::set<ElementCible>& sens);

    // The generator in use (the master's when borrowed); null for none.
    XMLGenerateurDefinitions* DonneGenerateur();
    TexoDefs::eTypeDictionnaire DonneMode() const { return monMode; }
    std::int32_t DonneCompteDefinitions() const { return monCompteDefinitions; }
    std::int32_t DonneCompteLocutions() const { return monCompteLocutions; }

protected:
    // The master's generator copied, when there is a master.
    void EmprunteGenerateur();
    // The owned generator deleted; a borrowed one only forgotten.
    void OublieGenerateur();

    XMLGenerateurDefinitions* monGenerateur = nullptr;
    UniChaine maLocutionSelectionnee;
    UniChaine monArticle;
    TexoDefs::eTypeDictionnaire monMode;
    std::int32_t monCompteDefinitions = -1;
    std::int32_t monCompteLocutions = -1;
    CtrlDefinitionsLocutions* monMaitre;
};
