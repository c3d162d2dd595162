#pragma once
// The nodes of one parse tree for the display's detection filter, with the
// statistics of the tree: a doubly linked list of typNoeudFiltre that owns
// its entries (freed with the list, on every path out of the display's
// walk) and the counts and proportions that CalculeStatistiquesArbre
// stores. Lives for one display of one tree, on its caller's thread.

#include <cstdint>

#include "base/containers/ListeD.h"
#include "engine/diagnostics/typNoeudFiltre.h"

class SArbre;

class ListeNoeudsFiltre : public ListeD {
public:
    ListeNoeudsFiltre() = default;
    ~ListeNoeudsFiltre() override;
    ListeNoeudsFiltre(const ListeNoeudsFiltre&) = delete;
    ListeNoeudsFiltre& operator=(const ListeNoeudsFiltre&) = delete;

    // A new entry appended at the end, owned by the list; its creation
    // order is the number of entries made before it.
    typNoeudFiltre* AjouteEntree(CellulePhrase* cellule, SArbre* noeud, SArbre* parent, uint16_t fonction,
                                 uint16_t fonctionParent);
    // Frees every entry and empties the list (the statistics stay).
    void DetruisEntrees();

    int32_t monNombreEntrees = 0;
    // Nodes below the root, and the child entries of function 1 in the tree.
    int32_t monNombreNoeuds = 0;
    int32_t monNombreFonction1 = 0;
    // monNombreFonction1 / monNombreNoeuds, 0 without nodes.
    float maProportionFonction1 = 0.0f;
    // Entries whose head word has a valid detection, and their share of the
    // entries.
    int32_t monNombreAvecDetections = 0;
    float maProportionAvecDetections = 0.0f;
    // Entries whose head word is a placeholder reading of an unknown word
    // presumed an adjective, adverb, noun, proper noun or place name, and
    // their share.
    int32_t monNombrePresumes = 0;
    float maProportionPresumes = 0.0f;
    // The root's weight byte times the caller's factor, divided by 128,
    // kept to 8 bits.
    int32_t monPoidsRacine = 0;
    SArbre* maRacine = nullptr;

private:
    int32_t monNombreCrees = 0;
};

// Frees the entries and the list (a list made with new).
void DetruisListeNoeudsFiltre(ListeNoeudsFiltre* liste);
