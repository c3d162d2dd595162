/*
 * Keeps a byte string and a sorted list of attribute runs that cover it exactly. An edit bounds
 * its range, cuts the runs at both ends so that whole runs can be replaced, then merges equal
 * neighbours around the change. Attributes are shared constant objects, so cutting a run or
 * extracting a part copies only a pointer. The private Remplace, Coupe and IndexPlage do no
 * clamping and rely on their callers for valid positions.
 */
#include "platform/ui/TexteAttribue.h"

#include <algorithm>

namespace plat::ui {

namespace {

const std::shared_ptr<const AttributsTexte>& AttributsParDefaut()
{
    // One object serves all default runs, so comparing two of them usually stops at the pointers.
    static const auto defaut = std::make_shared<const AttributsTexte>();
    return defaut;
}

bool EstSuite(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool MemesAttributs(const PlageAttributs& a, const PlageAttributs& b)
{
    // Runs cut from one another share their object, so the cheap pointer test comes before the
    // comparison by value.
    return a.attributs == b.attributs || *a.attributs == *b.attributs;
}

}  // namespace

TexteAttribue::TexteAttribue() = default;

TexteAttribue::TexteAttribue(std::string texte, const AttributsTexte& attributs) : texte_(std::move(texte))
{
    // An empty text has no run at all, since a run is never empty.
    if (!texte_.empty()) {
        auto a =
            attributs == AttributsTexte{} ? AttributsParDefaut() : std::make_shared<const AttributsTexte>(attributs);
        plages_.push_back({0, Longueur(), std::move(a)});
    }
}

void TexteAttribue::Borne(long& debut, long& longueur) const
{
    const long taille = Longueur();
    debut = std::clamp(debut, 0L, taille);
    // The length is clamped before it is added, so a huge value meaning "to the end" cannot
    // overflow.
    long fin = debut + std::clamp(longueur, 0L, taille - debut);
    // Noted before the start moves. In a text of a 1-byte then a 2-byte character, start 2 and
    // length 1 become 1 and 2, while start 2 and length 0 become 1 and 0; without this the
    // insertion point would grow into the whole character.
    const bool vide = fin == debut;
    while (debut > 0 && debut < taille && EstSuite(texte_[static_cast<size_t>(debut)])) --debut;
    // An empty range stays empty (an insertion point before the character).
    if (vide) fin = debut;
    while (fin < taille && EstSuite(texte_[static_cast<size_t>(fin)])) ++fin;
    longueur = fin - debut;
}

size_t TexteAttribue::IndexPlage(long position) const
{
    // Finds the first run starting after the position and steps back one. The first run starts at
    // 0, so for a position of 0 or more in a text that has runs, the step never goes below the
    // first.
    auto it = std::upper_bound(plages_.begin(), plages_.end(), position,
                               [](long p, const PlageAttributs& pl) { return p < pl.debut; });
    return static_cast<size_t>(it - plages_.begin()) - 1;
}

const PlageAttributs& TexteAttribue::AttributsA(long index) const
{
    static const PlageAttributs vide{0, 0, AttributsParDefaut()};
    if (plages_.empty()) return vide;
    return plages_[IndexPlage(std::clamp(index, 0L, Longueur() - 1))];
}

size_t TexteAttribue::Coupe(long position)
{
    // The end of the text answers one past the last run, which callers use as an exclusive bound;
    // this also keeps an empty text away from IndexPlage.
    if (position >= Longueur()) return plages_.size();
    size_t i = IndexPlage(position);
    PlageAttributs& p = plages_[i];
    if (p.debut == position) return i;
    // Cutting a run of 0 to 10 at 4 leaves 0 to 4 and adds 4 to 10. The shortening through p comes
    // before the insertion, which may move the runs and leave p dangling.
    PlageAttributs suite{position, p.debut + p.longueur - position, p.attributs};
    p.longueur = position - p.debut;
    plages_.insert(plages_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(suite));
    return i + 1;
}

void TexteAttribue::Fusionne(size_t premiere, size_t derniere)
{
    derniere = std::min(derniere, plages_.empty() ? 0 : plages_.size() - 1);
    // Going backwards, an erased run shifts only indexes already handled.
    for (size_t i = derniere; i > premiere && i < plages_.size(); --i) {
        if (MemesAttributs(plages_[i - 1], plages_[i])) {
            plages_[i - 1].longueur += plages_[i].longueur;
            plages_.erase(plages_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void TexteAttribue::MetsAttributs(long debut, long longueur, const AttributsTexte& attributs)
{
    Borne(debut, longueur);
    if (longueur == 0) return;
    size_t i = Coupe(debut);
    // The later cut comes second: it can only add a run after i, so i stays valid.
    size_t j = Coupe(debut + longueur);
    plages_[i] = {debut, longueur, std::make_shared<const AttributsTexte>(attributs)};
    plages_.erase(plages_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  plages_.begin() + static_cast<std::ptrdiff_t>(j));
    // Only the new run and its two neighbours can have become equal.
    Fusionne(i == 0 ? 0 : i - 1, i + 1);
}

void TexteAttribue::AjouteAttributs(long debut, long longueur, const AttributsTexte& valeurs, unsigned cles)
{
    Borne(debut, longueur);
    if (longueur == 0) return;
    size_t i = Coupe(debut);
    size_t j = Coupe(debut + longueur);
    // Runs that shared attributes before share the changed ones after.
    std::shared_ptr<const AttributsTexte> avant, apres;
    for (size_t k = i; k < j; ++k) {
        if (plages_[k].attributs != avant) {
            avant = plages_[k].attributs;
            AttributsTexte a = *avant;
            // The shared object is never changed, as other runs may hold it. When Prends answers
            // false the run keeps the object it had.
            apres = a.Prends(valeurs, cles) ? std::make_shared<const AttributsTexte>(std::move(a)) : avant;
        }
        plages_[k].attributs = apres;
    }
    // Runs that differed only by the changed attributes may now be equal, so the whole range is
    // merged, with a neighbour on each side.
    Fusionne(i == 0 ? 0 : i - 1, j);
}

void TexteAttribue::Remplace(long debut, long longueur, const std::string& texte)
{
    Borne(debut, longueur);
    std::vector<PlageAttributs> plages;
    if (!texte.empty()) {
        // An insertion at 5 looks at byte 4, so typed text continues the run before it; a
        // replacement looks at the first byte replaced.
        const long source = longueur > 0 ? debut : std::max(debut - 1, 0L);
        plages.push_back({0, static_cast<long>(texte.size()), AttributsA(source).attributs});
    }
    Remplace(debut, longueur, texte, std::move(plages));
}

void TexteAttribue::Remplace(long debut, long longueur, const TexteAttribue& texte)
{
    // The private form reads the new text's size after changing texte_, so a text put into itself
    // must be copied first. The copy is another object, so the inner call goes straight on.
    if (&texte == this) {
        const TexteAttribue copie = texte;
        Remplace(debut, longueur, copie);
        return;
    }
    Borne(debut, longueur);
    Remplace(debut, longueur, texte.texte_, texte.plages_);
}

void TexteAttribue::Remplace(long debut, long longueur, const std::string& texte, std::vector<PlageAttributs> plages)
{
    // Both cuts use the old positions and the old length, so they come before the string changes.
    size_t i = Coupe(debut);
    size_t j = Coupe(debut + longueur);
    texte_.replace(static_cast<size_t>(debut), static_cast<size_t>(longueur), texte);
    const long delta = static_cast<long>(texte.size()) - longueur;
    // Replacing 4 to 6 with 5 bytes gives a delta of 3: the run that started at 6 now starts at 9,
    // and the new runs, counted from 0, are moved to start at 4.
    for (size_t k = j; k < plages_.size(); ++k) plages_[k].debut += delta;
    for (auto& p : plages) p.debut += debut;
    const size_t nouvelles = plages.size();
    auto apres = plages_.erase(plages_.begin() + static_cast<std::ptrdiff_t>(i),
                               plages_.begin() + static_cast<std::ptrdiff_t>(j));
    plages_.insert(apres, std::make_move_iterator(plages.begin()), std::make_move_iterator(plages.end()));
    // Only the two seams can hold equal neighbours: merge the later first.
    Fusionne(i + nouvelles == 0 ? 0 : i + nouvelles - 1, i + nouvelles);
    // When no run was inserted the two seams are one, and this pass finds nothing left to merge.
    Fusionne(i == 0 ? 0 : i - 1, i);
}

void TexteAttribue::Ajoute(std::string_view texte, const std::shared_ptr<const AttributsTexte>& attributs)
{
    if (texte.empty()) return;
    const std::shared_ptr<const AttributsTexte>& a = attributs ? attributs : AttributsParDefaut();
    // Built before the text grows, because the old length is where the new run starts.
    const PlageAttributs nouvelle{Longueur(), static_cast<long>(texte.size()), a};
    texte_ += texte;
    if (!plages_.empty() && MemesAttributs(plages_.back(), nouvelle))
        plages_.back().longueur += nouvelle.longueur;
    else
        plages_.push_back(nouvelle);
}

TexteAttribue TexteAttribue::SousTexte(long debut, long longueur) const
{
    Borne(debut, longueur);
    TexteAttribue sous;
    if (longueur == 0) return sous;
    sous.texte_ = texte_.substr(static_cast<size_t>(debut), static_cast<size_t>(longueur));
    const long fin = debut + longueur;
    for (size_t k = IndexPlage(debut); k < plages_.size() && plages_[k].debut < fin; ++k) {
        // The first and last runs are clipped to the range, then counted from its start: with runs
        // 0 to 4 and 4 to 10, taking 5 bytes at 2 gives runs 0 to 2 and 2 to 5.
        const long d = std::max(plages_[k].debut, debut);
        const long f = std::min(plages_[k].debut + plages_[k].longueur, fin);
        sous.plages_.push_back({d - debut, f - d, plages_[k].attributs});
    }
    return sous;
}

bool TexteAttribue::operator==(const TexteAttribue& autre) const
{
    // Equal neighbours are merged after every edit, so the same text with the same attributes has
    // the same runs, and comparing them one by one is enough.
    return texte_ == autre.texte_ &&
           std::equal(plages_.begin(), plages_.end(), autre.plages_.begin(), autre.plages_.end(),
                      [](const PlageAttributs& a, const PlageAttributs& b) {
                          return a.debut == b.debut && a.longueur == b.longueur && MemesAttributs(a, b);
                      });
}

bool TexteAttribue::ContientPiecesJointes() const
{
    for (const PlageAttributs& p : plages_)
        if (p.Attributs().pieceJointe) return true;
    return false;
}

}  // namespace plat::ui
