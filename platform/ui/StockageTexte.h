#pragma once
// The text storage of a text view: a UTF-8 text with its attribute runs,
// edits of the text or of its attributes with notifications to observers and
// to the peer, and temporary attributes (underlines...) on byte ranges, kept
// in the model and never part of the text.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/ObjetUI.h"
#include "platform/ui/TexteAttribue.h"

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
    // Told after each edit: the range replaced and the new text's length (an
    // edit of attributes alone keeps the length: longueurApres is
    // longueurAvant).
    using Observateur = std::function<void(long debut, long longueurAvant, long longueurApres)>;

    StockageTexte();
    explicit StockageTexte(std::string texte);
    explicit StockageTexte(TexteAttribue texte);

    const std::string& Texte() const { return texte_.Texte(); }
    const TexteAttribue& TexteAvecAttributs() const { return texte_; }
    // Replaces a range (clamped to the text, widened to whole characters);
    // temporary attributes after it move, those across it are dropped. The
    // new text takes the attributes of the first character replaced, or of
    // the character before (as TexteAttribue::Remplace).
    void Remplace(long debut, long longueur, const std::string& texte);
    // The same with the new text's own attributes; the peer is told the
    // edit, then the attributes of each run of the new text.
    void Remplace(long debut, long longueur, const TexteAttribue& texte);
    void Insere(long position, const std::string& texte) { Remplace(position, 0, texte); }
    void Insere(long position, const TexteAttribue& texte) { Remplace(position, 0, texte); }

    const PlageAttributs& AttributsA(long index) const { return texte_.AttributsA(index); }
    void MetsAttributs(long debut, long longueur, const AttributsTexte& attributs);
    void AjouteAttributs(long debut, long longueur, const AttributsTexte& valeurs, unsigned cles);
    void AjouteObservateur(Observateur o) { observateurs_.push_back(std::move(o)); }

    // Sets a temporary attribute on a range (replacing the same key there).
    void MetsAttributTemporaire(long debut, long longueur, const std::string& cle, const std::string& valeur);
    void RetireAttributsTemporaires(const std::string& cle, long debut, long longueur);
    const std::vector<AttributTemporaire>& AttributsTemporaires() const { return attributs_; }

private:
    // Replaces the range already bounded, moving the temporary attributes.
    void Edite(long debut, long longueur, const TexteAttribue* attribue, const std::string& texte);
    void SignaleAttributs(const char* cle, long debut, long longueur, const std::string& valeur);

    TexteAttribue texte_;
    std::vector<AttributTemporaire> attributs_;
    // The longest temporary attribute set since the list was last empty.
    long longueurMax_ = 0;
    std::vector<Observateur> observateurs_;
};

}  // namespace plat::ui
