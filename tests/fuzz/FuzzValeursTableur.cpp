// The spreadsheet's answers: the add-in's «DonneValeurs» reply, the "A1"
// addresses its object model gives, and the texts it answers for shapes,
// comments and titles (in any text type). The first byte chooses the
// reader (and, for a text, its type), the rest is its bytes. A reply gives
// at most the rows it holds and never a value that runs past its cell; an
// address decodes to bounds inside the sheet, and a decoded cell written
// back decodes to itself; a text gives at most one byte a character.
#include <string>
#include <vector>

#include "connectors/office/RefExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "connectors/office/ValeursExcel.h"
#include "tests/fuzz/Harnais.h"

namespace {

bool DansFeuille(int r, int c)
{
    return r >= 1 && r <= TexteurExcelCtrl::kRangeesMax && c >= 1 && c <= TexteurExcelCtrl::kColonnesMax;
}

void LisValeurs(const std::string& texte)
{
    ValeursExcel valeurs;
    const bool lu = valeurs.LisReponse(texte);
    FUZZ_VERIFIE(lu || (valeurs.Rangees() == 0 && valeurs.Colonnes() == 0));
    FUZZ_VERIFIE(valeurs.Rangees() >= 0 && valeurs.Rangees() <= ValeursExcel::kRangeesMax);
    FUZZ_VERIFIE(valeurs.Colonnes() >= 0 && valeurs.Colonnes() <= ValeursExcel::kColonnesMax);
    size_t septs = 0;
    for (char c : texte) septs += c == 7;
    FUZZ_VERIFIE(static_cast<size_t>(valeurs.Rangees()) <= septs);
    std::string v;
    size_t total = 0;
    for (int i = 0; i <= valeurs.Rangees() + 1; ++i) {
        for (int j = 0; j <= valeurs.Colonnes() + 1 && j < 300; ++j) {
            const bool existe = valeurs.DonneValeur(i, j, v);
            FUZZ_VERIFIE(existe == !v.empty());
            if (i < 1 || j < 1 || i > valeurs.Rangees() || j > valeurs.Colonnes()) FUZZ_VERIFIE(!existe);
            FUZZ_VERIFIE(v.find('\7') == std::string::npos && v.find('\b') == std::string::npos);
            total += v.size();
        }
        if (total > 4 * texte.size() + 64) break;
    }
}

void LisAdresse(const std::string& texte)
{
    int r = 0, c = 0;
    if (TexteurExcelCtrl::DecodeCellule(texte.c_str(), r, c)) {
        FUZZ_VERIFIE(DansFeuille(r, c));
        const std::string ecrite = TexteurExcelCtrl::ConstruisAdresse(r, r, c, c);
        FUZZ_VERIFIE(!ecrite.empty());
        size_t chiffre = ecrite.find_first_of("0123456789");
        const std::string avecDollars = "$" + ecrite.substr(0, chiffre) + "$" + ecrite.substr(chiffre);
        int r2 = 0, c2 = 0;
        FUZZ_VERIFIE(TexteurExcelCtrl::DecodeCellule(avecDollars.c_str(), r2, c2) && r2 == r && c2 == c);
    }
    for (bool parDefaut : {false, true}) {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        int lectures = 0;
        const bool decode = TexteurExcelCtrl::DecodePlage(texte.c_str(), parDefaut, r1, c1, r2, c2, [&] {
            ++lectures;
            return std::string("$B$2:$D$9");
        });
        FUZZ_VERIFIE(lectures <= 1);
        if (decode) FUZZ_VERIFIE(DansFeuille(r1, c1) && DansFeuille(r2, c2));
    }
}

void LisTexte(std::uint8_t sorte, const std::string& octets)
{
    static const plat::OSType kTypes[] = {plat::typeChar, plat::typeUnicodeText, plat::typeUTF8Text,
                                          plat::typeUTF16ExternalRepresentation, plat::typeSInt32};
    const AEDesc d(kTypes[(sorte >> 2) % 5], octets.data(), octets.size());
    const std::string texte = RefExcel::OctetsTexte(d);
    FUZZ_VERIFIE(texte.size() <= octets.size() + 16);
    FUZZ_VERIFIE(texte.find('\0') == std::string::npos || d.Type() == plat::typeChar);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const std::string texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    if (donnees[0] & 2) {
        LisTexte(donnees[0], texte);
    } else if (donnees[0] & 1) {
        LisAdresse(texte);
    } else {
        LisValeurs(texte);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    auto graine = [](char sorte, const std::string& texte) {
        fuzz::Octets o{static_cast<uint8_t>(sorte)};
        o.insert(o.end(), texte.begin(), texte.end());
        return o;
    };
    return {graine(0, "2 3\7\bun\bdeux\btrois\7\bquatre\b\bsix"),
            graine(0, "2 1\7\ba"),
            graine(0, "21"),
            graine(1, "$IV$65536"),
            graine(1, "$B$2:$D$9"),
            graine(1, "$3:$7"),
            graine(1, "$B:$D"),
            graine(1, "$1:$65536"),
            graine(2, "Ventes 19\x8Fme"),
            graine(2 | 4, std::string("V\0e\0n\0", 6)),
            graine(2 | 8, "Mois \xC3\xA9t\xC3\xA9")};
}
