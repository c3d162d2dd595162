// RTFD packages: the text and its attached files written and read back,
// names from a package that would leave it refused, and a package replaced
// only once the new one is whole.

#include "platform/ui/PaquetRTFD.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace plat::ui;
namespace fs = std::filesystem;

// The object replacement character U+FFFC in UTF-8, which marks an attachment's place. It takes
// three bytes, and this counts because the offsets used below are in bytes.
const std::string kFFFC = "\xEF\xBF\xBC";

// A temporary folder of the test's own, removed with all it holds at the end of the scope. If it
// can't be made, chemin stays empty and nothing is removed.
class Dossier {
public:
    Dossier()
    {
        // mkdtemp writes the final name over the six X, so this must be a writable array.
        char modele[] = "/tmp/paquetrtfdXXXXXX";
        if (mkdtemp(modele) != nullptr) chemin = modele;
    }
    ~Dossier()
    {
        // With an error code, remove_all reports a failure without throwing a filesystem error,
        // which a destructor must not let out.
        std::error_code e;
        if (!chemin.empty()) fs::remove_all(chemin, e);
    }
    std::string chemin;
};

void Ecris(const fs::path& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

// A file that can't be opened reads as an empty string, not as an error.
std::string Lis(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The names of the attachments of a text, in order.
std::vector<std::string> Pieces(const TexteAttribue& t)
{
    std::vector<std::string> noms;
    for (const PlageAttributs& p : t.Plages())
        if (p.Attributs().pieceJointe) noms.push_back(p.Attributs().pieceJointe->nom);
    return noms;
}

// Places the attachment on a mark of its own, between two plain texts that may be empty.
TexteAttribue AvecImage(const std::string& avant, const PieceJointe& piece, const std::string& apres)
{
    TexteAttribue t(avant);
    AttributsTexte a;
    a.pieceJointe = piece;
    t.Ajoute(TexteAttribue(kFFFC, a));
    t.Ajoute(TexteAttribue(apres));
    return t;
}

}  // namespace

TEST(PaquetRTFD, LeTexteEtSesFichiersSeRelisent)
{
    Dossier d;
    // The length is given because the bytes hold zeros, at which a plain literal would end: 8 + 4
    // + 4 = 16.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    TexteAttribue t = AvecImage("Avant ", PieceJointe("image.png", png), " apr\xc3\xa8s.");
    AttributsTexte gras;
    gras.police = Police{"Times", 14, true, false};
    t.MetsAttributs(0, 5, gras);
    EXPECT_TRUE(t.ContientPiecesJointes());
    EXPECT_FALSE(TexteAttribue("rien").ContientPiecesJointes());

    const std::string paquet = d.chemin + "/Lettre.rtfd";
    ASSERT_TRUE(PaquetRTFD::Ecris(t, paquet));
    EXPECT_TRUE(fs::is_regular_file(paquet + "/TXT.rtf"));
    EXPECT_EQ(Lis(paquet + "/image.png"), png);
    int fichiers = 0;
    for (const auto& e : fs::directory_iterator(paquet)) (void)e, ++fichiers;
    EXPECT_EQ(fichiers, 2);
    std::optional<TexteAttribue> relu = PaquetRTFD::Lis(paquet);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->Texte(), t.Texte());
    EXPECT_TRUE(*relu == t) << "the styles and the attachment, bytes included";
    EXPECT_EQ(relu->AttributsA(6).Attributs().pieceJointe->Octets(), png);

    // The folder left beside it while writing is gone.
    int restes = 0;
    for (const auto& e : fs::directory_iterator(d.chemin)) (void)e, ++restes;
    EXPECT_EQ(restes, 1);
}

TEST(PaquetRTFD, DesPiecesDeMemeNomOntChacuneLeurFichier)
{
    Dossier d;
    // Two different files under one name, one named like the package's own text, and one whose
    // name climbs out of the folder.
    const PieceJointe un("image.png", "un"), deux("image.png", "deux"), txt("TXT.rtf", "faux texte"),
        dangereux("../../sortie", "x");
    TexteAttribue t = AvecImage("a", un, "b");
    t.Ajoute(AvecImage("", deux, "c"));
    t.Ajoute(AvecImage("", un, "d"));
    t.Ajoute(AvecImage("", txt, ""));
    t.Ajoute(AvecImage("", dangereux, ""));
    std::vector<std::string> donnes;
    PaquetRTFD::EcrisTexte(t, [&](const std::string& nom, const PieceJointe&) { donnes.push_back(nom); });
    // The second image.png has other bytes and gets the prefix 2-; TXT.rtf is taken by the
    // package's text from the start; the two .. and two slashes of the last name become four
    // underscores.
    EXPECT_EQ(donnes, (std::vector<std::string>{"image.png", "2-image.png", "2-TXT.rtf", "____sortie"}))
        << "the same file twice is written once; every name is safe and its own";
    for (const std::string& nom : donnes) EXPECT_TRUE(PaquetRTFD::NomSur(nom)) << nom;

    const std::string paquet = d.chemin + "/p.rtfd";
    ASSERT_TRUE(PaquetRTFD::Ecris(t, paquet));
    EXPECT_FALSE(fs::exists(d.chemin + "/sortie"));
    EXPECT_NE(Lis(paquet + "/TXT.rtf"), "faux texte");
    std::optional<TexteAttribue> relu = PaquetRTFD::Lis(paquet);
    ASSERT_TRUE(relu);
    // Five marks for four files: both marks of un lead to image.png.
    EXPECT_EQ(Pieces(*relu),
              (std::vector<std::string>{"image.png", "2-image.png", "image.png", "2-TXT.rtf", "____sortie"}));
    EXPECT_EQ(relu->AttributsA(1).Attributs().pieceJointe->Octets(), "un");
    // In bytes, a is at 0, the first mark at 1 to 3 and b at 4, so the second mark starts at 5.
    EXPECT_EQ(relu->AttributsA(5).Attributs().pieceJointe->Octets(), "deux");
}

TEST(PaquetRTFD, UnNomQuiSortiraitDuPaquetNEstPasLu)
{
    // Refused are separators of either kind, .. even inside a name, a line break, and the name of
    // the package's own text; spaces and accents pass.
    const struct {
        const char* nom;
        bool sur;
    } noms[] = {{"image.png", true},
                {"Pasted Graphic 2.tiff", true},
                {"caf\xc3\xa9.png", true},
                {"", false},
                {".", false},
                {"..", false},
                {"../secret", false},
                {"a/../../b", false},
                {"/etc/passwd", false},
                {"sous/image.png", false},
                {"a\\b", false},
                {"TXT.rtf", false},
                {"a\nb", false},
                {"x..y", false}};
    for (const auto& n : noms) EXPECT_EQ(PaquetRTFD::NomSur(n.nom), n.sur) << n.nom;
    EXPECT_FALSE(PaquetRTFD::NomSur(std::string(256, 'a')));

    Dossier d;
    const fs::path paquet = fs::path(d.chemin) / "p.rtfd";
    fs::create_directories(paquet / "sous");
    Ecris(fs::path(d.chemin) / "secret", "hors du paquet");
    Ecris(paquet / "ok.png", "ok");
    Ecris(paquet / "sous" / "image.png", "sous");
    // The link's own name is plain, so the name check lets it through and only the reading of the
    // package can refuse it.
    fs::create_symlink(fs::path(d.chemin) / "secret", paquet / "lien.png");
    // Written by hand, since the writer would have changed these names first.
    std::string rtf = "{\\rtf1\\ansi ";
    for (const char* nom : {"ok.png", "../secret", "/tmp/x", "sous/image.png", "lien.png", "absent.png", ".."})
        rtf += std::string("{{\\NeXTGraphic ") + nom + " \\width10 \\height10}\\'ac}";
    rtf += "}";
    Ecris(paquet / "TXT.rtf", rtf);
    std::vector<std::string> demandes;
    // Answers bytes for whatever it is asked, so a name not in the list was turned away before any
    // file was looked for.
    std::optional<TexteAttribue> parNom = PaquetRTFD::LisTexte(rtf, [&](const std::string& nom) {
        demandes.push_back(nom);
        return std::optional<std::string>("octets");
    });
    ASSERT_TRUE(parNom);
    EXPECT_EQ(demandes, (std::vector<std::string>{"ok.png", "lien.png", "absent.png"}))
        << "only plain names reach the files";
    // The same text read from the folder: of the three names that pass, lien.png is a link and
    // absent.png is missing, which leaves ok.png.
    std::optional<TexteAttribue> lu = PaquetRTFD::Lis(paquet.string());
    ASSERT_TRUE(lu);
    std::string sept;
    for (int i = 0; i < 7; ++i) sept += kFFFC;
    EXPECT_EQ(lu->Texte(), sept) << "every mark keeps its character";
    EXPECT_EQ(Pieces(*lu), std::vector<std::string>{"ok.png"}) << "no link, no file outside, no missing file";
}

TEST(PaquetRTFD, UnPaquetIllisibleOuUneEcritureImpossibleNeChangentRien)
{
    Dossier d;
    EXPECT_FALSE(PaquetRTFD::Lis(d.chemin + "/absent.rtfd"));
    EXPECT_FALSE(PaquetRTFD::Lis(d.chemin)) << "a folder without its text";
    Ecris(fs::path(d.chemin) / "fichier", "{\\rtf1 x}");
    EXPECT_FALSE(PaquetRTFD::Lis(d.chemin + "/fichier")) << "not a folder";
    fs::create_directory(d.chemin + "/pasrtf.rtfd");
    Ecris(fs::path(d.chemin) / "pasrtf.rtfd" / "TXT.rtf", "texte brut");
    EXPECT_FALSE(PaquetRTFD::Lis(d.chemin + "/pasrtf.rtfd"));
    // A missing parent folder makes the writing fail; it is not created on the way.
    EXPECT_FALSE(PaquetRTFD::Ecris(TexteAttribue("x"), d.chemin + "/absent/p.rtfd"));
    EXPECT_FALSE(fs::exists(d.chemin + "/absent"));
    EXPECT_FALSE(PaquetRTFD::Ecris(TexteAttribue("x"), ""));

    // Saving again replaces the package whole: a file no longer named goes.
    const std::string paquet = d.chemin + "/p.rtfd";
    ASSERT_TRUE(PaquetRTFD::Ecris(AvecImage("a", PieceJointe("vieux.png", "v"), ""), paquet));
    // The final slash still names the same package.
    ASSERT_TRUE(PaquetRTFD::Ecris(TexteAttribue("nouveau"), paquet + "/"));
    EXPECT_FALSE(fs::exists(paquet + "/vieux.png"));
    EXPECT_EQ(PaquetRTFD::Lis(paquet)->Texte(), "nouveau");
}
