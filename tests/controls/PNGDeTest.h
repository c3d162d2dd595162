#pragma once
// Test images: the header of a PNG of a size (all that the images by name
// read), written with its folders.

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testcontroles {

inline void EcrisPNG(const std::filesystem::path& chemin, uint32_t largeur, uint32_t hauteur)
{
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream f(chemin, std::ios::binary);
    const unsigned char entete[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    f.write(reinterpret_cast<const char*>(entete), 16);
    for (uint32_t v : {largeur, hauteur}) {
        const char octets[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                                static_cast<char>(v)};
        f.write(octets, 4);
    }
}

}  // namespace testcontroles
