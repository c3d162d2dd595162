#include "engine/rules/admissions/VerbesEnPhrase.h"

#include "engine/parse/SArbre.h"
#include "engine/words/NomsFonctions.h"

bool EstVerbeAuBordDeLaPhrase(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr || !noeud->EstVerbe()) return false;
    if (noeud->EstEnDebutDePhrase() && noeud->DonneDebutNoyau() == noeud->DonneDebut()) return true;
    return noeud->EstEnFinDePhrase() && noeud->DonneFinNoyau() == noeud->DonneFin();
}

bool EstVerbeASujetPluriel(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstVerbe()) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    return sujet != nullptr && sujet->DonneNombre() == 2;
}
