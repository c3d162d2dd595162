#include "engine/words/CodesFormesVerbe.h"

int DonneNoFormeConjuguee(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre, uint16_t nombre)
{
    const bool pluriel = nombre == 2;
    if ((modes & 7) != 0) {
        int ligne = 0;
        if ((modes & 1) != 0)
            ligne = (temps & 1) != 0 ? 0 : (temps & 2) != 0 ? 1 : (temps & 4) != 0 ? 2 : (temps & 8) != 0 ? 3 : 0;
        else if ((modes & 2) != 0)
            ligne = (temps & 1) != 0 ? 4 : (temps & 2) != 0 ? 5 : 0;
        else
            ligne = (temps & 1) != 0 ? 6 : 0;
        const int personne = (personnes & 1) != 0 ? 0 : (personnes & 2) != 0 ? 1 : (personnes & 4) != 0 ? 2 : 0;
        return 6 * ligne + personne + (pluriel ? 3 : 0);
    }
    if ((modes & 64) != 0) return 44 + (pluriel ? 2 : 0) + (genre == 2 ? 1 : 0);
    if ((modes & 16) != 0) return 42;
    if ((modes & 32) != 0) return 43;
    if ((modes & 8) != 0) {
        if (pluriel && (personnes & 2) != 0) return 50;
        if (pluriel && (personnes & 1) != 0) return 49;
        return 48;
    }
    return 0;
}

MorphoVerbe DecomposeNoFormeConjuguee(int code)
{
    MorphoVerbe m;
    if (code < 0 || code >= kNbCodesFormesVerbe) return m;
    if (code < 42) {
        static constexpr uint16_t kModes[7] = {1, 1, 1, 1, 2, 2, 4};
        static constexpr uint16_t kTemps[7] = {1, 2, 4, 8, 1, 2, 1};
        const int ligne = code / 6;
        const int personne = code % 6;
        m.modes = kModes[ligne];
        m.temps = kTemps[ligne];
        m.personnes = static_cast<uint16_t>(1u << (personne % 3));
        m.nombre = personne >= 3 ? 2 : 1;
        return m;
    }
    switch (code) {
        case 42: m.modes = 16; break;
        case 43: m.modes = 32; break;
        case 44:
        case 45:
        case 46:
        case 47:
            m.modes = 64;
            m.genre = (code & 1) != 0 ? 2 : 1;
            m.nombre = code >= 46 ? 2 : 1;
            break;
        case 48:
            m.modes = 8;
            m.personnes = 2;
            m.nombre = 1;
            break;
        case 49:
            m.modes = 8;
            m.personnes = 1;
            m.nombre = 2;
            break;
        default:
            m.modes = 8;
            m.personnes = 2;
            m.nombre = 2;
            break;
    }
    if (m.modes == 8) m.temps = 1;
    return m;
}
