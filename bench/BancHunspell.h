// What the benchmarks against Hunspell open before measuring: the compiled
// lexicon, Debian's French Hunspell dictionary, a ready lexical analyser and
// the French Debian Reference sentences.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/words/Analex.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace banc_hunspell {

// The environment variable `nom`, else `defaut`.
inline std::string Variable(const char* nom, const char* defaut)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != 0 ? v : defaut;
}

#ifdef ELVORIN_BANC_HUNSPELL
// The folder of Debian's fr.aff and fr.dic ($ELVORIN_HUNSPELL_DIR first).
inline std::string DossierHunspell()
{
    return Variable("ELVORIN_HUNSPELL_DIR", ELVORIN_HUNSPELL_BANC);
}

// Opens the four; on failure says why in `erreur` and returns false.
// `hunspell` is the caller's to destroy once set.
inline bool Ouvre(std::string& erreur, std::unique_ptr<Analex>& analex, Hunhandle*& hunspell,
                  std::vector<std::string>& phrases)
{
    const std::string donnees = phrases_reference::DossierDonnees();
    const std::string dossierHunspell = DossierHunspell();
    if (!cellules_reference::OuvreLexique(donnees)) {
        erreur = "no compiled lexicon in " + donnees;
        return false;
    }
    hunspell = Hunspell_create((dossierHunspell + "/fr.aff").c_str(), (dossierHunspell + "/fr.dic").c_str());
    if (hunspell == nullptr) {
        erreur = "Hunspell could not open " + dossierHunspell;
        return false;
    }
    analex = std::make_unique<Analex>();
    if (!analex->Initialise()) {
        erreur = "analyser not ready";
        return false;
    }
    phrases = phrases_reference::Phrases();
    if (phrases.empty()) {
        erreur = "the French Debian Reference is not installed";
        return false;
    }
    return true;
}
#endif

}  // namespace banc_hunspell
