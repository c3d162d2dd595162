#pragma once
// The combinations work: the combinations of the consulted word grouped by
// sense and by group, as the combinations data computes them, for the
// combinations tab: the headings of its rows, the text and strength of each
// combination, their order, and the article of its right pane (the
// examples of a combination, or the definition or locutions of its other
// word in one of the two side-pane controllers).
//
// The map and the consulted word's copy for the data (monMotCombi) live in
// monTas together and are released together, at each ChangeMot and before
// each computation: the records and groups the tab holds are valid only
// until the next CalculeResultats, whose redisplay tells the tab to rebuild.

#include <cstdint>
#include <memory>

#include "base/containers/Tas.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/SourceCombinaisons.h"
#include "engine/lexicon/combi/CombinaisonsMot.h"

class CtrlDefinitionsLocutions;

class CtrlCombinatoire : public CtrlDictionnaires {
public:
    // The criteria and direction of CompareCombis.
    static constexpr int kCritereTexte = 4;
    static constexpr int kCritereForce = 5;
    static constexpr int kDescendant = 2;
    // The pool's block size.
    static constexpr std::uint64_t kTailleBlocTas = 8192;
    // The trait of a reading that stands for a multi-word expression.
    static constexpr int kTraitLocution = 1422;

    // With the two side-pane controllers (definitions, locutions; not
    // owned, either may be null; the right pane's article needs them to be
    // definitions and locutions controllers) and where the data and words come from
    // (null: the process's data and the engine's readings).
    CtrlCombinatoire(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitionsCombi,
                     CtrlDictionnaires* ctrlLocutionsCombi, std::unique_ptr<SourceCombinaisons> source = {});
    ~CtrlCombinatoire() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    void CompteResultats() override;
    bool CalculeResultats() override;
    // The noun of the count, " de " (" pour " with no combination) and the
    // word.
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;

    // ---- For the combinations tab

    UniChaine DonneTitreSens(const combi2::SensCombi& sens);
    UniChaine DonneTitreGroupe(const combi2::GroupeCombi& groupe);
    // The combination's display text, and its strength: ln(1 + its score)
    // over maForceMax, 0 when maForceMax is 0.
    void DonneTexteEtForce(combi2::FicheCombinaison* combi, UniChaine& texte, float& force);
    // By strength (criterion 5): the scores, negated when descending, then,
    // and for criterion 4, the display texts in the dictionary collation,
    // negated only for criterion 4 descending. -1, 0 or 1.
    int CompareCombis(combi2::FicheCombinaison* a, combi2::FicheCombinaison* b, int critere, int sens,
                      const combi2::GroupeCombi* groupeA, const combi2::GroupeCombi* groupeB);
    // The combination's text (the default word without one) with the
    // consulted word's capitalisation.
    void DonneTexteSelection(combi2::FicheCombinaison* combi, UniChaine& texte);
    UniChaine DonneTexteMotCooccurrent(combi2::FicheCombinaison* combi, const combi2::GroupeCombi* groupe);
    // The other word's record (CreeMotResultatCombi), or null when its
    // engine word is the consulted word itself.
    Fiche* DonneMotResultatCooccurrent(combi2::FicheCombinaison* combi, const combi2::GroupeCombi* groupe);
    // The record of the combination's other word, kept in monMotCooccurrent
    // (the previous one deleted); null without a combination or other word.
    // An other word with the locution trait: the record of its form through
    // the query interface when the form holds a blank (estLocution set),
    // else null. The consulted word keeps its engine word.
    Fiche* CreeMotResultatCombi(combi2::FicheCombinaison* combi, UniChaine& texte, bool& estLocution,
                                const combi2::GroupeCombi* groupe);
    // A link of the right pane followed by the side-pane definitions: true
    // when that controller handles it, with its article and heading.
    bool DonneArticleMotClique(const UniChaine& lien, UniChaine& xml, UniChaine& titre);
    void DonneArticleExemplesCombi(combi2::FicheCombinaison* combi, UniChaine& xml, UniChaine& titre);
    // The locutions of the combination's text in the side-pane locutions
    // controller, else those of the other word, else its definition in the
    // side-pane definitions controller.
    void DonneArticleDefinitionCombi(combi2::FicheCombinaison* combi, UniChaine& xml, UniChaine& titre,
                                     const combi2::GroupeCombi* groupe);

    // ---- For the tab and the tests

    const combi2::ResultatCombisMot& DonnePrototypes() const { return mesPrototypes; }
    float DonneForceMax() const { return maForceMax; }
    std::int32_t DonneNoCombiSelectionnee() const { return monNoCombiSelectionnee; }
    void MetsNoCombiSelectionnee(std::int32_t no) { monNoCombiSelectionnee = no; }
    Mot* DonneMotCombi() const { return monMotCombi; }
    Fiche* DonneMotCooccurrent() const { return monMotCooccurrent.get(); }

protected:
    // The record's nodes of the consulted word bound to monMotCombi.
    void LieMotConsulte(combi2::FicheCombinaison& combi);
    // The map, the word copy and the other word's record dropped, the pool
    // emptied.
    void LibereTas();
    // The locutions controller: the text marked as the only highlighted
    // form, then computed; true when it generated at least one locution.
    static bool MarqueEtCalculeLocutions(CtrlDefinitionsLocutions& locutions, const UniChaine& texte);
    // The article and heading of a side-pane controller.
    static void PrendsArticle(CtrlDictionnaires& ctrl, UniChaine& xml, UniChaine& titre);

    combi2::ResultatCombisMot mesPrototypes;
    CtrlDictionnaires* monCtrlDefinitionsCombi;
    CtrlDictionnaires* monCtrlLocutionsCombi;
    float maForceMax = 0;
    Tas monTas{kTailleBlocTas, kTailleBlocTas};
    Mot* monMotCombi = nullptr;
    std::unique_ptr<Fiche> monMotCooccurrent;
    std::int32_t monNoCombiSelectionnee = 0;
    std::unique_ptr<SourceCombinaisons> maSource;
};
