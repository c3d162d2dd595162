/*
 * Deciphers a buffer in place with a key and vector computed from kConstante. DechiffreBloc asks
 * DonneCleBlocs for them, which runs DeriveCle with MD2 on the first call and copies the kept
 * result afterwards. MD2 feeds Compresse block by block and holds the state, the checksum and its
 * last byte between calls. The AES work itself is OpenSSL's, through a chain of two BIOs.
 */
#include "dictionaries/visual/ChiffrePanorel.h"

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <cstring>

namespace panorel {

namespace {

// The permutation of 0 to 255 built from the digits of pi (RFC 1319).
constexpr unsigned char kPi[256] = {
    41,  46,  67,  201, 162, 216, 124, 1,   61,  54,  84,  161, 236, 240, 6,   19,  98,  167, 5,   243, 192, 199,
    115, 140, 152, 147, 43,  217, 188, 76,  130, 202, 30,  155, 87,  60,  253, 212, 224, 22,  103, 66,  111, 24,
    138, 23,  229, 18,  190, 78,  196, 214, 218, 158, 222, 73,  160, 251, 245, 142, 187, 47,  238, 122, 169, 104,
    121, 145, 21,  178, 7,   63,  148, 194, 16,  137, 11,  34,  95,  33,  128, 127, 93,  154, 90,  144, 50,  39,
    53,  62,  204, 231, 191, 247, 151, 3,   255, 25,  48,  179, 72,  165, 181, 209, 215, 94,  146, 42,  172, 86,
    170, 198, 79,  184, 56,  210, 150, 164, 125, 182, 118, 252, 107, 226, 156, 116, 4,   241, 69,  157, 112, 89,
    100, 113, 135, 32,  134, 91,  207, 101, 230, 45,  168, 2,   27,  96,  37,  173, 174, 176, 185, 246, 28,  70,
    97,  105, 52,  64,  126, 15,  85,  71,  163, 35,  221, 81,  175, 58,  195, 92,  249, 206, 186, 197, 234, 38,
    44,  83,  13,  110, 133, 40,  132, 9,   211, 223, 205, 244, 65,  129, 77,  82,  106, 220, 55,  200, 108, 193,
    171, 250, 36,  225, 123, 8,   12,  189, 177, 74,  120, 136, 149, 139, 227, 99,  232, 109, 233, 203, 213, 254,
    59,  0,   29,  57,  242, 239, 183, 14,  102, 88,  208, 228, 166, 119, 114, 248, 235, 117, 75,  10,  49,  68,
    80,  180, 143, 237, 31,  26,  219, 153, 141, 51,  159, 17,  131, 20};

// Changing one byte changes the derived key and vector, and blocks enciphered with the present
// ones no longer decipher.
constexpr unsigned char kConstante[128] = {
    0x7f, 0xb2, 0xee, 0x3a, 0xf7, 0x06, 0x4b, 0x58, 0xcb, 0xbb, 0x41, 0x45, 0x5f, 0x7c, 0x96, 0xd3, 0x8a, 0x08, 0x4e,
    0xb4, 0xe8, 0x26, 0x58, 0x53, 0xb8, 0xd9, 0xad, 0xe0, 0xe1, 0xd0, 0x8b, 0x25, 0x04, 0xd0, 0xd9, 0x5c, 0x76, 0x0e,
    0xe1, 0x00, 0xa6, 0xa7, 0xb2, 0x95, 0xa0, 0xd3, 0x1b, 0x24, 0x20, 0xd3, 0x66, 0xa7, 0x25, 0x89, 0xba, 0x47, 0xd6,
    0xfb, 0x88, 0xc5, 0x45, 0x2b, 0x94, 0x9c, 0x56, 0x78, 0x17, 0x7d, 0xea, 0x3f, 0x5f, 0xcb, 0x8e, 0x04, 0xb3, 0xc7,
    0x78, 0xf5, 0x5e, 0x33, 0xed, 0x7c, 0x3b, 0x7f, 0xd4, 0x43, 0x0d, 0xfc, 0x23, 0xa5, 0xbf, 0x24, 0xc7, 0x4e, 0x44,
    0xce, 0x0d, 0x71, 0x6e, 0x32, 0x82, 0x24, 0x65, 0x82, 0xe1, 0x98, 0xa0, 0x02, 0x4e, 0xe0, 0xda, 0x08, 0x0d, 0x98,
    0x6b, 0x5c, 0xba, 0x43, 0xbf, 0x8b, 0x6f, 0x41, 0xa3, 0x8b, 0xee, 0x93, 0x66, 0xde};

// One 16-byte block into the state (the 48-byte buffer) and the checksum.
void Compresse(unsigned char etat[48], unsigned char somme[16], unsigned char& dernier, const unsigned char bloc[16])
{
    for (int j = 0; j < 16; ++j) {
        // Only the first 16 bytes of the state carry over from the block before; the other 32 are
        // refilled here, with the block and with its xor against those 16.
        etat[16 + j] = bloc[j];
        etat[32 + j] = static_cast<unsigned char>(etat[16 + j] ^ etat[j]);
    }
    unsigned t = 0;
    for (unsigned j = 0; j < 18; ++j) {
        // Each byte's new value picks the table entry for the next, so the order matters. On a
        // message's first block, etat[0] becomes kPi[0] = 41, then etat[1] becomes kPi[41] = 66.
        for (int k = 0; k < 48; ++k) t = etat[k] ^= kPi[t];
        // The mask keeps t a valid index of kPi: 250 + 17 gives 11.
        t = (t + j) & 0xFF;
    }
    // The checksum runs over the whole message: its last byte carries on
    // from one block to the next.
    for (int j = 0; j < 16; ++j) dernier = somme[j] ^= kPi[bloc[j] ^ dernier];
}

}  // namespace

Empreinte16 MD2(const unsigned char* octets, size_t n)
{
    unsigned char etat[48] = {};
    unsigned char somme[16] = {};
    unsigned char dernier = 0;
    size_t i = 0;
    for (; i + 16 <= n; i += 16) Compresse(etat, somme, dernier, octets + i);
    // Padding: k bytes of value k, 1 to 16, up to a multiple of 16.
    unsigned char bloc[16];
    // There is always a padded block: 20 bytes leave 4, filled up with twelve bytes of 12; 32
    // bytes leave none, and a whole block of sixteen 16s follows.
    const size_t reste = n - i;
    if (reste) std::memcpy(bloc, octets + i, reste);
    std::memset(bloc + reste, static_cast<int>(16 - reste), 16 - reste);
    Compresse(etat, somme, dernier, bloc);
    unsigned char copieSomme[16];
    std::memcpy(copieSomme, somme, 16);
    // The checksum goes in last, as a block of its own, once the padding has been counted in it.
    Compresse(etat, somme, dernier, copieSomme);
    Empreinte16 empreinte;
    std::memcpy(empreinte.data(), etat, 16);
    return empreinte;
}

void DeriveCle(const Hachage16& hachage, const unsigned char* donnees, size_t n, int compte, unsigned char cle[16],
               unsigned char vecteur[16])
{
    std::vector<unsigned char> entree;
    Empreinte16 precedente{};
    for (int tour = 0; tour < 2; ++tour) {
        entree.clear();
        // The first turn hashes the data alone, the second the first digest followed by the data;
        // hence the key depends on nothing else, and the vector on the key.
        if (tour > 0) entree.assign(precedente.begin(), precedente.end());
        entree.insert(entree.end(), donnees, donnees + n);
        Empreinte16 d = hachage(entree.data(), entree.size());
        // compte includes the hash made just above: with 2, this runs once, over the 16-byte
        // digest alone.
        for (int i = 1; i < compte; ++i) d = hachage(d.data(), d.size());
        std::memcpy(tour == 0 ? cle : vecteur, d.data(), 16);
        precedente = d;
    }
}

std::basic_string_view<unsigned char> ConstanteDerivation()
{
    return {kConstante, sizeof kConstante};
}

void DonneCleBlocs(unsigned char cle[16], unsigned char vecteur[16])
{
    // The derivation depends on the constant alone: made once (MD2 is slow).
    struct Cle {
        unsigned char cle[16], vecteur[16];
    };
    // C++ runs a local static's initialiser once, even when several threads arrive together.
    static const Cle derivee = [] {
        Cle c;
        DeriveCle(MD2, kConstante, sizeof kConstante, 2, c.cle, c.vecteur);
        return c;
    }();
    std::memcpy(cle, derivee.cle, 16);
    std::memcpy(vecteur, derivee.vecteur, 16);
}

void DechiffreBloc(bdx::TamponMemoire& bloc)
{
    unsigned char cle[16], vecteur[16];
    DonneCleBlocs(cle, vecteur);
    const long taille = bloc.DonneTaille();
    // The plain text is never longer than the enciphered one.
    bdx::TamponMemoire clair(static_cast<unsigned long>(taille) + 256);
    // The memory BIO reads bloc's own bytes without copying them, so bloc must stay unchanged
    // until the reading ends; the plain text gathers in clair meanwhile.
    BIO* memoire = BIO_new_mem_buf(bloc.DonneDonnees(), static_cast<int>(taille));
    BIO* chiffre = BIO_new(BIO_f_cipher());
    if (memoire && chiffre) {
        // The final 0 selects deciphering.
        BIO_set_cipher(chiffre, EVP_aes_128_cbc(), cle, vecteur, 0);
        // Reading from the head of the chain draws enciphered bytes from memoire and returns them
        // deciphered.
        BIO* chaine = BIO_push(chiffre, memoire);
        unsigned char morceau[8192];
        for (;;) {
            const int lus = BIO_read(chaine, morceau, sizeof morceau);
            if (lus <= 0) break;
            // Stored before the status is looked at, so bytes delivered along with a failure are
            // kept.
            clair.Mets(morceau, static_cast<unsigned long>(lus));
            if (BIO_get_cipher_status(chiffre) != 1) break;
        }
    }
    // BIO_free releases one link, not the chain, so each is freed separately; it accepts null, if
    // either creation failed.
    BIO_free(chiffre);
    BIO_free(memoire);
    bloc.Vide();
    // When nothing was deciphered, bloc stays empty; the enciphered bytes are not put back.
    if (clair.DonneTaille() > 0) bloc.Mets(clair.DonneDonnees(), static_cast<unsigned long>(clair.DonneTaille()));
    bloc.Positionne(0);
}

}  // namespace panorel
