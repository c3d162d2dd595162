#pragma once
// A word reading seen through the interface that the lexicon's
// expression-form generator uses for a word. The adapter holds the reading
// only; it is placed in a pool (or on the stack) and never owns the reading.

#include <cstdint>

#include "engine/lexicon/MotExpression.h"

class Mot;

class MotExpressionMot : public MotExpression {
public:
    explicit MotExpressionMot(Mot* mot) : monMot(mot) {}

    Mot* DonneMot() const { return monMot; }

    int DonneCategorie() const override;
    int DonneGenre() const override;
    int DonneNombre() const override;
    bool EstNomOuAdjectifVariable() const override;
    const char* DonneDeterminant() const override { return nullptr; }
    const char* DonneFormeStockee() const override;
    int DonneFormeVerbale(int indice, int mode, int genre, int nombre, unsigned short options, char* sortie,
                          int capacite) const override;
    int DonneFormeFlechie(int genre, int nombre, unsigned short options, char* sortie, int capacite) const override;
    MotExpression* DonneNomTete(Tas*) const override { return nullptr; }
    MotExpression* ChercheMot(const char* texte, int longueur, int critere, intptr_t reference, int selecteur,
                              Tas* tas) const override;
    int ConstruisPhraseVerbale(int, unsigned, unsigned short, const char*, int, char* sortie,
                               int capacite) const override;

    // Placed in a pool: never deleted one by one.
    static void* operator new(std::size_t taille, Tas* tas);
    static void operator delete(void*, Tas*) noexcept {}
    static void operator delete(void*) noexcept {}

private:
    Mot* monMot;
};
