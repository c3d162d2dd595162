#include "engine/lexicon/TrieU.h"

#include "base/bytes/CasseMots.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/lexicon/ErreurMoteur.h"

namespace {

constexpr int kOctetsEntree = 4;

// Bytes of room that an insertion of a word of that length may take at most:
// a new node of 2 units per letter and one for the end entry, and one node
// grown by a unit (a node holds at most 256 entries).
int PlaceInsertion(int longueur)
{
    return (longueur + 1) * 2 * kOctetsEntree + 256 * kOctetsEntree;
}

}  // namespace

TrieU::TrieU() : GestBloc(3000, 0, 4, 0, 8) {}

int TrieU::TailleNoeud(int noeud) const
{
    if (noeud == 0) LeveException(kErrStructures, kErrNoeud);
    VerifieBloc(noeud);
    return DonneTaille(noeud);
}

int TrieU::CompteEntrees(int noeud) const
{
    int taille = TailleNoeud(noeud);
    for (int i = 0; i < taille; ++i) {
        if (Entree(noeud, i)[0] == kCodeFin) return i + 1;
    }
    LeveException(kErrStructures, kErrTailleNoeud);
}

bool TrieU::ChercheLettre(int noeud, unsigned char code, int* position) const
{
    int taille = TailleNoeud(noeud);
    for (int i = 0; i < taille; ++i) {
        unsigned char c = Entree(noeud, i)[0];
        if (c >= code) {
            *position = i;
            return c == code && c != kCodeFin;
        }
    }
    LeveException(kErrStructures, kErrTailleNoeud);
}

unsigned char TrieU::DonneCode(int noeud, int index) const
{
    if (index < 0 || index >= CompteEntrees(noeud)) LeveException(kErrStructures, kErrInsertion);
    return Entree(noeud, index)[0];
}

int TrieU::DonneNombre(int noeud, int index) const
{
    if (index < 0 || index >= CompteEntrees(noeud)) LeveException(kErrStructures, kErrInsertion);
    return Lis24Bits(Entree(noeud, index) + 1);
}

void TrieU::EcrisEntree(int noeud, int index, unsigned char code, int lien)
{
    unsigned char* p = Entree(noeud, index);
    p[0] = code;
    Ecris24Bits(p + 1, lien);
}

int TrieU::TrouveNoeud(const unsigned char* mot, int longueur) const
{
    int noeud = maRacine;
    for (int i = 0; i < longueur && noeud != 0; ++i) {
        int position = 0;
        if (mot[i] < kPremiereLettre || mot[i] == kCodeFin || !ChercheLettre(noeud, mot[i], &position)) return 0;
        noeud = Lis24Bits(Entree(noeud, position) + 1);
    }
    return noeud;
}

int TrieU::AlloueNoeud(int nb)
{
    int noeud = Alloue(nb);
    if (noeud <= 0) LeveException(kErrStructures, kErrAllocation);
    Entree(noeud, 0)[0] = kCodeFin;
    return noeud;
}

void TrieU::InsereEntree(unsigned char code, int lien, int* noeud, int position, bool* deplace)
{
    if (*noeud == 0 || position < 0) LeveException(kErrStructures, kErrInsertion);
    int entrees = CompteEntrees(*noeud);
    int taille = DonneTaille(*noeud);
    if (taille < entrees) LeveException(kErrStructures, kErrTailleNoeud);
    // Nothing goes after the terminator.
    if (position >= entrees) LeveException(kErrStructures, kErrInsertion);
    *deplace = false;
    if (entrees == taille) {
        int nouveau = AlloueNoeud(entrees + 1);
        // memmove: in a damaged image the free list may hand out a block that
        // overlaps the node itself.
        std::memmove(Entree(nouveau, 0), Entree(*noeud, 0), static_cast<size_t>(entrees * kOctetsEntree - 2));
        Libere(*noeud);
        *noeud = nouveau;
        *deplace = true;
    }
    std::memmove(Entree(*noeud, position + 1), Entree(*noeud, position),
                 static_cast<size_t>((entrees - position) * kOctetsEntree - 2));
    EcrisEntree(*noeud, position, code, lien);
}

void TrieU::CreeBranche(const unsigned char* mot, int longueur, int valeur, char marque, int* noeud)
{
    if (*noeud != 0 || longueur < 0) LeveException(kErrStructures, kErrBranche);
    int lien = valeur;
    for (int i = longueur; i >= 0; --i) {
        *noeud = AlloueNoeud(2);
        bool deplace = false;
        unsigned char code = i == longueur ? static_cast<unsigned char>(marque) : mot[i];
        InsereEntree(code, lien, noeud, 0, &deplace);
        if (deplace) LeveException(kErrStructures, kErrBrancheDeplacee);
        lien = *noeud;
    }
}

void TrieU::InsereMot(const unsigned char* mot, int longueur, int valeur, int* noeud, char marque, bool* change)
{
    *change = false;
    if (*noeud == 0) {
        CreeBranche(mot, longueur, valeur, marque, noeud);
        *change = true;
        return;
    }
    // Down the letters already present; the entry that leads to the current
    // node is remembered so that it can follow the node when it moves.
    int noeudParent = 0;
    int entreeParent = -1;
    int courant = *noeud;
    int i = 0;
    auto suisDeplacement = [&](int nouveau) {
        if (entreeParent < 0) {
            *noeud = nouveau;
            *change = true;
        } else {
            Ecris24Bits(Entree(noeudParent, entreeParent) + 1, nouveau);
        }
    };
    for (;;) {
        if (i == longueur) {
            bool deplace = false;
            InsereEntree(static_cast<unsigned char>(marque), valeur, &courant, 0, &deplace);
            if (deplace) suisDeplacement(courant);
            return;
        }
        int position = 0;
        if (ChercheLettre(courant, mot[i], &position)) {
            int enfant = Lis24Bits(Entree(courant, position) + 1);
            if (enfant == 0) {
                // A letter without its child: the rest of the word hangs there.
                CreeBranche(mot + i + 1, longueur - i - 1, valeur, marque, &enfant);
                Ecris24Bits(Entree(courant, position) + 1, enfant);
                return;
            }
            noeudParent = courant;
            entreeParent = position;
            courant = enfant;
            ++i;
            continue;
        }
        bool deplace = false;
        InsereEntree(mot[i], 0, &courant, position, &deplace);
        if (deplace) suisDeplacement(courant);
        int enfant = 0;
        CreeBranche(mot + i + 1, longueur - i - 1, valeur, marque, &enfant);
        Ecris24Bits(Entree(courant, position) + 1, enfant);
        return;
    }
}

bool TrieU::AjouteMot(const unsigned char* mot, int longueur, int valeur, char marque)
{
    if (longueur < 0 || longueur >= kLongueurMaxMot || (longueur > 0 && mot == nullptr)) return false;
    if (marque != 0 && marque != 1) return false;
    if (valeur < 0 || valeur > kValeurMax) return false;
    for (int i = 0; i < longueur; ++i) {
        if (mot[i] < kPremiereLettre || mot[i] == kCodeFin) return false;
    }
    if (!Agrandis(std::max(maReserve, PlaceInsertion(longueur)))) LeveException(kErrEspaceInsuffisant, kErrPlaceMot);
    bool change = false;
    InsereMot(mot, longueur, valeur, &maRacine, marque, &change);
    return true;
}

void TrieU::SupprimeMot(const char* mot, int longueur, int valeur, char marque)
{
    if (longueur < 0) LeveException(kErrStructures, kErrNoeudNul);
    if (valeur == 0 || mot == nullptr || longueur >= kLongueurMaxMot || mot[longueur] != '\0') {
        LeveException(kErrStructures, kErrMotInvalide);
    }
    // The trie holds words with their capitals lowered.
    unsigned char copie[kLongueurMaxMot];
    copie[0] = 0;
    if (longueur > 0) DonneCasse(mot, reinterpret_cast<char*>(copie), longueur);
    copie[longueur] = 0;
    EnleveMot(copie, longueur, &maRacine, valeur, marque);
}

void TrieU::EnleveMot(const unsigned char* mot, int longueur, int* noeud, int valeur, char marque)
{
    if (*noeud == 0 || longueur < 0) LeveException(kErrStructures, kErrNoeudNul);
    // The search first, which changes nothing; the letter entries followed are
    // kept for the pruning. The end entry is looked for only in the node reached
    // after the word's last letter: a shorter word met on the way may carry the
    // same value (a word and its plural share their record), and its entry must
    // stay.
    std::vector<std::pair<int, int>> chemin;
    int courant = *noeud;
    int aEnlever = -1;
    for (int i = 0;; ++i) {
        if (courant == 0) LeveException(kErrStructures, kErrNoeudNul);
        int entrees = CompteEntrees(courant);
        if (i == longueur) {
            for (int k = 0; k < entrees; ++k) {
                const unsigned char* e = Entree(courant, k);
                if (e[0] >= kPremiereLettre) break;
                if (Lis24Bits(e + 1) == valeur) {
                    if (e[0] != static_cast<unsigned char>(marque)) LeveException(kErrStructures, kErrMarque);
                    aEnlever = k;
                    break;
                }
            }
            if (aEnlever < 0) LeveException(kErrStructures, kErrMotAbsent);
            break;
        }
        int position = 0;
        if (mot[i] < kPremiereLettre || mot[i] == kCodeFin || !ChercheLettre(courant, mot[i], &position)) {
            LeveException(kErrStructures, kErrMotAbsent);
        }
        chemin.emplace_back(courant, position);
        courant = Lis24Bits(Entree(courant, position) + 1);
    }

    // The entry goes; a node left without entries is freed and its letter
    // entry in the parent goes in turn.
    for (;;) {
        int entrees = CompteEntrees(courant);
        if (entrees > 2) {
            std::memmove(Entree(courant, aEnlever), Entree(courant, aEnlever + 1),
                         static_cast<size_t>((entrees - aEnlever - 1) * kOctetsEntree - 2));
            return;
        }
        if (entrees < 2) LeveException(kErrStructures, kErrNoeudVide);
        Libere(courant);
        if (chemin.empty()) {
            *noeud = 0;
            return;
        }
        courant = chemin.back().first;
        aEnlever = chemin.back().second;
        chemin.pop_back();
        Ecris24Bits(Entree(courant, aEnlever) + 1, 0);
    }
}
