#include "platform/ui/StockageTexte.h"

#include <algorithm>

namespace plat::ui {

StockageTexte::StockageTexte() : ObjetUI("stockage-texte") {}

StockageTexte::StockageTexte(std::string texte) : ObjetUI("stockage-texte"), texte_(std::move(texte)) {}

void StockageTexte::Remplace(long debut, long longueur, const std::string& texte)
{
    const long taille = static_cast<long>(texte_.size());
    debut = std::clamp(debut, 0L, taille);
    longueur = std::clamp(longueur, 0L, taille - debut);
    texte_.replace(static_cast<size_t>(debut), static_cast<size_t>(longueur), texte);
    const long delta = static_cast<long>(texte.size()) - longueur;
    std::vector<AttributTemporaire> gardes;
    for (auto a : attributs_) {
        if (a.debut >= debut + longueur) {
            a.debut += delta;
        } else if (a.debut + a.longueur > debut && longueur + static_cast<long>(texte.size()) > 0) {
            continue;  // across the edit
        }
        gardes.push_back(a);
    }
    attributs_ = std::move(gardes);
    Signale(EvenementPair{GenreEvenement::EditionTexte, {}, texte, {}, debut, longueur});
    for (const auto& o : observateurs_) o(debut, longueur, static_cast<long>(texte.size()));
}

void StockageTexte::MetsAttributTemporaire(long debut, long longueur, const std::string& cle, const std::string& valeur)
{
    if (debut < 0 || longueur <= 0) return;
    RetireAttributsTemporaires(cle, debut, longueur);
    attributs_.push_back({debut, longueur, cle, valeur});
    std::sort(attributs_.begin(), attributs_.end(),
              [](const auto& a, const auto& b) { return a.debut != b.debut ? a.debut < b.debut : a.cle < b.cle; });
    Signale(EvenementPair{GenreEvenement::AttributTemporaire, cle, valeur, {}, debut, longueur});
}

void StockageTexte::RetireAttributsTemporaires(const std::string& cle, long debut, long longueur)
{
    auto avant = attributs_.size();
    std::erase_if(attributs_, [&](const AttributTemporaire& a) {
        return a.cle == cle && a.debut < debut + longueur && a.debut + a.longueur > debut;
    });
    if (attributs_.size() != avant) {
        Signale(EvenementPair{GenreEvenement::AttributTemporaire, cle, {}, {}, debut, longueur});
    }
}

}  // namespace plat::ui
