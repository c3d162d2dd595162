#pragma once
// A UTF-8 text with its attribute runs. Indexes and lengths are in bytes, as
// in the text storage; every range is clamped to the text and widened to
// whole characters, so that no edit cuts a character in two. The runs cover
// the text from its start to its end, one after the other, never empty, and
// two neighbours never have the same attributes (equal neighbours merge).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/AttributsTexte.h"

namespace plat::ui {

// One run: the bytes [debut, debut + longueur) and their attributes (shared,
// never changed in place, by the runs split from one another).
struct PlageAttributs {
    long debut = 0;
    long longueur = 0;
    std::shared_ptr<const AttributsTexte> attributs;
    const AttributsTexte& Attributs() const { return *attributs; }
};

class TexteAttribue {
public:
    TexteAttribue();
    explicit TexteAttribue(std::string texte, const AttributsTexte& attributs = {});

    const std::string& Texte() const { return texte_; }
    long Longueur() const { return static_cast<long>(texte_.size()); }
    const std::vector<PlageAttributs>& Plages() const { return plages_; }

    // The run holding the character at an index (clamped to the text): its
    // attributes and their effective range. An empty text answers the
    // default attributes on the range 0+0.
    const PlageAttributs& AttributsA(long index) const;

    // Gives the range exactly these attributes.
    void MetsAttributs(long debut, long longueur, const AttributsTexte& attributs);
    // Gives the range the attributes of `valeurs` named by `cles`; the
    // others stay as each run has them.
    void AjouteAttributs(long debut, long longueur, const AttributsTexte& valeurs, unsigned cles);

    // Replaces a range with a text: the new text takes the attributes of the
    // first character replaced, or of the character before the range (of
    // the first character at the start), or the defaults in an empty text.
    void Remplace(long debut, long longueur, const std::string& texte);
    // Replaces a range with a text and its own runs; the runs after the range
    // shift.
    void Remplace(long debut, long longueur, const TexteAttribue& texte);
    void Ajoute(const TexteAttribue& texte) { Remplace(Longueur(), 0, texte); }
    // Appends a text with attributes shared with the caller (merged with the
    // last run when they are equal): building a text piece by piece makes
    // no copy of the attributes.
    void Ajoute(std::string_view texte, const std::shared_ptr<const AttributsTexte>& attributs);
    TexteAttribue SousTexte(long debut, long longueur) const;
    // Whether a run carries an attached file.
    bool ContientPiecesJointes() const;

    // Clamps a range to the text and widens it to whole characters.
    void Borne(long& debut, long& longueur) const;

    bool operator==(const TexteAttribue& autre) const;

private:
    void Remplace(long debut, long longueur, const std::string& texte, std::vector<PlageAttributs> plages);
    // The index of the run starting at a position (split there if needed).
    size_t Coupe(long position);
    // Merges equal neighbours among the runs [premiere, derniere].
    void Fusionne(size_t premiere, size_t derniere);
    size_t IndexPlage(long position) const;

    std::string texte_;
    std::vector<PlageAttributs> plages_;
};

}  // namespace plat::ui
