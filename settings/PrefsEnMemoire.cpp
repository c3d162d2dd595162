/*
 * Supplies a store whose reading and writing succeed without doing anything, built by setting the
 * defaults and validating them, and hands it out when no store is installed.
 */
#include "settings/PrefsEnMemoire.h"

#include "base/text/ServiceAlertes.h"

namespace {

// The stored message "Impossible d’écrire les préférences.".
constexpr int kMessageEcriturePrefs = 24;

}  // namespace

PrefsEnMemoire::PrefsEnMemoire()
{
    MetsValeursParDefaut();
    LisPrefs();
    ValideReglages();
}

bool PrefsEnMemoire::LisPrefs()
{
    return true;
}

bool PrefsEnMemoire::EcrisPrefs()
{
    return true;
}

void PrefsEnMemoire::EcrisPrefsOuAlerte()
{
    if (!EcrisPrefs()) MessageAlerte(TypesDialogue::kNiveauAvertissement, kMessageEcriturePrefs, -1);
}

void PrefsEnMemoire::EnregistreAccesWikipedia() {}

UniChaine PrefsEnMemoire::DonneCouleurSurlignesHex()
{
    return UniChaine("ffff9b", UniChaine::kCodageUTF8);
}

UniChaine PrefsEnMemoire::DonneNomPolice(std::uint8_t index)
{
    const bool texte = index == 0 || index == 2;
    return UniChaine(texte ? "Cochin" : "Lucida Grande", UniChaine::kCodageUTF8);
}

int PrefsEnMemoire::DonneTaillePolice(std::uint8_t)
{
    return DonneTaillePoliceDefaut();
}

const Prefs& DonnePrefsEnVigueur()
{
    // The installed store is looked up at each call, so one installed later takes over from the
    // next call on; a reference obtained earlier still names the old object.
    if (const Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) return *prefs;
    static const PrefsEnMemoire defauts;
    return defauts;
}
