/*
 * Stores caller pointers in chained buckets. Seau turns a key into a bucket with the table's hash
 * function and Trouve walks that chain with its comparison; lookups, additions and replacements
 * are built on these two. Keys that compare equal must hash alike, so a comparison that ignores
 * case needs the hash that does too. A stored key must stay valid and unchanged as long as its
 * node exists.
 */
#include "engine/framework/HacheChainee.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "engine/framework/AllocationOuArret.h"
#include "engine/framework/TableauPtr.h"

namespace {

constexpr uint32_t kSeauxInitiaux = 97;

NoeudHacheChainee** CreeSeaux(uint32_t taille)
{
    auto** seaux = static_cast<NoeudHacheChainee**>(AlloueOuArrete(sizeof(NoeudHacheChainee*) * taille));
    for (uint32_t i = 0; i < taille; ++i) seaux[i] = nullptr;
    return seaux;
}

// Returns the address of the head slot, not the head, so that Insere can prepend and RetireCle can
// unlink a first node through it. The bucket count divides here and must not be 0.
NoeudHacheChainee** Seau(const HacheChainee* table, const void* cle)
{
    // A hash function that answers out of range still lands in a bucket.
    return &table->mesSeaux[table->maFonctionHache(cle, table->maTaille) % table->maTaille];
}

NoeudHacheChainee* Trouve(const HacheChainee* table, const void* cle)
{
    for (NoeudHacheChainee* n = *Seau(table, cle); n != nullptr; n = n->monSuivant)
        if (table->maComparaison(n->maCle, cle) == 0) return n;
    return nullptr;
}

// Does not look for an equal key: callers have already done so with Trouve. A duplicate would hide
// the older node from lookups.
void Insere(HacheChainee* table, void* cle, void* valeur)
{
    NoeudHacheChainee** seau = Seau(table, cle);
    auto* noeud = static_cast<NoeudHacheChainee*>(AlloueOuArrete(sizeof(NoeudHacheChainee)));
    noeud->maCle = cle;
    noeud->maValeur = valeur;
    noeud->monSuivant = *seau;
    *seau = noeud;
    ++table->monNombre;
}

// For "ab" and 97 buckets: h is 97 after 'a', rotates to 194, becomes 160 after 'b', and the
// bucket is 63. A null string hashes like an empty one, to 0.
uint32_t Hache(const unsigned char* s, uint32_t nbSeaux, bool sansCasse)
{
    if (nbSeaux == 0) return 0;
    uint32_t h = 0;
    for (; s != nullptr && *s != 0; ++s) {
        unsigned char b = *s;
        if (sansCasse && std::isupper(b)) b = static_cast<unsigned char>(std::tolower(b));
        h = (h << 1) | (h >> 31);
        // The sign extension is part of the result: the byte 0xE9 is XORed as 0xFFFFFFE9 and flips
        // the high bits too.
        h ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(b)));
    }
    return h % nbSeaux;
}

}  // namespace

HacheChainee* CreeHacheChainee(ComparaisonCles comparaison, FonctionHache fonctionHache)
{
    auto* table = static_cast<HacheChainee*>(AlloueOuArrete(sizeof(HacheChainee)));
    table->maTaille = kSeauxInitiaux;
    table->mesSeaux = CreeSeaux(kSeauxInitiaux);
    table->maComparaison = comparaison;
    table->maFonctionHache = fonctionHache;
    table->monNombre = 0;
    return table;
}

void DefinisTaille(HacheChainee* table, uint32_t taille)
{
    // Nodes are not rehashed, so changing the buckets of a filled table would lose them.
    if (table->monNombre != 0 || taille == 0) return;
    LibereSiNonNul(static_cast<void*>(table->mesSeaux));
    table->mesSeaux = CreeSeaux(taille);
    table->maTaille = taille;
}

void* ChercheValeur(const HacheChainee* table, const void* cle)
{
    const NoeudHacheChainee* n = Trouve(table, cle);
    // A stored null value looks the same as an absent key; ChercheCle tells the two apart when the
    // stored key is not null.
    return n != nullptr ? n->maValeur : nullptr;
}

void* ChercheCle(const HacheChainee* table, const void* cle)
{
    const NoeudHacheChainee* n = Trouve(table, cle);
    return n != nullptr ? n->maCle : nullptr;
}

int AjouteEntree(HacheChainee* table, void* cle, void* valeur)
{
    if (Trouve(table, cle) != nullptr) return 0;
    Insere(table, cle, valeur);
    return 1;
}

void* RemplaceValeur(HacheChainee* table, void* cle, void* valeur)
{
    // Only the value changes: the node keeps its first key pointer, and the `cle` passed here is
    // not stored.
    if (NoeudHacheChainee* n = Trouve(table, cle)) {
        void* ancienne = n->maValeur;
        n->maValeur = valeur;
        return ancienne;
    }
    Insere(table, cle, valeur);
    return nullptr;
}

int RetireCle(HacheChainee* table, const void* cle)
{
    // lien is the address of the link that leads to the node, either the bucket slot or the
    // previous node's monSuivant, so removing a first or a later node is the same assignment.
    for (NoeudHacheChainee** lien = Seau(table, cle); *lien != nullptr; lien = &(*lien)->monSuivant) {
        NoeudHacheChainee* n = *lien;
        if (table->maComparaison(n->maCle, cle) != 0) continue;
        *lien = n->monSuivant;
        LibereSiNonNul(n);
        --table->monNombre;
        return 1;
    }
    return 0;
}

void PourChaque(const HacheChainee* table, void (*fonction)(void* cle, void* valeur, void* usager), void* usager)
{
    // The next link is read after the callback returns, so the callback must not remove the entry
    // it is given.
    for (uint32_t i = 0; i < table->maTaille; ++i)
        for (NoeudHacheChainee* n = table->mesSeaux[i]; n != nullptr; n = n->monSuivant)
            fonction(n->maCle, n->maValeur, usager);
}

uint32_t DonneNombreElements(const HacheChainee* table)
{
    return table->monNombre;
}

void DonneClesEtValeurs(const HacheChainee* table, TableauPtr* cles, TableauPtr* valeurs)
{
    for (uint32_t i = 0; i < table->maTaille; ++i)
        for (NoeudHacheChainee* n = table->mesSeaux[i]; n != nullptr; n = n->monSuivant) {
            // Both arrays are filled in one pass, so two arrays that start empty pair key and
            // value at the same index.
            if (cles != nullptr) AjouteALaFin(cles, n->maCle);
            if (valeurs != nullptr) AjouteALaFin(valeurs, n->maValeur);
        }
}

void LibereHacheChainee(HacheChainee* table)
{
    if (table == nullptr) return;
    for (uint32_t i = 0; i < table->maTaille; ++i) {
        NoeudHacheChainee* n = table->mesSeaux[i];
        while (n != nullptr) {
            // Read before the node is freed.
            NoeudHacheChainee* suivant = n->monSuivant;
            LibereSiNonNul(n);
            n = suivant;
        }
    }
    LibereSiNonNul(static_cast<void*>(table->mesSeaux));
    LibereSiNonNul(table);
}

uint32_t HacheChaine(const void* chaine, uint32_t nbSeaux)
{
    return Hache(static_cast<const unsigned char*>(chaine), nbSeaux, false);
}

uint32_t HacheChaineSansCasse(const void* chaine, uint32_t nbSeaux)
{
    return Hache(static_cast<const unsigned char*>(chaine), nbSeaux, true);
}

uint32_t HacheEntier(const void* entier, uint32_t nbSeaux)
{
    if (nbSeaux == 0) return 0;
    // The pointer itself is the number and is never followed; only its low 32 bits count. The
    // value 100 with 97 buckets gives 3.
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(entier)) % nbSeaux;
}

int CompareChaines(const void* a, const void* b)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

int CompareChainesSansCasse(const void* a, const void* b)
{
    return strcasecmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

int ComparePointeurs(const void* a, const void* b)
{
    // Tells equality only; the result gives no order to sort by.
    return a == b ? 0 : 1;
}
