/*
 * Turns a tree into code words and writes symbols with them. ConstruisArbreFixe joins listed
 * leaves into a tree, AssigneCodes walks a tree and enters each leaf's path as its code word, and
 * EncodeSymbole looks the word up and packs its pieces into the current byte of the bit state. The
 * tree's nodes come from monStock, while the code words are heap objects owned through
 * maTableCodes.
 */
#include "base/huffman/CodeHuffman.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/huffman/FeuilleArbreFixe.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/Exception.h"

namespace bdx {

template <class T>
CodeHuffman<T>::CodeHuffman() = default;

template <class T>
CodeHuffman<T>::~CodeHuffman()
{
    maTableCodes.PourChaqueElement([](const T&, CodeBinaire* code) { delete code; });
}

template <class T>
NoeudHuffman* CodeHuffman<T>::NouveauNoeud()
{
    return monStock.NouveauNoeud();
}

template <class T>
const CodeBinaire& CodeHuffman<T>::DonneCodeSymbole(T symbole, bool& echappement) const
{
    CodeBinaire* code = nullptr;
    // An entry holding a null pointer counts as no code word.
    echappement = !maTableCodes.Contient(symbole, &code) || code == nullptr;
    return echappement ? monCodeEchappement : *code;
}

template <class T>
void CodeHuffman<T>::EncodeSymbole(T symbole, EtatBits& etat, FluxSortie& flux) const
{
    bool echappement = false;
    const CodeBinaire& code = DonneCodeSymbole(symbole, echappement);
    const ListeT<CodeBinaire>& morceaux = code.DonneMorceaux();
    unsigned octet = etat.monOctet;
    int compte = etat.monCompte;
    for (unsigned long i = 0; i < morceaux.DonneTaille(); ++i) {
        const unsigned v = static_cast<unsigned>(morceaux[i].maValeur);
        const int l = morceaux[i].maLongueur;
        if (compte + l <= 7) {
            octet |= v << (8 - l - compte);
            compte += l;
        } else {
            // Example with 5 bits held and a piece 101101 of 6 bits: its first 3 bits complete the
            // byte, which is written, and its last 3 move to the top of the next byte, leaving
            // compte at 3.
            octet |= v >> (compte + l - 8);
            EcrisOctet(flux, static_cast<unsigned char>(octet));
            octet = (v << (16 - l - compte)) & 0xFFu;
            compte = compte + l - 8;
        }
    }
    if (echappement) {
        const unsigned symboleBrut = static_cast<unsigned>(symbole) & 0xFFFFu;
        for (const unsigned brut : {symboleBrut & 0xFFu, symboleBrut >> 8}) {
            // Each raw byte completes the open byte and leaves its low bits pending, so compte
            // stays as it is. With compte at 0 the byte goes out whole and nothing is left over.
            octet |= brut >> compte;
            EcrisOctet(flux, static_cast<unsigned char>(octet));
            octet = (brut << (8 - compte)) & 0xFFu;
        }
    }
    etat.monOctet = static_cast<unsigned char>(octet);
    etat.monCompte = compte;
}

template <class T>
void CodeHuffman<T>::MetsCode(T symbole, uint32_t valeur, uint8_t longueur)
{
    CodeBinaire* code = nullptr;
    if (!maTableCodes.Contient(symbole, &code) || code == nullptr) {
        // The unique_ptr keeps the new code until the table has taken the pointer, so it does not
        // leak if Mets throws.
        auto nouveau = std::make_unique<CodeBinaire>();
        maTableCodes.Mets(symbole, nouveau.get());
        code = nouveau.release();
    }
    code->Mets(static_cast<int32_t>(valeur), longueur);
}

template <class T>
void CodeHuffman<T>::VideCodes()
{
    maTableCodes.PourChaqueElement([](const T&, CodeBinaire*& code) {
        delete code;
        code = nullptr;
    });
    maTableCodes.EnleveTout();
    monCodeEchappement.Mets(0, 0);
}

template <class T>
void CodeHuffman<T>::AssigneCodes(const NoeudHuffman* racine)
{
    if (!racine) return;
    struct Etape {
        const NoeudHuffman* noeud;
        uint32_t valeur;
        uint8_t longueur;
    };
    // Depth-first, the 0 side first: the 1 side waits on the stack.
    std::vector<Etape> pile{{racine, 0, 0}};
    while (!pile.empty()) {
        const Etape e = pile.back();
        pile.pop_back();
        if (e.noeud->EstFeuille()) {
            if (e.noeud->estEchappement)
                monCodeEchappement.Mets(static_cast<int32_t>(e.valeur), e.longueur);
            else
                MetsCode(static_cast<T>(e.noeud->monSymbole), e.valeur, e.longueur);
            continue;
        }
        // A path 101 gives 1010 to the 0 child and 1011 to the 1 child. The depth must stay within
        // 32, the width of valeur; both builders check this before calling.
        const uint8_t longueur = static_cast<uint8_t>(e.longueur + 1);
        pile.push_back({e.noeud->monFils1, (e.valeur << 1) | 1u, longueur});
        pile.push_back({e.noeud->monFils0, e.valeur << 1, longueur});
    }
}

template <class T>
void CodeHuffman<T>::ConstruisArbreFixe(const FeuilleArbreFixe* feuilles, int nbFeuilles)
{
    // Each leaf goes on a stack with its depth; two neighbours of the same
    // depth are the 0 and 1 children of a new node one level up. The nodes
    // are thus made in post-order, and the tree is complete when one node of
    // depth 0 remains.
    struct Sous {
        NoeudHuffman* noeud;
        int profondeur;
    };
    std::vector<Sous> pile;
    pile.reserve(64);
    for (int i = 0; i < nbFeuilles; ++i) {
        const FeuilleArbreFixe& f = feuilles[i];
        if (f.maLongueur > 32) throw exceptions::OperationInvalide();
        NoeudHuffman* feuille = NouveauNoeud();
        feuille->monSymbole = f.monSymbole;
        feuille->estEchappement = f.estEchappement;
        pile.push_back({feuille, f.maLongueur});
        // With depths 1, 2, 2, the last two leaves join into a node of depth 1, which joins the
        // first leaf into the root, giving the codes 0, 10 and 11. Nodes of depth 0 do not join,
        // so a leaf listed after a complete tree stays on the stack and is refused below.
        while (pile.size() >= 2 && pile.back().profondeur == pile[pile.size() - 2].profondeur &&
               pile.back().profondeur > 0) {
            const Sous fils1 = pile.back();
            pile.pop_back();
            const Sous fils0 = pile.back();
            pile.pop_back();
            NoeudHuffman* noeud = NouveauNoeud();
            noeud->monFils0 = fils0.noeud;
            noeud->monFils1 = fils1.noeud;
            pile.push_back({noeud, fils1.profondeur - 1});
        }
    }
    // An empty list is refused here too. The root and the code words are still untouched at this
    // point.
    if (pile.size() != 1 || pile.back().profondeur != 0) throw exceptions::OperationInvalide();
    maRacine = pile.back().noeud;
    AssigneCodes(maRacine);
}

template class CodeHuffman<unsigned short>;

}  // namespace bdx
