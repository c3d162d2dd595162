/*
 * Walks a list in either direction by holding one cell and a flag saying that this cell has not
 * been read yet. Both directions go through Pas, which moves only once the flag is down; running
 * off either end leaves the cursor on nothing until Premier or Dernier places it again.
 */
#include "base/containers/IterListe.h"

#include "base/containers/CelluleD.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"

IterListe::IterListe(Liste* liste, bool depuisDebut)
    : maListe(liste),
      maCellule(liste ? (depuisDebut ? liste->Debut : liste->Fin) : nullptr),
      monPremierPasEnAttente(true)
{}

Cellule* IterListe::CellulePrecedente(Cellule* cellule) const
{
    // The cast relies on each cell of a ListeD being a CelluleD.
    if (dynamic_cast<ListeD*>(maListe)) return static_cast<CelluleD*>(cellule)->precedent;
    // A singly linked list has no back link: its predecessor is found from
    // the head.
    Cellule* prec = nullptr;
    for (Cellule* c = maListe->Debut; c && c != cellule; c = c->suivant) prec = c;
    return prec;
}

bool IterListe::Pas(bool versLaFin, void** valeur)
{
    // On the values 10, 20, the first Suivant gives 10 without moving, the second 20, the third
    // false.
    if (maCellule && !monPremierPasEnAttente) maCellule = versLaFin ? maCellule->suivant : CellulePrecedente(maCellule);
    monPremierPasEnAttente = false;
    if (!maCellule) {
        if (valeur) *valeur = nullptr;
        return false;
    }
    if (valeur) *valeur = maCellule->donnee;
    return true;
}

bool IterListe::Suivant(void** valeur)
{
    return Pas(true, valeur);
}

bool IterListe::Precedent(void** valeur)
{
    return Pas(false, valeur);
}

void* IterListe::Premier()
{
    maCellule = maListe ? maListe->Debut : nullptr;
    // The value is handed out here, so the next Suivant moves on to the second cell.
    monPremierPasEnAttente = false;
    return maCellule ? maCellule->donnee : nullptr;
}

void* IterListe::Dernier()
{
    maCellule = maListe ? maListe->Fin : nullptr;
    monPremierPasEnAttente = false;
    return maCellule ? maCellule->donnee : nullptr;
}

void* IterListe::DonneCourant() const
{
    return maCellule ? maCellule->donnee : nullptr;
}

bool IterListe::EstAuDernier() const
{
    return !maCellule || !maCellule->suivant;
}

bool IterListe::EstAuPremier() const
{
    return !maCellule || maCellule == maListe->Debut;
}
