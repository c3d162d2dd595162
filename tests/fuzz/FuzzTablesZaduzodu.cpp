// The lexicon's companion tables "Zaduzodu.tables", beside the real lexicon
// the build compiles: the first byte of the input tells whether the closing
// CRC-32 is made right (odd) or left as given (even), so that the fuzzer
// reaches past it; the rest is the file. Tables that load must answer their
// own positions and lexeme numbers; the lexicon is then opened on them and
// forms are looked up, which may find nothing but never reads outside the
// lexicon or its tables. Without a compiled lexicon the harness checks
// nothing.
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/fuzz/Harnais.h"
#include "tests/fuzz/LexiqueFuzz.h"

namespace {

// The folder where the input goes, beside a link to the real lexicon; the
// decoders of the real lexicon installed. Empty without a lexicon.
const std::string& Dossier()
{
    static std::once_flag une;
    static std::string* dossier = new std::string();
    std::call_once(une, [] {
        const std::string d = fuzz::DossierAPartDuLexique("lexique");
        if (d.empty()) return;
        std::filesystem::create_symlink(std::filesystem::absolute(fuzz::DossierLexiqueCompile() + "/Zaduzodu.psi"),
                                        d + "/Zaduzodu.psi");
        *dossier = d;
    });
    return *dossier;
}

// Forms in the engine's 8-bit text: common words, verb forms, an elided
// word, a form with accents, nonsense.
const char* const kFormes[] = {"chat",
                               "mangeaient",
                               "\x8Et\x8E",
                               "galantes",
                               "intriguant",
                               "l'",
                               "aujourd'hui",
                               "z\x8E"
                               "brouille",
                               "Paris",
                               "xqzw"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0 || Dossier().empty()) return 0;
    std::vector<uint8_t> octets(donnees + 1, donnees + taille);
    if ((donnees[0] & 1) != 0 && octets.size() >= 4) {
        const uint32_t crc = Crc32(octets.data(), octets.size() - 4);
        for (int i = 0; i < 4; ++i) octets[octets.size() - 4 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    }
    fuzz::EcrisOctets(Dossier() + "/Zaduzodu.tables", octets.data(), octets.size());
    std::string raison;
    const std::unique_ptr<DonneesZaduzodu> chargees =
        DonneesZaduzodu::Charge(Dossier(), DonneTablesInstallees(), &raison);
    if (chargees == nullptr) {
        FUZZ_VERIFIE(!raison.empty());
        return 0;
    }
    const TablesZaduzodu& tables = chargees->DonneTables();
    for (std::size_t i = 0; i < tables.mesPositionsLexies.size(); i += 1 + tables.mesPositionsLexies.size() / 64) {
        const int32_t no = static_cast<int32_t>(i + 1);
        FUZZ_VERIFIE(tables.DonnePositionLexie(no) == tables.mesPositionsLexies[i]);
        FUZZ_VERIFIE(tables.DonneNoLexie(tables.mesPositionsLexies[i]) == no);
    }
    FUZZ_VERIFIE(tables.DonnePositionLexie(0) == 0 &&
                 tables.DonnePositionLexie(static_cast<int32_t>(tables.mesPositionsLexies.size() + 1)) == 0);

    // The lexicon opened on these tables.
    LibereDonneesLexique();
    MetsDossierLexique(Dossier());
    {
        essai_lexique::AnalexLectures analex;
        Dico dico(&analex);
        analex.monDico = &dico;
        try {
            dico.Ouvre(Dico::kRacineDesTables);
        } catch (int) {
        }
        if (dico.EstOuvert()) {
            for (const char* f : kFormes) {
                const std::string forme = f;
                analex.Vide();
                try {
                    dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
                } catch (int) {
                }
            }
        }
    }
    LibereDonneesLexique();
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    if (Dossier().empty()) return graines;
    const Octets reelles = LisOctets(fuzz::DossierLexiqueCompile() + "/Zaduzodu.tables");
    const auto ajoute = [&graines](uint8_t tete, const std::vector<uint8_t>& octets) {
        Octets g{tete};
        g.insert(g.end(), octets.begin(), octets.end());
        graines.push_back(std::move(g));
    };
    ajoute(0, reelles);
    const std::unique_ptr<TablesZaduzodu> tables = TablesZaduzodu::Lis(reelles.data(), reelles.size());
    if (tables == nullptr) return graines;
    // Tables that still load but say less: no known lexemes, half of the
    // lexeme entries, no letter codes, no paradigms.
    TablesZaduzodu moins = *tables;
    std::fill(moins.mesLexiesConnues.begin(), moins.mesLexiesConnues.end(), 0);
    moins.mesPositionsLexies.resize(moins.mesPositionsLexies.size() / 2);
    moins.mesCodesLettre.clear();
    moins.mesParadigmes.clear();
    ajoute(1, moins.Ecris());
    // Known lexemes past the last entry, inflection tables cut short.
    TablesZaduzodu autres = *tables;
    for (uint32_t& no : autres.mesLexiesConnues) no = no == 0 ? 0 : no + 0x00FFFFFF;
    autres.maTableFlexion1.resize(autres.maTableFlexion1.size() / 3);
    autres.maTableFlexion2.clear();
    ajoute(1, autres.Ecris());
    return graines;
}
