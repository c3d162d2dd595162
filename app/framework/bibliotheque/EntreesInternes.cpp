/*
 * Wraps four correction operations so that no exception reaches the caller, each starting or
 * refreshing the library first. That order matters because DonneCtrlLibrairie gives null until a
 * start has succeeded.
 */
#include "app/framework/bibliotheque/EntreesInternes.h"

#include "app/framework/LibCorr.h"

void DecoupeSansCorrigerLib(const char* texte, PhraseLib**& phrases, std::int32_t& nombre, const OptionsLib* options)
{
    try {
        if (!DemarreLibrairieInterne()) return;
        // ADecoupeEtCorrige passes true where this passes false, and the null means no statistics
        // are collected.
        DonneCtrlLibrairie()->DecoupeEtCorrige(texte, phrases, nombre, options, false, nullptr);
    } catch (...) {
    }
}

PhraseLib* CreePhraseLib(char* texte, std::int16_t sautsDeLigne, bool aAnalyser, std::int16_t erreur)
{
    try {
        if (!DemarreLibrairieInterne()) return nullptr;
        return LibCorr::CreePhrase(texte, sautsDeLigne, aAnalyser, erreur);
    } catch (...) {
        // Null covers a failed start and an exception alike.
        return nullptr;
    }
}

void CorrigePhraseLib(PhraseLib* phrase)
{
    try {
        if (!DemarreLibrairieInterne()) return;
        DonneCtrlLibrairie()->CorrigePhrase(phrase);
    } catch (...) {
    }
}

void CompareTextesLib(const char* const versionA[4], const char* const versionB[4], ComparaisonLib* resultat)
{
    try {
        // After a failed start `resultat` is untouched, so its earlier contents remain.
        if (!DemarreLibrairieInterne()) return;
        LibCorr::CompareTextes(versionA, versionB, resultat);
    } catch (...) {
    }
}
