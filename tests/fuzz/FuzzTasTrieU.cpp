// The heap image and the user trie kept in it: the input is the root node
// and the first free block (3 bytes each, big-endian) then the image, as the
// personal dictionary reloads it. Words are looked up, added and removed, and
// blocks allocated and freed; a damaged image may be answered with an error
// of group 39 (or 4 when the heap cannot grow), never with a read outside
// the heap or a loop.
#include <cstring>
#include <string>

#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/TrieU.h"
#include "tests/fuzz/Harnais.h"

namespace {

template <class F>
void Essaie(F operation)
{
    try {
        operation();
    } catch (int groupe) {
        FUZZ_VERIFIE((groupe == kErrStructures || groupe == kErrEspaceInsuffisant) && gNoErr == groupe);
        gNoErr = 0;
        gNoSousErr = 0;
    }
}

const unsigned char* U(const char* s)
{
    return reinterpret_cast<const unsigned char*>(s);
}

int Lis24(const uint8_t* p)
{
    return p[0] << 16 | p[1] << 8 | p[2];
}

void Ecris24(fuzz::Octets& o, int v)
{
    o.push_back(static_cast<uint8_t>(v >> 16));
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

const char* const kMots[] = {"chat",
                             "chatte",
                             "chien",
                             "a",
                             "\x8E"
                             "t\x8E",
                             "zz"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 6 || taille > 1 << 20) return 0;
    const int racine = Lis24(donnees);
    const int premierLibre = Lis24(donnees + 3);
    const size_t image = (taille - 6) / 4 * 4;
    if (image < 4) return 0;
    TrieU trie;
    trie.Initialise(static_cast<int>(image), premierLibre, 64);
    std::memcpy(trie.DonneTampon(), donnees + 6, image);
    trie.MetsRacine(racine);

    for (const char* mot : kMots) {
        const int n = static_cast<int>(std::strlen(mot));
        Essaie([&] {
            const int noeud = trie.TrouveNoeud(U(mot), n);
            if (noeud != 0) {
                const int entrees = trie.CompteEntrees(noeud);
                for (int i = 0; i < entrees && i < 300; ++i) (void)trie.DonneNombre(noeud, i);
            }
        });
    }
    for (const char* mot : kMots) {
        Essaie([&] { (void)trie.AjouteMot(U(mot), static_cast<int>(std::strlen(mot)), 7, 0); });
    }
    for (const char* mot : kMots) {
        Essaie([&] { trie.SupprimeMot(mot, static_cast<int>(std::strlen(mot)), 7, 0); });
    }
    Essaie([&] {
        const int a = trie.Alloue(3);
        const int b = trie.Alloue(1);
        trie.Libere(a);
        trie.Libere(b);
        (void)trie.AlloueEtCopie("abc", 3, true, 0);
    });
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (size_t nombre : {size_t{0}, size_t{2}, std::size(kMots)}) {
        TrieU trie;
        trie.Initialise(4, 0, 0);
        for (size_t i = 0; i < nombre; ++i)
            trie.AjouteMot(U(kMots[i]), static_cast<int>(std::strlen(kMots[i])), static_cast<int>(i + 1), 0);
        if (nombre > 1) trie.SupprimeMot(kMots[0], static_cast<int>(std::strlen(kMots[0])), 1, 0);
        Octets g;
        Ecris24(g, trie.DonneRacine());
        Ecris24(g, trie.DonnePremierLibre());
        g.insert(g.end(), trie.DonneTampon(), trie.DonneTampon() + trie.DonneTailleImage());
        graines.push_back(std::move(g));
    }
    return graines;
}
