#include "integration/trousse/IACritereRecherche.h"

#include <algorithm>
#include <cctype>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/ValeursArchivees.h"

namespace integ {

namespace {

std::string Minuscules(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void IACritereRecherche::MetsAttributsPList(std::optional<plat::ValeurPref> attributs)
{
    mesAttributsInfoPList.reset();
    if (!attributs) return;
    plat::ValeurPref chaines = plat::ValeurPref::DeDictionnaire();
    for (const auto* e : attributs->DonneEntreesOrdonnees()) {
        if (e->second.EstChaine()) chaines.Ajoute(e->first, e->second);
    }
    mesAttributsInfoPList = std::move(chaines);
}

bool IACritereRecherche::AccepteVersion(const std::optional<IANumeroVersion>& version) const
{
    const IANumeroVersion* v = version ? &*version : nullptr;
    if (maVersionMinimum && v) {
        if (accepteEgalAVersionMinimum ? v->EstPlusPetit(&*maVersionMinimum)
                                       : v->EstPlusPetitOuEgal(&*maVersionMinimum)) {
            return false;
        }
    }
    if (maVersionMaximum && v) {
        if (accepteEgalAVersionMaximum ? v->EstPlusGrand(&*maVersionMaximum)
                                       : v->EstPlusGrandOuEgal(&*maVersionMaximum)) {
            return false;
        }
    }
    return true;
}

bool IACritereRecherche::AccepteApplication(IAApplication& application) const
{
    if (monNom && application.Nom() != *monNom) return false;
    if (monIdentificateur) {
        if (!application.Identificateur()) return false;
        if (Minuscules(*application.Identificateur()) != Minuscules(*monIdentificateur)) return false;
    }
    if (monCreateurHFS && application.CreateurHFS() != monCreateurHFS) return false;
    if (mesAttributsInfoPList) {
        const auto info = application.Informations();
        if (!info) return false;
        for (const auto& [cle, valeur] : mesAttributsInfoPList->DonneDictionnaire()) {
            const auto it = info->find(cle);
            if (it == info->end() || !it->second.EstChaine() || it->second.DonneChaine() != valeur.DonneChaine()) {
                return false;
            }
        }
    }
    application.MetsClefPourVersion(maClefPourVersion);
    return AccepteVersion(application.Version());
}

std::string IACritereRecherche::Description() const
{
    std::string d = "<IACritereRecherche : ";
    if (monNom) d += "nom(" + *monNom + ") ";
    if (monIdentificateur) d += "ident(" + *monIdentificateur + ") ";
    if (monCreateurHFS) d += "createur(" + *monCreateurHFS + ") ";
    if (maVersionMinimum || maVersionMaximum) {
        d += "version(";
        if (maVersionMinimum)
            d += maVersionMinimum->Description() + " " + (accepteEgalAVersionMinimum ? "<=" : "<") + " ";
        d += "V";
        if (maVersionMaximum)
            d += std::string(" ") + (accepteEgalAVersionMaximum ? "<=" : "<") + " " + maVersionMaximum->Description();
        d += ") ";
    }
    return d + ">";
}

void IACritereRecherche::Archive(plat::ArchiveCles& a) const
{
    if (monNom) a.EcrisChaine("nom", *monNom);
    if (monIdentificateur) a.EcrisChaine("identificateur", *monIdentificateur);
    if (monCreateurHFS) a.EcrisChaine("createurHFS", *monCreateurHFS);
    if (maClefPourVersion) a.EcrisChaine("clefPourVersion", *maClefPourVersion);
    EcrisVersionCle(a, "versionMinimum", maVersionMinimum);
    a.EcrisBooleen("accepteEgalAVersionMinimum", accepteEgalAVersionMinimum);
    EcrisVersionCle(a, "versionMaximum", maVersionMaximum);
    a.EcrisBooleen("accepteEgalAVersionMaximum", accepteEgalAVersionMaximum);
    if (mesAttributsInfoPList) {
        plat::ArchiveCles attributs;
        for (const auto& [cle, valeur] : mesAttributsInfoPList->DonneDictionnaire())
            attributs.EcrisChaine(cle, valeur.DonneChaine());
        a.EcrisArchive("attributsInfoPList", attributs);
    }
}

std::optional<IACritereRecherche> IACritereRecherche::DepuisArchive(const plat::ArchiveCles& a)
{
    IACritereRecherche c(a.LisChaine("nom"), a.LisChaine("identificateur"), a.LisChaine("createurHFS"));
    c.maClefPourVersion = a.LisChaine("clefPourVersion");
    if (!LisVersionCle(a, "versionMinimum", c.maVersionMinimum) ||
        !LisVersionCle(a, "versionMaximum", c.maVersionMaximum)) {
        return std::nullopt;
    }
    c.accepteEgalAVersionMinimum = a.LisBooleen("accepteEgalAVersionMinimum").value_or(true);
    c.accepteEgalAVersionMaximum = a.LisBooleen("accepteEgalAVersionMaximum").value_or(true);
    if (a.Contient("attributsInfoPList")) {
        const auto attributs = a.LisArchive("attributsInfoPList");
        if (!attributs) return std::nullopt;
        c.MetsAttributsPList(attributs->Valeur());
    }
    return c;
}

void IACritereRecherche::EcrisSequentiel(plat::ArchiveSequentielle& a) const
{
    a.EcrisObjet("IACritereRecherche");
    EcrisChaineOuRien(a, monNom);
    EcrisChaineOuRien(a, monIdentificateur);
    EcrisChaineOuRien(a, monCreateurHFS);
    EcrisChaineOuRien(a, maClefPourVersion);
    EcrisVersionOuRien(a, maVersionMinimum);
    a.EcrisEntier(accepteEgalAVersionMinimum ? 1 : 0);
    EcrisVersionOuRien(a, maVersionMaximum);
    a.EcrisEntier(accepteEgalAVersionMaximum ? 1 : 0);
    if (mesAttributsInfoPList) {
        a.EcrisEntier(static_cast<std::int64_t>(mesAttributsInfoPList->DonneDictionnaire().size()));
        for (const auto& [cle, valeur] : mesAttributsInfoPList->DonneDictionnaire()) {
            a.EcrisChaine(cle);
            a.EcrisChaine(valeur.DonneChaine());
        }
    } else {
        a.EcrisRien();
    }
}

std::optional<IACritereRecherche> IACritereRecherche::LisSequentiel(plat::LectureArchiveSequentielle& l)
{
    if (!l.LisObjet("IACritereRecherche")) return std::nullopt;
    IACritereRecherche c;
    if (!LisChaineOuRien(l, c.monNom) || !LisChaineOuRien(l, c.monIdentificateur) ||
        !LisChaineOuRien(l, c.monCreateurHFS) || !LisChaineOuRien(l, c.maClefPourVersion) ||
        !LisVersionOuRien(l, c.maVersionMinimum)) {
        return std::nullopt;
    }
    const auto egalMin = l.LisEntier();
    if (!egalMin || !LisVersionOuRien(l, c.maVersionMaximum)) return std::nullopt;
    const auto egalMax = l.LisEntier();
    if (!egalMax) return std::nullopt;
    c.accepteEgalAVersionMinimum = *egalMin != 0;
    c.accepteEgalAVersionMaximum = *egalMax != 0;
    if (!l.LisRien()) {
        const auto n = l.LisEntier();
        if (!n || *n < 0) return std::nullopt;
        plat::ValeurPref d = plat::ValeurPref::DeDictionnaire();
        for (std::int64_t k = 0; k < *n; ++k) {
            const auto cle = l.LisChaine();
            const auto valeur = l.LisChaine();
            if (!cle || !valeur) return std::nullopt;
            d.Ajoute(*cle, plat::ValeurPref::Chaine(*valeur));
        }
        c.mesAttributsInfoPList = std::move(d);
    }
    return c;
}

}  // namespace integ
