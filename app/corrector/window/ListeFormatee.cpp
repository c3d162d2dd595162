/*
 * List nodes stay put, so a returned reference survives later appends.
 */
#include "app/corrector/window/ListeFormatee.h"

UniChaineFormatee& ListeFormatee::AjouteFin(const UniChaineFormatee& texte)
{
    mesElements.push_back(texte);
    return mesElements.back();
}
