#pragma once
// The analogies work: the words of the same field of ideas as the consulted
// word, from the analogies data, proper names included only when asked.
// Selecting a line shows that word in both side panes, with the forms of
// the consulted word highlighted and the senses the analogy comes from
// marked.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class IndexAnalogies;

class CtrlAnalogies : public CtrlDictionnaires {
public:
    // A line: the word and the senses of its article that mention the
    // consulted word (each mention's item, a definition text).
    class MotResultat : public CtrlDictionnaires::MotResultat {
    public:
        MotResultat(const Fiche& fiche, std::set<ElementCible> sens);
        std::set<ElementCible> mesSens;
    };

    CtrlAnalogies(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions, CtrlDictionnaires* ctrlLocutions);
    ~CtrlAnalogies() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    bool CalculeResultats() override;
    // The counts of the data: the analogies, without the proper names
    // unless they are asked for.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override;
    // A copy of the selected line's record, its engine word cleared.
    Fiche* DonneMotResultatSelectionne() override;
    const ListeResultats* DonneListeResultats() override;
    const std::vector<ListeResultats*>* DonneListesResultats() override;
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;

    // The proper names option of the tab; a change requires a computation.
    void MetsAvecOnomastique(bool avec);
    bool DonneAvecOnomastique() const { return avecOnomastique; }
    // The data has proper names for the current word.
    bool DonneAOnomastique() const { return aOnomastique; }
    // The analogies data (null: the process's).
    void MetsDonneesAnalogies(IndexAnalogies* donnees) { mesDonnees = donnees; }

protected:
    IndexAnalogies* DonneDonnees() const;

    ListeResultats mesResultats;
    std::vector<ListeResultats*> mesListesResultats;
    std::set<ElementCible> mesSensVides;
    bool avecOnomastique = false;
    bool aOnomastique = true;
    // A copy of the selected line's record (the lines may go before the
    // next selection).
    std::unique_ptr<Fiche> monMotSelectionne;
    CtrlDictionnaires* monCtrlLocutions;
    IndexAnalogies* mesDonnees = nullptr;
};
