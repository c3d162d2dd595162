// Tests of the JPEG decoder over memory and of images registered by their
// bytes.

#include "platform/ui/DecodeurJPEG.h"
#include "platform/ui/Images.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

using namespace plat::ui;

// A JPEG of l x h: the left half red, the right half blue (or a grey ramp
// with one component), of quality 90.
std::string EncodeJPEG(int l, int h, bool gris = false, bool progressif = false)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr erreurs{};
    // The handler is set before jpeg_create_compress, which may already report an error through
    // it. The standard one ends the process on a fatal error, so unusable dimensions stop the
    // whole test program.
    c.err = jpeg_std_error(&erreurs);
    jpeg_create_compress(&c);
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    // Given a null buffer, libjpeg allocates one and may replace it as the stream grows. sortie
    // and taille are final only after jpeg_finish_compress, and the buffer is then the caller's to
    // free.
    jpeg_mem_dest(&c, &sortie, &taille);
    c.image_width = static_cast<JDIMENSION>(l);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = gris ? 1 : 3;
    c.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so the input fields come first; quality and
    // progression come after, or this call would overwrite them.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (progressif) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::string rangee(static_cast<size_t>(l) * c.input_components, '\0');
    // next_scanline is advanced by jpeg_write_scanlines, one row per turn; all rows hold the same
    // values.
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < l; ++x) {
            if (gris) {
                // With l = 64, x = 2 gives 8 and x = 63 gives 255. A grey image needs l above 1,
                // or this divides by zero.
                rangee[x] = static_cast<char>(x * 255 / (l - 1));
            } else {
                const bool gauche = x < l / 2;
                rangee[3 * x] = static_cast<char>(gauche ? 230 : 10);
                rangee[3 * x + 1] = 10;
                rangee[3 * x + 2] = static_cast<char>(gauche ? 10 : 230);
            }
        }
        auto* p = reinterpret_cast<JSAMPROW>(rangee.data());
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    // The length is passed because a JPEG holds zero bytes, and the copy is made before the buffer
    // is freed.
    std::string jpeg(reinterpret_cast<char*>(sortie), taille);
    jpeg_destroy_compress(&c);
    std::free(sortie);
    return jpeg;
}

// The bytes with the frame header's width and height changed.
std::string AvecTaille(std::string jpeg, int l, int h)
{
    // FF C0 marks a baseline frame header, so this does not suit a progressive stream. After the
    // marker come a two-byte length and one byte of precision, then the height and the width, high
    // byte first: a width of 20000 is written 4E 20.
    const size_t sof = jpeg.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    jpeg[sof + 5] = static_cast<char>(h >> 8);
    jpeg[sof + 6] = static_cast<char>(h & 0xFF);
    jpeg[sof + 7] = static_cast<char>(l >> 8);
    jpeg[sof + 8] = static_cast<char>(l & 0xFF);
    return jpeg;
}

// Rows follow each other without padding, three bytes per pixel, with canal 0 for red and 2 for
// blue. In a 40-wide image, (5, 15) in blue is byte (15 * 40 + 5) * 3 + 2 = 1817.
int Pixel(const PixelsImage& p, int x, int y, int canal)
{
    return p.rgb[(static_cast<size_t>(y) * p.largeur + x) * 3 + canal];
}

TEST(DecodeurJPEG, CouleursEtTailleDeLImage)
{
    const std::string jpeg = EncodeJPEG(40, 30);
    EXPECT_TRUE(DecodeurJPEG::EstJPEG(jpeg));
    const Taille t = DecodeurJPEG::TailleDe(jpeg);
    EXPECT_EQ(t.largeur, 40);
    EXPECT_EQ(t.hauteur, 30);
    const PixelsImage p = DecodeurJPEG::Decode(jpeg);
    ASSERT_EQ(p.largeur, 40);
    ASSERT_EQ(p.hauteur, 30);
    ASSERT_EQ(p.rgb.size(), 40u * 30 * 3);
    // JPEG is lossy, so the samples sit far from the colour edge at x = 20 and are held to wide
    // limits instead of the exact 230 and 10.
    EXPECT_GT(Pixel(p, 5, 15, 0), 200);
    EXPECT_LT(Pixel(p, 5, 15, 2), 50);
    EXPECT_LT(Pixel(p, 35, 15, 0), 50);
    EXPECT_GT(Pixel(p, 35, 15, 2), 200);
}

TEST(DecodeurJPEG, GrisEtProgressifEnRVB)
{
    const PixelsImage gris = DecodeurJPEG::Decode(EncodeJPEG(64, 8, true));
    ASSERT_EQ(gris.largeur, 64);
    EXPECT_EQ(Pixel(gris, 60, 4, 0), Pixel(gris, 60, 4, 1));
    EXPECT_EQ(Pixel(gris, 60, 4, 1), Pixel(gris, 60, 4, 2));
    EXPECT_LT(Pixel(gris, 2, 4, 0), 30);
    EXPECT_GT(Pixel(gris, 62, 4, 0), 220);
    // 33 x 17 is no multiple of the 8-point blocks, so the padding added by the encoder must not
    // show in the size.
    const PixelsImage progressif = DecodeurJPEG::Decode(EncodeJPEG(33, 17, false, true));
    EXPECT_EQ(progressif.largeur, 33);
    EXPECT_EQ(progressif.hauteur, 17);
}

// A damaged stream is an empty image, whatever part is missing or wrong.
TEST(DecodeurJPEG, FluxAbimeImageVide)
{
    const std::string jpeg = EncodeJPEG(64, 48);
    // Halfway through the entropy-coded data, after the start of scan.
    const size_t sos = jpeg.find("\xFF\xDA");
    ASSERT_NE(sos, std::string::npos);
    ASSERT_LT(sos + 20, jpeg.size());
    struct Cas {
        const char* nom;
        std::string octets;
        // Whether TailleDe still finds a width: it does when the header is whole and only the
        // image data is cut, although Decode then gives nothing.
        bool tailleLue;
    };
    // The cut at 40 bytes falls before the frame header, so no size can be read. 16000 x 16000 has
    // shorter sides than the refused 20000 but makes 256 million pixels.
    const Cas cas[] = {
        {"vide", "", false},
        {"marqueur de début seul", std::string("\xFF\xD8\xFF", 3), false},
        {"texte", "GIF89a pas une image", false},
        {"coupé dans les données", jpeg.substr(0, (sos + jpeg.size()) / 2), true},
        {"sans marqueur de fin", jpeg.substr(0, jpeg.size() - 2), true},
        {"coupé dans l'en-tête", jpeg.substr(0, 40), false},
        {"côté trop grand", AvecTaille(jpeg, 20000, 48), false},
        {"largeur nulle", AvecTaille(jpeg, 0, 48), false},
        {"trop de pixels", AvecTaille(jpeg, 16000, 16000), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const PixelsImage p = DecodeurJPEG::Decode(c.octets);
        EXPECT_TRUE(p.EstVide());
        EXPECT_TRUE(p.rgb.empty());
        EXPECT_EQ(DecodeurJPEG::TailleDe(c.octets).largeur > 0, c.tailleLue);
    }
}

class ImagesOctetsTest : public ::testing::Test {
protected:
    // The registry is static and outlives a test, so it is emptied on both sides to keep names
    // from passing between tests.
    void SetUp() override { Images::Oublie(); }
    void TearDown() override { Images::Oublie(); }
};

TEST_F(ImagesOctetsTest, UnePlancheEnregistreeParSesOctets)
{
    const std::string jpeg = EncodeJPEG(80, 53);
    ASSERT_TRUE(Images::EnregistreOctets("planche", jpeg));
    EXPECT_EQ(Images::Taille("planche").largeur, 80);
    EXPECT_EQ(Images::Taille("planche").hauteur, 53);
    ASSERT_NE(Images::Octets("planche"), nullptr);
    EXPECT_EQ(*Images::Octets("planche"), jpeg);
    EXPECT_EQ(Images::Fichier("planche"), "");
    // A PNG's header is read the same way.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x48\0\0\0\x30", 24);
    // The 24 bytes stop right after the width and height, 0x48 = 72 and 0x30 = 48. The explicit
    // length is needed because the literal contains zero bytes.
    ASSERT_TRUE(Images::EnregistreOctets("icone", png));
    EXPECT_EQ(Images::Taille("icone").largeur, 72);
    EXPECT_EQ(Images::TailleOctets(png).hauteur, 48);
    // Registering the name with a size only drops its bytes.
    Images::Enregistre("planche", Taille{10, 10});
    EXPECT_EQ(Images::Octets("planche"), nullptr);
}

TEST_F(ImagesOctetsTest, OctetsIllisiblesNomOublie)
{
    ASSERT_TRUE(Images::EnregistreOctets("planche", EncodeJPEG(16, 16)));
    // A failed registration also removes what the name held before: the 16 x 16 image is gone, not
    // kept.
    EXPECT_FALSE(Images::EnregistreOctets("planche", "pas une image"));
    EXPECT_EQ(Images::Taille("planche").largeur, 0);
    EXPECT_EQ(Images::Octets("planche"), nullptr);
    EXPECT_FALSE(Images::EnregistreOctets("autre", ""));
    EXPECT_EQ(Images::Octets("inconnue"), nullptr);
}

}  // namespace
