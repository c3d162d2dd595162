#pragma once
// Character classes of single UTF-16 units, and the fixed sets of
// typographic characters shared by the string conversions and the classes.

#include "base/text/UniChar.h"

class UniCaractere
{
public:
    // Fixed typographic sets. They are constant data: usable before any code
    // runs and without loading the character tables.
    static constexpr int sNbFinsDeLigne = 3;
    static constexpr UniChar sFinsDeLigne[sNbFinsDeLigne] = {0x0085, 0x2028, 0x2029};

    static constexpr int sNbEspaces = 13;
    static constexpr UniChar sEspaces[sNbEspaces] = {
        0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
        0x2005, 0x2006, 0x2008, 0x200A, 0x205F, 0x3000};

    static constexpr int sNbEspacesInsecables = 3;
    static constexpr UniChar sEspacesInsecables[sNbEspacesInsecables] = {0x2007, 0x2009, 0x202F};

    static constexpr int sNbTraitsDUnion = 10;
    static constexpr UniChar sTraitsDUnion[sNbTraitsDUnion] = {
        0x2010, 0x2011, 0x058A, 0x05BE, 0x1806, 0x2E17, 0x30FB, 0xFE63, 0xFF0D, 0xFF65};

    static constexpr int sNbTiretsLongs = 7;
    static constexpr UniChar sTiretsLongs[sNbTiretsLongs] = {
        0x2015, 0x2053, 0x301C, 0x3030, 0x30A0, 0xFE31, 0xFE58};

    static constexpr int sNbTiretsCourts = 3;
    static constexpr UniChar sTiretsCourts[sNbTiretsCourts] = {0x2012, 0x2212, 0xFE32};

    // Latin-1 symbols that Mac OS Roman lacks.
    static constexpr int sNbSymbolesLatin1NonMac = 7;
    static constexpr UniChar sSymbolesLatin1NonMac[sNbSymbolesLatin1NonMac] = {
        0x00B2, 0x00B3, 0x00B9, 0x00BC, 0x00BD, 0x00BE, 0x00D7};

    // The six sets that the conversions replace by a canonical character, in
    // this order: line ends, spaces, non-breaking spaces, hyphens, long
    // dashes, short dashes.
    static constexpr int sNbEnsemblesARemplacer = 6;
    static constexpr const UniChar* sCarsARemplacer[sNbEnsemblesARemplacer] = {
        sFinsDeLigne, sEspaces, sEspacesInsecables, sTraitsDUnion, sTiretsLongs, sTiretsCourts};
    static constexpr int sNbCarsARemplacer[sNbEnsemblesARemplacer] = {
        sNbFinsDeLigne, sNbEspaces, sNbEspacesInsecables, sNbTraitsDUnion, sNbTiretsLongs,
        sNbTiretsCourts};

    // Whether unit c belongs to the set of n units.
    static constexpr bool EstDansEnsemble(unsigned short c, const UniChar* ensemble, int n)
    {
        for (int i = 0; i < n; ++i)
            if (ensemble[i] == c)
                return true;
        return false;
    }
};
