#pragma once
// The enciphering of the plate images and pronunciations: AES-128-CBC with a
// key and vector derived from our 128-byte constant as OpenSSL's
// EVP_BytesToKey derives them with the MD2 digest, no salt and 2 rounds.
// OpenSSL 3 no longer offers MD2, so the digest (RFC 1319) and the
// derivation are written here; the derivation takes its digest as an
// argument so that it can be checked against OpenSSL's own with MD5.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/text/TamponMemoire.h"

namespace panorel {

using Empreinte16 = std::array<unsigned char, 16>;
using Hachage16 = std::function<Empreinte16(const unsigned char*, size_t)>;

// The MD2 digest of the bytes (RFC 1319).
Empreinte16 MD2(const unsigned char* octets, size_t n);

// EVP_BytesToKey without salt over a 16-byte digest: D1 = H^compte(donnees),
// Di = H^compte(Di-1 || donnees), the key then the vector taken from
// D1 || D2 || ...
void DeriveCle(const Hachage16& hachage, const unsigned char* donnees, size_t n, int compte, unsigned char cle[16],
               unsigned char vecteur[16]);

// The 128-byte constant the data files' blocks are enciphered with.
std::basic_string_view<unsigned char> ConstanteDerivation();

// The key and vector of the data files (MD2, count 2, over the constant).
void DonneCleBlocs(unsigned char cle[16], unsigned char vecteur[16]);

// Deciphers the block in place: the buffer afterwards holds the deciphered
// bytes, position 0. A padding error at the end (a block enciphered with
// another key, or damaged) leaves the bytes deciphered before it; nothing is
// reported.
void DechiffreBloc(bdx::TamponMemoire& bloc);

}  // namespace panorel
