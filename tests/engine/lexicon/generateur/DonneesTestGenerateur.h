#pragma once
// Paths of the lexicon compiler's test data: the small dictionary of our own
// (tests/data/lexique), the mapping files and the real dictionary's folder.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

inline std::string VariableOu(const char* nom, const char* defaut)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != 0 ? v : defaut;
}

inline std::string DossierMini()
{
    return VariableOu("ELVORIN_TEST_DATA", "tests/data") + "/lexique";
}
inline std::string DossierCorrespondances()
{
    return ELVORIN_CORRESPONDANCES_TEST;
}
inline std::string DossierHunspell()
{
    return ELVORIN_HUNSPELL_DIR_TEST;
}
// The semantic sources the build compiles the real dictionary with: the
// system's share folder (ICU's licence, iso-codes) and the unpacked cities'
// package (empty in a build without it).
inline std::string DossierPartage()
{
    return ELVORIN_PARTAGE_TEST;
}
inline std::string DossierVilles()
{
    return ELVORIN_VILLES_TEST;
}
// The thesaurus the build compiles the synonyms from (empty in a build
// without them).
inline std::string DossierThesaurus()
{
    return ELVORIN_MYTHES_TEST;
}
inline bool HunspellPresent()
{
    return std::ifstream(DossierHunspell() + "/fr.aff").good() && std::ifstream(DossierHunspell() + "/fr.dic").good();
}

// Writes a file for a test (in the working folder) and gives its path. The
// tests run as parallel processes in that folder, and the tests of a suite
// write the same file: it is written whole under a name of this process's,
// then renamed, so that no reader ever sees it half written.
inline std::string EcrisFichierTest(const std::string& nom, const std::string& contenu)
{
    const std::string temporaire = nom + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream sortie(temporaire, std::ios::binary);
        sortie << contenu;
    }
    std::rename(temporaire.c_str(), nom.c_str());
    return nom;
}
