/*
 * Sets up the shared synonyms and antonyms work for antonyms, by the false given to its
 * constructor, and saves and restores the chosen sense and the highlighted form with the history
 * state.
 */
#include "dictionaries/window/CtrlAntonymes.h"

#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/IFenOuvrages.h"

CtrlAntonymes::CtrlAntonymes(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : CtrlSynonymesAntonymes(ctrlOuvrages, false, ctrlDefinitions)
{}

TexoDefs::eTypeDictionnaire CtrlAntonymes::DonneTypeDictionnaire()
{
    return TexoDefs::kAntonymes;
}

EtatAbstrait* CtrlAntonymes::CreeEtat()
{
    auto* etat = new EtatAntonymes;
    RemplisEtat(*etat);
    etat->monTexteSens = *monTexteSens;
    etat->monNoMotSens = monNoMotSens;
    etat->maFormeSurlignee = maFormeSurlignee;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlAntonymes::RestaureEtat(const EtatAbstrait* etat)
{
    if (const auto* propre = dynamic_cast<const EtatAntonymes*>(etat); propre != nullptr) {
        *monTexteSens = propre->monTexteSens;
        monNoMotSens = propre->monNoMotSens;
        maFormeSurlignee = propre->maFormeSurlignee;
    }
    CtrlSynonymesAntonymes::RestaureEtat(etat);
    // Raised after the base class has restored its part, so the article is computed again for the
    // restored sense whatever the flag was before.
    monCalculRequis = true;
}
