#include "integration/trousse/GestionVariables.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "integration/trousse/IALog_.h"
#include "platform/sys/Dossiers.h"

namespace integ {

namespace {

namespace fs = std::filesystem;
using plat::ValeurPref;

void RemplaceTout(std::string& texte, const std::string& cherche, const std::string& remplace)
{
    if (cherche.empty()) return;
    std::string::size_type pos = 0;
    while ((pos = texte.find(cherche, pos)) != std::string::npos) {
        texte.replace(pos, cherche.size(), remplace);
        pos += remplace.size();
    }
}

// The matching of a pattern against a relative path, by positions i in the
// pattern and j in the path. A star scans the path for the pattern's next
// character and tries the rest of the pattern from each place it finds it;
// a single star gives up at the first «/» that it does not match. The
// answer from (i, j) depends on nothing else, so with more than one star a
// failed (i, j) is remembered and never tried again: a pattern of many
// stars costs at most its length times the path's length of tries.
class Correspondance {
public:
    Correspondance(std::string_view p, std::string_view s) : p_(p), s_(s)
    {
        size_t etoiles = 0;
        for (char c : p_) etoiles += c == '*';
        if (etoiles > 1) echecs_.assign((p_.size() + 1) * (s_.size() + 1), false);
    }

    bool Depuis(size_t i, size_t j)
    {
        if (!echecs_.empty() && echecs_[i * (s_.size() + 1) + j]) return false;
        const bool reussi = Essaie(i, j);
        if (!reussi && !echecs_.empty()) echecs_[i * (s_.size() + 1) + j] = true;
        return reussi;
    }

private:
    bool Essaie(size_t i, size_t j)
    {
        while (i < p_.size() && j < s_.size()) {
            if (p_[i] == s_[j]) {
                ++i;
                ++j;
                continue;
            }
            if (p_[i] != '*') break;
            ++i;
            bool double_ = false;
            if (i < p_.size() && p_[i] == '*') {
                double_ = true;
                ++i;
            }
            if (i == p_.size()) return double_ || s_.find('/', j) == std::string_view::npos;
            size_t k = j;
            bool arrete = false;
            for (; k < s_.size(); ++k) {
                if (s_[k] == p_[i]) {
                    if (Depuis(i, k)) return true;
                } else if (s_[k] == '/' && !double_) {
                    arrete = true;
                    break;
                }
            }
            j = arrete ? k : s_.size();
        }
        return i == p_.size() && j == s_.size();
    }

    std::string_view p_;
    std::string_view s_;
    std::vector<bool> echecs_;
};

bool EstDossier(const std::string& chemin)
{
    std::error_code ec;
    return fs::is_directory(chemin, ec);
}

std::string Joins(const std::string& base, const std::string& relatif)
{
    if (base.empty() || base.back() == '/') return base + relatif;
    return base + "/" + relatif;
}

void Decris(const ValeurPref& v, std::string& sortie)
{
    switch (v.DonneSorte()) {
        case ValeurPref::Sorte::kRien: sortie += "(null)"; break;
        case ValeurPref::Sorte::kBooleen:
        case ValeurPref::Sorte::kEntier: sortie += std::to_string(v.DonneEntier()); break;
        case ValeurPref::Sorte::kReel: sortie += std::to_string(v.DonneReel()); break;
        case ValeurPref::Sorte::kChaine:
            sortie += '"';
            sortie += v.DonneChaine();
            sortie += '"';
            break;
        case ValeurPref::Sorte::kDonnees: sortie += "<" + std::to_string(v.DonneDonnees().size()) + " octets>"; break;
        case ValeurPref::Sorte::kTableau: {
            sortie += '(';
            bool premier = true;
            for (const ValeurPref& e : v.DonneTableau()) {
                if (!premier) sortie += ", ";
                premier = false;
                Decris(e, sortie);
            }
            sortie += ')';
            break;
        }
        case ValeurPref::Sorte::kDictionnaire: {
            sortie += '{';
            for (const auto* entree : v.DonneEntreesOrdonnees()) {
                sortie += entree->first;
                sortie += " = ";
                Decris(entree->second, sortie);
                sortie += "; ";
            }
            sortie += '}';
            break;
        }
    }
}

}  // namespace

std::string ChaineSelonVariables(const std::string& texte, const ValeurPref& variables)
{
    std::string resultat = texte;
    for (const auto* entree : variables.DonneEntreesOrdonnees()) {
        if (!entree->second.EstChaine()) continue;
        RemplaceTout(resultat, "${" + entree->first + "}", entree->second.DonneChaine());
    }
    return resultat;
}

ValeurPref ArraySelonVariables(const ValeurPref& tableau, const ValeurPref& variables)
{
    ValeurPref::Tableau resultat;
    for (const ValeurPref& e : tableau.DonneTableau()) {
        if (e.EstChaine()) resultat.push_back(ValeurPref::Chaine(ChaineSelonVariables(e.DonneChaine(), variables)));
    }
    return ValeurPref::DeTableau(std::move(resultat));
}

ValeurPref DictSelonVariables(const ValeurPref& dictionnaire, const ValeurPref& variables)
{
    ValeurPref resultat = ValeurPref::DeDictionnaire();
    for (const auto* entree : dictionnaire.DonneEntreesOrdonnees()) {
        if (!entree->second.EstChaine()) continue;
        resultat.Ajoute(entree->first,
                        ValeurPref::Chaine(ChaineSelonVariables(entree->second.DonneChaine(), variables)));
    }
    return resultat;
}

std::string ExpandeTilde(const std::string& chemin)
{
    if (chemin.empty() || chemin[0] != '~' || (chemin.size() > 1 && chemin[1] != '/')) return chemin;
    std::string home = plat::DossierPersonnelUtilisateurReel();
    if (home.empty()) return chemin;
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home + chemin.substr(1);
}

bool CorrespondMotif(std::string_view motif, std::string_view chemin)
{
    return Correspondance(motif, chemin).Depuis(0, 0);
}

std::vector<std::string> TrouveCheminsSelonExpReg(const std::string& motifDonne)
{
    std::string motif = motifDonne;
    int remontees = 0;
    bool dossiersSeuls = false;
    for (;;) {
        if (motif.size() > 1 && motif.back() == '/') dossiersSeuls = true;
        while (motif.size() > 1 && motif.back() == '/') motif.pop_back();
        if (motif == "..") {
            motif.clear();
            ++remontees;
            break;
        }
        if (motif.size() >= 3 && motif.compare(motif.size() - 3, 3, "/..") == 0) {
            motif.resize(motif.size() - 3);
            ++remontees;
            continue;
        }
        break;
    }
    const auto etoile = motif.find('*');
    if (etoile == std::string::npos) {
        if (motif.empty()) return {};
        return {motif};
    }
    const std::string base = motif.substr(0, etoile);
    const std::string_view propre = std::string_view(motif).substr(etoile);
    std::vector<std::string> trouves;
    if (base.empty() || !EstDossier(base)) return trouves;

    std::error_code ec;
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec);
    const fs::recursive_directory_iterator fin;
    std::size_t entrees = 0;
    const std::string prefixe = Joins(base, "");
    for (; !ec && it != fin; it.increment(ec)) {
        if (++entrees > kMaxEntreesListees) {
            IALog_::Partagee().Log("trouveCheminsSelonExpReg - plus de " + std::to_string(kMaxEntreesListees) +
                                   " éléments sous " + base + ", la recherche s'arrête.");
            break;
        }
        const std::string chemin = it->path().string();
        if (chemin.size() <= prefixe.size() || chemin.compare(0, prefixe.size(), prefixe) != 0) continue;
        const std::string_view relatif = std::string_view(chemin).substr(prefixe.size());
        if (!CorrespondMotif(propre, relatif)) continue;
        std::error_code ecDossier;
        if (dossiersSeuls && !it->is_directory(ecDossier)) continue;
        std::string joint = chemin;
        if (remontees > 0) {
            if (!EstDossier(joint)) joint = RetireComposants(joint, 1);
            joint = RetireComposants(joint, remontees);
        }
        trouves.push_back(std::move(joint));
    }
    return trouves;
}

std::optional<std::string> TrouveCheminSelonExpReg(const std::string& motif)
{
    std::vector<std::string> chemins = TrouveCheminsSelonExpReg(motif);
    if (chemins.empty()) return std::nullopt;
    return std::move(chemins.back());
}

std::optional<std::string> ResousChemin(const std::string& motif, const ValeurPref& variables)
{
    return TrouveCheminSelonExpReg(ExpandeTilde(ChaineSelonVariables(motif, variables)));
}

std::string DecrisValeur(const ValeurPref& valeur)
{
    std::string sortie;
    Decris(valeur, sortie);
    return sortie;
}

std::string RetireComposants(std::string chemin, int n)
{
    for (int k = 0; k < n; ++k) {
        while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
        const auto barre = chemin.rfind('/');
        if (barre == std::string::npos) {
            chemin.clear();
            break;
        }
        chemin.resize(barre == 0 ? 1 : barre);
        if (chemin == "/") break;
    }
    return chemin;
}

}  // namespace integ
