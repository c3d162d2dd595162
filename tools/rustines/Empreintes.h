#pragma once
// Digests of files and bytes (MD5 and SHA-256, as lowercase hexadecimal
// digits, two per byte) and the check of an Ed25519 signature, through
// OpenSSL's generic digests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace outils {

enum class SorteEmpreinte : std::uint8_t { kMD5, kSHA256 };

// The digest of the bytes.
std::string EmpreinteOctets(SorteEmpreinte sorte, std::span<const std::uint8_t> octets);
// The digest of the file's whole content, read in blocks; none when it does
// not open or a read fails.
std::optional<std::string> EmpreinteFichier(SorteEmpreinte sorte, const std::string& chemin);

// True when `signature` (64 bytes) is the Ed25519 signature of `message` by
// the key of `clePEM` (a public key in PEM form); false for anything else
// (no key, another kind of key, a bad signature).
bool SignatureValide(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature,
                     const std::string& clePEM);

}  // namespace outils
