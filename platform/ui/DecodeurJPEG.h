#pragma once
// JPEG images read from memory through libjpeg. The size comes from the
// frame header alone; decoding gives 8-bit RGB pixels (a grey image is
// spread over the three channels). A stream libjpeg refuses, or one it only
// reads with a warning (cut short, corrupt entropy data, a marker out of
// place), is a damaged image and decodes to an empty one: a partly grey
// picture is never shown as if it were the plate. The sides are bounded
// like every image's (16384), the pixels to 64 million and a progressive
// stream to 1000 scans, so that no input makes the decoder allocate or
// loop without bound. Colour spaces libjpeg cannot turn into RGB (CMYK,
// YCCK) are refused the same way.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ui/Geometrie.h"

namespace plat::ui {

// The pixels of a decoded image: rows of RGB bytes, the top row first.
struct PixelsImage {
    int largeur = 0;
    int hauteur = 0;
    std::vector<unsigned char> rgb;
    bool EstVide() const { return largeur <= 0 || hauteur <= 0; }
};

class DecodeurJPEG {
public:
    static constexpr int kCoteMax = 16384;
    static constexpr std::size_t kPixelsMax = std::size_t{64} << 20;
    static constexpr int kPassesMax = 1000;

    // Whether the bytes start as a JPEG stream (the start-of-image marker
    // followed by another marker).
    static bool EstJPEG(std::string_view octets);
    // The size of the frame header; zero when the bytes are no JPEG libjpeg
    // reads a header from, or exceed the bounds.
    static plat::ui::Taille TailleDe(std::string_view octets);
    // The decoded pixels; empty when the stream is damaged.
    static PixelsImage Decode(std::string_view octets);
};

}  // namespace plat::ui
