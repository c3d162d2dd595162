/*
 * Turns a state number into its image, sorting priority and tool tip through one table, so that
 * the three stay in step. A row stores the number alone and looks the rest up when asked.
 */
#include "dictionaries/personal/window/MotControlleur.h"

#include <utility>

namespace {

struct LigneEtat {
    const char* image;
    int priorite;
    const char* bulle;
};

// States 1 to 4.
constexpr LigneEtat kEtats[] = {
    {"InterditDansDicoUsager", 1, "Ce mot n’est pas permis dans le dictionnaire personnel."},
    {"ExisteDansDicoUsager", 2, "Ce mot existe déjà dans votre dictionnaire personnel."},
    {"ExisteDansCarnetVobel", 3, "Ce mot existe déjà dans le dictionnaire d’Elvorin."},
    {"MorphoModifiee", 4, "Ce mot a été ajouté au dictionnaire personnel en modifiant ses formes fléchies."},
};

// State 1 is at index 0 and state 4 at index 3; other numbers give null, which callers turn into
// an empty image or text. A new state needs both a table row and a wider range here.
const LigneEtat* Etat(std::int32_t noEtat)
{
    return noEtat >= 1 && noEtat <= 4 ? &kEtats[noEtat - 1] : nullptr;
}

}  // namespace

ImageEtatComparable ImageEtatComparable::imageNommee(std::string nom, int priorite)
{
    ImageEtatComparable i;
    i.monNom = std::move(nom);
    i.maPriorite = priorite;
    return i;
}

int ImageEtatComparable::compare(const ImageEtatComparable& autre) const
{
    // The sense is reversed on purpose for the sort: priority 4 compared with 2 gives -1 and so
    // comes first, while a row without image has priority 0.
    return autre.maPriorite < maPriorite ? -1 : autre.maPriorite > maPriorite ? 1 : 0;
}

MotControlleur MotControlleur::motControlleur(std::string mot, std::string categorie, std::int32_t noInsertion,
                                              std::int32_t noEtat)
{
    MotControlleur m;
    m.initAvecMot(std::move(mot), std::move(categorie), noInsertion, noEtat);
    return m;
}

// Overwrites all four fields, so a row can be set again.
void MotControlleur::initAvecMot(std::string mot, std::string categorie, std::int32_t noInsertion, std::int32_t noEtat)
{
    monMot = std::move(mot);
    maCategorie = std::move(categorie);
    monNoInsertion = noInsertion;
    monNoEtat = noEtat;
}

ImageEtatComparable MotControlleur::imageEtat() const
{
    const LigneEtat* e = Etat(monNoEtat);
    return e != nullptr ? ImageEtatComparable::imageNommee(e->image, e->priorite) : ImageEtatComparable{};
}

std::string MotControlleur::bulleEtat() const
{
    const LigneEtat* e = Etat(monNoEtat);
    return e != nullptr ? e->bulle : "";
}
