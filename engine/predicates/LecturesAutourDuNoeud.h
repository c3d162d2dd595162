#pragma once
// The searches of a node's neighbouring and other readings with a word
// member as their callback, for the node tests written by hand: a reading
// just before or after the node (SArbre::ChercheMotPrecedent, Suivant; false
// for no node), just before or after its head word alone
// (Mot::ChercheMotPrecedent, Suivant), and another reading over the head
// word's span (SArbre::AAutreLectureMemeEtendue). The node forms of the
// head word and of the span ask for a node with a head word.

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace lectures_noeud {

// A word member as the callback of the searches.
template <bool (*Predicat)(const Mot*)>
bool SurMot(Mot* mot, void* /*argument*/)
{
    return Predicat(mot);
}

template <bool (*Predicat)(const Mot*)>
bool Avant(SArbre* noeud)
{
    return noeud != nullptr && noeud->ChercheMotPrecedent(&SurMot<Predicat>, nullptr) != nullptr;
}
template <bool (*Predicat)(const Mot*)>
bool Apres(SArbre* noeud)
{
    return noeud != nullptr && noeud->ChercheMotSuivant(&SurMot<Predicat>, nullptr) != nullptr;
}
template <bool (*Predicat)(const Mot*)>
bool AvantNoyau(SArbre* noeud)
{
    return noeud->DonneNoyau()->ChercheMotPrecedent(&SurMot<Predicat>, nullptr) != nullptr;
}
template <bool (*Predicat)(const Mot*)>
bool ApresNoyau(SArbre* noeud)
{
    return noeud->DonneNoyau()->ChercheMotSuivant(&SurMot<Predicat>, nullptr) != nullptr;
}
template <bool (*Predicat)(const Mot*)>
bool AutreEtendue(SArbre* noeud)
{
    return noeud->AAutreLectureMemeEtendue(&SurMot<Predicat>, nullptr);
}

}  // namespace lectures_noeud
