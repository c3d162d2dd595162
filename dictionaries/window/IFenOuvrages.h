#pragma once
// The dictionaries window as the controllers of its works tell it what
// changed; they never touch the window otherwise.

class CtrlDictionnaires;
class EtatAbstrait;

class IFenOuvrages {
public:
    // The set of works, before it changes the active work.
    virtual void ArchiveEtatCourant() = 0;
    // At the start of a change of word: the tab resets its options.
    virtual void OuvrageInitialiseOptions(CtrlDictionnaires* ctrl) = 0;
    // At the end of a computation: the tab shows the new results.
    virtual void OuvrageDemandeReaffichage(CtrlDictionnaires* ctrl) = 0;
    // At the end of a restoration: the tab restores its view data.
    virtual void OuvrageRetablitEtat(CtrlDictionnaires* ctrl, const EtatAbstrait* etat) = 0;
    // At the end of a state's making: the tab adds its view data (scroll
    // position, selection, disclosure).
    virtual void OuvrageProduitEtat(CtrlDictionnaires* ctrl, EtatAbstrait* etat) = 0;
    virtual ~IFenOuvrages() = default;
};
