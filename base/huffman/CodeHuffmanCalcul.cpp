/*
 * Counts symbols in leaf nodes and joins the leaves by Huffman's method into a code. CompteSymbole
 * raises a leaf's count, ConstruisArbreConstruction merges the two lowest nodes of a heap until
 * one is left, and ConstruisArbre assigns the code words and copies the tree to the decoding
 * store. Leaves and inner nodes live in monStockConstruction and maTableFrequences only points to
 * them, so the two are emptied together.
 */
#include "base/huffman/CodeHuffmanCalcul.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"

namespace bdx {

namespace {

// Longest code word that CodeBinaire can hold.
constexpr int kLongueurMax = 32;

// x comes after y in the priority list: by count, and between two counts of
// 0 only an ordinary leaf after the escape leaf.
bool VientApres(const NoeudHuffman* x, const NoeudHuffman* y)
{
    if (x->maFrequence != 0 || y->maFrequence != 0) return x->maFrequence > y->maFrequence;
    return y->estEchappement && !x->estEchappement;
}

// Min-heap of node pointers; among equal nodes the one nearer the front is
// removed first.
class ListePriorite {
public:
    void Insere(NoeudHuffman* noeud)
    {
        mesNoeuds.push_back(noeud);
        size_t i = mesNoeuds.size() - 1;
        while (i > 0) {
            const size_t parent = (i - 1) / 2;
            // Equal nodes do not swap. Another tie rule could give the same counts different code
            // words.
            if (!VientApres(mesNoeuds[parent], mesNoeuds[i])) break;
            std::swap(mesNoeuds[parent], mesNoeuds[i]);
            i = parent;
        }
    }

    // The list must hold at least one node. The last node takes the place of the front one and
    // sinks until neither child should precede it.
    NoeudHuffman* EnleveMinimum()
    {
        NoeudHuffman* minimum = mesNoeuds.front();
        std::swap(mesNoeuds.front(), mesNoeuds.back());
        mesNoeuds.pop_back();
        size_t i = 0;
        const size_t n = mesNoeuds.size();
        for (;;) {
            const size_t gauche = 2 * i + 1;
            if (gauche >= n) break;
            size_t candidat = gauche;
            if (gauche + 1 < n && VientApres(mesNoeuds[gauche], mesNoeuds[gauche + 1])) candidat = gauche + 1;
            if (!VientApres(mesNoeuds[i], mesNoeuds[candidat])) break;
            std::swap(mesNoeuds[i], mesNoeuds[candidat]);
            i = candidat;
        }
        return minimum;
    }

    size_t Taille() const { return mesNoeuds.size(); }

private:
    std::vector<NoeudHuffman*> mesNoeuds;
};

// The number of steps down to the deepest leaf, which is also the length of the longest code word.
int Profondeur(const NoeudHuffman* noeud)
{
    if (noeud->EstFeuille()) return 0;
    return 1 + std::max(Profondeur(noeud->monFils0), Profondeur(noeud->monFils1));
}

}  // namespace

template <class T>
CodeHuffmanCalcul<T>::CodeHuffmanCalcul() = default;

template <class T>
CodeHuffmanCalcul<T>::~CodeHuffmanCalcul() = default;

template <class T>
void CodeHuffmanCalcul<T>::Diagnostique() const
{
    [[maybe_unused]] const UniChaine texte("CodeHuffman", UniChaine::kCodageUTF8);
}

template <class T>
void CodeHuffmanCalcul<T>::CompteSymbole(T symbole)
{
    NoeudHuffman* feuille = nullptr;
    if (!maTableFrequences.Contient(symbole, &feuille) || feuille == nullptr) {
        feuille = monStockConstruction.NouveauNoeud();
        feuille->monSymbole = static_cast<uint16_t>(symbole);
        maTableFrequences.Mets(symbole, feuille);
    }
    // Stops at INT32_MAX, since one more increment would overflow the signed count.
    if (feuille->maFrequence < INT32_MAX) ++feuille->maFrequence;
}

template <class T>
NoeudHuffman* CodeHuffmanCalcul<T>::ConstruisArbreConstruction(NoeudHuffman* echappement)
{
    ListePriorite liste;
    maTableFrequences.PourChaqueElement([&liste](const T&, NoeudHuffman* feuille) { liste.Insere(feuille); });
    // Counted leaves hold at least 1, so the escape leaf with its 0 is taken out first and becomes
    // the 0 child of the first merge.
    liste.Insere(echappement);
    // With counts a = 1 and b = 2, the escape leaf and a join into a node of 1, then that node and
    // b into the root: the escape code is 00, a is 01 and b is 1. With no symbol counted, the
    // escape leaf itself is the root and its code has 0 bits.
    while (liste.Taille() > 1) {
        NoeudHuffman* noeud = monStockConstruction.NouveauNoeud();
        noeud->monFils0 = liste.EnleveMinimum();
        noeud->monFils1 = liste.EnleveMinimum();
        const int64_t somme = int64_t{noeud->monFils0->maFrequence} + noeud->monFils1->maFrequence;
        noeud->maFrequence = static_cast<int32_t>(std::min<int64_t>(somme, INT32_MAX));
        liste.Insere(noeud);
    }
    return liste.EnleveMinimum();
}

template <class T>
NoeudHuffman* CodeHuffmanCalcul<T>::CopieArbre(const NoeudHuffman* noeud)
{
    // The parent is made before its children, so the root is the first node of the emptied
    // decoding store.
    NoeudHuffman* copie = this->NouveauNoeud();
    copie->monSymbole = noeud->monSymbole;
    copie->estEchappement = noeud->estEchappement;
    if (!noeud->EstFeuille()) {
        copie->monFils0 = CopieArbre(noeud->monFils0);
        copie->monFils1 = CopieArbre(noeud->monFils1);
    }
    return copie;
}

template <class T>
void CodeHuffmanCalcul<T>::ConstruisArbre()
{
    this->VideCodes();
    this->monStock.Vide();
    this->maRacine = nullptr;

    NoeudHuffman* echappement = monStockConstruction.NouveauNoeud();
    echappement->estEchappement = true;
    NoeudHuffman* racine = ConstruisArbreConstruction(echappement);
    // Counts of 1, 3 and 5 become 1, 2 and 3. Repeated halving brings them all to 1, where even
    // 65536 symbols give a tree far shallower than 32, so the loop ends.
    while (Profondeur(racine) > kLongueurMax) {
        // Halving keeps the order of the counts roughly and evens them out;
        // the inner nodes of the former tree stay unused in the store.
        maTableFrequences.PourChaqueElement(
            [](const T&, NoeudHuffman* feuille) { feuille->maFrequence = (feuille->maFrequence + 1) / 2; });
        racine = ConstruisArbreConstruction(echappement);
    }

    this->AssigneCodes(racine);
    this->maRacine = CopieArbre(racine);

    // Emptied last, because the walk and the copy above still read nodes of monStockConstruction.
    maTableFrequences.EnleveTout();
    monStockConstruction.Vide();
}

template <class T>
void CodeHuffmanCalcul<T>::Reinitialise()
{
    maTableFrequences.EnleveTout();
    monStockConstruction.Vide();
    this->monStock.Vide();
    this->maRacine = nullptr;
    this->VideCodes();
}

template class CodeHuffmanCalcul<unsigned short>;

}  // namespace bdx
