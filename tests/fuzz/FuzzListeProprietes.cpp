// Settings property lists: the input is the text of a user-defaults file.
// A list that reads is written back; a value written back reads again to a
// list that writes the same text (a fixed point after one turn), and the
// archived form of the value reads back to it.
#include <string>
#include <vector>

#include "platform/defaults/ListeProprietes.h"
#include "tests/fuzz/Harnais.h"

using plat::ValeurPref;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    ValeurPref lue = ValeurPref::Entier(7);
    if (!plat::LisListeProprietes(reinterpret_cast<const char*>(donnees), taille, &lue)) {
        // A refused text leaves the value as it was.
        FUZZ_VERIFIE(lue == ValeurPref::Entier(7));
        return 0;
    }
    std::string ecrit;
    // A value read may hold what a list cannot carry (a character that XML
    // refuses): writing it is then refused, and nothing is written.
    if (!plat::EcrisListeProprietes(lue, ecrit)) {
        FUZZ_VERIFIE(ecrit.empty());
        return 0;
    }
    ValeurPref relue;
    FUZZ_VERIFIE(plat::LisListeProprietes(ecrit.data(), ecrit.size(), &relue));
    std::string reecrit;
    FUZZ_VERIFIE(plat::EcrisListeProprietes(relue, reecrit));
    FUZZ_VERIFIE(reecrit == ecrit);
    ValeurPref desarchivee;
    FUZZ_VERIFIE(plat::DesarchiveValeur(plat::ArchiveValeur(relue), &desarchivee));
    std::string archive;
    FUZZ_VERIFIE(plat::EcrisListeProprietes(desarchivee, archive) && archive == ecrit);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    ValeurPref::Dictionnaire d;
    d["oui"] = ValeurPref::Booleen(true);
    d["non"] = ValeurPref::Booleen(false);
    d["n"] = ValeurPref::Entier(-9007199254740993LL);
    d["r"] = ValeurPref::Reel(0.61176470588);
    d["texte"] = ValeurPref::Chaine("«Guillemets» & <balises>\r\n\tété");
    d["octets"] = ValeurPref::Donnees({0, 1, 2, 0xFF, 0x80});
    d["vide"] = ValeurPref::Donnees({});
    d["liste"] =
        ValeurPref::DeTableau({ValeurPref::Entier(3), ValeurPref::DeDictionnaire({{"objet", ValeurPref::Chaine("x")}}),
                               ValeurPref::DeTableau({})});
    std::vector<Octets> graines;
    for (const ValeurPref& v : {ValeurPref::DeDictionnaire(std::move(d)), ValeurPref::Chaine("seule"),
                                ValeurPref::Reel(-1e300), ValeurPref::DeDictionnaire({})}) {
        std::string texte;
        if (plat::EcrisListeProprietes(v, texte)) graines.emplace_back(texte.begin(), texte.end());
    }
    const std::string faites[] = {
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><real>NaN</real></plist>",
        "<plist><array><real>inf</real><real>0x1p-3</real><integer>-0</integer><true/><false/></array></plist>",
        "<plist><dict><key>a&amp;b</key><string>&#x1F600;&#233;</string><key>a</key><data>AAEC\n/w==</data>"
        "</dict></plist>",
    };
    for (const std::string& t : faites) graines.emplace_back(t.begin(), t.end());
    return graines;
}
