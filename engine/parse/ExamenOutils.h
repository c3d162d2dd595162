#pragma once
// Small helpers shared by the review taggers' files.

#include <cstdint>
#include <initializer_list>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/Mot.h"

class Liste;
class Tas;

namespace examen {

inline SArbre* Parent(const typCadreNoeud* cadre)
{
    return cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
}
inline SArbre* GrandParent(const typCadreNoeud* cadre)
{
    return cadre->monPrecedent != nullptr ? Parent(cadre->monPrecedent) : nullptr;
}
// The node stands at the root (function 0, no parent).
inline bool EstRacine(const typCadreNoeud* cadre)
{
    return cadre->monPrecedent == nullptr;
}
inline bool AMarqueBit(SArbre* n, int bit)
{
    return ((n->DonneMarques() >> bit) & 1u) != 0;
}
// The value is one of the list's.
inline bool Parmi(int valeur, std::initializer_list<int> liste)
{
    for (int x : liste)
        if (valeur == x) return true;
    return false;
}
// The end of the node's content: its last right child that is not
// ignorable, recursively, or its head word.
inline int32_t FinContenu(SArbre* n)
{
    return n->DonneFinDernierMotSignificatif();
}

// A span writer: records in record mode, counts in test mode.
struct Sortie {
    Tas* tas;
    Liste* liste;
    bool fait = false;
    void Ajoute(int32_t debut, int32_t fin, uint16_t code);
    void Mot(const ::Mot* m, uint16_t code) { Ajoute(m->DonneDebut(), m->DonneFin(), code); }
    void Noeud(SArbre* n, uint16_t code) { Ajoute(n->DonneDebut(), FinContenu(n), code); }
    bool Enregistre() const { return liste != nullptr; }
};

}  // namespace examen
