// The readers of the semantic sources: ICU's French names (the territories,
// languages, currencies and units it has on every machine), the islands
// that iso-codes' names name, the head noun of a name, the cities where
// French is spoken; and, on the build's own sources, the figures of the
// compiled report.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurIsoCodes.h"
#include "engine/lexicon/generateur/LecteurNomsIcu.h"
#include "engine/lexicon/generateur/LecteurVilles.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

bool Contient(const std::vector<NomIcu>& noms, const std::string& code, const std::string& nom)
{
    return std::any_of(noms.begin(), noms.end(), [&](const NomIcu& n) { return n.code == code && n.nom == nom; });
}

TEST(SourcesSemantiquesTest, IcuNamesInFrench)
{
    EXPECT_TRUE(Contient(LecteurNomsIcu::Pays(), "FR", "France"));
    EXPECT_TRUE(Contient(LecteurNomsIcu::Pays(), "DE", "Allemagne"));
    EXPECT_TRUE(Contient(LecteurNomsIcu::Langues(), "fr", "fran\u00e7ais"));
    EXPECT_TRUE(Contient(LecteurNomsIcu::Monnaies(), "EUR", "euro"));
    EXPECT_TRUE(Contient(LecteurNomsIcu::Unites(), "length-kilometer", "kilom\u00e8tre"));
    EXPECT_TRUE(Contient(LecteurNomsIcu::Unites(), "duration-hour", "heure"));
    EXPECT_GT(LecteurNomsIcu::Pays().size(), 200u);
    EXPECT_NE(LecteurNomsIcu::Version().find("CLDR"), std::string::npos);
}

TEST(SourcesSemantiquesTest, HeadNounsAndIslands)
{
    const std::pair<const char*, const char*> tetes[] = {
        {"dollar des \u00c9tats-Unis", "dollar"},
        {"m\u00e8tre par seconde", "m\u00e8tre"},
        {"euro", "euro"},
        {"1 pouce", ""},
        {"% de", ""},
        {"", ""},
    };
    for (const auto& [nom, tete] : tetes) EXPECT_EQ(NomTete(nom), tete) << nom;
    const std::pair<const char*, const char*> iles[] = {
        {"Christmas, \u00cele", "Christmas"},
        {"Salomon, \u00celes", "Salomon"},
        {"\u00eeles Cook", "Cook"},
        {"\u00cele Bouvet", "Bouvet"},
        {"Cocos (Keeling), \u00celes", ""},
        {"\u00eeles Heard-et-MacDonald", "Heard-et-MacDonald"},
        {"\u00cele de Man", ""},
        {"France", ""},
        {"Mobile", ""},
    };
    for (const auto& [nom, ile] : iles) EXPECT_EQ(LecteurIsoCodes::IleNommee(nom), ile) << nom;
}

// iso-codes' names in French (the build needs the package); a folder
// without them stops the reading, naming the package.
TEST(SourcesSemantiquesTest, IsoCodesNamesInFrench)
{
    const std::string partage = DossierPartage();
    const std::vector<NomIso> noms =
        LecteurIsoCodes::Lis(partage + "/iso-codes/json", partage + "/locale/fr/LC_MESSAGES");
    const auto a = [&](NomIso::Sorte sorte, const std::string& code, const std::string& nom) {
        return std::any_of(noms.begin(), noms.end(),
                           [&](const NomIso& n) { return n.sorte == sorte && n.code == code && n.nom == nom; });
    };
    EXPECT_TRUE(a(NomIso::pays, "DE", "Allemagne"));
    EXPECT_TRUE(a(NomIso::subdivision, "FR-BRE", "Bretagne"));
    EXPECT_TRUE(a(NomIso::subdivision, "CH-GE", "Gen\u00e8ve"));
    EXPECT_TRUE(a(NomIso::ile, "CK", "Cook"));
    try {
        LecteurIsoCodes::Lis("/nonexistent/iso-codes/json", "/nonexistent/locale");
        ADD_FAILURE() << "a missing folder was read";
    } catch (const ErreurSourceLexique& e) {
        EXPECT_NE(std::string(e.what()).find("iso-codes"), std::string::npos) << e.what();
    }
}

TEST(SourcesSemantiquesTest, TheCitiesWhereFrenchIsSpoken)
{
    const std::vector<Ville> v = LecteurVilles::LisTexte(
        "[{\"name\":\"Paris\",\"country\":\"FR\",\"admin1\":\"11\"},"
        "{\"name\":\"Qu\\u00e9bec\",\"country\":\"CA\",\"admin1\":\"10\"},"
        "{\"name\":\"Toronto\",\"country\":\"CA\",\"admin1\":\"08\"},"
        "{\"name\":\"Li\\u00e8ge\",\"country\":\"BE\"},{\"name\":\"Berlin\",\"country\":\"DE\"},"
        "{\"name\":\"\",\"country\":\"FR\"},{\"country\":\"FR\"}]",
        "cities.json");
    ASSERT_EQ(v.size(), 5u);
    const std::pair<const char*, bool> attendus[] = {
        {"Paris", true}, {"Qu\u00e9bec", true}, {"Toronto", false}, {"Li\u00e8ge", true}, {"Berlin", false}};
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].nom, attendus[i].first);
        EXPECT_EQ(v[i].francophone, attendus[i].second) << v[i].nom;
    }
}

// The report of the build's lexicon: per code, enough lexemes carry their
// senses (at least 150 countries, 400 regions, 900 towns where French is
// spoken, 200 languages, 60 units and 20 currencies), and the notices of
// the sources lie beside it.
TEST(SourcesSemantiquesTest, TheBuildsReportCountsTheSenses)
{
    const std::string donnees = VariableOu("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
    std::ifstream f(donnees + "/Zaduzodu.rapport");
    ASSERT_TRUE(f) << "no compiled lexicon in " << donnees;
    std::ostringstream o;
    o << f.rdbuf();
    const std::string rapport = o.str();
    // The lexemes given a code's sense, by one source when it is named.
    const auto figure = [&](const std::string& code, const std::string& source = "") -> long {
        const std::size_t l = rapport.find("\n  " + code + ":");
        if (l == std::string::npos) return -1;
        const std::size_t fin = rapport.find('\n', l + 1);
        const std::size_t debut = rapport.find("; lexemes ", l);
        if (debut == std::string::npos || debut > fin) return -1;
        if (source.empty()) return std::stol(rapport.substr(debut + 10));
        const std::size_t p = rapport.find(source + " ", debut);
        if (p == std::string::npos || p > fin) return -1;
        return std::stol(rapport.substr(p + source.size() + 1));
    };
    EXPECT_GE(figure("1560"), 150) << rapport;
    EXPECT_GE(figure("1811"), 400);
    EXPECT_GE(figure("1668"), 200);
    EXPECT_GE(figure("1703", "ICU (units)"), 60);
    EXPECT_GE(figure("1703", "ICU (currencies)"), 20);
    for (const char* notice : {"Zaduzodu.icu.notice", "Zaduzodu.iso-codes.notice"})
        EXPECT_TRUE(std::ifstream(donnees + "/" + notice).good()) << notice;
    if (DossierVilles().empty()) {
        EXPECT_NE(rapport.find("cities: none"), std::string::npos);
    } else {
        EXPECT_GE(figure("1524", "cities.json"), 900);
        EXPECT_TRUE(std::ifstream(donnees + "/Zaduzodu.villes.notice").good());
    }
}

}  // namespace
