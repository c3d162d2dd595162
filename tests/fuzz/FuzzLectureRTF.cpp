// RTF read from a pasteboard or a document: the input is the RTF. The runs
// must cover the text in order; what the writer makes of the result must
// read again, to a text no longer than the first; the styled text through
// the window model must keep the text.
#include "platform/foundation/EcrivainRTF.h"
#include "platform/foundation/LecteurRTF.h"
#include "platform/ui/ConversionRTF.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view rtf(reinterpret_cast<const char*>(donnees), taille);
    auto lu = plat::LecteurRTF::Lis(rtf);
    if (!lu) return 0;
    long fin = 0;
    for (const auto& p : lu->plages) {
        FUZZ_VERIFIE(p.debut == fin && p.longueur > 0);
        fin += p.longueur;
    }
    FUZZ_VERIFIE(fin == static_cast<long>(lu->texte.size()));
    auto relu = plat::LecteurRTF::Lis(plat::EcrivainRTF::Ecris(*lu));
    FUZZ_VERIFIE(relu.has_value());
    FUZZ_VERIFIE(relu->texte.size() <= lu->texte.size());
    const auto attribue = plat::ui::ConversionRTF::DepuisRTF(*lu);
    FUZZ_VERIFIE(attribue.Texte() == lu->texte);
    (void)plat::ui::ConversionRTF::Ecris(attribue);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    plat::TexteRTF t;
    plat::AttributsRTF a;
    a.police = "Times";
    a.taille = 14;
    a.tailleDonnee = true;
    a.gras = true;
    a.premierPlan = plat::CouleurRTF{255, 0, 0};
    t.Ajoute("Le {mot} \\ juste\n", a);
    plat::AttributsRTF b;
    b.lien = "http://exemple.org/caf\xc3\xa9";
    b.arrierePlan = plat::CouleurRTF{0, 0, 255};
    b.exposant = 1;
    b.alignement = plat::AlignementRTF::Centre;
    t.Ajoute("l\xe2\x80\x99\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80", b);
    const std::string ecrit = plat::EcrivainRTF::Ecris(t);
    const std::string mains =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\froman{\\*\\panose 0}Times;}}"
        "{\\colortbl;\\red10\\green20\\blue30;}{\\info{\\title T}}{\\*\\generator x;}\\pard\\qj\\plain\\f1\\fs20"
        "\\cf1 a\\'e9\\uc2\\u8364??b\\uc1\\line\\tab{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt y}}\\bin3 abc"
        "\\ul z\\ulnone\\up6 u\\dn6 d\\sub s\\nosupersub\\highlight1 h}";
    return {Octets(ecrit.begin(), ecrit.end()), Octets(mains.begin(), mains.end())};
}
