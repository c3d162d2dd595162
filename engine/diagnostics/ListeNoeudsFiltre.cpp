/*
 * Makes and frees the entries of the filter's node list, each allocated on its own and numbered as
 * it is appended.
 */
#include "engine/diagnostics/ListeNoeudsFiltre.h"

ListeNoeudsFiltre::~ListeNoeudsFiltre()
{
    DetruisEntrees();
}

typNoeudFiltre* ListeNoeudsFiltre::AjouteEntree(CellulePhrase* cellule, SArbre* noeud, SArbre* parent,
                                                uint16_t fonction, uint16_t fonctionParent)
{
    auto* entree = new typNoeudFiltre;
    entree->maCellule = cellule;
    entree->monNoeud = noeud;
    entree->monParent = parent;
    entree->maFonction = fonction;
    entree->maFonctionParent = fonctionParent;
    entree->monOrdreCreation = monNombreCrees;
    try {
        // Until the append succeeds the list cannot free the entry, so a failure must delete it
        // here.
        AjouteFin(entree);
    } catch (...) {
        delete entree;
        throw;
    }
    // Counted only after the append, so a failure leaves no gap in the creation orders 0, 1, 2.
    ++monNombreCrees;
    return entree;
}

void ListeNoeudsFiltre::DetruisEntrees()
{
    for (Cellule* c = Debut; c != nullptr; c = c->suivant) delete static_cast<typNoeudFiltre*>(c->donnee);
    Vide();
    monNombreCrees = 0;
}

void DetruisListeNoeudsFiltre(ListeNoeudsFiltre* liste)
{
    delete liste;
}
