#include "integration/trousse/IAActionPrefMozilla.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/ProfilsMozilla.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace integ {

namespace fs = std::filesystem;

std::unique_ptr<IAActionPrefMozilla> IAActionPrefMozilla::ActionAjoute(std::string profilsIni, std::string ligne)
{
    return std::make_unique<IAActionPrefMozilla>(std::move(profilsIni), std::move(ligne), true);
}

std::unique_ptr<IAActionPrefMozilla> IAActionPrefMozilla::ActionRetire(std::string profilsIni, std::string ligne)
{
    return std::make_unique<IAActionPrefMozilla>(std::move(profilsIni), std::move(ligne), false);
}

IAActionPrefMozilla::IAActionPrefMozilla(std::string profilsIni, std::string ligne, bool ajoute)
    : monProfilsIni(std::move(profilsIni)), maLigne(std::move(ligne)), monAjoute(ajoute)
{}

std::string IAActionPrefMozilla::TexteAvecLigne(const std::string& texte, const std::string& ligne, bool ajoute)
{
    const std::string marquee = ligne + kMarque;
    std::istringstream flux(texte);
    std::string l, resultat;
    bool presente = false;
    while (std::getline(flux, l)) {
        const std::string sansCR = !l.empty() && l.back() == '\r' ? l.substr(0, l.size() - 1) : l;
        if (sansCR == marquee) {
            if (!ajoute || presente) continue;
            presente = true;
        }
        resultat += l + "\n";
    }
    if (ajoute && !presente) resultat += marquee + "\n";
    return resultat;
}

bool IAActionPrefMozilla::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log(std::string("IAActionPrefMozilla - ") + (monAjoute ? "ajoute " : "retire ") + maLigne);
    if (UtilJSONPreferences::RefuseEnAdministrateur("IAActionPrefMozilla")) return false;
    const std::string ini = ExpandeTilde(ChaineSelonVariables(monProfilsIni, variables));
    const std::vector<std::string> profils = ProfilsMozilla::Dossiers(ini);
    if (profils.empty()) log.Log("IAActionPrefMozilla - aucun profil dans " + ini);
    bool reussi = monAjoute ? !profils.empty() : true;
    for (const std::string& profil : profils) {
        const std::string fichier = profil + "/user.js";
        std::error_code ec;
        const bool existe = fs::exists(fs::symlink_status(fichier, ec));
        if (!existe && !monAjoute) continue;
        // A link could lead out of the profile: never written through.
        if (fs::is_symlink(fs::symlink_status(fichier, ec)) || (existe && !fs::is_regular_file(fichier, ec))) {
            log.Log("IAActionPrefMozilla - " + fichier + " n'est pas un fichier du profil, laissé tel quel");
            reussi = false;
            continue;
        }
        std::string texte;
        if (existe) {
            std::ifstream f(fichier, std::ios::binary);
            if (!f) {
                log.Log("IAActionPrefMozilla - " + fichier + " ne se lit pas");
                reussi = false;
                continue;
            }
            texte.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        const std::string nouveau = TexteAvecLigne(texte, maLigne, monAjoute);
        if (existe && nouveau == texte) continue;
        if (!monAjoute && nouveau.empty()) {
            if (!fs::remove(fichier, ec)) reussi = false;
            continue;
        }
        if (!UtilJSONPreferences::RemplaceFichier(fichier, nouveau)) reussi = false;
    }
    return reussi;
}

std::unique_ptr<IAAction> IAActionPrefMozilla::Copie() const
{
    return std::make_unique<IAActionPrefMozilla>(monProfilsIni, maLigne, monAjoute);
}

void IAActionPrefMozilla::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisChaine(monProfilsIni);
    archive.EcrisChaine(maLigne);
    archive.EcrisEntier(monAjoute ? 1 : 0);
}

std::unique_ptr<IAAction> IAActionPrefMozilla::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    auto ini = lecture.LisChaine();
    auto ligne = ini ? lecture.LisChaine() : std::nullopt;
    const auto ajoute = ligne ? lecture.LisEntier() : std::nullopt;
    if (!ajoute) return nullptr;
    return std::make_unique<IAActionPrefMozilla>(std::move(*ini), std::move(*ligne), *ajoute != 0);
}

void IAActionPrefMozilla::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("profilsIni", monProfilsIni);
    archive.EcrisChaine("ligne", maLigne);
    archive.EcrisBooleen("ajoute", monAjoute);
}

std::unique_ptr<IAAction> IAActionPrefMozilla::LisCles(const plat::ArchiveCles& archive)
{
    auto ini = archive.LisChaine("profilsIni");
    auto ligne = archive.LisChaine("ligne");
    const auto ajoute = archive.LisBooleen("ajoute");
    if (!ini || !ligne || !ajoute) return nullptr;
    return std::make_unique<IAActionPrefMozilla>(std::move(*ini), std::move(*ligne), *ajoute);
}

}  // namespace integ
