#pragma once
// The patches of bsdiff 4 (BSDIFF40) and their application.
//
// A patch is a 32-byte header (the 8 bytes «BSDIFF40», then the compressed
// lengths of the control block and of the diff block and the new file's
// length, each 8 bytes little-endian with the sign in the top bit) and three
// bzip2 streams: the control triples (add length, copy length, seek offset),
// the diff bytes and the extra bytes. The new file is rebuilt in memory: for
// each triple, `add` diff bytes are added to the old bytes at the old
// position (old bytes outside the old file count as 0), then `copy` extra
// bytes are copied, and the old position moves by `add` plus the seek.
//
// Every length is checked before it is used: a negative length, a new length
// above the bound, a triple running past the new length, an old position
// that would overflow, a bzip2 stream cut short or corrupt, all refuse the
// patch with the cause in `cause` and leave `nouveau` empty.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace outils {

// The largest new file a patch may announce (2 GiB).
inline constexpr std::int64_t kTailleMaxNouveau = std::int64_t{1} << 31;

// The signed 8-byte integer of the format at `p`.
std::int64_t LisEntierBsdiff(const std::uint8_t* p);
// And written.
void EcrisEntierBsdiff(std::int64_t valeur, std::uint8_t* p);

// The new file announced by the patch's header; -1 when the header is not
// one of a BSDIFF40 patch or its lengths are negative.
std::int64_t TailleAnnoncee(std::span<const std::uint8_t> rustine);

// Applies `rustine` to `ancien`. `limite` bounds the new length (at most
// kTailleMaxNouveau). True with the new bytes; false with the cause, one of
// the messages «Corrupt patch\n» or «BZ2_bzReadOpen, bz2err = N».
bool AppliqueBsdiff40(std::span<const std::uint8_t> ancien, std::span<const std::uint8_t> rustine,
                      std::vector<std::uint8_t>& nouveau, std::string& cause, std::int64_t limite = kTailleMaxNouveau);

}  // namespace outils
