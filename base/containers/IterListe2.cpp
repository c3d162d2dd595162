/*
 * Walks a list with three neighbouring pointers: the cell to return next, the current one and the
 * one before it. Since the next cell is read ahead, the current one can be removed or moved away
 * without losing the walk. After such a change the current and previous pointers coincide, which
 * tells PrecedentDuCourant to search again from the head.
 */
#include "base/containers/IterListe2.h"

#include "base/containers/Liste.h"

IterListe2::IterListe2(Liste* liste) : maProchaine(liste ? liste->Debut : nullptr), maListe(liste) {}

IterListe2::IterListe2(Liste* liste, int premierePosition) : maProchaine(liste ? liste->Debut : nullptr), maListe(liste)
{
    Place(premierePosition);
}

IterListe2::IterListe2(Liste* liste, int premierePosition, int dernierePosition)
    : maProchaine(liste ? liste->Debut : nullptr),
      maListe(liste),
      maDernierePosition(dernierePosition > 0 ? static_cast<uint32_t>(dernierePosition) : 0),
      monBorne(true)
{
    Place(premierePosition);
}

IterListe2::~IterListe2() = default;

void IterListe2::Place(int premierePosition)
{
    maPosition = 1;
    // The signed 64-bit comparison makes a zero or negative position behave like 1. For position 3
    // the loop runs twice: the third cell is next and the second is current until Suivant is
    // called.
    while (static_cast<int64_t>(maPosition) < premierePosition) {
        if (!maProchaine || (monBorne && maPosition > maDernierePosition)) {
            maPrecedente = maCourante;
            maCourante = nullptr;
            return;
        }
        ++maPosition;
        maPrecedente = maCourante;
        maCourante = maProchaine;
        maProchaine = maProchaine->suivant;
    }
}

bool IterListe2::Suivant(void** valeur)
{
    if (!maProchaine || (monBorne && maPosition > maDernierePosition)) {
        // The first failing call still remembers the last cell as previous; a second one clears
        // it. The caller's value is left unwritten.
        maPrecedente = maCourante;
        maCourante = nullptr;
        return false;
    }
    ++maPosition;
    maPrecedente = maCourante;
    maCourante = maProchaine;
    if (valeur) *valeur = maCourante->donnee;
    maProchaine = maCourante->suivant;
    return true;
}

bool IterListe2::Suivant(int* valeur)
{
    void* v = nullptr;
    if (!Suivant(&v)) return false;
    if (valeur) *valeur = static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(v)));
    return true;
}

Cellule* IterListe2::PrecedentDuCourant() const
{
    // In A B C with B current, removing B leaves both pointers on A, so a second removal must look
    // for A's predecessor from the head.
    if (maPrecedente != maCourante) return maPrecedente;
    Cellule* prec = nullptr;
    for (Cellule* c = maListe->Debut; c && c != maCourante; c = c->suivant) prec = c;
    return prec;
}

void IterListe2::EnleveCourant()
{
    if (!maCourante) return;
    Cellule* prec = PrecedentDuCourant();
    maListe->EnleveCellule(prec, maCourante);
    // maPosition is not lowered, so the bound keeps counting cells passed over, removed ones
    // included.
    maCourante = prec;
    maPrecedente = prec;
}

Cellule* IterListe2::DonneCelluleCourante() const
{
    return maCourante;
}

Cellule* IterListe2::DonneCellulePrecedente() const
{
    return maPrecedente;
}

void IterListe2::RemplaceCourant(void* valeur)
{
    if (maCourante) maListe->RemplaceDonnee(maCourante, valeur);
}

void IterListe2::TransfereCourant(Liste* autre)
{
    if (!maCourante) return;
    Cellule* prec = PrecedentDuCourant();
    maListe->TransfereCellule(prec, maCourante, autre);
    maCourante = prec;
    maPrecedente = prec;
}
