/*
 * Keeps a list of subscribers and calls them in turn, while allowing the list to change during the
 * calls. Desabonne removes a cell at once when no walk is under way, else it blanks the cell;
 * Notifie skips blanked cells and sweeps them out when the outermost walk ends.
 */
#include "base/styled/Abonneur.h"

Abonneur::Abonneur() = default;

Abonneur::Abonneur(const Abonneur&) {}

// The target keeps its own subscribers.
Abonneur& Abonneur::operator=(const Abonneur&)
{
    return *this;
}

Abonneur::~Abonneur()
{
    mesAbonnes.Vide();
}

void Abonneur::Abonne(Abonnay* abonne)
{
    if (abonne) mesAbonnes.AjouteFin(abonne);
}

void Abonneur::Desabonne(Abonnay* abonne)
{
    if (!abonne) return;
    if (maProfondeurNotification == 0) {
        mesAbonnes.Enleve(abonne);
        return;
    }
    // A walk is under way: its cells must stay in place.
    for (Cellule* c = mesAbonnes.Debut; c; c = c->suivant) {
        if (c->donnee == abonne) {
            c->donnee = nullptr;
            return;
        }
    }
}

void Abonneur::Notifie(unsigned int code, long valeur)
{
    // Done by a destructor so that the depth falls back and the sweep happens even when a
    // subscriber throws.
    struct Profondeur {
        Abonneur& abonneur;
        explicit Profondeur(Abonneur& a) : abonneur(a) { ++abonneur.maProfondeurNotification; }
        ~Profondeur()
        {
            if (--abonneur.maProfondeurNotification == 0)
                abonneur.mesAbonnes.EnleveSi([](void* abonne, void*) { return abonne == nullptr; }, nullptr);
        }
    } profondeur(*this);

    Cellule* c = mesAbonnes.Debut;
    while (c) {
        Cellule* suivante = c->suivant;
        if (auto* abonne = static_cast<Abonnay*>(c->donnee)) abonne->RecoisNotification(static_cast<int>(code), valeur);
        c = suivante;
    }
}
