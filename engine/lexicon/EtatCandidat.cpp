#include "engine/lexicon/EtatCandidat.h"

#include "base/bytes/TableCarsMacRoman.h"

namespace {

unsigned char AjouteCout(unsigned char cout, int n)
{
    const int somme = cout + n;
    return static_cast<unsigned char>(somme > 255 ? 255 : somme);
}

}  // namespace

void EtatCandidat::Reinitialise(bool anglais)
{
    monCout = 0;
    monCoutSauve = 0;
    monEstCopie = false;
    maSorte = 0;
    maLettre = 0;
    mesIndicateurs &= kPeutInsererH | kPeutDoubler | kDebutDeMot | 0x08 | kFinDeMot;
    if (!anglais)
        mesIndicateurs |= kFrancais;
}

void EtatCandidat::Memorise()
{
    mesIndicateursSauves = static_cast<unsigned char>(
        ((mesIndicateurs & kLettreLegereInseree) ? 1 : 0) | ((mesIndicateurs & kLettreInseree) ? 2 : 0));
    maSorteSauvee = maSorte;
    monCoutSauve = monCout;
}

void EtatCandidat::AjouteLettre(unsigned char** fin, char lettre)
{
    *maFin++ = static_cast<unsigned char>(lettre);
    *maFin = 0;
    if (fin)
        *fin = maFin;
    maSorte = kSorteSuppression;
}

void EtatCandidat::RetireLettre()
{
    mesIndicateurs &= static_cast<unsigned char>(~(kLettreLegereInseree | kLettreInseree));
    if (mesIndicateursSauves & 1)
        mesIndicateurs |= kLettreLegereInseree;
    if (mesIndicateursSauves & 2)
        mesIndicateurs |= kLettreInseree;
    monCout = monCoutSauve;
    maSorte = maSorteSauvee;
    if (maFin > monDebut)
        *--maFin = 0;
}

bool EtatCandidat::EstLettreMuette(char lettre) const
{
    const bool francais = (mesIndicateurs & kFrancais) != 0;
    const int n = DonneLongueur();
    const char x = n >= 1 ? static_cast<char>(maFin[-1]) : '\0';
    const char w = n >= 2 ? static_cast<char>(maFin[-2]) : '\0';
    switch (lettre) {
    case 'd':
    case 'p':
    case 's':
        return francais;
    case 'e':
        if (x == 'm' || x == 'n' || x == 's')
            return false;
        if (x == 't')
            return w == 's' || w == 'c' || w == 'x';
        return true;
    case 'g':
        return x == 'n' && (w == 'i' || w == 'o' || w == 'a');
    case 't':
        return francais && x != 'e';
    case 'x':
        return x == 'u' && (w == 'o' || w == 'a');
    default:
        return false;
    }
}

bool EtatCandidat::PeutInserer(char lettre)
{
    const unsigned char f = mesIndicateurs;
    const auto l = static_cast<unsigned char>(lettre);
    const bool doublement = (f & kPeutDoubler) && l == maLettre;
    const bool muette = (f & kFinDeMot) && ((!(f & kLettreLegereInseree) && EstLettreMuette(lettre)) ||
                                           (lettre == 's' && (f & kFrancais)));
    const bool h = (f & kPeutInsererH) && lettre == 'h';
    if (doublement || muette || h) {
        Memorise();
        if (!doublement)
            mesIndicateurs |= kLettreLegereInseree | kLettreInseree;
        monCout = AjouteCout(monCout, 1);
        return true;
    }
    if (InfoCar(lettre).plie == InfoCar(static_cast<char>(maLettre)).plie)
        return false;
    if (ClasseCar(lettre) > kClasseChiffre && lettre != '!')
        return false;
    Memorise();
    monCout = AjouteCout(monCout, (f & kDebutDeMot) ? 5 : 4);
    mesIndicateurs |= kLettreInseree;
    return true;
}
