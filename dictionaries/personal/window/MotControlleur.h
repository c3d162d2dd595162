#pragma once
// One row of the personal dictionary's word list: the word and its kind's
// label (UTF-8), its insertion number (its place in the editor's list) and
// its state, with the state's image, priority and tool tip.
//
// States: 0 nothing to say (no image, no tool tip), 1 forbidden, 2 already
// in the person's dictionary, 3 already in the lexicon, 4 added with its
// inflected forms changed.

#include <cstdint>
#include <string>

class ImageEtatComparable {
public:
    ImageEtatComparable() = default;
    static ImageEtatComparable imageNommee(std::string nom, int priorite);
    const std::string& nom() const { return monNom; }
    int priorite() const { return maPriorite; }
    // -1 when the other's priority is lower, 1 when higher, 0 when equal: an
    // ascending sort puts state 4 first and the rows without image last.
    int compare(const ImageEtatComparable& autre) const;

private:
    std::string monNom;
    int maPriorite = 0;
};

class MotControlleur {
public:
    static MotControlleur motControlleur(std::string mot, std::string categorie, std::int32_t noInsertion,
                                         std::int32_t noEtat);
    void initAvecMot(std::string mot, std::string categorie, std::int32_t noInsertion, std::int32_t noEtat);

    const std::string& mot() const { return monMot; }
    const std::string& categorie() const { return maCategorie; }
    std::int32_t noInsertion() const { return monNoInsertion; }
    std::int32_t noEtat() const { return monNoEtat; }
    // The state's image (empty name for state 0 or an unknown state).
    ImageEtatComparable imageEtat() const;
    // The state's tool tip (empty for state 0 or an unknown state).
    std::string bulleEtat() const;

private:
    std::string monMot;
    std::string maCategorie;
    std::int32_t monNoInsertion = 0;
    std::int32_t monNoEtat = 0;
};
