#pragma once
// Helpers of the word automaton's tests and benchmark: a word list written
// by the writer into a file, and plain matchers of the same rules as the
// automaton's joker and approximate searches, tried word by word.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "base/io/EcrivainAutomateAcycliqueMin.h"
#include "base/text/UniCaractere.h"
#include "base/text/UniChaine.h"

namespace mots_automate {

inline std::u16string U(const char* utf8)
{
    const UniChaine s(utf8, UniChaine::kCodageUTF8);
    return std::u16string(s.Vue());
}

inline std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// The words sorted in UTF-16 order without repeats.
inline std::vector<std::u16string> Tries(std::vector<std::u16string> mots)
{
    std::sort(mots.begin(), mots.end());
    mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
    return mots;
}

// The block of the sorted words, after `avant` bytes of something else.
inline std::vector<uint8_t> Bloc(const std::vector<std::u16string>& tries)
{
    bdx::EcrivainAutomateAcycliqueMin ecrivain;
    for (const auto& m : tries) ecrivain.AjouteMot(m);
    return ecrivain.Termine();
}

inline void EcrisFichier(const std::string& chemin, const std::vector<uint8_t>& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// The joker rules, on one word: * any run, ? one letter, & a vowel, # a
// consonant (one character of any kind for ?, & and # follow the letter
// tests; with flag 0x10 a non-letter of the word may be passed over).
inline bool CorrespondMotif(const std::u16string& p, std::size_t i, const std::u16string& w, std::size_t j,
                            uint32_t drapeaux)
{
    const int f = static_cast<int>(drapeaux & 0x0E);
    const bool nl = (drapeaux & 0x10) != 0;
    if (i == p.size()) {
        if (j == w.size()) return true;
        return nl && !UniCaractere::EstAlpha(w[j]) && CorrespondMotif(p, i, w, j + 1, drapeaux);
    }
    const char16_t c = p[i];
    if (c == u'*') {
        if (CorrespondMotif(p, i + 1, w, j, drapeaux)) return true;
        if (j == w.size()) return false;
        if (UniChaine::UniCarEgalOption(w[j], c, f)) return CorrespondMotif(p, i + 1, w, j + 1, drapeaux);
        return CorrespondMotif(p, i, w, j + 1, drapeaux);
    }
    if (j == w.size()) return false;
    const char16_t t = w[j];
    const bool m = UniChaine::UniCarEgalOption(t, c, f);
    const bool lettre = UniCaractere::EstAlpha(t);
    if (!m && !nl && !lettre) return false;
    if (m || c == u'?' || (c == u'&' && UniCaractere::EstVoyelle(t)) || (c == u'#' && UniCaractere::EstConsonne(t)))
        return CorrespondMotif(p, i + 1, w, j + 1, drapeaux);
    return nl && !lettre && CorrespondMotif(p, i, w, j + 1, drapeaux);
}

inline std::u16string SansEtoilesDoubles(std::u16string p)
{
    for (std::size_t i; (i = p.find(u"**")) != std::u16string::npos;) p.erase(i, 1);
    return p;
}

// The word is the pattern with exactly one character more, anywhere
// (ChercheMotsApproches with nbLettresAjoutees 1, other budgets 0), letters
// compared under the flags.
inline bool AvecUneLettreDePlus(const std::u16string& p, const std::u16string& w, uint32_t drapeaux)
{
    if (w.size() != p.size() + 1) return false;
    const int f = static_cast<int>(drapeaux & 0x0E);
    for (std::size_t saut = 0; saut < w.size(); ++saut) {
        bool egal = true;
        for (std::size_t i = 0, j = 0; i < p.size() && egal; ++i, ++j) {
            if (j == saut) ++j;
            egal = UniChaine::UniCarEgalOption(w[j], p[i], f);
        }
        if (egal) return true;
    }
    return false;
}

}  // namespace mots_automate
