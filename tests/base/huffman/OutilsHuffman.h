#pragma once
// Helpers shared by the Huffman code tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/huffman/CodeHuffman.h"
#include "base/huffman/CodeHuffmanUniChaine.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

namespace outils_huffman {

// A leaf seen by a walk of a tree: its symbol or escape flag and its code
// word as a string of '0' and '1'.
struct Feuille {
    const NoeudHuffman* noeud;
    std::string bits;
};

// The leaves from left to right (the 0 side first).
inline void Feuilles(const NoeudHuffman* n, const std::string& bits, std::vector<Feuille>& out)
{
    if (!n) return;
    if (n->EstFeuille()) {
        out.push_back({n, bits});
        return;
    }
    Feuilles(n->monFils0, bits + "0", out);
    Feuilles(n->monFils1, bits + "1", out);
}

inline std::vector<Feuille> Feuilles(const bdx::CodeHuffman<unsigned short>& code)
{
    std::vector<Feuille> out;
    Feuilles(code.DonneRacine(), "", out);
    return out;
}

// The code word of a CodeBinaire as a string of '0' and '1'.
inline std::string Bits(const CodeBinaire& code)
{
    std::string s;
    for (int i = code.maLongueur - 1; i >= 0; --i) s += ((static_cast<uint32_t>(code.maValeur) >> i) & 1u) ? '1' : '0';
    return s;
}

inline std::vector<unsigned char> Octets(const bdx::TamponMemoire& t)
{
    const unsigned char* d = t.DonneDonnees();
    return std::vector<unsigned char>(d, d + t.DonneTaille());
}

inline UniChaine Chaine(const std::u16string& s)
{
    return UniChaine(s.data(), static_cast<int>(s.size()));
}

inline std::u16string Unites(const UniChaine& s)
{
    return std::u16string(s.Vue());
}

// Writes the text with the code, reads it back from the start and returns
// what was read; the record must be read to its end. The bytes written go
// to `octets` when given.
inline std::u16string AllerRetour(const bdx::CodeHuffmanUniChaine& code, const std::u16string& texte,
                                  std::vector<unsigned char>* octets = nullptr)
{
    bdx::TamponMemoire t(256);
    code.EcrisChaine(Chaine(texte), t);
    if (octets) *octets = Octets(t);
    t.PositionneAuDebut();
    UniChaine lue;
    EXPECT_TRUE(code.LisChaine(t, lue));
    EXPECT_TRUE(t.EstALaFin()) << "the record was not read to its end";
    return Unites(lue);
}

}  // namespace outils_huffman
