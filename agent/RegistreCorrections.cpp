#include "agent/RegistreCorrections.h"

#include <algorithm>

RegistreCorrections& RegistreCorrections::DuProcessus()
{
    static RegistreCorrections registre;
    return registre;
}

bool RegistreCorrections::FaisPlace(std::vector<UniChaine>& liste, UniChaine& parti)
{
    if (liste.size() < kMaxEntrees) return false;
    parti = liste.front();
    liste.erase(liste.begin());
    return true;
}

void RegistreCorrections::Ajoute(std::vector<UniChaine>& liste, const UniChaine& id)
{
    if (!Contient(liste, id)) liste.push_back(id);
}

bool RegistreCorrections::Contient(const std::vector<UniChaine>& liste, const UniChaine& id)
{
    return std::any_of(liste.begin(), liste.end(), [&](const UniChaine& u) { return u.Egal(id); });
}

void RegistreCorrections::Retire(std::vector<UniChaine>& liste, const UniChaine& id)
{
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const UniChaine& u) { return u.Egal(id); });
    if (it != liste.end()) liste.erase(it);
}

void RegistreCorrections::EnregistreCorrection(const UniChaine& idTexteur, const UniChaine& texte)
{
    UniChaine parti;
    if (FaisPlace(mesCorrectionsDemandees, parti)) mesDernieresCorrections.erase(parti);
    Ajoute(mesCorrectionsDemandees, idTexteur);
    mesDernieresCorrections[idTexteur] = texte;
}

void RegistreCorrections::DesenregistreCorrection(const UniChaine& idTexteur)
{
    Retire(mesCorrectionsDemandees, idTexteur);
    Retire(mesCourrielsTraites, idTexteur);
    mesDernieresCorrections.erase(idTexteur);
}

bool RegistreCorrections::CorrectionDemandee(const UniChaine& idTexteur) const
{
    return Contient(mesCorrectionsDemandees, idTexteur);
}

void RegistreCorrections::EnregistreCourriel(const UniChaine& idCourriel)
{
    UniChaine parti;
    FaisPlace(mesCourrielsTraites, parti);
    Ajoute(mesCourrielsTraites, idCourriel);
}

bool RegistreCorrections::CourrielTraite(const UniChaine& idCourriel) const
{
    return Contient(mesCourrielsTraites, idCourriel);
}

UniChaine RegistreCorrections::TexteDerniereCorrection(const UniChaine& idTexteur) const
{
    for (const auto& [cle, texte] : mesDernieresCorrections)
        if (cle.Egal(idTexteur)) return texte;
    return UniChaine();
}

UniChaine RegistreCorrections::CleTexte(const UniChaine& idTexteur) const
{
    const auto it = mesDernieresCorrections.find(idTexteur);
    return it != mesDernieresCorrections.end() ? it->first : UniChaine();
}
