#pragma once
// A text run of the presentation-program agents, kept in their pool: the
// table cell that holds it (column, row; 0 and 0 outside a table), its
// length (which each correction changes), the two numbers by which the agent
// finds its container, a number set to -1 and one set to 0 at creation, and
// the zero-terminated text (a copy in the pool).

#include <cstdint>

class SegmentPresentation {
public:
    SegmentPresentation(int32_t colonne, int32_t rangee, int32_t longueur, int32_t conteneur1, int32_t conteneur2,
                        char* texte)
        : maColonne(colonne),
          maRangee(rangee),
          maLongueur(longueur),
          monConteneur1(conteneur1),
          monConteneur2(conteneur2),
          monTexte(texte)
    {}

    int32_t DonneColonne() const { return maColonne; }
    int32_t DonneRangee() const { return maRangee; }
    int32_t DonneLongueur() const { return maLongueur; }
    int32_t DonneConteneur1() const { return monConteneur1; }
    int32_t DonneConteneur2() const { return monConteneur2; }
    char* DonneTexte() const { return monTexte; }
    void MetsTexte(char* texte) { monTexte = texte; }
    void AjouteALongueur(int32_t changement) { maLongueur += changement; }

private:
    int32_t maColonne;
    int32_t maRangee;
    int32_t maLongueur;
    int32_t monConteneur1;
    int32_t monConteneur2;
    int32_t monMarqueur = -1;
    char* monTexte;
    int32_t monReserve = 0;
};
