/*
 * Cuts a byte string into fields by moving a position and a remaining count past each separator;
 * tokens point into the text itself.
 */
#include "base/bytes/DecoupeurChaineC.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"

void DecoupeurChaineC::Initialise(const char* texte, int32_t longueur, char separateur)
{
    InitialiseAvecLongueur(texte, LongueurEffective(texte, longueur), separateur);
}

void DecoupeurChaineC::InitialiseAvecLongueur(const char* texte, int32_t longueur, char separateur)
{
    maPosition = texte;
    monReste = texte != nullptr && longueur > 0 ? longueur : 0;
    monSeparateur = separateur;
}

bool DecoupeurChaineC::DonneJetonSuivant(const char*& debut, int32_t& longueur)
{
    if (maPosition == nullptr || monReste <= 0) return false;
    debut = maPosition;
    const auto* sep = static_cast<const char*>(std::memchr(maPosition, monSeparateur, static_cast<size_t>(monReste)));
    if (sep == nullptr) {
        longueur = monReste;
        maPosition += monReste;
        monReste = 0;
    } else {
        longueur = static_cast<int32_t>(sep - maPosition);
        // The separator is consumed with its token: cutting "a,b" at the comma leaves 3 - 2 = 1
        // byte. So "a," gives only "a", while ",a" gives an empty token first.
        monReste -= longueur + 1;
        maPosition = sep + 1;
    }
    return true;
}
