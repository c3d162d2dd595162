#include "integration/trousse/ValeursArchivees.h"

namespace integ {

void EcrisCleOptionnelle(plat::ArchiveCles& archive, const std::string& cle, const std::optional<std::string>& v)
{
    if (v) archive.EcrisChaine(cle, *v);
}

void EcrisChaineOuRien(plat::ArchiveSequentielle& archive, const std::optional<std::string>& chaine)
{
    if (chaine) {
        archive.EcrisChaine(*chaine);
    } else {
        archive.EcrisRien();
    }
}

bool LisChaineOuRien(plat::LectureArchiveSequentielle& lecture, std::optional<std::string>& chaine)
{
    chaine.reset();
    if (lecture.LisRien()) return true;
    chaine = lecture.LisChaine();
    return chaine.has_value();
}

void EcrisValeurChaines(plat::ArchiveSequentielle& archive, const plat::ValeurPref& valeur)
{
    if (valeur.EstTableau()) {
        archive.EcrisObjet("Tableau");
        std::int64_t n = 0;
        for (const auto& e : valeur.DonneTableau()) n += e.EstChaine();
        archive.EcrisEntier(n);
        for (const auto& e : valeur.DonneTableau()) {
            if (e.EstChaine()) archive.EcrisChaine(e.DonneChaine());
        }
    } else if (valeur.EstDictionnaire()) {
        archive.EcrisObjet("Dictionnaire");
        std::int64_t n = 0;
        for (const auto* e : valeur.DonneEntreesOrdonnees()) n += e->second.EstChaine();
        archive.EcrisEntier(n);
        for (const auto* e : valeur.DonneEntreesOrdonnees()) {
            if (!e->second.EstChaine()) continue;
            archive.EcrisChaine(e->first);
            archive.EcrisChaine(e->second.DonneChaine());
        }
    } else {
        archive.EcrisRien();
    }
}

bool LisValeurChaines(plat::LectureArchiveSequentielle& lecture, plat::ValeurPref& valeur)
{
    if (lecture.LisRien()) {
        valeur = plat::ValeurPref();
        return true;
    }
    const auto classe = lecture.LisNomObjet();
    if (!classe || (*classe != "Tableau" && *classe != "Dictionnaire")) return false;
    const auto n = lecture.LisEntier();
    if (!n || *n < 0) return false;
    const bool tableau = *classe == "Tableau";
    valeur = tableau ? plat::ValeurPref::DeTableau() : plat::ValeurPref::DeDictionnaire();
    for (std::int64_t k = 0; k < *n; ++k) {
        const auto premiere = lecture.LisChaine();
        if (!premiere) return false;
        if (tableau) {
            valeur.ModifieTableau().push_back(plat::ValeurPref::Chaine(*premiere));
        } else {
            const auto seconde = lecture.LisChaine();
            if (!seconde) return false;
            valeur.Ajoute(*premiere, plat::ValeurPref::Chaine(*seconde));
        }
    }
    return true;
}

void EcrisVersionOuRien(plat::ArchiveSequentielle& archive, const std::optional<IANumeroVersion>& version)
{
    if (version) {
        version->EcrisSequentiel(archive);
    } else {
        archive.EcrisRien();
    }
}

bool LisVersionOuRien(plat::LectureArchiveSequentielle& lecture, std::optional<IANumeroVersion>& version)
{
    version.reset();
    if (lecture.LisRien()) return true;
    version = IANumeroVersion::LisSequentiel(lecture);
    return version.has_value();
}

void EcrisVersionCle(plat::ArchiveCles& archive, const std::string& cle, const std::optional<IANumeroVersion>& version)
{
    if (!version) return;
    plat::ArchiveCles v;
    version->Archive(v);
    archive.EcrisArchive(cle, v);
}

bool LisVersionCle(const plat::ArchiveCles& archive, const std::string& cle, std::optional<IANumeroVersion>& version)
{
    version.reset();
    if (!archive.Contient(cle)) return true;
    const auto v = archive.LisArchive(cle);
    if (!v) return false;
    version = IANumeroVersion::DepuisArchive(*v);
    return version.has_value();
}

}  // namespace integ
