// Nouns and adjectives of a written lexicon found again by the word lookup:
// adjectives in -ant beside their neighbours, whatever the word list.
//
// A noun or adjective entry (categories 42 to 150) carries its inflection
// word after its category: the reading builder asks whether the text after
// the stem is an ending that word allows. An entry written with its category
// alone leaves the builder to read the bits that follow as that word, so
// whether it is found then depends on its neighbours in the trie.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::InstalleLexique;
using essai_lexique::NouvelEcrivain;

// Inflection words of the first table: masculine singular, and one with bit
// 0x1000 (never read).
constexpr uint32_t kMasculinSingulier = 21 << 4 | 4;
constexpr uint32_t kJamaisLu = 0x1000;

class Positions : public RecepteurEntrees {
public:
    void Recoit(const EntreeTrouvee& e) override { positions.push_back(e.position); }
    std::vector<int32_t> positions;
};

// A noun or adjective with its inflection word (index of the first table),
// no second word, no 8-bit value and an empty trait list.
SuiteBits Flechi(uint16_t categorie, int mot = 0)
{
    return SuiteBits().Categorie(categorie, 0, false).Code(4, mot).Bit(false).Bit(false).CodeTrait(0);
}

struct Lexique {
    AnalexLectures analex;
    Dico dico{&analex};
    EcrivainLexique ecrivain = NouvelEcrivain();
    std::vector<std::pair<std::string, int>> cles;

    Lexique(const std::vector<std::pair<const char*, uint16_t>>& mots, int motGalant = 0)
    {
        std::vector<uint32_t> t1(192, kMasculinSingulier), t2(64, 0);
        t1[1] = kJamaisLu;
        ecrivain.MetsTablesFlexion(t1, t2);
        for (const auto& [forme, categorie] : mots) {
            const int mot = std::string(forme) == "galant" ? motGalant : 0;
            cles.emplace_back(forme, ecrivain.AjouteLexeme(forme, Flechi(categorie, mot)));
        }
        std::string erreur;
        EXPECT_TRUE(ecrivain.Termine(&erreur)) << erreur;
        InstalleLexique(ecrivain);
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
        EXPECT_TRUE(dico.EstOuvert());
    }
    ~Lexique() { LibereDonneesLexique(); }

    // The readings of the lexeme of a form looked up in a text that starts
    // with it.
    int Lectures(const std::string& texte, int cle, bool tolerant)
    {
        analex.Vide();
        dico.ChercheForme(texte.data(), texte.data() + texte.size(), tolerant, true, false, -1);
        const std::string forme = texte.substr(0, texte.find(' '));
        int n = 0;
        for (const auto& l : analex.mesLectures) {
            if (l.noLexie != ecrivain.DonnePosition(cle)) continue;
            ++n;
            EXPECT_EQ(l.forme, forme);
            EXPECT_EQ(l.corrections, 0) << forme;
            EXPECT_EQ(l.classeFlexion, 1 << 2 | 1) << forme;  // masculine singular
        }
        return n;
    }
    int LecturesGuidees(const std::string& forme, int cle)
    {
        analex.Vide();
        dico.AnalyseForme(forme.data(), forme.data() + forme.size(), -1);
        int n = 0;
        for (const auto& l : analex.mesLectures) n += l.noLexie == ecrivain.DonnePosition(cle) && l.corrections == 0;
        return n;
    }
    bool TrouveeExacte(const std::string& forme, int cle) const
    {
        Positions p;
        dico.ChercheExacte(forme.data(), forme.data() + forme.size(), p);
        // Every payload along the form: its own entry last.
        return !p.positions.empty() && p.positions.back() == ecrivain.DonnePosition(cle);
    }
};

using Mots = std::vector<std::pair<const char*, uint16_t>>;

TEST(RechercheAdjectifs, ChaqueMotEcritEstLuQuelsQueSoientSesVoisins)
{
    // Nouns (45) and adjectives (51) in alphabetical order; the second and
    // third lists change the neighbours of the adjectives.
    const Mots listes[] = {
        {{"chat", 45},
         {"fatigant", 51},
         {"galant", 51},
         {"intrigant", 51},
         {"le", 45},
         {"objet", 45},
         {"provocant", 51}},
        {{"chat", 45}, {"fatigant", 51}, {"le", 45}, {"objet", 45}},
        {{"fatigant", 51}, {"fatigue", 45}, {"galant", 51}, {"galanterie", 45}, {"intrigant", 51}, {"intrigue", 45}},
    };
    for (const Mots& mots : listes) {
        Lexique l(mots);
        for (const auto& [forme, cle] : l.cles) {
            EXPECT_TRUE(l.TrouveeExacte(forme, cle)) << forme;
            EXPECT_EQ(l.Lectures(forme, cle, false), 1) << forme;
            EXPECT_EQ(l.Lectures(forme, cle, true), 1) << forme;
            EXPECT_GE(l.LecturesGuidees(forme, cle), 1) << forme;
            // Followed by more text, the word ends at the space.
            EXPECT_EQ(l.Lectures(forme + " homme", cle, false), 1) << forme;
        }
    }
}

TEST(RechercheAdjectifs, LeMotDeFlexionDecideDeLaLecture)
{
    // "galant" with an inflection word that is never read: its entry is
    // reached, but it gives no reading; its neighbours are unchanged.
    const Mots mots = {{"fatigant", 51}, {"galant", 51}, {"intrigant", 51}};
    Lexique l(mots, 1);
    for (const auto& [forme, cle] : l.cles) {
        EXPECT_TRUE(l.TrouveeExacte(forme, cle)) << forme;
        EXPECT_EQ(l.Lectures(forme, cle, false), forme == "galant" ? 0 : 1) << forme;
    }
    // A longer form is no ending of a masculine singular word.
    EXPECT_EQ(l.Lectures("fatiganteries", l.cles[0].second, false), 0);
}

}  // namespace
