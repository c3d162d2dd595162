#pragma once
// A text with formatting (a foreground colour, italics), its attributed
// string shared between copies: a copy shares the other's string and both
// give up owning it, so that the first change on either side copies it
// first. Offsets are UTF-16 units.
//
// Colours by number: 1 grey, 2 red, 3 green, 4 blue; 0 is no colour when a
// text is built and black as a row of the table.

#include <memory>

#include "base/text/UniChaine.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/TexteAttribue.h"

class UniChaineFormatee {
public:
    UniChaineFormatee() = default;
    UniChaineFormatee(const UniChaineFormatee& autre);
    UniChaineFormatee& operator=(const UniChaineFormatee& autre);
    // The text in the colour of the number (none for 0), in italics or not.
    UniChaineFormatee(const UniChaine& texte, int couleur, bool italique);
    // The same from a C string in an encoding (-1: up to its zero).
    UniChaineFormatee(const char* texte, UniChaine::eCodage codage, int longueur, int couleur, bool italique);

    // The string; an empty one (not kept) when there is none.
    std::shared_ptr<const plat::ui::TexteAttribue> DonneChaine() const;
    // The string this object owns, copied first when shared.
    plat::ui::TexteAttribue& DonneChaineModifiable();
    bool EstModifiable() const { return estModifiable; }
    // UTF-16 units.
    int Longueur() const;
    // The text alone, in UTF-8.
    std::string Texte() const;
    // The foreground colour of the number over [debut, fin), or everywhere.
    void ColorieIntervalle(int couleur, int debut, int fin);
    void Colorie(int couleur);
    static plat::ui::Couleur DonneCouleur(int couleur);

private:
    void Construis(const UniChaine& texte, int couleur, bool italique);

    std::shared_ptr<plat::ui::TexteAttribue> maChaine;
    // Mutable so that a copy made from a const object gives up owning too.
    mutable bool estModifiable = false;
    // The source of a copy, told to give up owning.
    void Partage(const UniChaineFormatee& autre);
};
