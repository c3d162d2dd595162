#include "platform/ui/DecodeurJPEG.h"

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace plat::ui {

namespace {

// libjpeg's error manager, extended with the jump out of a refused stream
// and the count of its warnings.
struct ErreursJPEG {
    jpeg_error_mgr base;
    std::jmp_buf saut;
    int avertissements;
};

[[noreturn]] void SortieErreur(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<ErreursJPEG*>(c->err)->saut, 1);
}

// Warnings (level -1) are counted, trace messages ignored; nothing is
// written to the error output.
void Message(j_common_ptr c, int niveau)
{
    if (niveau < 0) ++reinterpret_cast<ErreursJPEG*>(c->err)->avertissements;
}

// Stops a progressive stream of too many scans (each scan is a pass over
// the whole coefficient buffer).
void Progression(j_common_ptr c)
{
    if (c->is_decompressor && reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > DecodeurJPEG::kPassesMax)
        SortieErreur(c);
}

bool DansLesBornes(JDIMENSION l, JDIMENSION h)
{
    return l > 0 && h > 0 && l <= static_cast<JDIMENSION>(DecodeurJPEG::kCoteMax) &&
           h <= static_cast<JDIMENSION>(DecodeurJPEG::kCoteMax) && std::size_t{l} * h <= DecodeurJPEG::kPixelsMax;
}

// Reads the header, and the pixels into `sortie` when given. Only trivial
// objects live in this frame, which libjpeg's errors jump back into.
bool Lis(std::string_view octets, PixelsImage* sortie, JDIMENSION& largeur, JDIMENSION& hauteur)
{
    jpeg_decompress_struct d{};
    ErreursJPEG erreurs{};
    jpeg_progress_mgr progression{};
    d.err = jpeg_std_error(&erreurs.base);
    erreurs.base.error_exit = SortieErreur;
    erreurs.base.emit_message = Message;
    progression.progress_monitor = Progression;
    if (setjmp(erreurs.saut) != 0) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    jpeg_create_decompress(&d);
    d.progress = &progression;
    d.mem->max_memory_to_use = 512L << 20;
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(octets.data()), static_cast<unsigned long>(octets.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK || !DansLesBornes(d.image_width, d.image_height)) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    largeur = d.image_width;
    hauteur = d.image_height;
    if (sortie != nullptr) {
        d.out_color_space = JCS_RGB;
        jpeg_start_decompress(&d);
        if (d.output_components != 3 || !DansLesBornes(d.output_width, d.output_height)) {
            jpeg_destroy_decompress(&d);
            return false;
        }
        largeur = d.output_width;
        hauteur = d.output_height;
        sortie->rgb.resize(std::size_t{largeur} * hauteur * 3);
        while (d.output_scanline < d.output_height) {
            JSAMPROW rangee = sortie->rgb.data() + std::size_t{d.output_scanline} * largeur * 3;
            jpeg_read_scanlines(&d, &rangee, 1);
        }
        jpeg_finish_decompress(&d);
    }
    const bool sain = erreurs.avertissements == 0;
    jpeg_destroy_decompress(&d);
    return sain;
}

}  // namespace

bool DecodeurJPEG::EstJPEG(std::string_view octets)
{
    return octets.size() >= 3 && static_cast<unsigned char>(octets[0]) == 0xFF &&
           static_cast<unsigned char>(octets[1]) == 0xD8 && static_cast<unsigned char>(octets[2]) == 0xFF;
}

plat::ui::Taille DecodeurJPEG::TailleDe(std::string_view octets)
{
    JDIMENSION l = 0, h = 0;
    if (!EstJPEG(octets) || !Lis(octets, nullptr, l, h)) return {};
    return {static_cast<double>(l), static_cast<double>(h)};
}

PixelsImage DecodeurJPEG::Decode(std::string_view octets)
{
    PixelsImage pixels;
    JDIMENSION l = 0, h = 0;
    if (!EstJPEG(octets) || !Lis(octets, &pixels, l, h)) return {};
    pixels.largeur = static_cast<int>(l);
    pixels.hauteur = static_cast<int>(h);
    return pixels;
}

}  // namespace plat::ui
