/*
 * Decodes a bit-packed trie and the data behind its entries; positions are bit offsets that the
 * readers move forward. After MetsDonnees and MetsDecodeurs, ChercheExacte compares a text with
 * the trie and hands the receiver the entries that spell a beginning of it, with the position
 * where their data continues. LisListeTraits and LisModeleVerbe decode such data into a collector,
 * while RebatisGraphie goes the other way, from an entry to its spelling, and LisTiges uses it to
 * gather a verb's stems. Reads are checked against the data's size in bits, and a failed one ends
 * the operation under way.
 */
#include "engine/lexicon/NiveauDeTRIE.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/CibleListeTraits.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/ConjugaisonVerbe.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/Niveau2DeTRIE.h"
#include "engine/lexicon/RecueilTraits.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/lexicon/Terminaisons.h"

namespace {

// These are indexes into mesDecodeurs. Indexes 0 and 1 serve the letters of coded strings, 4 and 5
// the values of LisValeurCodee, so the order of the array passed to MetsDecodeurs matters.
constexpr int kDecodeurCategories = 2;
constexpr int kDecodeurTraits = 3;
constexpr int kMaxProfondeur = 256;  // linked nodes followed without consuming a letter
constexpr int kMaxCodeHuff = 64;     // bits of the longest decoder code
// Model numbers for the descriptor indexes 1 to 4. Index 0 means that the model number is written
// in the data, so its slot is a filler.
constexpr int kModeles[5] = {0, 374, 490, 634, 725};

bool EstLettreOuChiffre(char c)
{
    // This relies on the order of the character classes: those up to kClasseChiffre count as
    // letters or digits.
    return InfoCar(c).classe <= kClasseChiffre;
}

// Tells whether a match may end inside the text. A match longer than the limit always may; a
// shorter one needs a boundary. With limit 1, "a" in "ab" is refused, while "ab" in "abc" passes
// on its length; with limit 2 the latter is refused too.
bool EstCoupure(const char* debut, const char* finCorrespondance, const char* finTexte, long limite)
{
    if (finCorrespondance - debut > limite) return true;
    if (finCorrespondance >= finTexte) return true;
    if (!EstLettreOuChiffre(*finCorrespondance)) return true;
    if (finCorrespondance > debut) {
        const char avant = finCorrespondance[-1];
        // A match that itself ends in a separator or an apostrophe may be followed directly by a
        // letter, as in an elided "l'" before a vowel.
        return !EstLettreOuChiffre(avant) || avant == '\'';
    }
    return false;
}

}  // namespace

uint64_t NiveauDeTRIE::NouvelleGeneration()
{
    // The counter is common to all levels and starts handing out at 1, so two levels do not share
    // a number. Relaxed order is enough, since uniqueness is all that is asked of it.
    static std::atomic<uint64_t> derniere{0};
    return derniere.fetch_add(1, std::memory_order_relaxed) + 1;
}

void NiveauDeTRIE::MetsDonnees(const unsigned char* donnees, uint32_t taille)
{
    // A new number marks the change of data, so that anything remembered under the old one can be
    // recognised as outdated.
    maGeneration = NouvelleGeneration();
    mesDonnees = donnees;
    // Positions are 32-bit signed: larger data is read up to that limit.
    maTailleBits = donnees == nullptr ? 0 : static_cast<uint32_t>(std::min<uint64_t>(uint64_t{taille} * 8, 0x7FFFFFFF));
}

void NiveauDeTRIE::MetsDecodeurs(CodeHuff* const* decodeurs, const TablesZaduzodu* tables)
{
    maGeneration = NouvelleGeneration();
    // The decoders and tables are held by address and must remain valid while the level decodes.
    mesDecodeurs = decodeurs;
    mesTables = tables;
}

bool NiveauDeTRIE::EstCoupureAdmise(const char* debut, const char* finCorrespondance, const char* finTexte) const
{
    return EstCoupure(debut, finCorrespondance, finTexte, 1);
}

bool NiveauDeTRIE::EstCoupureAdmise2(const char* debut, const char* finCorrespondance, const char* finTexte) const
{
    return EstCoupure(debut, finCorrespondance, finTexte, 2);
}

// The bound is checked before anything is read: on failure both the position and the value are
// untouched, so a caller can test the result and stop.
bool NiveauDeTRIE::Lis(int* position, int nbBits, uint32_t* valeur) const
{
    if (!PeutLire(*position, nbBits)) return false;
    *valeur = LisBits(mesDonnees, position, nbBits);
    return true;
}

int NiveauDeTRIE::Decode(int decodeur, const unsigned char* flux, uint32_t tailleBits, int* position) const
{
    // A missing decoder or stream gives -1, like a bad position, and leaves the position where it
    // was.
    if (mesDecodeurs == nullptr || mesDecodeurs[decodeur] == nullptr || flux == nullptr) return -1;
    const int p = *position;
    if (p < 0 || static_cast<uint32_t>(p) >= tailleBits) return -1;
    // The decoder reads bit by bit without a bound; its codes are at most
    // 64 bits long and every stream keeps a margin of zero bytes past its
    // data, so the read stays inside the buffer; a code that ends past the
    // data is refused.
    int apres = p;
    const int symbole = mesDecodeurs[decodeur]->Decode(flux, p, &apres);
    // The check comes after the decoding, on the local copy. With 100 bits of data, a 7-bit code
    // starting at 95 ends at 102 and is refused, and the caller's position does not move.
    if (apres - p > kMaxCodeHuff || static_cast<uint32_t>(apres) > tailleBits) return -1;
    *position = apres;
    return symbole;
}

int NiveauDeTRIE::LisCodeTrait(const unsigned char* flux, uint32_t tailleBits, int* position) const
{
    return Decode(kDecodeurTraits, flux, tailleBits, position);
}

int NiveauDeTRIE::LisCodeCategorie(const unsigned char* flux, uint32_t tailleBits, int* position) const
{
    return Decode(kDecodeurCategories, flux, tailleBits, position);
}

int NiveauDeTRIE::LisCodeTrait(int* position) const
{
    return Decode(kDecodeurTraits, mesDonnees, maTailleBits, position);
}

// Reads a variable-width length in bits. A first 6-bit value of 20 is the length 20. A value of 2
// announces 8 more bits: if they hold 5, the length is 256 + 5 = 261. Direct lengths run from 5 to
// 63 and extended ones from 64 to 2,047.
int NiveauDeTRIE::LisLongueur(int* position) const
{
    uint32_t a = 0;
    int p = *position;
    if (!Lis(&p, 6, &a)) return -1;
    if (a > 4) {
        *position = p;
        return static_cast<int>(a);
    }
    uint32_t reste = 0;
    if (!Lis(&p, static_cast<int>(a) + 6, &reste)) return -1;
    *position = p;
    return static_cast<int>((1u << (a + 6)) | reste);
}

int NiveauDeTRIE::LisCategorie(int* position, int* valeur, bool* drapeau) const
{
    int p = *position;
    const int code = Decode(kDecodeurCategories, mesDonnees, maTailleBits, &p);
    uint32_t v = 0, d = 0;
    // The three fields are read on a copy, so a record cut short leaves the position and the
    // optional outputs unchanged.
    if (code < 0 || !Lis(&p, 2, &v) || !Lis(&p, 1, &d)) return -1;
    *position = p;
    if (valeur != nullptr) *valeur = static_cast<int>(v);
    if (drapeau != nullptr) *drapeau = d != 0;
    return code;
}

// Mode 3 selects decoder 4 with the first table, any other mode decoder 5 with the second. The
// position advances as soon as the code is decoded, even if the result is 0 for want of a table or
// entry.
uint32_t NiveauDeTRIE::LisValeurCodee(int* position, int mode) const
{
    const bool premiere = mode == 3;
    const int index = Decode(premiere ? 4 : 5, mesDonnees, maTailleBits, position);
    if (index < 0 || mesTables == nullptr) return 0;
    const auto& table = premiere ? mesTables->maTableFlexion1 : mesTables->maTableFlexion2;
    return static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : 0;
}

int NiveauDeTRIE::LisLettreCodee(int* position, unsigned char* contexte) const
{
    // The decoder depends on the context left by the previous letter, so letters must be read in
    // order, and each string starts again from context 0.
    const int lettre = Decode(*contexte != 0 ? 1 : 0, mesDonnees, maTailleBits, position);
    if (lettre < 0 || lettre > 255) return -1;
    ContexteSuivant(static_cast<unsigned char>(lettre), contexte, 0);
    return lettre;
}

int NiveauDeTRIE::LisLettre(int* position) const
{
    uint32_t v = 0;
    return Lis(position, 8, &v) ? static_cast<int>(v) : -1;
}

// The size counts the NUL: a buffer of 4 takes at most three letters. On failure the output is
// emptied, but the position may already have moved past some letters.
int NiveauDeTRIE::LisChaineCodee(int* position, char* sortie, int taille) const
{
    unsigned char contexte = 0;
    for (int n = 0;; ++n) {
        const int lettre = LisLettreCodee(position, &contexte);
        if (lettre < 0 || n >= taille) {
            if (taille > 0) sortie[0] = 0;
            return -1;
        }
        sortie[n] = static_cast<char>(lettre);
        if (lettre == 0) return n;
    }
}

// Same contract as LisChaineCodee, with plain 8-bit letters and no context.
int NiveauDeTRIE::LisChaine(int* position, char* sortie, int taille) const
{
    for (int n = 0;; ++n) {
        const int lettre = LisLettre(position);
        if (lettre < 0 || n >= taille) {
            if (taille > 0) sortie[0] = 0;
            return -1;
        }
        sortie[n] = static_cast<char>(lettre);
        if (lettre == 0) return n;
    }
}

int NiveauDeTRIE::ChercheChaineDeCode(int code, int position, int drapeaux, char* sortie, int taille, bool* marque)
{
    if (taille > 0) sortie[0] = 0;
    bool estMarque = false;
    if (marque != nullptr) *marque = false;
    // This format stores strings for codes 9 to 30; position 0 means that there is no list.
    if (code < 9 || code > 30 || position == 0) return 0;
    int p = position;
    for (;;) {
        int lu = LisCodeTrait(&p);
        if (lu == 1414) {
            // Code 1414 is a prefix: it marks the pair that follows it and has no reference of its
            // own.
            estMarque = true;
            lu = LisCodeTrait(&p);
        }
        if (lu <= 0) return 0;
        uint32_t reference = 0;
        if (!Lis(&p, 25, &reference)) return 0;
        // Flag 0x40 accepts marked strings alone. Flag 0x1000 refuses marked ones for codes 20 and
        // above: a marked 21 is skipped, a marked 12 still passes.
        const bool refuse =
            ((drapeaux & 0x40) != 0 && !estMarque) || ((drapeaux & 0x1000) != 0 && estMarque && code >= 20);
        if (lu == code && !refuse) {
            if (marque != nullptr) *marque = estMarque;
            // The first accepted pair decides. If its spelling cannot be rebuilt or does not fit,
            // the answer is 0 and later pairs are not tried.
            return RebatisGraphie(static_cast<int>(reference), sortie, taille);
        }
        estMarque = false;
    }
}

int NiveauDeTRIE::LisFormes(int code, int position, int drapeaux, char* sortie, int taille)
{
    // The strings of the code found one after the other: each search starts
    // after the reference that the previous one accepted.
    if (taille > 0) sortie[0] = 0;
    if (code < 9 || code > 30 || position == 0 || taille <= 0) return 0;
    int longueur = 0;
    int p = position;
    char forme[kMaxChaine];
    // The number of rounds is limited, so a long list is cut after 64 accepted references.
    for (int tour = 0; tour < 64; ++tour) {
        // Scan for the next accepted code from p.
        bool estMarque = false;
        int trouve = -1;
        for (;;) {
            int lu = LisCodeTrait(&p);
            if (lu == 1414) {
                estMarque = true;
                lu = LisCodeTrait(&p);
            }
            if (lu <= 0) break;
            uint32_t reference = 0;
            if (!Lis(&p, 25, &reference)) break;
            // The same filter as in ChercheChaineDeCode; the two must stay alike for both methods
            // to choose the same strings.
            const bool refuse =
                ((drapeaux & 0x40) != 0 && !estMarque) || ((drapeaux & 0x1000) != 0 && estMarque && code >= 20);
            if (lu == code && !refuse) {
                trouve = static_cast<int>(reference);
                break;
            }
            estMarque = false;
        }
        if (trouve < 0) break;
        const int n = RebatisGraphie(trouve, forme, sizeof forme);
        // A reference that cannot be rebuilt is skipped, whereas a form that does not fit ends the
        // list, so forms are never cut.
        if (n <= 0) continue;
        const int separateur = longueur > 0 ? 1 : 0;
        // The equality case leaves no room for the NUL. With a buffer of 10 holding "aimer",
        // adding "/aime" would make 10 letters and is refused.
        if (longueur + separateur + n >= taille) break;
        if (separateur) sortie[longueur++] = '/';
        std::memcpy(sortie + longueur, forme, static_cast<std::size_t>(n));
        longueur += n;
        sortie[longueur] = 0;
    }
    return longueur;
}

// An entry is a letter (8 bits), a link bit, then either a 22-bit distance or a length followed by
// that many bits. The closing 255 stands alone, without a link bit, and is reported through the
// letter.
bool NiveauDeTRIE::SauteEntree(int* position, int* lettre) const
{
    uint32_t l = 0, lien = 0;
    int p = *position;
    if (!Lis(&p, 8, &l)) return false;
    *lettre = static_cast<int>(l);
    if (l == 255) {
        *position = p;
        return true;
    }
    if (!Lis(&p, 1, &lien)) return false;
    if (lien) {
        if (!PeutLire(p, 22)) return false;
        p += 22;
    } else {
        const int n = LisLongueur(&p);
        if (n < 0 || !PeutLire(p, n)) return false;
        p += n;
    }
    *position = p;
    return true;
}

// Joins two pieces stored apart: the node's spelling, written after its closing 255, and the
// entry's own letters. A node spelled "cha" with an entry of letter "t" and rest "on" gives
// "chaton"; an entry of letter 0 gives "cha".
int NiveauDeTRIE::RebatisGraphie(int position, char* sortie, int taille) const
{
    if (taille <= 0) return 0;
    sortie[0] = 0;
    uint32_t lettre = 0, lien = 0;
    int p = position;
    // A linked entry or a closing mark has no spelling of its own, so a reference to one gives 0.
    if (!Lis(&p, 8, &lettre) || lettre == 255 || !Lis(&p, 1, &lien) || lien != 0) return 0;
    const int n = LisLongueur(&p);
    if (n < 0 || !PeutLire(p, n)) return 0;
    // The start of the entry's content is remembered, because its letters are appended after the
    // node's spelling, which lies further on.
    const int contenu = p;
    p += n;
    // The rest of the node's entries, up to its closing 255; then its
    // spelling.
    for (int i = 0; i < 256; ++i) {
        int l = 0;
        if (!SauteEntree(&p, &l)) return 0;
        if (l == 255) break;
        // A node has at most 256 entries, its closing one included; a longer run is taken as
        // unreadable.
        if (i == 255) return 0;
    }
    int longueur = LisChaine(&p, sortie, taille);
    if (longueur < 0) return 0;
    if (lettre != 0) {
        // The letter needs a place of its own and one for a NUL.
        if (longueur + 1 >= taille) {
            sortie[0] = 0;
            return 0;
        }
        sortie[longueur++] = static_cast<char>(lettre);
        int q = contenu;
        const int reste = LisChaine(&q, sortie + longueur, taille - longueur);
        if (reste < 0) {
            sortie[0] = 0;
            return 0;
        }
        longueur += reste;
    }
    sortie[longueur] = 0;
    return longueur;
}

// Reads what an entry carries after its letters. Kind 0 holds the category in place; kind 1 holds
// a reference to the entry that does. For kind 1 the position jumps to the data behind the
// referenced entry's category, not to what follows the reference.
bool NiveauDeTRIE::SuisCharge(int* position, int* categorie, int* valeur, bool* drapeau, int* sorte,
                              int32_t* positionLexie) const
{
    uint32_t genre = 0;
    int p = *position;
    if (!Lis(&p, 1, &genre)) return false;
    *sorte = static_cast<int>(genre);
    if (genre == 0) {
        *categorie = LisCategorie(&p, valeur, drapeau);
        if (*categorie < 0) return false;
        *position = p;
        return true;
    }
    // Kind 1: the lexeme's own entry, an inline entry of kind 0.
    uint32_t r = 0;
    if (!Lis(&p, 25, &r)) return false;
    int q = static_cast<int>(r);
    uint32_t lettre = 0, lien = 0, genreCible = 0;
    if (!Lis(&q, 8, &lettre) || lettre == 255 || !Lis(&q, 1, &lien) || lien != 0) return false;
    if (LisLongueur(&q) < 0) return false;
    if (lettre != 0) {
        char reste[kMaxChaine];
        // The remaining letters are read just to pass over them; the kind bit comes next.
        if (LisChaine(&q, reste, sizeof reste) < 0) return false;
    }
    // The target must be of kind 0, so a reference is followed once and cannot lead into a chain
    // or a loop.
    if (!Lis(&q, 1, &genreCible) || genreCible != 0) return false;
    *categorie = LisCategorie(&q, valeur, drapeau);
    if (*categorie < 0) return false;
    *positionLexie = static_cast<int32_t>(r);
    *position = q;
    return true;
}

void NiveauDeTRIE::ChercheExacte(int racine, const char* debut, const char* fin, RecepteurEntrees& recepteur) const
{
    if (mesDonnees == nullptr || debut == nullptr || fin < debut) return;
    // The root is a bit position in the data. The receiver is called during the walk, before this
    // method returns.
    Marche(racine, debut, debut, fin, recepteur, 0);
}

// Compares one node after another with the text. A link under letter 0 is explored by recursion,
// since the node's other entries remain to be tried; a link under a letter is followed by the
// loop, since no other entry can match.
void NiveauDeTRIE::Marche(int noeud, const char* debut, const char* courant, const char* fin,
                          RecepteurEntrees& recepteur, int profondeur) const
{
    int p = noeud;
    for (;;) {
        // The depth grows with each link followed, by recursion or by the loop, and this limit
        // ends a run of links that would not finish.
        if (profondeur > kMaxProfondeur) return;
        // 1. The prefix.
        for (;;) {
            uint32_t lettre = 0;
            if (!Lis(&p, 8, &lettre)) return;
            // A 0 closes the node's common letters; any difference before it rules out the whole
            // node.
            if (lettre == 0) break;
            if (courant >= fin || static_cast<unsigned char>(*courant) != lettre) return;
            ++courant;
        }
        // 2. The terminal entries, 3. the letter entries.
        int suivant = -1;
        const char* courantSuivant = courant;
        for (int i = 0; i < 256; ++i) {
            const int debutEntree = p;
            // The letter, the link bit and the first 6 bits of a length code
            // in one read (every entry but the closing 255 is longer).
            if (!PeutLire(p, 15)) {
                uint32_t fermeture = 0;
                if (Lis(&p, 8, &fermeture) && fermeture == 255) break;
                return;
            }
            // For example, 12,436 is 97 * 128 + 20: letter 97, link bit 0 and length 20.
            const uint32_t tete = LisBits(mesDonnees, &p, 15);
            const uint32_t lettre = tete >> 7;
            if (lettre == 255) {
                // The closing mark is 8 bits wide but 15 were read, so 7 are given back.
                p -= 7;
                break;
            }
            if (lettre != 0 && courant >= fin) return;
            // Entries are in increasing order, with 0 first: once a letter exceeds that of the
            // text, or the text is used up, nothing further can match.
            if (lettre != 0 && lettre > static_cast<unsigned char>(*courant)) return;
            const bool suivie = lettre == 0 || lettre == static_cast<unsigned char>(*courant);
            if ((tete >> 6) & 1) {
                // The distance counts from the byte of the position just
                // after the link bit.
                const int apresLien = debutEntree + 9;
                p = apresLien;
                uint32_t distance = 0;
                if (!Lis(&p, 22, &distance)) return;
                // The distance had to be read even for an entry that does not match, to reach the
                // next one.
                if (!suivie) continue;
                // The linked node lies before the entry (links go backwards).
                const int64_t cible = (static_cast<int64_t>(apresLien) / 8 - distance) * 8;
                // For an entry at bit 1,000, the position after the link bit is 1,009, in byte
                // 126; a distance of 20 leads to byte 106, bit 848. A target before the data or
                // not before the entry is refused.
                if (cible < 0 || cible >= debutEntree) return;
                if (lettre == 0) {
                    Marche(static_cast<int>(cible), debut, courant, fin, recepteur, profondeur + 1);
                    continue;
                }
                suivant = static_cast<int>(cible);
                courantSuivant = courant + 1;
                break;
            }
            // The first 6 bits of the length are already in tete, so the decoding of LisLongueur
            // is finished by hand here.
            int n = static_cast<int>(tete & 63);
            if (n <= 4) {
                uint32_t reste = 0;
                if (!Lis(&p, n + 6, &reste)) return;
                n = static_cast<int>((1u << (n + 6)) | reste);
            }
            if (!PeutLire(p, n)) return;
            // The next entry is found from the length alone, whatever is read inside this one.
            const int apres = p + n;
            if (suivie) {
                int q = p;
                const char* c = courant;
                bool correspond = true;
                if (lettre != 0) {
                    // The entry's letter has matched; its other letters follow up to a 0 and must
                    // all match as well, without running out of the entry.
                    ++c;
                    for (;;) {
                        uint32_t l = 0;
                        if (q >= apres || !Lis(&q, 8, &l)) return;
                        if (l == 0) break;
                        if (c >= fin || static_cast<unsigned char>(*c) != l) {
                            correspond = false;
                            break;
                        }
                        ++c;
                    }
                }
                if (correspond) {
                    EntreeTrouvee e{};
                    e.position = debutEntree;
                    // A kind-1 payload: its kind bit and 25-bit reference.
                    const int debutCharge = q;
                    int32_t positionLexie = debutEntree;
                    if (!SuisCharge(&q, &e.categorie, &e.valeurCategorie, &e.drapeauCategorie, &e.sorte,
                                    &positionLexie)) {
                        return;
                    }
                    // For kind 1 this is the referenced lexeme's entry, so the receiver gets the
                    // same position whichever entry led there.
                    e.position = positionLexie;
                    e.positionSuite = q;
                    // The data proper to the referring entry begins after the kind bit and the
                    // 25-bit reference; -1 tells that there was no reference.
                    e.positionRenvoi = e.sorte == 1 ? debutCharge + 26 : -1;
                    e.finCorrespondance = c;
                    recepteur.Recoit(e);
                }
                if (lettre != 0) return;  // the only entry of that letter
            }
            p = apres;
        }
        if (suivant < 0) return;
        // Follow the linked node of the letter (one letter consumed).
        p = suivant;
        courant = courantSuivant;
        ++profondeur;
    }
}

// ---- trait lists ----

int NiveauDeTRIE::LisListeTraits(int position, RecueilTraits& recueil, CibleListeTraits& cible) const
{
    const uint16_t codeEntree = cible.DonneCodeEntree();
    const uint8_t poidsDefaut = cible.DonnePoidsParDefaut();
    int p = position;
    bool marque337 = false, marque1069 = false, marque1128 = false, marque1213 = false, marque1229 = false,
         marque1560 = false, a2679 = false;
    bool traitSimple = false;  // a plain trait was added by the list
    bool liste = true;
    // These three entry codes have a list without announcement; for the others a bit tells whether
    // one follows. Without a list, the closing steps below still run.
    if (codeEntree != '-' && codeEntree != '#' && codeEntree != 'D') {
        uint32_t presence = 0;
        liste = Lis(&p, 1, &presence) && presence != 0;
    }
    // An optional weight: a presence bit, then 8 bits. The default stands for an absent weight,
    // while an unreadable one also clears ok, so that the two can be told apart.
    auto poids = [&](bool* ok) -> uint8_t {
        uint32_t present = 0, v = 0;
        if (!Lis(&p, 1, &present)) return *ok = false, poidsDefaut;
        if (!present) return poidsDefaut;
        if (!Lis(&p, 8, &v)) return *ok = false, poidsDefaut;
        return static_cast<uint8_t>(v);
    };
    // An optional 18-bit value, 0 when absent; ok is cleared when it cannot be read.
    auto valeur18 = [&](bool* ok) -> int32_t {
        uint32_t present = 0, v = 0;
        if (!Lis(&p, 1, &present)) return *ok = false, 0;
        if (!present) return 0;
        if (!Lis(&p, 18, &v)) return *ok = false, 0;
        return static_cast<int32_t>(v);
    };
    auto trait = [&](int code, int32_t valeur, uint8_t sens) {
        // Traits added here set traitSimple; sememes go to the collector directly and do not,
        // which matters to the '&' rule at the end.
        recueil.AjouteTrait(static_cast<uint16_t>(code), valeur, sens);
        traitSimple = true;
    };
    // Each code fixes the width and order of the payload after it. A wrong width would shift all
    // the codes that follow, so a branch must consume its payload exactly, even if it has no use
    // for the value.
    while (liste) {
        const int code = LisCodeTrait(&p);
        if (code <= 0) break;  // 0 ends the list; an unreadable code ends it too
        bool ok = true;
        uint32_t v = 0;
        if (code >= 1 && code <= 8) {
            // Codes 1 to 8 become persons 0 to 7.
            cible.MetsPersonne(code - 1);
        } else if (code >= 164 && code <= 166) {
            // Trait 2679 is put before the first trait of this group, and once only.
            if (!a2679) trait(2679, 0, 255);
            a2679 = true;
            trait(code, 0, 255);
        } else if (code >= 255 && code <= 274) {
            ok = Lis(&p, 17, &v);
            // The 17 bits are rescaled before being stored: 10 gives 38, and 0 gives -2.
            if (ok) cible.MetsValeur255(code, 4 * static_cast<int32_t>(v) - 2);
        } else if (code == 283) {
            ok = Lis(&p, 17, &v);
            if (ok) cible.MetsValeurSupplementaire(static_cast<int32_t>(v));
        } else if (code >= 284 && code <= 288) {
            ok = Lis(&p, 8, &v);
            // Several small payloads are shifted by 3,000 before being kept: 12 is stored as
            // 3,012.
            if (ok) trait(code, 3000 + static_cast<int32_t>(v), 255);
        } else if (code >= 307 && code <= 335) {
            ok = Lis(&p, 1, &v);
            if (ok) {
                trait(code, 0, 255);
                cible.MetsValeurOctet(code, static_cast<uint8_t>(v));
            }
        } else if (code == 337 || code == 346) {
            trait(code, 0, 255);
            // This mark and the others like it take effect after the list, in the rules for entry
            // code 'D'.
            marque337 = true;
        } else if (code == 435) {
            ok = Lis(&p, 8, &v);
            // Up to 255 entries announced: all are read, those that fit kept.
            for (uint32_t i = 0; ok && i < v; ++i) {
                const uint8_t w = poids(&ok);
                uint32_t lexie = 0;
                ok = ok && Lis(&p, 18, &lexie);
                const int32_t extra = ok ? valeur18(&ok) : 0;
                if (ok) recueil.AjouteSememe(0, 435, static_cast<int32_t>(lexie), w, extra, false);
            }
        } else if (code == 439) {
            ok = Lis(&p, 18, &v);
            uint32_t present = 0, w = 0;
            ok = ok && Lis(&p, 1, &present) && (!present || Lis(&p, 8, &w));
            // An absent weight is passed as -1, which keeps it distinct from a weight of 0.
            if (ok) cible.MetsReference(static_cast<int32_t>(v), present ? static_cast<int>(w) : -1);
        } else if (code == 441) {
            ok = Lis(&p, 4, &v);
            if (ok) trait(441, static_cast<int32_t>(v), 255);
        } else if (code == 443) {
            ok = Lis(&p, 11, &v);
            if (ok) trait(code, 3000 + static_cast<int32_t>(v), 255);
        } else if (code == 445 || code == 446) {
            ok = Lis(&p, 4, &v);
            if (ok) trait(code, 3000 + static_cast<int32_t>(v), 255);
        } else if (code == 447) {
            ok = Lis(&p, 10, &v);
            if (ok) cible.MetsModele(static_cast<int>(v));
        } else if (code == 453 || code == 2213 || code == 2216 || code == 2217) {
            ok = Lis(&p, 18, &v);
            if (ok) trait(code, 3000 + static_cast<int32_t>(v), 255);
        } else if (code >= 454 && code <= 457) {
            ok = Lis(&p, 18, &v);
            if (ok) cible.MetsValeurCode(code, static_cast<int32_t>(v));
        } else if (code >= 473 && code <= 527) {
            // The code itself becomes the value: 480 is stored as trait 2678 with value 480.
            trait(2678, code, 255);
        } else if (code >= 581 && code <= 588) {
            // The payload is a second trait code, a flag, a weight and two optional values, in
            // that order; after a failure the later ones are not read.
            const int sousCode = LisCodeTrait(&p);
            uint32_t drapeau = 0;
            ok = sousCode >= 0 && Lis(&p, 1, &drapeau);
            const uint8_t w = ok ? poids(&ok) : 0;
            const int32_t lexie = ok ? valeur18(&ok) : 0;
            const int32_t extra = ok ? valeur18(&ok) : 0;
            if (ok) {
                recueil.AjouteSememe(static_cast<int16_t>(code), static_cast<uint16_t>(sousCode), lexie, w, extra,
                                     drapeau != 0);
            }
        } else if (code >= 705 && code <= 956) {
            const uint8_t w = poids(&ok);
            const int32_t valeur = ok ? valeur18(&ok) : 0;
            if (ok) trait(code, valeur, w);
        } else if (code == 1069) {
            // The same code has three effects: trait 1069 for '-' and 'D', trait 2509 for '3', and
            // otherwise a mark that holds back trait 1037 for '#'.
            if (codeEntree == '-' || codeEntree == 'D') {
                trait(1069, 0, 255);
            } else if (codeEntree == '3') {
                trait(2509, 0, 255);
            } else {
                marque1069 = true;
            }
        } else if (code == 1128) {
            // The trait is not added yet: for entry code 'D' this code reverses a deduced result,
            // so it has to wait for the whole list.
            marque1128 = true;
        } else if (code >= 1132 && code <= 1162) {
            trait(code, 0, 255);
            cible.MetsOption(2);
        } else if (code == 1213) {
            trait(code, 0, 255);
            marque1213 = true;
        } else if (code == 1229) {
            marque1229 = true;
        } else if (code == 1326) {
            cible.MetsOptionVerbe(1);
        } else if (code == 1341) {
            cible.MetsOption(1);
        } else if (code >= 1454 && code <= 2008) {
            uint32_t drapeau = 0;
            ok = Lis(&p, 1, &drapeau);
            const uint8_t w = ok ? poids(&ok) : 0;
            const int32_t lexie = ok ? valeur18(&ok) : 0;
            if (ok) {
                // Besides the sememe, a few codes set marks or add trait 1069, but only once their
                // payload has been read in full.
                recueil.AjouteSememe(0, static_cast<uint16_t>(code), lexie, w, 0, drapeau != 0);
                if (code == 1524) marque337 = true;
                if (code == 1560 || code == 1811) marque1560 = true;
                if (code == 1668) trait(1069, 0, 255);
                if (code == 1726 || code == 1783) marque337 = marque1213 = true;
            }
        } else if (code == 2241 || code == 2242 || (code >= 2274 && code <= 2310) || (code >= 2704 && code <= 2712)) {
            cible.MetsQualificatif(code);
        } else if (code == 2377) {
            ok = Lis(&p, 19, &v);
            if (ok) cible.MetsValeurVerbe(static_cast<int32_t>(v));
        } else if (code >= 2389 && code <= 2413) {
            ok = Lis(&p, 18, &v);
            if (ok) cible.MetsValeur2389(code, static_cast<int32_t>(v));
        } else if (code >= 2419 && code <= 2422) {
            ok = Lis(&p, 15, &v);
            if (ok) trait(code, 3000 + static_cast<int32_t>(v), 255);
        } else if ((code >= 2481 && code <= 2483) || code == 2488) {
            const int32_t valeur = valeur18(&ok);
            if (ok) trait(code, valeur, 255);
        } else if (code >= 2640 && code <= 2645) {
            ok = Lis(&p, 8, &v);
            if (ok) trait(code, static_cast<int32_t>(v), 255);
        } else if (code == 2680) {
            // LisValeurCodee can answer 0 for a valid code, so an unmoved position is what reveals
            // a failed read.
            const int avant = p;
            const uint32_t flexion = LisValeurCodee(&p, 3);
            ok = p != avant;
            if (ok) cible.MetsFlexion(flexion);
        } else if (code == 2703) {
            // The number is relative to a start given by the next level for this lexeme, which
            // also sets its width. A start of 5,000 and a value of 120 give 5,120; without a next
            // level, the start is 0 and the width 13 bits.
            int largeur = 13;
            const int32_t base =
                monSuivant != nullptr ? monSuivant->DonneDebutTexte(cible.DonneNoLexie(), &largeur) : 0;
            ok = Lis(&p, largeur, &v);
            if (ok) cible.MetsIndexSecondaire(base + static_cast<int32_t>(v));
        } else {
            // Codes without a payload of their own end here as plain traits, so a new code that
            // has a payload needs its branch above.
            trait(code, 0, 255);
        }
        // What was gathered before the failure is kept, and the closing rules still apply.
        if (!ok) break;  // a payload that leaves the data ends the list
    }
    if (codeEntree == 'D') {
        // The sememes predict the trait, and code 1128 in the list reverses the prediction. With
        // 1560 and no mark 337, the trait is added unless 1128 was read; without 1560, it is added
        // if 1128 was read.
        if ((marque1560 && !marque337) != marque1128) trait(1128, 0, 255);
        // The same scheme, with mark 1213 and the target's own test as the prediction and code
        // 1229 as its reversal.
        if ((marque1213 && cible.TesteCoupure1229()) != marque1229) trait(1229, 0, 255);
    } else {
        if (marque1128) trait(1128, 0, 255);
        if (marque1229) trait(1229, 0, 255);
        // For '#', trait 1037 is the default that code 1069 cancels.
        if (codeEntree == '#' && !marque1069) trait(1037, 0, 255);
        // For '&', trait 1103 stands for an empty result: the list added no plain trait and the
        // collector held none before.
        if (codeEntree == '&' && !traitSimple && recueil.monNbTraits == 0) trait(1103, 0, 255);
    }
    // A record left without a trait of meaning (no sememe) and without
    // trait 1430 takes the analyser's defaults.
    if ((codeEntree == '-' || codeEntree == '.') && recueil.monNbSememes == 0 && !recueil.ATrait(1430)) {
        // This comes last, because the traits added above must already be visible to the tests on
        // the collector.
        cible.AjouteTraitsParDefaut(recueil);
    }
    // The position after the last bits read; after a failure it need not be the end of the list.
    return p;
}

// ---- verbs ----

bool NiveauDeTRIE::LisDescripteurVerbe(int* position, int* drapeaux, int* indexModele, int* ensemble) const
{
    // Decodes a prefix code: 0 gives index 1; 10 gives index 0 with 8 bits of flags; 110 gives 3;
    // 1110 gives 4; 11111 gives 2; 11110 opens the long form. Unless flags are written they are 3,
    // and the set is 0.
    int p = *position;
    uint32_t b = 0, v = 0;
    *drapeaux = 3;
    *ensemble = 0;
    if (!Lis(&p, 1, &b)) return false;
    if (b == 0) {
        *indexModele = 1;
    } else {
        if (!Lis(&p, 1, &b)) return false;
        if (b == 0) {
            if (!Lis(&p, 8, &v)) return false;
            *drapeaux = static_cast<int>(v);
            *indexModele = 0;
        } else {
            if (!Lis(&p, 1, &b)) return false;
            if (b == 0) {
                *indexModele = 3;
            } else {
                if (!Lis(&p, 1, &b)) return false;
                if (b == 0) {
                    *indexModele = 4;
                } else {
                    if (!Lis(&p, 1, &b)) return false;
                    if (b == 1) {
                        *indexModele = 2;
                    } else {
                        uint32_t d = 0, i = 0, g = 0;
                        // The long form adds 8 bits of flags, 2 bits of index and 8 bits of set:
                        // index bits 2 mean index 3.
                        if (!Lis(&p, 8, &d) || !Lis(&p, 2, &i) || !Lis(&p, 8, &g)) return false;
                        *drapeaux = static_cast<int>(d);
                        *indexModele = 1 + static_cast<int>(i);
                        *ensemble = static_cast<int>(g);
                    }
                }
            }
        }
    }
    *position = p;
    // The position moves on success alone, though the outputs may have been changed by a failed
    // read.
    return true;
}

int NiveauDeTRIE::LisModeleVerbe(int position, ModeleVerbe& m, RecueilTraits& recueil) const
{
    int p = position;
    // The model is cleared first, so fields that a short record does not reach keep their
    // defaults. If even the descriptor fails, the starting position is returned.
    m = ModeleVerbe{};
    if (!LisDescripteurVerbe(&p, &m.drapeaux, &m.indexModele, &m.ensemble)) return position;
    uint32_t v = 0, b = 0;
    if (m.indexModele == 0) {
        if (!Lis(&p, 10, &v)) return p;
        m.modele = static_cast<int>(v);
        // The chain of references, each announced by a 1 bit; kept up to 64.
        for (int i = 0; i < 1 << 16; ++i) {
            if (!Lis(&p, 1, &b)) return p;
            if (!b) break;
            if (!Lis(&p, 25, &v)) return p;
            // References beyond the 64th are read but not kept: the fields after the chain would
            // otherwise be read from the wrong place.
            if (m.nbChaine < 64) m.chaine[m.nbChaine++] = static_cast<int32_t>(v);
        }
    } else {
        m.modele = kModeles[std::clamp(m.indexModele, 1, 4)];
    }
    if (!Lis(&p, 1, &b)) return p;
    if (b) {
        // A single bit 1 stands for this pair of values; otherwise both are written, 17 bits each.
        m.valeurs[0] = 27;
        m.valeurs[1] = 2;
    } else {
        uint32_t a = 0, c = 0;
        if (!Lis(&p, 17, &a) || !Lis(&p, 17, &c)) return p;
        m.valeurs[0] = static_cast<int>(a);
        m.valeurs[1] = static_cast<int>(c);
    }
    if (!Lis(&p, 1, &b)) return p;
    if (b) {
        // Two short forms cover the case of one trait without a value: a first 1 means 2681 alone,
        // 0 then 1 means 2684 alone.
        recueil.AjouteTrait(2681);
        return p;
    }
    if (!Lis(&p, 1, &b)) return p;
    if (b) {
        recueil.AjouteTrait(2684);
        return p;
    }
    for (int code = 2681; code <= 2684; ++code) {
        // In the long form each of the four traits has its own bit, then a bit for an optional
        // 6-bit value. For 2682, the bits 1 and 1 followed by 7 add it with the value 3,007.
        if (!Lis(&p, 1, &b)) return p;
        if (!b) continue;
        uint32_t annonce = 0;
        if (!Lis(&p, 1, &annonce)) return p;
        int32_t valeur = 0;
        if (annonce) {
            if (!Lis(&p, 6, &v)) return p;
            valeur = 3000 + static_cast<int32_t>(v);
        }
        recueil.AjouteTrait(static_cast<uint16_t>(code), valeur);
    }
    return p;
}

int NiveauDeTRIE::DonneFormesConjuguees(int codeForme, int positionVerbe, const char* radical, int positionChaine,
                                        int drapeaux, int casse, char* sortie, int taille) const
{
    if (taille <= 0) return 0;
    sortie[0] = 0;
    ConjugaisonVerbe conjugaison;
    // The caller supplies the main stem and the chain's position, 0 for no chain; LisConjugaison
    // instead works both out from the entry.
    LisTiges(positionVerbe, radical, positionChaine, conjugaison);
    return conjugaison.Compose(codeForme, drapeaux, casse, sortie, taille);
}

void NiveauDeTRIE::LisConjugaison(int adresse, int positionVerbe, ConjugaisonVerbe& conjugaison) const
{
    // The main stem is the entry's own spelling.
    char radical[kMaxChaine];
    radical[0] = 0;
    // If the spelling cannot be rebuilt, the stem stays empty.
    RebatisGraphie(adresse, radical, sizeof radical);
    // With an explicit model, the chain of the other stems follows it.
    int p = positionVerbe, drapeaux = 0, index = 0, ensemble = 0, chaine = 0;
    // After a descriptor of index 0 comes the 10-bit model number, so the chain starts 10 bits
    // further. With the other indexes there is no chain, and 0 says so.
    if (LisDescripteurVerbe(&p, &drapeaux, &index, &ensemble) && index == 0) chaine = p + 10;
    LisTiges(positionVerbe, radical, chaine, conjugaison);
}

void NiveauDeTRIE::LisTiges(int positionVerbe, const char* radical, int positionChaine,
                            ConjugaisonVerbe& conjugaison) const
{
    // Emptying the object first lets it be reused for another verb without keeping the old stems.
    conjugaison.Vide();
    // The verb's own form.
    int p = positionVerbe;
    int drapeauxVerbe = 0, index = 0, ensemble = 0;
    if (LisDescripteurVerbe(&p, &drapeauxVerbe, &index, &ensemble)) {
        int modele = index >= 1 && index <= 4 ? kModeles[index] : 0;
        uint32_t v = 0;
        if (index == 0 && Lis(&p, 10, &v)) modele = static_cast<int>(v);
        // The verb's own stem goes in first, before those of the chain. A model of 0, left by an
        // unreadable number or descriptor index, adds none.
        if (modele != 0) conjugaison.AjouteTige(radical != nullptr ? radical : "", modele, ensemble, 2);
    }
    // The chain: each reference announced by a 1 bit, at most 64.
    int q = positionChaine;
    for (int i = 0; positionChaine > 0 && i < 64; ++i) {
        uint32_t b = 0, reference = 0;
        // q runs along the chain while r visits the referenced entry, so an entry skipped further
        // down does not disturb the reading of the next reference.
        if (!Lis(&q, 1, &b) || !b || !Lis(&q, 25, &reference)) break;
        int r = static_cast<int>(reference);
        uint32_t lettre = 0, lien = 0, variante = 0, modele = 0;
        char tige[kMaxChaine];
        if (!Lis(&r, 8, &lettre) || lettre == 255 || !Lis(&r, 1, &lien) || lien != 0 || LisLongueur(&r) < 0) continue;
        int lt = 0;
        if (lettre != 0) {
            tige[0] = static_cast<char>(lettre);
            // These letters are read mainly to bring r to the end of the spelling; the stem built
            // from them serves when RebatisGraphie gives nothing.
            const int n = LisChaine(&r, tige + 1, sizeof tige - 1);
            if (n < 0) continue;
            lt = n + 1;
        }
        tige[lt] = 0;
        // The stem is the entry's whole spelling: its node's letters come
        // before the entry's own.
        char graphie[kMaxChaine];
        if (RebatisGraphie(static_cast<int>(reference), graphie, sizeof graphie) > 0) {
            // Both arrays have the same size, so the whole array, NUL included, is copied.
            std::memcpy(tige, graphie, sizeof tige);
        }
        // The 26 bits passed over are the width of a kind bit and a 25-bit reference; the variant
        // (8 bits) and the model (10 bits) come after them.
        r += 26;
        if (!Lis(&r, 8, &variante) || !Lis(&r, 10, &modele)) continue;
        conjugaison.AjouteTige(tige, static_cast<int>(modele), 0, static_cast<int>(variante));
    }
}
