// The pattern and anagram searches of the query interface on the word lists
// the build compiled: the input's first byte chooses the search and its
// options, the rest is the text (Mac Roman, every byte a character). Any
// text must give at most 500 records, as many as the count says, and a
// total of at least that count.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

#include "app/shell/DemarrageMoteur.h"
#include "dictionaries/InterfaceAnalex.h"
#include "tests/fuzz/Harnais.h"
#include "tests/fuzz/LexiqueFuzz.h"

namespace {

// Made once with the engine; null without a lexicon.
InterfaceAnalex* Interface()
{
    static std::once_flag une;
    static InterfaceAnalex* interface = nullptr;
    std::call_once(une, [] {
        const std::string dossier = fuzz::DossierLexiqueCompile();
        if (!std::filesystem::is_regular_file(dossier + "/Zaduzodu.psi") || !DemarreMoteur(dossier)) return;
        interface = new InterfaceAnalex();
        if (interface->DonneAnalex() == nullptr) {
            delete interface;
            interface = nullptr;
        }
    });
    return interface;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    InterfaceAnalex* interface = Interface();
    if (interface == nullptr || taille == 0) return 0;
    const unsigned choix = donnees[0];
    const UniChaine texte(reinterpret_cast<const char*>(donnees + 1), UniChaine::kCodageMacRoman,
                          static_cast<int>(std::min<size_t>(taille - 1, 400)));
    InterfaceAnalex::ListeMotsResultat records;
    int rendus = -1, total = -1;
    const unsigned options = (choix >> 1) & 0x3F;
    if ((choix & 1) == 0) {
        if (interface->ChercheMotif(texte, options, true, &records, &rendus, &total)) {
            FUZZ_VERIFIE(rendus == static_cast<int>(records.size()));
        } else {
            FUZZ_VERIFIE(rendus == 0 && total == 0 && records.empty());
        }
    } else {
        UniChaine resume;
        FUZZ_VERIFIE(interface->ChercheAnagrammes(texte, options, &records, &rendus, &total, &resume));
        FUZZ_VERIFIE(rendus == static_cast<int>(records.size()));
        FUZZ_VERIFIE(resume.Longueur() < 60 + 2 + 200);
    }
    FUZZ_VERIFIE(rendus <= 500 && total >= rendus);
    for (InterfaceAnalex::MotResultat* r : records) delete r;
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* t : {"\x00"
                          "ch?t",
                          "\x00"
                          "*tion",
                          "\x00"
                          "**",
                          "\x01"
                          "chien",
                          "\x01"
                          "orange",
                          "\x11"
                          "rage??",
                          "\x01"
                          "neige",
                          "\x03"
                          "&#?abc",
                          "\x00"
                          "{chat}",
                          "\x01"
                          "abcdefghijklmnopqrstuvwxyzab"}) {
        const std::string s(t, 1 + std::strlen(t + 1));
        graines.emplace_back(s.begin(), s.end());
    }
    return graines;
}

void fuzz::DemarreFuzz()
{
    (void)Interface();
}
