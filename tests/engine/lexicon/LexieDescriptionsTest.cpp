// Descriptions and trait texts of lexeme records.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/EtiquettesRemarques.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/TablesCooc.h"

namespace {

// The storage behind a record, held by the test: the record keeps bare pointers into these
// vectors, so they must outlive its use and must not grow once it is built.
struct DonneesDescriptions {
    std::vector<TraitLexie> mesT;
    std::vector<SememeLexie> mesS;
    std::map<int, std::string> mesTextes;
};

// A record in a pool whose traits, sememes and trait texts the test sets.
class LexieDescriptions : public Lexie {
public:
    LexieDescriptions(Tas* tas, DonneesDescriptions* d, uint16_t categorie) : mesDonnees(d)
    {
        monTas = tas;
        maCategorie = categorie;
        // A zero entry closes each array. The address is taken after this last push_back, which
        // may move the vector's storage.
        d->mesT.push_back(TraitLexie{0, 0, 0, 0});
        mesTraits = d->mesT.data();
        d->mesS.push_back(SememeLexie{});
        mesSememes = d->mesS.data();
    }
    // Replaces the lookup of trait texts by the test's map. An unknown code gives an empty text of
    // length 0, and a long text is cut to capacite - 1 bytes plus the terminator, so capacite must
    // be at least 1.
    int DonneTexteTraitNiveaux(int code, int, char* dest, int capacite, bool* marque) override
    {
        if (marque != nullptr) *marque = false;
        auto it = mesDonnees->mesTextes.find(code);
        const std::string texte = it != mesDonnees->mesTextes.end() ? it->second : std::string();
        const int n = std::min<int>(static_cast<int>(texte.size()), capacite - 1);
        std::memcpy(dest, texte.data(), static_cast<size_t>(n));
        dest[n] = 0;
        return n;
    }

private:
    DonneesDescriptions* mesDonnees;
};

class LexieDescriptionsTest : public ::testing::Test {
protected:
    // An empty set of tables is in place during each test and is removed afterwards, so nothing
    // installed passes to the next one.
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override { InstalleTablesCooc(nullptr); }

    LexieDescriptions* Nouvelle(uint16_t categorie, std::vector<uint16_t> codes, std::vector<uint16_t> semantiques = {},
                                std::map<int, std::string> textes = {})
    {
        // Held by unique_ptr so that the address given to the record stays good when the vector
        // grows for the next one.
        auto& d = mesDonnees.emplace_back(std::make_unique<DonneesDescriptions>());
        for (uint16_t c : codes) d->mesT.push_back(TraitLexie{0, c, 0, 255});
        // A text needs a trait of the same code in the record's list as well. This loop must come
        // before the map is moved from.
        for (const auto& [code, texte] : textes) d->mesT.push_back(TraitLexie{0, static_cast<uint16_t>(code), 0, 255});
        for (uint16_t s : semantiques) d->mesS.push_back(SememeLexie{0, s, 0, 255, 0, 0});
        d->mesTextes = std::move(textes);
        return new (&monTas) LexieDescriptions(&monTas, d.get(), categorie);
    }

    Tas monTas{65536, 65536};
    std::vector<std::unique_ptr<DonneesDescriptions>> mesDonnees;
};

TEST_F(LexieDescriptionsTest, RemarkLabels)
{
    EXPECT_STREQ(TableEtiquettesRemarques[0], "SB_Invalide");
    EXPECT_STREQ(TableEtiquettesRemarques[91], "SB_Fam");
    EXPECT_STREQ(TableEtiquettesRemarques[208], "SB_Vx");
    EXPECT_EQ(DonneIndexEtiquetteRemarque("SB_Vx", 5), 208);
    EXPECT_EQ(DonneIndexEtiquetteRemarque("SB_Nul", 6), -1);

    // A remark text is a label, a space and the remark: "SB_Fam une remarque" gives index 91 and
    // "une remarque".
    auto* l = Nouvelle(45, {}, {}, {{350, "SB_Fam une remarque"}, {351, "SB_Fam"}, {40, "SB_Fam x"}});
    char* reste = nullptr;
    int index = -1;
    l->DonneEtiquetteTrait(350, &reste, &index);
    EXPECT_EQ(index, 91);
    ASSERT_NE(reste, nullptr);
    EXPECT_STREQ(reste, "une remarque");
    l->DonneEtiquetteTrait(351, &reste, &index);  // no space
    EXPECT_EQ(reste, nullptr);
    // Index 0 is the entry "SB_Invalide", so it stands for no label found.
    EXPECT_EQ(index, 0);
    l->DonneEtiquetteTrait(40, &reste, &index);  // not a remark trait
    EXPECT_EQ(reste, nullptr);
    EXPECT_EQ(index, 0);
    // The text of a remark trait comes without its label.
    EXPECT_STREQ(l->DonneTexteTrait(350, nullptr, 0, 0), "une remarque");
}

TEST_F(LexieDescriptionsTest, ProperNounDescriptions)
{
    struct Cas {
        std::vector<uint16_t> semantiques;
        int style;
        std::string attendu;
    };
    // Several descriptions are joined by commas, with " ou " before the last. Sememe 1672 gives
    // its text when alone and drops out beside 1524.
    const std::vector<Cas> cas = {
        {{1726, 1783}, 0, std::string("prénom"_mr) + " ou nom de famille"},
        {{1524, 1811, 1647}, 0, std::string("nom d’une localité, nom d’une région ou nom d’une île"_mr)},
        {{1672}, 0, std::string("lettre diacritée"_mr)},
        {{1672, 1524}, 0, std::string("nom d’une localité"_mr)},
        {{}, 0, ""},
    };
    for (const Cas& c : cas) {
        auto* l = Nouvelle(68, {}, c.semantiques);
        const char* d = l->DonneDescriptionNomPropre(c.style, nullptr, 0);
        // The byte just before the text is a flag, 0 here, so the pointer returned is not the
        // start of the buffer.
        EXPECT_EQ(d[-1], 0);
        EXPECT_EQ(std::string(d), c.attendu);
    }
    // The flag byte and a buffer too small: cut, no overflow.
    auto* l = Nouvelle(68, {}, {1783, 1726});
    char petit[8];
    // Of the 8 bytes, one goes to the flag and one to the terminator, which leaves 6 characters.
    EXPECT_EQ(std::string(l->DonneDescriptionNomPropre(0, petit, sizeof petit)).size(), 6u);
    // Trait 105 suppresses the description, although sememe 1783 would give one.
    auto* cache = Nouvelle(68, {105}, {1783});
    EXPECT_STREQ(cache->DonneDescriptionNomPropre(0, nullptr, 0), "");
}

TEST_F(LexieDescriptionsTest, AbbreviationsInTheLevelStyle)
{
    auto* sigle = Nouvelle(68, {}, {}, {{345, "Organisation des Nations unies"}});
    // Style 5 puts "Sigle de " before the expansion held by trait 345, while style 0 gives that
    // expansion as it is.
    const std::string niveaux = sigle->DonneDescriptionNomPropre(5, nullptr, 0);
    EXPECT_EQ(niveaux.rfind("Sigle de ", 0), 0u) << niveaux;
    EXPECT_STREQ(sigle->DonneDescriptionNomPropre(0, nullptr, 0), "Organisation des Nations unies");
    // A leading "@" is kept apart as the byte before the text.
    auto* marque = Nouvelle(45, {}, {}, {{40, "@a@b"}});
    const char* t = marque->DonneTexteTrait(40, nullptr, 0, 0);
    EXPECT_EQ(t[-1], 0x40);
    // The first "@" has gone to the byte before the text, and the second has become a comma and a
    // space.
    EXPECT_STREQ(t, "a, b");
}

TEST_F(LexieDescriptionsTest, HeadwordAmongSubEntries)
{
    // In the text of trait 45 the headword is what follows "@B00001". Without such a part the
    // result is empty, while the text of trait 36 is taken whole.
    auto* l = Nouvelle(45, {}, {}, {{45, "123456abc@B00001Vedette"}});
    EXPECT_STREQ(l->DonneMotVedette(), "Vedette");
    auto* sans = Nouvelle(45, {}, {}, {{45, "123456abc"}});
    EXPECT_STREQ(sans->DonneMotVedette(), "");
    auto* t36 = Nouvelle(45, {}, {}, {{36, "trente-six"}});
    EXPECT_STREQ(t36->DonneMotVedette(), "trente-six");
}

TEST_F(LexieDescriptionsTest, CompanyOrBrand)
{
    EXPECT_TRUE(Nouvelle(68, {}, {1532})->EstNomDeSocieteOuMarque());
    // A second sememe, 1783, is enough to turn the answer to false.
    EXPECT_FALSE(Nouvelle(68, {}, {1532, 1783})->EstNomDeSocieteOuMarque());
    EXPECT_TRUE(Nouvelle(45, {1180})->EstNomDeSocieteOuMarque());
    // Trait 1180 counts for category 45 but not for 51.
    EXPECT_FALSE(Nouvelle(51, {1180})->EstNomDeSocieteOuMarque());
}

}  // namespace
