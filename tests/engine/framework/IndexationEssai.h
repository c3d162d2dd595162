#pragma once
// Helpers of the corpus index tests: a scratch folder, files written and
// read as bytes, and a receiver that keeps the indexer's messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"
#include "engine/framework/IndexationFichiers.h"
#include "engine/framework/IndexationFichiersReceveur.h"

namespace indexation_essai {

inline UniChaine U(const std::string& texte)
{
    return UniChaine(texte.c_str(), UniChaine::kCodageUTF8);
}

inline std::string Utf8(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageUTF8);
}

// Keeps every message, in UTF-8.
class ReceveurEssai : public bdx::IndexationFichiersReceveur {
public:
    void RecoisMessage(bdx::IndexationFichiers& /*indexeur*/, const UniChaine& message) override
    {
        mesMessages.push_back(Utf8(message));
    }
    std::vector<std::string> mesMessages;
};

// A fresh folder per test, removed at the end.
class DossierEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        monDossier = std::filesystem::temp_directory_path() / (std::string("indexation-") + info->test_suite_name() +
                                                               "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(monDossier);
        std::filesystem::create_directories(monDossier);
    }
    void TearDown() override { std::filesystem::remove_all(monDossier); }

    std::string Chemin(const std::string& nom) const { return (monDossier / nom).string(); }
    UniChemin UChemin(const std::string& nom) const { return UniChemin(Chemin(nom).c_str()); }

    void Ecris(const std::string& nom, const std::string& octets) const
    {
        std::ofstream f(Chemin(nom), std::ios::binary);
        f << octets;
    }
    std::string Lis(const std::string& nom) const
    {
        std::ifstream f(Chemin(nom), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // An indexer whose corpus is the named files of the folder, with the
    // messages kept.
    void Prepare(bdx::IndexationFichiers& indexeur, const std::vector<std::string>& noms)
    {
        indexeur.DefinisReceveur(&monReceveur);
        indexeur.DefinisDossierCorpus(UniChemin(monDossier.string().c_str()));
        bdx::ListeT<UniChemin> chemins;
        for (const std::string& nom : noms) chemins.AjouteFin(UniChemin(nom.c_str()));
        indexeur.DefinisFichiers(chemins);
    }

    std::filesystem::path monDossier;
    ReceveurEssai monReceveur;
};

}  // namespace indexation_essai
