/*
 * Answers look-ups in a user dictionary held as three buffers: a cell table, a record heap and a
 * string heap. The store lends them through MetsTamponsUsager once the level is registered, and
 * OublieDicoUsager drops them. A look-up goes from letters to a node (ChercheChemin), from the
 * node to record numbers (LisFins, Enumere), then to a record's category, first word or length.
 * These walks hold the reader lock themselves; the record and string readers take none, and the
 * pointers they return lead straight into the store's buffers.
 */
#include "engine/lexicon/Niveau12DeTRIE.h"

#include <algorithm>
#include <cstring>

#include "engine/lexicon/RecuperationDicoPerso.h"

namespace {

constexpr int kOctetsCellule = 4;

// A node holds at most this many cells (a heap block's largest size).
constexpr int kMaxCellulesNoeud = 0xFFFE;

}  // namespace

Niveau12DeTRIE::~Niveau12DeTRIE()
{
    // The store was given this object's address at registration, so the level withdraws before
    // that address goes stale.
    if (monDicoUsager != nullptr) monDicoUsager->RetireNiveau(this);
}

void Niveau12DeTRIE::MetsTrieUsager(const unsigned char* noeuds, uint32_t tailleNoeuds,
                                    const unsigned char* enregistrements, uint32_t tailleEnregistrements)
{
    // A null buffer gets size 0, so the bounds checks refuse it whatever size was passed. The root
    // is left alone here: it is set by MetsTamponsUsager, and at its initial 0 no path can start.
    mesNoeuds = noeuds;
    maTailleNoeuds = noeuds == nullptr ? 0 : tailleNoeuds;
    mesEnregistrements = enregistrements;
    maTailleEnregistrements = enregistrements == nullptr ? 0 : tailleEnregistrements;
}

void Niveau12DeTRIE::MetsTamponsUsager(const TamponsDicoUsager& tampons)
{
    MetsTrieUsager(tampons.noeuds, tampons.tailleNoeuds, tampons.enregistrements, tampons.tailleEnregistrements);
    mesChaines = tampons.chaines;
    maTailleChaines = tampons.chaines == nullptr ? 0 : tampons.tailleChaines;
    maRacine = mesNoeuds == nullptr ? 0 : tampons.racine;
}

// The table is kept by address, not copied: it must hold 16 entries and outlive its use by this
// level.
void Niveau12DeTRIE::MetsCategories(const uint16_t* categories)
{
    bool donnees = false;
    for (int i = 0; categories != nullptr && i < 16; ++i) donnees = donnees || categories[i] != 0;
    mesCategories = donnees ? categories : nullptr;
}

// ---- Records

bool Niveau12DeTRIE::DonneLongueurEnregistrement(int n, uint32_t minimum, uint32_t* longueur) const
{
    // The size sits in the two bytes before the record, hence n >= 2. With n = 100, a heap of 110
    // bytes and the size bytes 00 0C, the record would end at 112 and is refused. The sum is taken
    // in 64 bits so that it cannot wrap.
    if (mesEnregistrements == nullptr || n < 2 || static_cast<uint32_t>(n) >= maTailleEnregistrements) return false;
    const unsigned char* entete = mesEnregistrements + n - 2;
    const uint32_t taille = (uint32_t{entete[0]} << 8) | entete[1];
    if (taille < minimum || uint64_t{static_cast<uint32_t>(n)} + taille > maTailleEnregistrements) return false;
    if (longueur != nullptr) *longueur = taille;
    return true;
}

bool Niveau12DeTRIE::PremierMot(int position, uint32_t* mot) const
{
    // A record holds at least its morphology word and its kind byte, within
    // its own length.
    if (!DonneLongueurEnregistrement(position, 5, nullptr)) return false;
    const unsigned char* p = mesEnregistrements + position;
    *mot = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    return true;
}

// Here the position is a byte offset and is not advanced, unlike the bit position of the base
// class. On -1, the two outputs keep their former values.
int Niveau12DeTRIE::LisCategorie(int* position, int* valeur, bool* drapeau) const
{
    uint32_t mot = 0;
    if (position == nullptr || !PremierMot(*position, &mot)) return -1;
    if (valeur != nullptr) *valeur = 0;
    if (drapeau != nullptr) *drapeau = false;
    const uint16_t* table = mesCategories != nullptr ? mesCategories : kCategoriesSortes.data();
    // A fifth byte of 0x34 gives kind 4, which is category 45 in the built-in table; the high four
    // bits are ignored.
    return table[mesEnregistrements[*position + 4] & 15];
}

uint32_t Niveau12DeTRIE::LisValeurCodee(int* position, int /*mode*/) const
{
    uint32_t mot = 0;
    // A record whose first word is 0 gives the same answer as an unreadable one, so 0 alone does
    // not prove a failure.
    return position != nullptr && PremierMot(*position, &mot) ? mot : 0;
}

const unsigned char* Niveau12DeTRIE::DonneEntreeDicoUsager(int n) const
{
    // This proves that the record's first byte lies in the heap, not its length:
    // DonneLongueurEnregistrement must accept the record before its fields are read.
    if (mesEnregistrements == nullptr || n <= 0 || static_cast<uint32_t>(n) >= maTailleEnregistrements) return nullptr;
    return mesEnregistrements + n;
}

const char* Niveau12DeTRIE::DonneChaineDicoUsager(int n) const
{
    if (mesChaines == nullptr || n <= 0 || static_cast<uint32_t>(n) >= maTailleChaines) return nullptr;
    // Callers get a plain C string, so its NUL must be found before the heap ends.
    if (std::memchr(mesChaines + n, 0, maTailleChaines - static_cast<uint32_t>(n)) == nullptr) return nullptr;
    return reinterpret_cast<const char*>(mesChaines + n);
}

// ---- Opening

void Niveau12DeTRIE::OuvreDicoUsager(const plat::URLFichier& dossier, const char* nom)
{
    IDicoUsager* dico = DonneDicoUsagerInstalle();
    if (dico == nullptr) return;
    if (monDicoUsager != dico) {
        // The former store is left before the new one is noted. If it answers by calling
        // OublieDicoUsager, the pointer and buffers it clears are still its own.
        if (monDicoUsager != nullptr) monDicoUsager->RetireNiveau(this);
        monDicoUsager = dico;
    }
    // Registration precedes opening, because the store hands its buffers to registered levels as
    // the file loads.
    dico->AjouteNiveau(this);
    dico->OuvreDicoUsager(dossier, nom);
}

void Niveau12DeTRIE::FermeDicoUsager()
{
    if (monDicoUsager != nullptr) monDicoUsager->FermeDicoUsager();
}

bool Niveau12DeTRIE::OuvreDicoPerso(const plat::URLFichier& dossier)
{
    // The recovery opens and closes files by name through this level's own methods, so each
    // attempt follows the ordinary registration path.
    return OuvreDicoPersoAvecRecuperation(
        dossier, [this, &dossier](const char* nom) { OuvreDicoUsager(dossier, nom); }, [this]() { FermeDicoUsager(); });
}

void Niveau12DeTRIE::OublieDicoUsager(IDicoUsager* dico)
{
    // A call from a store already replaced is ignored; it would otherwise wipe the buffers of the
    // current one.
    if (dico != monDicoUsager) return;
    monDicoUsager = nullptr;
    MetsTamponsUsager(TamponsDicoUsager{});
}

// ---- Reader lock

void Niveau12DeTRIE::VerrouilleLecture()
{
    // Nested requests just raise the count. If an Enumere callback calls LisFins, the count goes
    // 1, 2, 1, 0 and the store's lock is taken and released once.
    if (monNbVerrous++ == 0 && monDicoUsager != nullptr) monDicoUsager->VerrouilleLecteur();
}

bool Niveau12DeTRIE::EssaieVerrouilleLecture()
{
    // The count rises after the store has agreed, so a false return must not be paired with
    // DeverrouilleLecture.
    if (monNbVerrous == 0 && monDicoUsager != nullptr && !monDicoUsager->EssaieVerrouilleLecteur()) return false;
    ++monNbVerrous;
    return true;
}

void Niveau12DeTRIE::DeverrouilleLecture()
{
    if (monNbVerrous <= 0) return;
    if (--monNbVerrous == 0 && monDicoUsager != nullptr) monDicoUsager->DeverrouilleLecteur();
}

// ---- Walks

bool Niveau12DeTRIE::LisCellule(int64_t index, unsigned char* code, int32_t* numero) const
{
    // Index 0 means "no node" and is refused. The whole cell must fit: a table of 40 bytes allows
    // indexes 1 to 9.
    if (mesNoeuds == nullptr || index <= 0 || (index + 1) * kOctetsCellule > int64_t{maTailleNoeuds}) return false;
    const unsigned char* p = mesNoeuds + index * kOctetsCellule;
    *code = p[0];
    *numero = static_cast<int32_t>((uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
    return true;
}

bool Niveau12DeTRIE::LisCelluleNoeud(int noeud, int k, unsigned char* code, int32_t* numero) const
{
    if (noeud <= 0 || k < 0 || k >= kMaxCellulesNoeud) return false;
    return LisCellule(int64_t{noeud} + k, code, numero) && *code != kCodeFin;
}

// An empty word succeeds with the root itself, provided the root lies in the table. On failure the
// outputs stay at 0 and false.
bool Niveau12DeTRIE::ChercheChemin(const unsigned char* mot, int longueur, int* noeud, bool* finsCroisees)
{
    VerrouLecture verrou(*this);
    if (finsCroisees != nullptr) *finsCroisees = false;
    if (noeud != nullptr) *noeud = 0;
    if (mot == nullptr || longueur < 0 || mesNoeuds == nullptr) return false;
    const int64_t nbCellules = maTailleNoeuds / kOctetsCellule;
    int64_t courant = maRacine;
    bool finsVues = false;
    for (int i = 0; i < longueur; ++i) {
        unsigned char lettre = mot[i];
        if (lettre < 2 || lettre == kCodeFin || courant <= 0 || courant >= nbCellules) return false;
        // The node's cells, as far as the table goes.
        const unsigned char* p = mesNoeuds + courant * kOctetsCellule;
        const unsigned char* fin = mesNoeuds + std::min(nbCellules, courant + kMaxCellulesNoeud) * kOctetsCellule;
        int64_t suivant = 0;
        bool fins = false;
        for (; p < fin; p += kOctetsCellule) {
            unsigned char code = p[0];
            if (code < 2) {
                fins = true;
            } else if (code >= lettre) {
                // Letters are in increasing order, so the first code not below the wanted one
                // settles the search. The closing 255 exceeds any letter and stops the scan too.
                if (code == lettre) suivant = (int64_t{p[1]} << 16) | (int64_t{p[2]} << 8) | p[3];
                break;
            }
        }
        if (suivant == 0) return false;
        // Ends are counted for a node when the path leaves it, not when it stops there. With the
        // words "ab" and "abc", the path "abc" reports a crossed end but the path "ab" does not.
        finsVues = finsVues || fins;
        courant = suivant;
    }
    // The last child has not been read yet, so its index is checked before it is handed out.
    if (courant <= 0 || courant >= nbCellules) return false;
    if (finsCroisees != nullptr) *finsCroisees = finsVues;
    if (noeud != nullptr) *noeud = static_cast<int>(courant);
    return true;
}

int Niveau12DeTRIE::LisFins(int noeud, unsigned char* codes, int32_t* numeros, int max)
{
    VerrouLecture verrou(*this);
    int nb = 0;
    for (int k = 0; k < kMaxCellulesNoeud && nb < max; ++k) {
        unsigned char code = 0;
        int32_t numero = 0;
        // End entries come first in a node, so the first letter or closing mark finishes the list.
        // An invalid node gives 0.
        if (!LisCellule(int64_t{noeud} + k, &code, &numero) || code >= 2) break;
        if (codes != nullptr) codes[nb] = code;
        if (numeros != nullptr) numeros[nb] = numero;
        ++nb;
    }
    return nb;
}

int Niveau12DeTRIE::Enumere(int noeud, const RappelMot& rappel)
{
    // The callback runs with this lock held, and its spelling points into the buffer below, which
    // the walk goes on overwriting: keep a copy, not the pointer.
    VerrouLecture verrou(*this);
    char graphie[kTailleGraphie];
    graphie[0] = 0;
    int nbMots = 0;
    // In a sound trie every cell is read once: a walk that reads more cells
    // than the table holds goes round shared or looping links.
    int64_t budget = maTailleNoeuds / kOctetsCellule;
    EnumereDepuis(noeud, 0, graphie, rappel, &nbMots, &budget);
    return nbMots;
}

void Niveau12DeTRIE::EnumereDepuis(int noeud, int profondeur, char* graphie, const RappelMot& rappel, int* nbMots,
                                   int64_t* budget) const
{
    for (int k = 0; k < kMaxCellulesNoeud; ++k) {
        unsigned char code = 0;
        int32_t numero = 0;
        // The budget is shared by the whole recursion and also pays for closing cells; once it is
        // spent, the outer calls stop as well.
        if (--*budget < 0 || !LisCellule(int64_t{noeud} + k, &code, &numero) || code == kCodeFin) return;
        if (code == kCodeMotPrincipal) {
            graphie[profondeur] = 0;
            ++*nbMots;
            if (rappel) rappel(graphie, profondeur, numero);
        } else if (code >= 2 && profondeur + 1 < kTailleGraphie) {
            // Letters fill indexes 0 to 198, leaving index 199 for the NUL. A deeper branch is
            // passed over while its siblings are still visited, which also bounds the recursion.
            graphie[profondeur] = static_cast<char>(code);
            EnumereDepuis(numero, profondeur + 1, graphie, rappel, nbMots, budget);
        }
    }
}
