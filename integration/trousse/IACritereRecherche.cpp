#include "integration/trousse/IACritereRecherche.h"

#include <algorithm>
#include <cctype>

#include "integration/trousse/IAApplication.h"

namespace integ {

namespace {

std::string Minuscules(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void EcrisOptionnelle(plat::ArchiveSequentielle& a, const std::optional<std::string>& v)
{
    if (v) {
        a.EcrisChaine(*v);
    } else {
        a.EcrisRien();
    }
}

bool LisOptionnelle(plat::LectureArchiveSequentielle& l, std::optional<std::string>& v)
{
    v.reset();
    if (l.LisRien()) return true;
    v = l.LisChaine();
    return v.has_value();
}

bool LisVersionOptionnelle(plat::LectureArchiveSequentielle& l, std::optional<IANumeroVersion>& v)
{
    v.reset();
    if (l.LisRien()) return true;
    v = IANumeroVersion::LisSequentiel(l);
    return v.has_value();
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
    if (maVersionMinimum) {
        plat::ArchiveCles v;
        maVersionMinimum->Archive(v);
        a.EcrisArchive("versionMinimum", v);
    }
    a.EcrisBooleen("accepteEgalAVersionMinimum", accepteEgalAVersionMinimum);
    if (maVersionMaximum) {
        plat::ArchiveCles v;
        maVersionMaximum->Archive(v);
        a.EcrisArchive("versionMaximum", v);
    }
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
    for (const auto& [cle, version] :
         {std::pair{"versionMinimum", &c.maVersionMinimum}, std::pair{"versionMaximum", &c.maVersionMaximum}}) {
        if (!a.Contient(cle)) continue;
        const auto v = a.LisArchive(cle);
        if (!v) return std::nullopt;
        *version = IANumeroVersion::DepuisArchive(*v);
        if (!*version) return std::nullopt;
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
    EcrisOptionnelle(a, monNom);
    EcrisOptionnelle(a, monIdentificateur);
    EcrisOptionnelle(a, monCreateurHFS);
    EcrisOptionnelle(a, maClefPourVersion);
    if (maVersionMinimum) {
        maVersionMinimum->EcrisSequentiel(a);
    } else {
        a.EcrisRien();
    }
    a.EcrisEntier(accepteEgalAVersionMinimum ? 1 : 0);
    if (maVersionMaximum) {
        maVersionMaximum->EcrisSequentiel(a);
    } else {
        a.EcrisRien();
    }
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
    if (!LisOptionnelle(l, c.monNom) || !LisOptionnelle(l, c.monIdentificateur) ||
        !LisOptionnelle(l, c.monCreateurHFS) || !LisOptionnelle(l, c.maClefPourVersion) ||
        !LisVersionOptionnelle(l, c.maVersionMinimum)) {
        return std::nullopt;
    }
    const auto egalMin = l.LisEntier();
    if (!egalMin || !LisVersionOptionnelle(l, c.maVersionMaximum)) return std::nullopt;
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
