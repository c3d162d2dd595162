/*
 * Edits an attributed text and keeps its temporary attributes, the peer and the observers in step
 * with it. Each edit first bounds its range, then changes the model, then signals the peer, and
 * calls the observers last. Temporary attributes are held sorted by start, which lets a search
 * look only at a window of the list; setting or removing them signals the peer but not the
 * observers.
 */
#include "platform/ui/StockageTexte.h"

#include <algorithm>

namespace plat::ui {

StockageTexte::StockageTexte() : ObjetUI("stockage-texte") {}

StockageTexte::StockageTexte(std::string texte) : ObjetUI("stockage-texte"), texte_(std::move(texte)) {}

StockageTexte::StockageTexte(TexteAttribue texte) : ObjetUI("stockage-texte"), texte_(std::move(texte)) {}

void StockageTexte::Remplace(long debut, long longueur, const std::string& texte)
{
    // Borne changes both arguments in place, so the peer and the observers are given the range
    // really edited and not the one asked for.
    texte_.Borne(debut, longueur);
    Edite(debut, longueur, nullptr, texte);
}

void StockageTexte::Remplace(long debut, long longueur, const TexteAttribue& texte)
{
    texte_.Borne(debut, longueur);
    // The runs are read before the edit: `texte` may be this storage's own.
    const TexteAttribue nouveau = texte;
    Edite(debut, longueur, &nouveau, nouveau.Texte());
    // The observers were told the edit; the peer learns the new runs.
    for (const auto& p : nouveau.Plages()) {
        // Runs count from the start of the new text: one at 3 in a text put at 10 is signalled at
        // 13.
        Signale(EvenementPair{GenreEvenement::EditionAttributs,
                              "mets",
                              p.Attributs().Decris(p.Attributs().Differences({})),
                              {},
                              debut + p.debut,
                              p.longueur});
    }
}

void StockageTexte::Edite(long debut, long longueur, const TexteAttribue* attribue, const std::string& texte)
{
    const long nouvelle = static_cast<long>(texte.size());
    if (attribue) {
        texte_.Remplace(debut, longueur, *attribue);
    } else {
        texte_.Remplace(debut, longueur, texte);
    }
    const long delta = nouvelle - longueur;
    std::vector<AttributTemporaire> gardes;
    for (auto a : attributs_) {
        // Replacing 3 bytes at 4 with 5 moves an attribute from 7 to 9. This test comes first so
        // that an insertion exactly at an attribute's start moves it instead of dropping it.
        if (a.debut >= debut + longueur) {
            // Shifted entries still start after the ones kept before the edit, so the list remains
            // sorted.
            a.debut += delta;
        } else if (a.debut + a.longueur > debut && longueur + nouvelle > 0) {
            continue;  // across the edit
        }
        gardes.push_back(a);
    }
    attributs_ = std::move(gardes);
    // An edit never lengthens an attribute, so longueurMax_ may be larger than needed but never
    // too small; it can restart only once the list is empty.
    if (attributs_.empty()) longueurMax_ = 0;
    Signale(EvenementPair{GenreEvenement::EditionTexte, {}, texte, {}, debut, longueur});
    for (const auto& o : observateurs_) o(debut, longueur, nouvelle);
}

void StockageTexte::MetsAttributs(long debut, long longueur, const AttributsTexte& attributs)
{
    texte_.Borne(debut, longueur);
    // An empty range changes nothing, so neither the peer nor the observers hear of it.
    if (longueur == 0) return;
    texte_.MetsAttributs(debut, longueur, attributs);
    SignaleAttributs("mets", debut, longueur, attributs.Decris(attributs.Differences({})));
}

void StockageTexte::AjouteAttributs(long debut, long longueur, const AttributsTexte& valeurs, unsigned cles)
{
    texte_.Borne(debut, longueur);
    if (longueur == 0 || (cles & TousLesAttributs) == 0) return;
    texte_.AjouteAttributs(debut, longueur, valeurs, cles);
    SignaleAttributs("ajoute", debut, longueur, valeurs.Decris(cles));
}

void StockageTexte::SignaleAttributs(const char* cle, long debut, long longueur, const std::string& valeur)
{
    Signale(EvenementPair{GenreEvenement::EditionAttributs, cle, valeur, {}, debut, longueur});
    // Equal lengths before and after tell an observer that no byte of the text moved.
    for (const auto& o : observateurs_) o(debut, longueur, longueur);
}
void StockageTexte::MetsAttributTemporaire(long debut, long longueur, const std::string& cle, const std::string& valeur)
{
    if (debut < 0 || longueur <= 0) return;
    // The same key over exactly the same range, alone there: its value
    // changes in place.
    auto parDebut = [](const AttributTemporaire& a, long d) { return a.debut < d; };
    const auto premier = std::lower_bound(attributs_.begin(), attributs_.end(), debut - longueurMax_, parDebut);
    const auto dernier = std::lower_bound(premier, attributs_.end(), debut + longueur, parDebut);
    auto meme = attributs_.end();
    int nb = 0;
    for (auto it = premier; it != dernier; ++it) {
        // The window can hold attributes that end before the range; only those of this key that
        // meet it are counted.
        if (it->cle != cle || it->debut + it->longueur <= debut) continue;
        ++nb;
        if (it->debut == debut && it->longueur == longueur) meme = it;
    }
    // With a second attribute of this key in the range, changing the value in place would leave
    // the other there, so the general path removes them all.
    if (nb == 1 && meme != attributs_.end()) {
        meme->valeur = valeur;
        Signale(EvenementPair{GenreEvenement::AttributTemporaire, cle, valeur, {}, debut, longueur});
        return;
    }
    // The peer hears of this removal before the new value. It must also come before longueurMax_
    // is raised, since emptying the list resets it to 0.
    RetireAttributsTemporaires(cle, debut, longueur);
    // The list stays in order of start, then key: the new one goes in its
    // place (after the equal ones).
    longueurMax_ = std::max(longueurMax_, longueur);
    AttributTemporaire nouveau{debut, longueur, cle, valeur};
    const auto place = std::upper_bound(
        attributs_.begin(), attributs_.end(), nouveau,
        [](const auto& a, const auto& b) { return a.debut != b.debut ? a.debut < b.debut : a.cle < b.cle; });
    attributs_.insert(place, std::move(nouveau));
    Signale(EvenementPair{GenreEvenement::AttributTemporaire, cle, valeur, {}, debut, longueur});
}

void StockageTexte::RetireAttributsTemporaires(const std::string& cle, long debut, long longueur)
{
    auto avant = attributs_.size();
    // Sorted by start and never longer than the longest set: only the
    // attributes starting from `debut - longueurMax_` to the range's end can
    // meet it.
    auto parDebut = [](const AttributTemporaire& a, long d) { return a.debut < d; };
    // With longueurMax_ at 5 and a range starting at 20, the search begins at the attributes
    // starting at 15.
    const auto premier = std::lower_bound(attributs_.begin(), attributs_.end(), debut - longueurMax_, parDebut);
    const auto dernier = std::lower_bound(premier, attributs_.end(), debut + longueur, parDebut);
    const auto fin = std::remove_if(premier, dernier, [&](const AttributTemporaire& a) {
        // An attribute that only partly meets the range goes entirely: removing 6 to 10 takes away
        // one covering 2 to 8.
        return a.cle == cle && a.debut < debut + longueur && a.debut + a.longueur > debut;
    });
    attributs_.erase(fin, dernier);
    if (attributs_.empty()) longueurMax_ = 0;
    // The peer is told only when something was really removed.
    if (attributs_.size() != avant) {
        Signale(EvenementPair{GenreEvenement::AttributTemporaire, cle, {}, {}, debut, longueur});
    }
}

}  // namespace plat::ui
