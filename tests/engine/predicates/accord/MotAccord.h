#pragma once
// The reading of the agreement tests and benchmarks.

#include <cstdint>

#include "engine/words/Mot.h"

// A reading with own gender and number masks, agreement values and
// variability: imposing narrows a variable mask to 1 or 2, fixing writes the
// agreement value. Made on any reading class of the tests.
template <class Base>
class MotAccordDe : public Base {
public:
    uint16_t DonneGenre() const override { return genre; }
    uint16_t DonneNombre() const override { return nombre; }
    uint8_t DonneGenreOctet() const override { return genreAccord; }
    uint8_t DonneNombreOctet() const override { return nombreAccord; }
    bool EstGenreVariable() const override { return genreVariable; }
    bool EstNombreVariable() const override { return nombreVariable; }
    uint16_t ImposeGenre(uint16_t g) override
    {
        if ((g == 1 || g == 2) && genre != g && genreVariable) genre = g;
        return genre;
    }
    uint16_t ImposeNombre(uint16_t n) override
    {
        if ((n == 1 || n == 2) && nombre != n && nombreVariable) nombre = n;
        return nombre;
    }
    uint16_t ImposeGenreOctet(uint8_t g) override
    {
        genreAccord = g;
        return genre;
    }
    uint16_t ImposeNombreOctet(uint8_t n) override
    {
        nombreAccord = n;
        return nombre;
    }
    uint16_t genre = 3, nombre = 3;
    uint8_t genreAccord = 3, nombreAccord = 3;
    bool genreVariable = true, nombreVariable = true;
};

class MotAccord : public MotAccordDe<Mot> {};
