#pragma once
// Character classes of single UTF-16 units, and the fixed sets of
// typographic characters shared by the string conversions and the classes.
//
// Every query is static and takes a UTF-16 unit (a supplementary character
// is seen as two surrogate units). The answers come from a per-unit property
// table and an equivalence table, built into the program as data (the
// Unicode Character Database, version 6.0.0) and loaded once into a
// process-wide instance on first use, plus the fixed typographic sets.
//
// The application builds the tables at start-up (InitialiseLesTables) and
// frees them at the end (LibereLesTables), when no other thread uses them.
// In between, the tables are read-only and every query is safe from any
// thread without locking.

#include <atomic>
#include <cstddef>

#include "base/text/EquivalencesCaractere.h"
#include "base/text/InfoCaractere.h"
#include "base/text/ListeT.h"
#include "base/text/TableHache.h"
#include "platform/strings/UniChar.h"

class UniCaractere {
public:
    // Fixed typographic sets. They are constant data: usable before any code
    // runs and without loading the character tables.
    static constexpr int sNbFinsDeLigne = 3;
    static constexpr UniChar sFinsDeLigne[sNbFinsDeLigne] = {0x0085, 0x2028, 0x2029};

    static constexpr int sNbEspaces = 13;
    static constexpr UniChar sEspaces[sNbEspaces] = {0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                                     0x2005, 0x2006, 0x2008, 0x200A, 0x205F, 0x3000};

    static constexpr int sNbEspacesInsecables = 3;
    static constexpr UniChar sEspacesInsecables[sNbEspacesInsecables] = {0x2007, 0x2009, 0x202F};

    static constexpr int sNbTraitsDUnion = 10;
    static constexpr UniChar sTraitsDUnion[sNbTraitsDUnion] = {0x2010, 0x2011, 0x058A, 0x05BE, 0x1806,
                                                               0x2E17, 0x30FB, 0xFE63, 0xFF0D, 0xFF65};

    static constexpr int sNbTiretsLongs = 7;
    static constexpr UniChar sTiretsLongs[sNbTiretsLongs] = {0x2015, 0x2053, 0x301C, 0x3030, 0x30A0, 0xFE31, 0xFE58};

    static constexpr int sNbTiretsCourts = 3;
    static constexpr UniChar sTiretsCourts[sNbTiretsCourts] = {0x2012, 0x2212, 0xFE32};

    // Latin-1 symbols that Mac OS Roman lacks.
    static constexpr int sNbSymbolesLatin1NonMac = 7;
    static constexpr UniChar sSymbolesLatin1NonMac[sNbSymbolesLatin1NonMac] = {0x00B2, 0x00B3, 0x00B9, 0x00BC,
                                                                               0x00BD, 0x00BE, 0x00D7};

    // The six sets that the conversions replace by a canonical character, in
    // this order: line ends, spaces, non-breaking spaces, hyphens, long
    // dashes, short dashes.
    static constexpr int sNbEnsemblesARemplacer = 6;
    static constexpr const UniChar* sCarsARemplacer[sNbEnsemblesARemplacer] = {
        sFinsDeLigne, sEspaces, sEspacesInsecables, sTraitsDUnion, sTiretsLongs, sTiretsCourts};
    static constexpr int sNbCarsARemplacer[sNbEnsemblesARemplacer] = {
        sNbFinsDeLigne, sNbEspaces, sNbEspacesInsecables, sNbTraitsDUnion, sNbTiretsLongs, sNbTiretsCourts};

    // Whether unit c belongs to the set of n units.
    static constexpr bool EstDansEnsemble(unsigned short c, const UniChar* ensemble, int n)
    {
        for (int i = 0; i < n; ++i)
            if (ensemble[i] == c) return true;
        return false;
    }

    // --- Life of the tables ---------------------------------------------------

    // Builds the process-wide instance from the built-in data when it does
    // not exist yet. Every query that needs the tables calls it first.
    static void InitialiseLesTables();
    // Destroys the instance. The next query builds it again.
    static void LibereLesTables();
    // Every unit that is a word separator, ascending. The reference is valid
    // until LibereLesTables.
    static const bdx::ListeT<unsigned short>& DonneCarsSeparateurMots();

    // Reads a character data block (see base/text/DonneesCaracteres.h).
    // Throws bdx::exceptions::TableNonValide when the equivalence table has
    // another version, an information width other than 1 or a load factor
    // outside (0, 1), and when the block is cut short or holds more records
    // than there are units.
    UniCaractere(const unsigned char* donnees, std::size_t taille);
    ~UniCaractere();
    UniCaractere(const UniCaractere&) = delete;
    UniCaractere& operator=(const UniCaractere&) = delete;

    // --- Queries on the property table ----------------------------------------

    static bool EstMajuscule(unsigned short c) { return Categorie(c) == kCategorieLu; }
    static bool EstMinuscule(unsigned short c) { return Categorie(c) == kCategorieLl; }
    static bool EstAlpha(unsigned short c)
    {
        const uint8_t k = Categorie(c);
        return k >= kCategorieLu && k <= kCategorieLo;
    }
    static bool EstChiffre(unsigned short c) { return Categorie(c) == kCategorieNd; }
    static bool EstAlphaNumerique(unsigned short c)
    {
        const uint8_t k = Categorie(c);
        return (k >= kCategorieLu && k <= kCategorieLo) || (k >= kCategorieNd && k <= kCategorieNo);
    }
    static bool EstPonctuation(unsigned short c)
    {
        const uint8_t k = Categorie(c);
        return k >= kCategoriePc && k <= kCategoriePo;
    }
    // Simple case mappings and the unaccented form (one decomposition level);
    // a unit without data gives U+0000.
    static unsigned short Minuscule(unsigned short c) { return Info(c).minuscule; }
    static unsigned short Majuscule(unsigned short c) { return Info(c).majuscule; }
    static unsigned short SansAccent(unsigned short c) { return Info(c).sansAccent; }

    // The lower case of the unaccented form is a, e, i, o, u or y (so the
    // ligatures œ and æ are not vowels).
    static bool EstVoyelle(unsigned short c);
    // EstVoyelle, or that same unaccented lower-case unit is h.
    static bool EstVoyelleOuH(unsigned short c);
    // A letter that is not a vowel.
    static bool EstConsonne(unsigned short c) { return EstAlpha(c) && !EstVoyelle(c); }
    // A space separator, or a line end (EstReturn).
    static bool EstBlanc(unsigned short c) { return EstReturn(c) || Categorie(c) == kCategorieZs; }
    static bool EstPonctuationOuBlanc(unsigned short c);
    static bool EstSeparateurDeMots(unsigned short c);
    // Apostrophes give U+0027, blanks U+0020, dashes and hyphens '-'; any
    // other unit is returned unchanged.
    static unsigned short NormaliseBlancsEtPonct(unsigned short c);

    // The units that differ from c only by accent: those whose unaccented
    // form is k = SansAccent(c), ascending, without c, followed by k when c
    // is not k itself. Empty for a unit without data.
    static bdx::ListeT<unsigned short> DonneCarsAccentsEquivalents(unsigned short c);
    // The units that differ from c only by case. For a unit that is not lower
    // case: its lower case k followed by the other units whose lower case is
    // k, without c. For a lower-case unit: the units whose lower case it is.
    static bdx::ListeT<unsigned short> DonneCarsCassesEquivalentes(unsigned short c);
    // The accent variants of c for a search: its unaccented form k first
    // (unless c is k), then the other units whose unaccented form is k,
    // ascending, c left out. Empty when k has no variant, and for a unit
    // without data.
    static bdx::ListeT<unsigned short> DonneVariantesAccents(unsigned short c);
    // The case variants of c for a search: the units that differ by case
    // from its other-case form o (upper case of a lower-case unit, lower
    // case of any other), followed by o, c left out and each unit once.
    // Empty for a unit without data or without another case.
    static bdx::ListeT<unsigned short> DonneVariantesCasse(unsigned short c);

    // --- Predicates without tables --------------------------------------------

    // Œ, œ, Æ, æ and ß.
    static constexpr bool EstLigature(unsigned short c)
    {
        return c == 0x0152 || c == 0x0153 || c == 0x00C6 || c == 0x00E6 || c == 0x00DF;
    }
    static constexpr bool EstDelimiteurStrict(unsigned short c)
    {
        return c == '!' || c == '.' || c == ';' || c == '?' || c == 0x2026;
    }
    static constexpr bool EstApostrophe(unsigned short c)
    {
        return c == 0x0027 || c == 0x0060 || c == 0x00B4 || c == 0x2018 || c == 0x2019;
    }
    // LF, VT, CR, U+0011, FF and SO (the two break codes).
    static constexpr bool EstReturn(unsigned short c)
    {
        return c == 0x000A || c == 0x000B || c == 0x000D || c == 0x0011 || c == 0x000C || c == 0x000E;
    }
    // The two break codes of 8-bit text.
    static constexpr bool EstSaut(unsigned char c) { return c == 0x0C || c == 0x0E; }
    // '-' or a hyphen of sTraitsDUnion.
    static constexpr bool EstTDU(unsigned short c)
    {
        return c == '-' || EstDansEnsemble(c, sTraitsDUnion, sNbTraitsDUnion);
    }
    // A long or short dash (the em dash U+2014 and en dash U+2013 excepted).
    static constexpr bool EstTiret(unsigned short c)
    {
        return c >= 0x0100 &&
               (EstDansEnsemble(c, sTiretsLongs, sNbTiretsLongs) || EstDansEnsemble(c, sTiretsCourts, sNbTiretsCourts));
    }
    static constexpr bool EstTiretOuTDU(unsigned short c)
    {
        if (c < 0x0100) return c == '-';
        return EstDansEnsemble(c, sTiretsLongs, sNbTiretsLongs) || EstDansEnsemble(c, sTiretsCourts, sNbTiretsCourts) ||
               EstDansEnsemble(c, sTraitsDUnion, sNbTraitsDUnion);
    }

    // The two letters of a ligature (Œ: O E, œ: o e, Æ: A E, æ: a e, ß: s z)
    // then a 0 unit, written into an array of n units as far as it holds them.
    // Nothing is written for another unit or a null array.
    static void DecompositionLigature(unsigned short c, unsigned short* sortie, unsigned int n);

private:
    // The record of a unit, building the tables on first use.
    static const InfoCaractere& Info(unsigned short c)
    {
        const InfoCaractere* infos = sInfos.load(std::memory_order_acquire);
        if (infos == nullptr) [[unlikely]]
            infos = ConstruisInstance()->mesInfos;
        return infos[c];
    }
    static uint8_t Categorie(unsigned short c) { return Info(c).categorie; }
    static const UniCaractere* ConstruisInstance();
    static const UniCaractere& Instance();

    // The process-wide instance, null until built.
    static std::atomic<UniCaractere*> monInstance;
    // The records of the instance (null with it), so that a property query
    // is one pointer test and one indexed load.
    static std::atomic<const InfoCaractere*> sInfos;

    // One record per UTF-16 unit (all 65,536), indexed by the unit.
    bdx::ListeT<InfoCaractere> mesInfosCaracteres;
    // Key unit -> units with that unaccented form, units with that lower case.
    bdx::TableHache<unsigned short, EquivalencesCaractere> mesEquivalences;
    // Word separators, ascending.
    bdx::ListeT<unsigned short> mesSeparateursMots;
    // The records of mesInfosCaracteres, for the one-load queries.
    const InfoCaractere* mesInfos = nullptr;
};
