#pragma once
// The sentences of the French Debian Reference in Mac Roman, for the
// benchmarks of the lexical stage, and the folder of the compiled lexicon
// ($ELVORIN_DATA, else the data folder beside the bench folder). Empty when
// the text (installed by scripts/test) is missing.

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/bytes/UnicodeMacRoman.h"

namespace phrases_reference {

inline std::string DossierDonnees()
{
    if (const char* v = std::getenv("ELVORIN_DATA"); v != nullptr && *v != 0) return v;
    char chemin[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    std::string exe = n > 0 ? std::string(chemin, static_cast<std::size_t>(n)) : std::string();
    const std::size_t barre = exe.rfind('/');
    return (barre == std::string::npos ? std::string(".") : exe.substr(0, barre)) + "/../data";
}

// UTF-8 to Mac Roman; a character without a Mac Roman byte becomes "?".
inline std::string VersMacRoman(const std::string& utf8)
{
    std::unordered_map<uint32_t, char> inverse;
    for (int o = 0; o < 256; ++o)
        inverse[DonneCodeUnicodeMacRoman(static_cast<unsigned char>(o))] = static_cast<char>(o);
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t u = c;
        std::size_t n = 1;
        if (c >= 0xF0) {
            n = 4;
            u = c & 0x07;
        } else if (c >= 0xE0) {
            n = 3;
            u = c & 0x0F;
        } else if (c >= 0xC0) {
            n = 2;
            u = c & 0x1F;
        }
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        const auto t = inverse.find(u);
        sortie.push_back(t != inverse.end() ? t->second : '?');
    }
    return sortie;
}

// Each line cut after ". ", "? " and "! ", keeping the sentences of 2 to 400
// bytes that hold a letter. $ELVORIN_BANC_PHRASES names another UTF-8 text
// to read in its place (the prose sentences scripts/corpus writes, one per
// paragraph).
inline std::vector<std::string> Phrases()
{
    std::vector<std::string> phrases;
    const char* autre = std::getenv("ELVORIN_BANC_PHRASES");
    gzFile f = gzopen(
        autre != nullptr && *autre != 0 ? autre : "/usr/share/debian-reference/debian-reference.fr.txt.gz", "rb");
    if (f == nullptr) return phrases;
    std::string utf8;
    char bloc[65536];
    int n;
    while ((n = gzread(f, bloc, sizeof bloc)) > 0) utf8.append(bloc, static_cast<std::size_t>(n));
    gzclose(f);
    const std::string texte = VersMacRoman(utf8);
    std::string courante;
    const auto garde = [&] {
        const std::size_t a = courante.find_first_not_of(" \t");
        if (a != std::string::npos) {
            const std::string p = courante.substr(a);
            const bool lettre =
                std::any_of(p.begin(), p.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
            if (p.size() >= 2 && p.size() <= 400 && lettre) phrases.push_back(p);
        }
        courante.clear();
    };
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\n') {
            garde();
            continue;
        }
        courante.push_back(c);
        if ((c == '.' || c == '?' || c == '!') && i + 1 < texte.size() && texte[i + 1] == ' ') garde();
    }
    garde();
    return phrases;
}

// The lines that the whole-check benchmarks check as one text (each line a
// paragraph, ended by "\r"): about 200 sentences taken at even steps over
// the document, up to 60,000 bytes of text.
inline std::vector<std::string> LignesTexteVerifie(const std::vector<std::string>& phrases)
{
    std::vector<std::string> lignes;
    std::size_t octets = 0;
    const std::size_t pas = std::max<std::size_t>(1, phrases.size() / 200);
    for (std::size_t i = 0; i < phrases.size() && octets < 60000; i += pas) {
        lignes.push_back(phrases[i]);
        octets += phrases[i].size() + 1;
    }
    return lignes;
}

}  // namespace phrases_reference
