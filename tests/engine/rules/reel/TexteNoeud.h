#pragma once
// A node of the analyser as text: the head word's form, "/" and the node's
// category, then its children in order in parentheses, each with ":" and its
// function; a leaf is its form alone: "chat/511(Le:110)".

#include <string>

#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"

namespace analyses_reel {

inline std::string TexteNoeud(SArbre* noeud, int profondeur = 0)
{
    if (noeud == nullptr) return "?";
    const Mot* mot = noeud->DonneNoyau();
    const char* forme = mot != nullptr ? mot->DonneForme() : nullptr;
    std::string texte = forme != nullptr ? forme : "?";
    if (noeud->DonneNbFils() == 0 || profondeur > 64) return texte;
    texte += "/" + std::to_string(noeud->DonneCategorie()) + "(";
    const typFils* entrees = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i) {
        if (i > 0) texte += " ";
        texte += TexteNoeud(entrees[i].monFils, profondeur + 1) + ":" + std::to_string(entrees[i].maFonction);
    }
    return texte + ")";
}

}  // namespace analyses_reel
