// The text of an RTFD package as it arrives in its folder: the input is
// "TXT.rtf". Only names that stay inside the package reach its files; the
// package written from what was read names only safe files of its own and
// reads back to the same text with every attachment kept.
#include <map>
#include <string>

#include "platform/foundation/EcrivainRTF.h"
#include "platform/ui/PaquetRTFD.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    using plat::ui::PaquetRTFD;
    const std::string_view rtf(reinterpret_cast<const char*>(donnees), taille);
    auto lu = PaquetRTFD::LisTexte(rtf, [](const std::string& nom) -> std::optional<std::string> {
        FUZZ_VERIFIE(PaquetRTFD::NomSur(nom));
        FUZZ_VERIFIE(nom.find('/') == std::string::npos && nom.find("..") == std::string::npos);
        if (nom.size() % 3 == 0) return std::nullopt;  // a missing file
        return "octets de " + nom;
    });
    if (!lu) return 0;
    std::map<std::string, std::string> fichiers;
    const std::string ecrit = PaquetRTFD::EcrisTexte(*lu, [&](const std::string& nom, const plat::ui::PieceJointe& p) {
        FUZZ_VERIFIE(PaquetRTFD::NomSur(nom));
        FUZZ_VERIFIE(fichiers.emplace(nom, p.Octets()).second);
    });
    auto relu = PaquetRTFD::LisTexte(ecrit, [&](const std::string& nom) -> std::optional<std::string> {
        auto it = fichiers.find(nom);
        FUZZ_VERIFIE(it != fichiers.end());
        return it->second;
    });
    FUZZ_VERIFIE(relu.has_value());
    FUZZ_VERIFIE(relu->Texte().size() <= lu->Texte().size());
    size_t avant = 0, apres = 0;
    for (const auto& p : lu->Plages())
        if (p.Attributs().pieceJointe) avant += static_cast<size_t>(p.longueur);
    for (const auto& p : relu->Plages())
        if (p.Attributs().pieceJointe) apres += static_cast<size_t>(p.longueur);
    FUZZ_VERIFIE(avant == apres);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    plat::TexteRTF t;
    plat::AttributsRTF a;
    a.gras = true;
    t.Ajoute("Voici ", a);
    plat::AttributsRTF image;
    image.pieceJointe = "image.png";
    t.Ajoute(plat::kCaracterePieceJointe, image);
    plat::AttributsRTF accent;
    accent.pieceJointe = "caf\xc3\xa9 2.tiff";
    t.Ajoute(std::string(plat::kCaracterePieceJointe) + plat::kCaracterePieceJointe, accent);
    t.Ajoute(" fin.\n", {});
    const std::string ecrit = plat::EcrivainRTF::Ecris(t);
    const std::string mains =
        "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n{\\fonttbl\\f0\\fswiss Helvetica;}\n"
        "\\pard\\f0\\fs24 a{{\\NeXTGraphic Pasted Graphic.tiff \\width2880 \\height2880\n}\\'ac}\\par\n"
        "{{\\NeXTGraphic ../../etc/passwd \\width10}\\'ac}{{\\NeXTGraphic /abs.png}\\'ac}"
        "{{\\NeXTGraphic sous/x.png}\\'ac}{{\\NeXTGraphic ..}\\'ac}{{\\NeXTGraphic TXT.rtf}\\'ac}"
        "{\\NeXTGraphic seul.png}{{\\NeXTGraphic a\\u47?b.png}\\'ac}}";
    return {Octets(ecrit.begin(), ecrit.end()), Octets(mains.begin(), mains.end())};
}
