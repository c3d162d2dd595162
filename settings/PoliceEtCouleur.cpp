/*
 * Turns fonts and colours into archived dictionaries and back, each Desarchive function looking up
 * the keys its Archive counterpart wrote and checking the values before use.
 */
#include "settings/PoliceEtCouleur.h"

#include <cmath>

#include "platform/defaults/ListeProprietes.h"

using plat::ValeurPref;

std::vector<std::uint8_t> ArchivePolice(const Police& police)
{
    return plat::ArchiveValeur(ValeurPref::DeDictionnaire(
        {{"famille", ValeurPref::Chaine(police.famille)}, {"taille", ValeurPref::Reel(police.taille)}}));
}

bool DesarchivePolice(const std::vector<std::uint8_t>& donnees, Police& police)
{
    ValeurPref v;
    if (!plat::DesarchiveValeur(donnees, &v)) return false;
    const ValeurPref* famille = v.Cherche("famille");
    const ValeurPref* taille = v.Cherche("taille");
    // A size of 0 passes. police is written only after all the checks, so a refused archive leaves
    // it as it was.
    if (famille == nullptr || !famille->EstChaine() || famille->DonneChaine().empty() || taille == nullptr ||
        !taille->EstNombre() || !std::isfinite(taille->DonneReel()) || taille->DonneReel() < 0)
        return false;
    police.famille = famille->DonneChaine();
    police.taille = taille->DonneReel();
    return true;
}

std::vector<std::uint8_t> ArchiveCouleur(const CouleurRVBA& c)
{
    return plat::ArchiveValeur(ValeurPref::DeDictionnaire({{"rouge", ValeurPref::Reel(c.rouge)},
                                                           {"vert", ValeurPref::Reel(c.vert)},
                                                           {"bleu", ValeurPref::Reel(c.bleu)},
                                                           {"alpha", ValeurPref::Reel(c.alpha)}}));
}

bool DesarchiveCouleur(const std::vector<std::uint8_t>& donnees, CouleurRVBA& couleur)
{
    ValeurPref v;
    if (!plat::DesarchiveValeur(donnees, &v)) return false;
    double composantes[4];
    const char* noms[4] = {"rouge", "vert", "bleu", "alpha"};
    for (int i = 0; i < 4; ++i) {
        const ValeurPref* c = v.Cherche(noms[i]);
        if (c == nullptr || !c->EstNombre()) return false;
        composantes[i] = c->DonneReel();
        // Written as a negated range so that NaN, which fails both comparisons, is refused too;
        // 1.0 passes and 1.01 does not.
        if (!(composantes[i] >= 0.0 && composantes[i] <= 1.0)) return false;
    }
    // The order follows the fields of CouleurRVBA. definie has no key in the archive, so a decoded
    // colour sets it here.
    couleur = {composantes[0], composantes[1], composantes[2], composantes[3], true};
    return true;
}
