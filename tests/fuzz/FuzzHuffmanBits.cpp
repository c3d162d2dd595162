// Huffman tables and bit fields. Input: one byte n (n % 64 + 1 symbols), one
// byte of options (bit 0: values given), then the 2n - 2 children of the
// internal nodes and the root as 16-bit little-endian numbers, the n values
// as 8-bit numbers when given, and the rest as coded data. A table that is
// not one tree is refused; a loaded one decodes the data inside the tree
// and each symbol's code back to the symbol. Bit fields read from the data
// must equal the bits read one by one, and written fields read back.
#include <cstring>
#include <memory>

#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/TableHuffman.h"
#include "engine/lexicon/TableHuffmanCreation.h"
#include "tests/fuzz/Harnais.h"

namespace {

class Lecteur {
public:
    Lecteur(const uint8_t* d, size_t n) : monDebut(d), maFin(d + n) {}
    int Entier16()
    {
        const int bas = Octet();
        return static_cast<int16_t>(bas | Octet() << 8);
    }
    int Octet() { return monDebut < maFin ? *monDebut++ : 0; }
    const uint8_t* Reste() const { return monDebut; }
    size_t TailleReste() const { return static_cast<size_t>(maFin - monDebut); }

private:
    const uint8_t* monDebut;
    const uint8_t* maFin;
};

unsigned BitsUnParUn(const std::vector<unsigned char>& d, int position, int nb)
{
    unsigned v = 0;
    for (int i = 0; i < nb; ++i) {
        const int p = position + i;
        v = v << 1 | ((d[static_cast<size_t>(p / 8)] >> (7 - p % 8)) & 1);
    }
    return v;
}

void EssaieBits(const uint8_t* d, size_t n)
{
    std::vector<unsigned char> tampon(d, d + n);
    tampon.resize(n + kMargeLisBits, 0);
    const int bits = static_cast<int>(n * 8);
    int position = 0;
    for (size_t k = 0; k < n && position < bits; ++k) {
        const int nb = d[k] % 32 + 1;
        if (position + nb > bits) break;
        const int avant = position;
        const unsigned v = LisBits(tampon.data(), &position, nb);
        FUZZ_VERIFIE(position == avant + nb);
        FUZZ_VERIFIE(v == BitsUnParUn(tampon, avant, nb));
        int ecriture = avant;
        EcrisBits(tampon.data(), &ecriture, nb, ~v);
        int relecture = avant;
        FUZZ_VERIFIE(LisBits(tampon.data(), &relecture, nb) == (nb == 32 ? ~v : ~v & ((1u << nb) - 1)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    Lecteur lecteur(donnees, taille);
    const int n = lecteur.Octet() % 64 + 1;
    const bool avecValeurs = (lecteur.Octet() & 1) != 0;
    std::vector<int> table(static_cast<size_t>(4 + 2 * (n - 1)));
    table[0] = 2 * n + 2;
    table[1] = lecteur.Entier16();
    table[2] = n;
    table[3] = n;
    for (size_t i = 4; i < table.size(); ++i) table[i] = lecteur.Entier16();
    std::vector<int64_t> valeurs(static_cast<size_t>(n));
    for (int64_t& v : valeurs) v = avecValeurs ? lecteur.Octet() * 1000 : 0;
    TableHuffman huffman;
    huffman.Charge(table.data(), avecValeurs ? valeurs.data() : nullptr);

    std::vector<unsigned char> code(lecteur.Reste(), lecteur.Reste() + lecteur.TailleReste());
    const int bits = static_cast<int>(code.size() * 8);
    // A code is at most n - 1 bits long: zeros after the data let the last
    // code end.
    code.resize(code.size() + static_cast<size_t>(n) / 8 + 1 + kMargeLisBits, 0);
    if (huffman.DonneRacine() >= 0) {
        FUZZ_VERIFIE(huffman.DonneNbSymboles() == n);
        int position = 0;
        while (n > 1 && position < bits) {
            int suivante = -1;
            const int symbole = huffman.DecodeIndex(code.data(), position, &suivante);
            FUZZ_VERIFIE(symbole >= 0 && symbole < n);
            FUZZ_VERIFIE(suivante > position && suivante - position <= n - 1 + (n == 1));
            position = suivante;
        }
        for (int s = 0; s < n; ++s) {
            unsigned char ecrit[16 + kMargeLisBits] = {};
            int fin = 0;
            huffman.CodeIndex(ecrit, 0, &fin, s);
            int lu = -1;
            FUZZ_VERIFIE(huffman.DecodeIndex(ecrit, 0, &lu) == s && lu == fin);
        }
    } else {
        int suivante = 0;
        FUZZ_VERIFIE(huffman.DecodeIndex(code.data(), 0, &suivante) == -1);
    }
    EssaieBits(donnees, taille);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const int64_t frequences[] = {40, 3, 17, 1, 9, 25, 2, 2, 60, 5};
    for (int n : {2, 6, 10}) {
        TableHuffmanCreation creation(n);
        for (int i = 0; i < n; ++i) creation.AjouteFrequence(frequences[i], 10 + i, false);
        creation.Construis();
        int* table = nullptr;
        int64_t* valeurs = nullptr;
        creation.DonneTable(&table, &valeurs);
        Octets g{static_cast<uint8_t>(n - 1), 1};
        auto ajoute16 = [&g](int v) {
            g.push_back(static_cast<uint8_t>(v));
            g.push_back(static_cast<uint8_t>(v >> 8));
        };
        ajoute16(table[1]);
        for (int i = 4; i < 4 + 2 * (n - 1); ++i) ajoute16(table[i]);
        for (int i = 0; i < n; ++i) g.push_back(static_cast<uint8_t>(valeurs[i] / 1000));
        std::vector<unsigned char> donnees(16 + kMargeLisBits, 0);
        int position = 0;
        for (int s = 0; s < n; ++s) creation.CodeIndex(donnees.data(), position, &position, (s * 7) % n);
        g.insert(g.end(), donnees.begin(), donnees.begin() + (position + 7) / 8);
        graines.push_back(std::move(g));
        delete[] table;
        delete[] valeurs;
    }
    return graines;
}
