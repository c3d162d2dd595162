#pragma once
// The set of works of one dictionaries window: it owns the controllers of
// every work, knows which one is active, carries the window's history of
// consultations and is the source that gives the state of the active work.
// A derived class adds the works, in its own order.

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/SourceEtats.h"

class IFenOuvrages;

class CtrlOuvrages : public SourceEtats {
public:
    // The window (not owned) and the source the history uses (null: this
    // set of works).
    CtrlOuvrages(IFenOuvrages* afficheur, SourceEtats* sourceEtats);
    CtrlOuvrages(const CtrlOuvrages&) = delete;
    CtrlOuvrages& operator=(const CtrlOuvrages&) = delete;
    // Deletes every controller, then the history with its states.
    ~CtrlOuvrages() override;

    // ---- Operations, in their table's order

    // The active work's new state, its work stored in it; null without an
    // active work or while the display is not to be archived.
    EtatAbstrait* DonneEtatCourant() override;
    void SupprimeEtatCourant() override;
    // Makes the work of that type active (0: the definitions); nothing for a
    // type no controller has. The window archives its display first when the
    // work changes; the work is written to the setting of the work shown
    // last, unless it is the pattern search or the encyclopedia.
    virtual void ActiveOuvrage(TexoDefs::eTypeDictionnaire type);
    // The heading of the results of the work of that type for the word (in
    // bold); empty without that work.
    virtual UniChaine DonneTexteResultatOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot);
    // A new word for every work but the side panes. A record flagged
    // kMasqueMotPourActif reaches only the active work and the encyclopedia;
    // the others get an empty word.
    virtual void ChangeMotOuvrages(InterfaceAnalexAbs::MotResultat* resultat, const UniChaine& texte);

    // ---- The works

    // The state's work made active, which restores the state.
    void RetablisEtat(const EtatAbstrait* etat);
    CtrlDictionnaires* TrouveOuvrage(TexoDefs::eTypeDictionnaire type) const;
    ImageCommune* DonneImageOuvrage(TexoDefs::eTypeDictionnaire type) const;
    std::int32_t DonneNbResultatsOuvrage(TexoDefs::eTypeDictionnaire type) const;
    bool AResultatsOuvrage(TexoDefs::eTypeDictionnaire type) const;
    // The active work's type; 0 without one.
    TexoDefs::eTypeDictionnaire DonneTypeOuvrageActif() const;
    // The type of the work at that index; 0 out of range.
    TexoDefs::eTypeDictionnaire DonneTypeOuvrageIndex(std::size_t index) const;
    void ChangeVarianteXSL(const UniChaine& variante);
    // The earlier state of that work for the same word when the history has
    // one, else the work made active.
    void ActiveOuvrageOuRetablis(TexoDefs::eTypeDictionnaire type);
    // The work's name as the list of works shows it; empty without it.
    UniChaine DonneTitreOuvrage(TexoDefs::eTypeDictionnaire type) const;
    // Every work must compute again.
    void RecalculeTout();
    // The work to show after a new search: the active one when it has
    // results (the unknown word aside) or when there is no definition;
    // else the definitions when the active work may give way.
    TexoDefs::eTypeDictionnaire ChoisisOuvrageApresRecherche() const;

    IFenOuvrages* DonneAfficheur() const { return monAfficheur; }
    CtrlDictionnaires* DonneOuvrageActif() const { return monOuvrageActif; }
    CtrlEtats& DonneCtrlEtats() { return monCtrlEtats; }
    const std::vector<CtrlDictionnaires*>& DonneOuvrages() const { return mesOuvrages; }
    const UniChaine& DonneVarianteXSL() const { return varianteXSL; }

    // The record bit that keeps a word to the active work and the
    // encyclopedia.
    static constexpr std::uint32_t kMasqueMotPourActif = 0x200;

protected:
    // Takes a controller, after the others.
    void AjouteOuvrage(CtrlDictionnaires* ctrl) { mesOuvrages.push_back(ctrl); }

    CtrlDictionnaires* monOuvrageActif = nullptr;
    std::vector<CtrlDictionnaires*> mesOuvrages;
    IFenOuvrages* monAfficheur;
    UniChaine varianteXSL;
    CtrlEtats monCtrlEtats;
    bool monEtatCourantSupprimay = false;
};
