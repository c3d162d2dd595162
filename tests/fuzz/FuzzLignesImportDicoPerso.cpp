// Import files of the personal dictionary: the input is the file. Its lines
// are read, split into fields and sorted into an import report as the import
// does; every promise of the reader, the split and the report is checked.
#include <sstream>
#include <string>

#include "dictionaries/personal/LecteurLignesImport.h"
#include "dictionaries/personal/LigneDicoPerso.h"
#include "dictionaries/personal/ResultatImportationDicoU.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees), taille));
    LecteurLignesImport lecteur(flux);
    ResultatImportationDicoU rapport;
    std::string ligne;
    size_t lignes = 0;
    size_t octets = 0;
    while (lecteur.LisLigne(ligne)) {
        // A line has to use up at least one byte of input, so more lines than bytes means the
        // reader no longer advances; an empty input must give none.
        FUZZ_VERIFIE(++lignes <= taille);
        FUZZ_VERIFIE(ligne.size() <= LecteurLignesImport::kTailleLigneMax);
        octets += ligne.size();
        for (const char c : ligne) {
            // Plain char may be signed: without the cast, a UTF-8 byte such as 0xC3 would be
            // negative and fail the test against 31.
            const auto o = static_cast<unsigned char>(c);
            FUZZ_VERIFIE((o > 31 || o == '\t') && o != 127 && o != 255);
        }
        // Blank lines count in lignes but not in the report, hence <= rather than equality after
        // the loop.
        if (ligne.empty()) continue;
        if (lignedicoperso::EstCommentaire(ligne)) {
            rapport.CompteCommentaire();
            continue;
        }
        const auto champs = lignedicoperso::DecoupeChamps(ligne);
        FUZZ_VERIFIE(!champs.empty() && champs.size() <= lignedicoperso::kNbChampsMax);
        const std::string definition = lignedicoperso::DesechappeDefinition(champs.back());
        FUZZ_VERIFIE(definition.size() <= champs.back().size());
        const size_t n = champs.size();
        // The first seed's maison line has seven tabs, so eight fields, and counts as an addition;
        // a line of three goes to the report, which has to accept it.
        if (n == 1 || n == 2 || n == 8)
            rapport.CompteAjout();
        else
            FUZZ_VERIFIE(rapport.AjouteLigne(ResultatImportationDicoU::kFormatInconnu, ligne));
    }
    // Dropped separators and control bytes make the total smaller; bytes invented or returned
    // twice could push it over.
    FUZZ_VERIFIE(octets <= taille);
    FUZZ_VERIFIE(rapport.DonneNbLignesLues() <= static_cast<int>(lignes));
    const std::string texte = rapport.DonneTexteRapport();
    FUZZ_VERIFIE(rapport.DonneNbNonReconnues() == 0 || !texte.empty());
    FUZZ_VERIFIE(!rapport.DonnePhraseAjouts(true).empty());
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    // The third seed gives its length, 27, because it holds a NUL at which construction from the
    // bare literal would stop.
    const std::string graines[] = {
        "\xEF\xBB\xBF////Ce fichier\r/// MOT\tCATEGORIE\rmaison\tNom\tmaison\tmaisons\t\t\tChose\tune \\tdef\\r\r",
        "zibroulette\r\nfiner\tVerbe\r\n\r\n",
        std::string("a\r\0b\xFF\x01\x7F\t\t\t\t\t\t\t\t\tneuf\r\xEF\xBB\xBFmot", 27),
        std::string(70000, 'x') + "\rsuite",
    };
    std::vector<Octets> octets;
    for (const auto& g : graines) octets.emplace_back(g.begin(), g.end());
    return octets;
}
