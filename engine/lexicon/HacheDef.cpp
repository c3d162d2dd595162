/*
 * Reads dictionary entries from a file made of an 8-byte header, an index of 4-byte positions and
 * a data area where an entry is a chain of typed parts. Ouvre checks the header, TrouvePartie goes
 * from an entry number to the payload of one part, and the payload is then decoded into text or
 * into lists of references. Apart from Ouvre, which sets gNoErr, lookups answer a missing or
 * damaged part with an empty result. The methods share the file position, the header buffers,
 * maVedette and monTampon1, so a returned text lasts only until the next call that fills the same
 * buffer.
 */
#include "engine/lexicon/HacheDef.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/containers/Liste.h"
#include "base/text/UniChemin.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/LecteurRenvois.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/PropRech.h"
#include "engine/lexicon/ServicesAnalex.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TablesHuffLexique.h"

namespace {

constexpr const char* kNomFichier = "Le Carnet Vobel.psi";
constexpr int kContexteInitial = 6;
constexpr int kDecodeurCategories = 2;
constexpr int kLongueurMaxCode = 64;  // bits of the longest decoder code
constexpr int kErrContexteDefinitions = 33;
constexpr int kErrCodeDefinitions = 801;
// Redirections (code 3) followed in one request: a chain that loops stops.
constexpr int kMaxRedirections = 8;

// The module's mutex: closing and deleting the file.
std::mutex gMutexDefinitions;

// Big-endian, whatever the machine: 00 00 01 02 gives 258.
uint32_t Lis32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

bool ComparePropRech(void* a, void* b)
{
    const char* ta = static_cast<PropRech*>(a)->DonneVedette();
    const char* tb = static_cast<PropRech*>(b)->DonneVedette();
    // An item without a headword is compared as an empty string, so strlen never receives a null
    // pointer.
    if (ta == nullptr) ta = "";
    if (tb == nullptr) tb = "";
    return EstInferieurOuEgal(ta, static_cast<int32_t>(std::strlen(ta)), tb, static_cast<int32_t>(std::strlen(tb)));
}

}  // namespace

HacheDef::HacheDef()
    : monTas(2000, 2000),
      monTampon1(new char[kTailleSortie1 + kMarge]()),
      monTampon2(new char[kTailleSortie2 + kMarge]()),
      mesDecodeurs(gTablesHuff)
{}

HacheDef::~HacheDef()
{
    Ferme();
}

// ---------------------------------------------------------------------------
// File and parts

void HacheDef::Ouvre()
{
    // Closing first allows a second call on an open object. Ferme takes the module's mutex, which
    // is not recursive, so neither this method nor its caller may hold it here.
    Ferme();
    monNbEntrees = 0;
    maTailleDonnees = 0;
    monDebutIndex = 8;
    monDebutDonnees = 8;
    try {
        const std::string chemin = DonneDossierLexique() + "/" + kNomFichier;
        monFichier = std::make_unique<Fichier>(UniChemin(chemin.c_str()));
        monFichier->OuvreEnLecture();
        estOuvert = true;
        uint8_t entete[8];
        if (!LisFichier(0, entete, 8)) throw 0;
        const uint32_t taille = Lis32(entete);
        const uint32_t nombre = Lis32(entete + 4);
        // The index and the data area must lie inside the file.
        const int64_t tailleFichier = monFichier->DonneTaille();
        // These limits let both numbers fit in an int32_t. The start of the data still needs its
        // own test below: 0x1FFFFFFF entries would put it at 0x80000004. With 100 entries it is
        // byte 408.
        if (taille > 0x7FFFFFFFu || nombre > 0x1FFFFFFFu) throw 0;
        const int64_t debutDonnees = 8 + 4 * int64_t{nombre};
        if (debutDonnees + taille > tailleFichier || debutDonnees > 0x7FFFFFFF) throw 0;
        maTailleDonnees = static_cast<int32_t>(taille);
        monNbEntrees = static_cast<int32_t>(nombre);
        monDebutDonnees = static_cast<int32_t>(debutDonnees);
        gNoErr = 0;
    } catch (...) {
        // Failure is reported through gNoErr and gNoSousErr, not by an exception. With no entries
        // left, later lookups find a zero index cell and answer that there is nothing.
        Ferme();
        monNbEntrees = 0;
        maTailleDonnees = 0;
        monDebutDonnees = 8;
        gNoErr = kErrContexteDefinitions;
        gNoSousErr = kErrCodeDefinitions;
    }
}

void HacheDef::Ferme()
{
    std::lock_guard<std::mutex> verrou(gMutexDefinitions);
    if (monFichier) monFichier->FermeSiOuvert();
    monFichier.reset();
    estOuvert = false;
}

bool HacheDef::LisFichier(int64_t decalage, void* destination, int n)
{
    if (!monFichier || n < 0) return false;
    monFichier->Positionne(static_cast<long>(decalage));
    // A short read counts as a failure. Callers also catch exceptions around this call, so they
    // treat both outcomes alike.
    return monFichier->Lis(destination, n) == n;
}

void HacheDef::ChoisisEntree(int n)
{
    std::memset(maCelluleIndex, 0, sizeof maCelluleIndex);
    // An entry number out of range and a failed read both leave the cell at zero, and position 0
    // means that the entry does not exist.
    if (n < 0 || n >= monNbEntrees) return;
    try {
        if (!LisFichier(monDebutIndex + 4 * int64_t{n}, maCelluleIndex, 4))
            std::memset(maCelluleIndex, 0, sizeof maCelluleIndex);
    } catch (...) {
        std::memset(maCelluleIndex, 0, sizeof maCelluleIndex);
    }
}

void HacheDef::LisEnTetePartie(int pos)
{
    std::memset(monEnTete, 0, sizeof monEnTete);
    if (pos < 0 || pos >= maTailleDonnees) return;
    // Near the end of the data area fewer bytes are read and the rest stay zero, so CherchePartie
    // can look at the length bytes without testing how many were read.
    const int n = std::min(maTailleDonnees - pos, kTailleEnTetePartie);
    try {
        if (!LisFichier(int64_t{monDebutDonnees} + pos, monEnTete, n)) std::memset(monEnTete, 0, sizeof monEnTete);
    } catch (...) {
        std::memset(monEnTete, 0, sizeof monEnTete);
    }
}

int32_t HacheDef::DonnePosEntree()
{
    return static_cast<int32_t>(Lis32(maCelluleIndex));
}

int32_t HacheDef::DonneDebutEntree(int n)
{
    ChoisisEntree(n);
    return DonnePosEntree();
}

// Walks the chain from pos until a part of type sorte is met; the type is the high four bits of a
// part's first byte. On success charge is the payload's position in the data area and longueur its
// size in bytes. On failure longueur is 0 and charge is left alone.
bool HacheDef::CherchePartie(int pos, uint8_t sorte, int& charge, int& longueur)
{
    bool trouve = false;
    longueur = 0;
    int etapes = 0;
    while (pos != 0 && !trouve) {
        // Each step reads the file, so this bounds the work that a long or damaged chain can
        // cause.
        if (++etapes > kMaxParties) {
            longueur = 0;
            return false;
        }
        LisEnTetePartie(pos);
        const uint8_t type = monEnTete[0] & 0xF0;
        if (type == sorte) {
            // The switch below still runs for the part that was found, because it works out the
            // header size to skip and the payload length.
            trouve = true;
        } else if (type == 0xF0 || type == 0x10) {
            // Types 0xF0 and 0x10 end the chain: nothing after them is searched. A 0x10 part has
            // no stored length, so it could not be stepped over.
            longueur = 0;
            return false;
        }
        int entete = 0;
        int taille = 0;
        switch (type) {
            case 0x10:
                // Found (any other case returned above): the payload runs to the
                // end of the data area; the caller bounds it.
                entete = 1;
                break;
            // The header size stays 0, so the four bytes include the type byte and the payload
            // position is that of the part itself.
            case 0x20: taille = 4; break;
            case 0x30:
            case 0x70:
            case 0x80:
            case 0x90:
            case 0xA0:
                entete = 2;
                // The length is a 12-bit count of 16-bit units: 31 04 gives 2 x 0x104 = 520 bytes,
                // so the next part starts 522 bytes after this one.
                taille = 2 * ((monEnTete[0] & 0x0F) << 8 | monEnTete[1]);
                break;
            case 0x40:
            case 0x60:
            case 0xB0:
                entete = 3;
                taille = monEnTete[1] << 8 | monEnTete[2];
                break;
            case 0x50: {
                const int n = monEnTete[0] & 0x0F;
                entete = n != 0 ? 1 : 2;
                // Short lengths fit in the low four bits: 53 means a 1-byte header and 5 bytes of
                // payload. When those bits are zero the next byte holds the length: 50 14 means a
                // 2-byte header and 20 bytes.
                taille = n != 0 ? n + 2 : monEnTete[1];
                break;
            }
            default: longueur = 0; return false;
        }
        longueur = taille;
        pos += entete;
        if (!trouve) pos += taille;
        // A chain that leaves the data area is damaged.
        if (pos <= 0 || pos > maTailleDonnees) {
            longueur = 0;
            return false;
        }
    }
    if (!trouve) {
        longueur = 0;
        return false;
    }
    charge = pos;
    return true;
}

bool HacheDef::TrouvePartie(int n, uint8_t sorte, int& charge, int& longueur)
{
    // charge first holds the entry's start and is replaced only when the part is found, so it is a
    // payload position only when the result is true.
    charge = DonneDebutEntree(n);
    if (charge == 0) {
        longueur = 0;
        return false;
    }
    return CherchePartie(charge, sorte, charge, longueur);
}

// Decodes one symbol with the decoder that contexte selects. It answers -1 on any failure and then
// leaves position where it was; 0 is a valid symbol, which ends some texts.
int HacheDef::DecodeSymbole(const uint8_t* octets, int finBits, int& position, uint8_t contexte) const
{
    if (mesDecodeurs == nullptr || contexte >= kNbTablesHuff) return -1;
    const CodeHuff* decodeur = mesDecodeurs[contexte];
    if (decodeur == nullptr || decodeur->DonneRacine() < 0 || position < 0 || position >= finBits) return -1;
    // The decoder reads bit by bit; its codes are at most 64 bits and every
    // buffer it reads keeps a margin of zero bytes, so it stays inside; a
    // code that ends past the data is refused.
    int apres = position;
    const int symbole = decodeur->Decode(octets, position, &apres);
    if (apres - position > kLongueurMaxCode || apres > finBits || symbole < 0 || symbole > 255) return -1;
    position = apres;
    return symbole;
}

void HacheDef::DecodeTexte(const uint8_t* octets, int tailleOctets, uint8_t sorte, int& position, uint8_t& contexte,
                           char* sortie, int capacite, int& longueur) const
{
    longueur = 0;
    if (capacite <= 0) return;
    sortie[0] = 0;
    if (octets == nullptr || tailleOctets <= 0) return;
    const int finBits = tailleOctets * 8;
    // Bytes beyond the buffer are consumed (the position must reach the end
    // of the text) but not stored.
    auto garde = [&](int c) {
        if (longueur < capacite - 1) sortie[longueur++] = static_cast<char>(c);
    };
    // Types 0x10 and 0x50 run until symbol 0, while 0x40 and 0x60 start with a 16-bit count of
    // symbols, so 00 05 announces five. Any other type gives an empty text.
    if (sorte == 0x10 || sorte == 0x50) {
        for (;;) {
            int c = DecodeSymbole(octets, finBits, position, contexte);
            // Symbol 0 is consumed before the loop ends, so position then stands on the first bit
            // after the text, where LisDefinition finds the category.
            if (c <= 0) break;
            // Each symbol helps choose the decoder of the next one. The context must therefore
            // follow every symbol, including escaped ones and those that no longer fit in sortie,
            // or the rest would decode wrongly.
            ContexteSuivant(static_cast<unsigned char>(c), &contexte, kContexteInitial);
            garde(c);
            if (c == 6) {
                // The escape: the next five letters are binary values.
                bool fin = false;
                for (int i = 0; i < 5 && !fin; ++i) {
                    c = DecodeSymbole(octets, finBits, position, contexte);
                    // Only a failure stops the text here: within the escape a 0 is an ordinary
                    // value, unlike in the outer loop.
                    if (c < 0) {
                        fin = true;
                        break;
                    }
                    ContexteSuivant(static_cast<unsigned char>(c), &contexte, kContexteInitial);
                    garde(c);
                }
                if (fin) break;
            }
        }
    } else if (sorte == 0x40 || sorte == 0x60) {
        if (position < 0 || position + 16 > finBits) {
            sortie[0] = 0;
            return;
        }
        const int compte = static_cast<int>(LisBits(octets, &position, 16));
        for (int i = 0; i < compte; ++i) {
            const int c = DecodeSymbole(octets, finBits, position, contexte);
            if (c < 0) break;
            ContexteSuivant(static_cast<unsigned char>(c), &contexte, kContexteInitial);
            garde(c);
        }
    }
    sortie[longueur] = 0;
}

// Reads a part's raw bytes into brut and decodes them into sortie. brut must have room for the
// longest accepted payload plus kMarge bytes. Any failure leaves longueur at 0 and sortie empty.
void HacheDef::LisPartie(int n, uint8_t sorte, uint8_t* brut, char* sortie, int capaciteSortie, int& longueur)
{
    int charge = 0;
    longueur = 0;
    if (capaciteSortie > 0) sortie[0] = 0;
    if (!TrouvePartie(n, sorte, charge, longueur) || charge <= 0) {
        longueur = 0;
        return;
    }
    // This type stores no length, so everything up to the end of the data area is taken, within a
    // cap; the terminating symbol decides where the text really ends.
    if (sorte == 0x10) longueur = std::min(maTailleDonnees - charge, kLongueurMaxConstructions);
    if (longueur <= 0 || longueur > kLongueurMaxPartie || int64_t{charge} + longueur > maTailleDonnees) {
        longueur = 0;
        return;
    }
    bool lu = false;
    try {
        lu = LisFichier(int64_t{monDebutDonnees} + charge, brut, longueur);
    } catch (...) {
        lu = false;
    }
    if (!lu) {
        longueur = 0;
        return;
    }
    // The buffer is reused, so bytes of an earlier part could follow this one; the decoder must
    // find zeros there.
    std::memset(brut + longueur, 0, kMarge);
    int position = 0;
    uint8_t contexte = kContexteInitial;
    // longueur goes in by value as the number of encoded bytes and comes back by reference as the
    // number of decoded characters.
    DecodeTexte(brut, longueur, sorte, position, contexte, sortie, capaciteSortie, longueur);
}

// ---------------------------------------------------------------------------
// Headwords and references

const char* HacheDef::LisDefinition(int n, int& longueur)
{
    // The text is preceded in maVedette by a small prefix holding the category and the gender. The
    // returned pointer is to the text, and code that keeps a headword has to copy the prefix along
    // with it.
    char* texte = maVedette + kTailleEnTeteVedette;
    std::memset(maVedette, 0, kTailleEnTeteVedette);
    texte[0] = 0;
    longueur = 0;
    int charge = 0;
    int taille = 0;
    if (!TrouvePartie(n, 0x50, charge, taille) || charge <= 0 || taille <= 0) return texte;
    if (int64_t{charge} + taille > maTailleDonnees) return texte;
    // A headword payload holds at most 255 bytes (its length byte); the
    // text is kept in 200 bytes and cut there.
    uint8_t brut[256 + kMarge] = {};
    const int lus = std::min(taille, 256);
    bool lu = false;
    try {
        lu = LisFichier(int64_t{monDebutDonnees} + charge, brut, lus);
    } catch (...) {
        lu = false;
    }
    if (!lu) return texte;
    int position = 0;
    uint8_t contexte = kContexteInitial;
    int l = 0;
    DecodeTexte(brut, lus, 0x50, position, contexte, texte, kTailleVedette, l);
    int categorie = 0;
    int genre = 0;
    if (mesDecodeurs != nullptr && mesDecodeurs[kDecodeurCategories] != nullptr &&
        mesDecodeurs[kDecodeurCategories]->DonneRacine() >= 0 && position < lus * 8) {
        // The category follows the text in the same bit stream, but always uses its own fixed
        // decoder, whatever context the text ended in. If it cannot be decoded, category and
        // gender stay 0 and the text is still returned.
        int apres = position;
        const int c = mesDecodeurs[kDecodeurCategories]->Decode(brut, position, &apres);
        if (c >= 0 && apres - position <= kLongueurMaxCode && apres <= lus * 8) {
            categorie = c;
            position = apres;
            // Only categories 45 to 150 are followed by two gender bits, which give a value from 0
            // to 3.
            if (categorie >= 45 && categorie <= 150 && position + 2 <= lus * 8)
                genre = static_cast<int>(LisBits(brut, &position, 2));
        }
    }
    // The category is split over two bytes, high byte first: 300 is stored as 1 and 44.
    maVedette[0] = static_cast<char>(categorie >> 8 & 0xFF);
    maVedette[1] = static_cast<char>(categorie & 0xFF);
    maVedette[2] = static_cast<char>(genre);
    longueur = l;
    return texte;
}

void HacheDef::CopieDefinition(int n, char* sortie, int capacite)
{
    if (sortie == nullptr || capacite <= 0) return;
    int longueur = 0;
    const char* texte = LisDefinition(n, longueur);
    // One byte is kept for the final zero; a longer headword is cut, and a missing one gives an
    // empty string.
    const int l = std::min(longueur, capacite - 1);
    std::memcpy(sortie, texte, static_cast<std::size_t>(l));
    sortie[l] = 0;
}

// Reads one reference part of an entry and counts its items in nombre. With veutListe it also
// builds, in tas, a list of groups of PropRech; without it the result is null even on success, and
// nombre is the only answer.
Liste* HacheDef::DonneListeRenvois(Mot* mot, uint8_t sorte, bool veutListe, Tas* tas, int& nombre, bool redirige,
                                   int entree, bool sansTexte)
{
    nombre = 0;
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    int32_t propre = entree;
    if (mot != nullptr) {
        const uint16_t marque = services != nullptr ? services->DonneMarqueLexie(mot) : 1;
        const int32_t noLexie = services != nullptr ? services->DonneNoLexie(mot) : -1;
        // Without redirige the word's own entry is used, and only when its mark is 0. With
        // redirige the caller's entree is kept, and the word serves only to leave out its own
        // number.
        if (marque == 0 && !redirige) entree = noLexie;
        if (marque != 0 && !redirige) return nullptr;
        propre = noLexie;
    } else if (!redirige) {
        return nullptr;
    }
    if (entree <= 0) return nullptr;
    if (veutListe && tas == nullptr) return nullptr;

    // A redirection repeats the request for another entry; a chain that
    // comes back on itself stops after a few steps.
    for (int redirections = 0; redirections <= kMaxRedirections; ++redirections) {
        int charge = 0;
        int longueur = 0;
        if (!TrouvePartie(entree, sorte, charge, longueur) || charge <= 0) return nullptr;
        if (longueur > kLongueurMaxPartie || int64_t{charge} + longueur > maTailleDonnees) return nullptr;
        bool lu = false;
        try {
            lu = LisFichier(int64_t{monDebutDonnees} + charge, monTampon1.get(), longueur);
        } catch (...) {
            lu = false;
        }
        if (!lu) return nullptr;
        // Without a word, the entry being read is the one left out of its own list, and it changes
        // with each redirection.
        if (mot == nullptr) propre = entree;

        LecteurRenvois lecteur(reinterpret_cast<const uint8_t*>(monTampon1.get()), longueur);
        uint32_t item = 0;
        if (!lecteur.DonneSuivant(item)) {
            // An empty list: empty groups when a list is wanted.
            if (!veutListe) return nullptr;
            auto* externe = new (tas) Liste(tas);
            externe->AjouteFin(new (tas) Liste(tas));
            return externe;
        }
        // Code 3 is a redirection only as the first item. Met later, it introduces a long item
        // that closes the list.
        if (item == 3 && lecteur.EstCode()) {
            uint32_t cible = 0;
            if (!lecteur.DonneLong(cible) || cible == 0 || cible > 0x7FFFFFFFu) return nullptr;
            entree = static_cast<int32_t>(cible);
            redirige = true;
            // After a redirection the headwords are loaded even if the caller had asked for none.
            sansTexte = false;
            continue;
        }

        Liste* externe = nullptr;
        Liste* groupe = nullptr;
        if (veutListe) {
            externe = new (tas) Liste(tas);
            groupe = new (tas) Liste(tas);
        }
        bool encore = true;
        while (encore) {
            bool compte = true;
            // Code 4 closes a group and is not counted. Items 12, 7, code 4, 30 give a sorted
            // group of two, a group of one, and a nombre of 3, if none of them is the entry
            // itself.
            if (item == 4 && lecteur.EstCode()) {
                compte = false;
                if (veutListe) {
                    groupe->TrieParInsertion(ComparePropRech);
                    externe->AjouteFin(groupe);
                    groupe = new (tas) Liste(tas);
                }
            } else if (item == 3 && lecteur.EstCode()) {
                // A long item ends the list.
                uint32_t valeur = 0;
                compte = lecteur.DonneLong(valeur);
                item = valeur;
                encore = false;
            }
            if (compte && item == 0) compte = false;
            // A reference back to the entry itself is dropped, except in parts of type 0xA0.
            if (compte && static_cast<int64_t>(item) == propre && sorte != 0xA0) compte = false;
            if (compte) {
                ++nombre;
                if (veutListe) {
                    auto* p = new (tas) PropRech();
                    p->MetsNoEntree(static_cast<int32_t>(item));
                    if (!sansTexte) {
                        int l = 0;
                        const char* texte = LisDefinition(static_cast<int>(item), l);
                        char* copie =
                            static_cast<char*>(tas->Alloue(static_cast<uint64_t>(kTailleEnTeteVedette + l + 1)));
                        // maVedette is overwritten by the next headword, so the item gets its own
                        // copy in tas. The copy starts at the prefix, and MetsVedette receives the
                        // address after it, the same layout that LisDefinition returns.
                        std::memcpy(copie, texte - kTailleEnTeteVedette,
                                    static_cast<std::size_t>(kTailleEnTeteVedette + l));
                        copie[kTailleEnTeteVedette + l] = 0;
                        p->MetsVedette(copie + kTailleEnTeteVedette);
                    }
                    groupe->AjouteFin(p);
                }
            }
            if (encore) encore = lecteur.DonneSuivant(item);
        }
        if (!veutListe) return nullptr;
        // The last group is sorted only for these types and otherwise keeps the order of the file,
        // while groups closed by code 4 are sorted for every type.
        if (sorte == 0x30 || sorte == 0x70 || sorte == 0xA0) groupe->TrieParInsertion(ComparePropRech);
        externe->AjouteFin(groupe);
        return externe;
    }
    return nullptr;
}

void HacheDef::AlloueTamponsRenvoi()
{
    // The buffers are created at the first need and kept, so later calls cost nothing and do not
    // clear them.
    if (!monTamponRenvoi1) monTamponRenvoi1.reset(new char[kTailleRenvoi + kMarge]());
    if (!monTamponRenvoi2) monTamponRenvoi2.reset(new char[kTailleRenvoi + kMarge]());
}

const char* HacheDef::DonneConstructions(int n, Lexie* lexie, int categorie, bool decode)
{
    int charge = 0;
    int longueur = 0;
    if (!TrouvePartie(n, 0x10, charge, longueur) || charge <= 0) return "";
    // Without decode this is only a test of presence: a single space says that the part exists, an
    // empty string that it does not, and the payload is not read.
    if (!decode) return " ";
    LisPartie(n, 0x10, reinterpret_cast<uint8_t*>(monTampon1.get()), monTampon2.get(), kTailleSortie2, longueur);
    if (longueur <= 0) {
        monTampon1[0] = 0;
        return monTampon1.get();
    }
    int ecrit = 0;
    // monTampon1 held the raw bytes, which are no longer needed once decoded into monTampon2, so
    // it can take the translation. The result lasts until monTampon1 is next filled, which
    // DonneListeRenvois also does.
    TraduisConstructions(reinterpret_cast<const uint8_t*>(monTampon2.get()), longueur, monTampon1.get(), kTailleSortie1,
                         ecrit, lexie, static_cast<uint16_t>(categorie), true);
    return monTampon1.get();
}

const char* DonneVedetteDefinition(ServicesAnalex* analex, int n, int16_t* categorie, int16_t* genre,
                                   int16_t* troisieme)
{
    static const char kPuce[] = "\xA5";  // • in Mac Roman
    // The outputs are cleared first, so they are 0 whenever the bullet is returned. troisieme
    // receives nothing else.
    if (categorie != nullptr) *categorie = 0;
    if (genre != nullptr) *genre = 0;
    if (troisieme != nullptr) *troisieme = 0;
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    HacheDef* def = services != nullptr ? services->DonneHacheDef(analex) : nullptr;
    if (def == nullptr) return kPuce;
    int longueur = 0;
    const char* texte = def->LisDefinition(n, longueur);
    // An unknown entry and an empty headword both give the bullet, so the caller always has
    // something to show. Otherwise the text belongs to the HacheDef object and the next headword
    // read replaces it.
    if (longueur < 1 || texte[0] == 0) return kPuce;
    if (categorie != nullptr) *categorie = static_cast<int16_t>(DonneCategorieVedette(texte));
    if (genre != nullptr) *genre = static_cast<int16_t>(DonneGenreVedette(texte));
    return texte;
}
