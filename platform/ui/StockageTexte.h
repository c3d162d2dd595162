#pragma once
// The text storage of a text view: UTF-8 text, edits with notifications to
// observers and to the peer, and temporary attributes (underlines...) on
// byte ranges, kept in the model and never part of the text.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/ObjetUI.h"

namespace plat::ui {

struct AttributTemporaire {
    long debut;
    long longueur;
    std::string cle;
    std::string valeur;
    bool operator==(const AttributTemporaire&) const = default;
};

class StockageTexte : public ObjetUI {
public:
    // Told after each edit: the range replaced and the new text's length.
    using Observateur = std::function<void(long debut, long longueurAvant, long longueurApres)>;

    StockageTexte();
    explicit StockageTexte(std::string texte);

    const std::string& Texte() const { return texte_; }
    // Replaces a range (clamped to the text); temporary attributes after it
    // move, those across it are dropped.
    void Remplace(long debut, long longueur, const std::string& texte);
    void Insere(long position, const std::string& texte) { Remplace(position, 0, texte); }
    void AjouteObservateur(Observateur o) { observateurs_.push_back(std::move(o)); }

    // Sets a temporary attribute on a range (replacing the same key there).
    void MetsAttributTemporaire(long debut, long longueur, const std::string& cle, const std::string& valeur);
    void RetireAttributsTemporaires(const std::string& cle, long debut, long longueur);
    const std::vector<AttributTemporaire>& AttributsTemporaires() const { return attributs_; }

private:
    std::string texte_;
    std::vector<AttributTemporaire> attributs_;
    std::vector<Observateur> observateurs_;
};

}  // namespace plat::ui
