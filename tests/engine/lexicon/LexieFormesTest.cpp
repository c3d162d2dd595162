// Spelling and inflected forms of noun and adjective lexeme records.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"

namespace {

// The traits and trait texts of a test record, owned by the test (records in
// a pool are never destroyed).
struct DonneesFormes {
    std::vector<TraitLexie> mesT;
    std::map<int, std::string> mesTextes;
};

// A record in a pool whose traits and trait texts the test sets directly.
class LexieFormes : public Lexie {
public:
    // The zero entry is added before the address and the count are taken, since push_back may move
    // the storage. The count includes it: a record with no trait has monNbTraits 1.
    LexieFormes(Tas* tas, DonneesFormes* donnees, uint16_t categorie, int32_t codeMorpho) : mesDonnees(donnees)
    {
        monTas = tas;
        maCategorie = categorie;
        monCodeMorpho = codeMorpho;
        mesDonnees->mesT.push_back(TraitLexie{0, 0, 0, 0});
        mesTraits = mesDonnees->mesT.data();
        monNbTraits = static_cast<int32_t>(mesDonnees->mesT.size());
    }
    // Writes through to the record, whose mesTraits points at the same storage. The vector keeps
    // its size, so that pointer stays good.
    void MetsValeurTrait(uint16_t code, int32_t valeur)
    {
        for (TraitLexie& t : mesDonnees->mesT) {
            if (t.monCode == code) t.maValeur = valeur;
        }
    }
    // Copies at most capacite - 1 bytes and then the terminator, so capacite must be at least 1. A
    // code without text gives an empty string.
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
    DonneesFormes* mesDonnees;
};

// The number takes the low four bits and the gender the bits above: Morpho(7, 2) is 2 | 112, or
// 114. A number of 16 or more would spill into the gender.
int32_t Morpho(int genre, int nombre)
{
    return nombre | (genre << 4);
}

std::string Forme(Lexie& l, int genre, int nombre, int options = 0, int combinaison = 0, char* marque = nullptr,
                  int capacite = 256)
{
    // One byte more than the capacity passed on, filled with '#', so that a write past the end
    // shows. The length starts at -1 so that a call that never sets it is noticed.
    std::vector<char> tampon(static_cast<size_t>(capacite) + 1, '#');
    int longueur = -1;
    l.DonneFormeFlechie(0, genre, nombre, combinaison, options, tampon.data(), capacite, longueur, marque);
    EXPECT_EQ(tampon[static_cast<size_t>(capacite)], '#');  // nothing written beyond the capacity
    EXPECT_EQ(static_cast<size_t>(longueur), std::strlen(tampon.data()));
    return std::string(tampon.data(), static_cast<size_t>(std::max(longueur, 0)));
}

class LexieFormesTest : public ::testing::Test {
protected:
    // A record of that category and morphological code, with plain traits
    // and traits holding texts.
    LexieFormes* Nouvelle(uint16_t categorie, int32_t codeMorpho, std::vector<uint16_t> codes = {},
                          std::map<int, std::string> textes = {})
    {
        // The unique_ptr keeps the data at one address while the vector grows, as the record holds
        // a bare pointer to it.
        auto& d = mesDonnees.emplace_back(std::make_unique<DonneesFormes>());
        for (uint16_t c : codes) d->mesT.push_back(TraitLexie{0, c, 0, 255});
        // Each text also gets a trait of its code. The map is read here and moved from just after,
        // so the order matters.
        for (const auto& [code, texte] : textes) d->mesT.push_back(TraitLexie{0, static_cast<uint16_t>(code), 0, 255});
        d->mesTextes = std::move(textes);
        return new (&monTas) LexieFormes(&monTas, d.get(), categorie, codeMorpho);
    }

    Tas monTas{65536, 65536};
    std::vector<std::unique_ptr<DonneesFormes>> mesDonnees;
};

TEST_F(LexieFormesTest, SpellingFromTheStemAndTheModel)
{
    auto* acteur = Nouvelle(45, Morpho(7, 2));
    // The stored form is the stem, and the gender code picks the endings: with code 7, "act" gives
    // acteur, actrice and their plurals.
    acteur->MetsForme("act", 3);
    EXPECT_STREQ(acteur->DonneGraphie(), "acteur");
    char forme[16];
    int longueur = 0;
    acteur->CopieForme(forme, sizeof forme, longueur);
    // CopieForme gives the stem and not the spelling. The string is built from the returned
    // length.
    EXPECT_EQ(std::string(forme, static_cast<size_t>(longueur)), "act");
    EXPECT_EQ(Forme(*acteur, 2, 1), "actrice");
    EXPECT_EQ(Forme(*acteur, 2, 2), "actrices");
    EXPECT_EQ(Forme(*acteur, 1, 1), "acteur");
    EXPECT_EQ(Forme(*acteur, 1, 2), "acteurs");
    // A lexeme whose number code is singular has no plural.
    auto* singulier = Nouvelle(45, Morpho(7, 4));
    singulier->MetsForme("act", 3);
    EXPECT_EQ(Forme(*singulier, 2, 2), "");

    auto* cheval = Nouvelle(45, Morpho(21, 0));
    cheval->MetsForme("cheva", 5);
    EXPECT_STREQ(cheval->DonneGraphie(), "cheval");
    EXPECT_EQ(Forme(*cheval, 1, 2), "chevaux");
    EXPECT_EQ(Forme(*cheval, 2, 1), "");  // masculine

    // A copy cut to a small buffer.
    char petit[4];
    // Four bytes hold three letters and the terminator.
    EXPECT_STREQ(cheval->CopieGraphie(petit, sizeof petit), "che");
}

TEST_F(LexieFormesTest, VerbsAndOtherCategoriesHaveNoForm)
{
    for (uint16_t categorie : {40, 151, 2}) {
        auto* l = Nouvelle(categorie, Morpho(21, 4));
        l->MetsForme("mot", 3);
        // The buffer and the length start with leftovers to show that both are cleared when there
        // is no form.
        char dest[8] = "xyz";
        int longueur = 5;
        l->DonneFormeFlechie(0, 1, 1, 0, 0, dest, sizeof dest, longueur);
        EXPECT_EQ(longueur, 0);
        EXPECT_STREQ(dest, "");
        // With no buffer at all the length must still be set to 0.
        l->DonneFormeFlechie(0, 1, 1, 0, 0, nullptr, 0, longueur);
        EXPECT_EQ(longueur, 0);
    }
}

TEST_F(LexieFormesTest, GenderAndNumberOfTheLexemeRestrictTheForms)
{
    // Gender code 22 leaves the feminine and number code 4 the singular, so one of the three
    // requests below gives a form.
    auto* table = Nouvelle(45, Morpho(22, 4));
    table->MetsForme("table", 5);
    EXPECT_EQ(Forme(*table, 1, 1), "");
    EXPECT_EQ(Forme(*table, 2, 1), "table");
    EXPECT_EQ(Forme(*table, 1, 2), "");
}

TEST_F(LexieFormesTest, RegularEndings)
{
    auto* complet = Nouvelle(51, Morpho(21, 4), {2688});
    char texte[32] = "complet";
    int longueur = 7;
    // Bit 6 of the options (0x40) turns the ending on. In Mac Roman "è" is one byte, so the accent
    // replaces the "e" in place and the added "e" takes the length from 7 to 8.
    complet->AjouteTerminaisonReguliere(13, 0x40, texte, sizeof texte, longueur);
    EXPECT_STREQ(texte, "complète"_mr);
    EXPECT_EQ(longueur, 8);
    // Restored because the call above changed the text in place.
    std::strcpy(texte, "complet");
    longueur = 7;
    complet->AjouteTerminaisonReguliere(13, 0, texte, sizeof texte, longueur);
    EXPECT_STREQ(texte, "complet");

    auto* chou = Nouvelle(45, Morpho(21, 4), {2700});
    std::strcpy(texte, "chou");
    longueur = 4;
    chou->AjouteTerminaisonReguliere(14, 0x40, texte, sizeof texte, longueur);
    EXPECT_STREQ(texte, "choux");
    // No room: nothing added, nothing overrun.
    char juste[5] = "chou";
    longueur = 4;
    chou->AjouteTerminaisonReguliere(14, 0x40, juste, sizeof juste, longueur);
    EXPECT_STREQ(juste, "chou");
}

TEST_F(LexieFormesTest, ElidedForms)
{
    const int elision = 0x401;
    // The apostrophe replaces the final vowels, one letter in "le" and two in "moi", while "y" is
    // kept whole. Without the option the same records give the full word.
    for (auto [mot, attendu] : std::vector<std::pair<std::string, std::string>>{
             {"le", std::string("l") + "’"_mr}, {"moi", std::string("m") + "’"_mr}, {"y", std::string("y") + "’"_mr}}) {
        auto* l = Nouvelle(45, Morpho(21, 4), {1228});
        l->MetsGraphie(mot.c_str(), static_cast<int>(mot.size()));
        EXPECT_EQ(Forme(*l, 1, 1, elision), attendu) << mot;
        EXPECT_EQ(Forme(*l, 1, 1), mot) << mot;
    }
}

TEST_F(LexieFormesTest, ParticularFormsAndAlternatives)
{
    // A feminine singular of two alternatives gives the plural of each.
    auto* l = Nouvelle(45, Morpho(20, 2), {2678}, {{29, "aa/bol"}});
    // The stem "x" differs from the text of trait 29, so the result shows which source was used:
    // "aa/bol" from the trait, "xe" from the stem and its ending.
    l->MetsForme("x", 1);
    EXPECT_EQ(Forme(*l, 2, 1, 0x40), "aa/bol");
    EXPECT_EQ(Forme(*l, 2, 2, 0x40), "aas/bols");
    // Without bit 6 the particular forms are not used.
    EXPECT_EQ(Forme(*l, 2, 1, 0), "xe");
    EXPECT_EQ(Forme(*l, 2, 2, 0), "xes");

    // Trait 275 of value 2241 marks the masculine forms.
    auto* m = Nouvelle(45, Morpho(21, 4), {275});
    // The record was built with value 0 for trait 275, so the value is set before a form is asked
    // for.
    m->MetsValeurTrait(275, 2241);
    m->MetsForme("gars", 4);
    char marque = 0;
    EXPECT_EQ(Forme(*m, 1, 1, 0, 0, &marque), "gars");
    EXPECT_EQ(marque, 'y');
    int longueur = 0;
    char dest[16];
    // The first argument is 1 here, where the helper Forme passes 0. Without a mark pointer the
    // call then gives no form.
    m->DonneFormeFlechie(1, 1, 1, 0, 0, dest, sizeof dest, longueur);
    EXPECT_EQ(longueur, 0);  // mode set, no mark asked
}

TEST_F(LexieFormesTest, FormsAreCutAtTheirBuffer)
{
    // The two alternatives are far longer than the buffer. A capacity of 50 leaves 49 characters,
    // and a capacity of 1 leaves room for the terminator alone.
    std::string longue(200, 'a');
    auto* l = Nouvelle(45, Morpho(20, 2), {2678}, {{29, longue + "/" + longue}});
    l->MetsForme("x", 1);
    const std::string f = Forme(*l, 2, 2, 0x40, 0, nullptr, 50);
    EXPECT_EQ(f.size(), 49u);
    EXPECT_EQ(Forme(*l, 2, 2, 0x40, 0, nullptr, 1), "");
}

TEST_F(LexieFormesTest, ElisionAndVowels)
{
    auto* l = Nouvelle(45, Morpho(21, 4));
    EXPECT_TRUE(l->PermetElision("arbre"));
    // A leading "h" allows elision unless a trait forbids it: 1230 does so for "haricot" and 1229
    // for "huit".
    EXPECT_TRUE(l->PermetElision("homme"));
    EXPECT_FALSE(l->PermetElision("table"));
    EXPECT_TRUE(l->FormeCommenceParVoyelle());  // no form
    l->MetsForme("table", 5);
    EXPECT_FALSE(l->FormeCommenceParVoyelle());
    auto* h = Nouvelle(45, Morpho(21, 4), {1230});
    EXPECT_FALSE(h->PermetElision("haricot"));
    auto* k = Nouvelle(45, Morpho(21, 4), {1229});
    EXPECT_FALSE(k->PermetElision("huit"));
}

TEST_F(LexieFormesTest, ReferenceSwitchesTheFirstLetter)
{
    auto* l = Nouvelle(68, Morpho(21, 4));
    l->MetsGraphie("Paris", 5);
    l->MetsForme("Paris", 5);
    auto* r = Nouvelle(68, 0);
    // Setting the reference rewrites both the spelling and the stored form, so "Paris" reads
    // "paris" in each. The form is read with its length of 5.
    l->MetsLexieReference(r);
    EXPECT_STREQ(l->DonneGraphie(), "paris");
    EXPECT_EQ(std::string(l->DonneForme(), 5), "paris");
    EXPECT_EQ(l->DonneLexieReference(), r);
}

TEST_F(LexieFormesTest, CanonicalFormFromTraits)
{
    auto* l = Nouvelle(45, Morpho(21, 4), {}, {{36, "lemme36"}, {32, "lemme32"}});
    l->MetsGraphie("graphie", 7);
    char dest[32];
    int longueur = 0;
    EXPECT_STREQ(l->DonneFormeCanonique(0, dest, sizeof dest, &longueur), "graphie");
    // Bit 6 (0x40) asks for the text of trait 36 and 0x1000 for that of trait 32. The spelling is
    // the fallback.
    EXPECT_STREQ(l->DonneFormeCanonique(0x40, dest, sizeof dest, &longueur), "lemme36");
    EXPECT_STREQ(l->DonneFormeCanonique(0x1000, dest, sizeof dest, &longueur), "graphie");
    // The indicator swaps which request works: with it set, 0x1000 finds trait 32 and 0x40 falls
    // back to the spelling.
    l->MetsIndicateurC(1);
    EXPECT_STREQ(l->DonneFormeCanonique(0x1000, dest, sizeof dest, &longueur), "lemme32");
    EXPECT_STREQ(l->DonneFormeCanonique(0x40, dest, sizeof dest, &longueur), "graphie");
    // Without a buffer the spelling is still returned, and the length argument may be left out.
    EXPECT_STREQ(l->DonneFormeCanonique(0, nullptr, 0), "graphie");
}

TEST_F(LexieFormesTest, CompanyNamesAreCapitalised)
{
    auto* l = Nouvelle(45, Morpho(21, 4), {1180});
    l->MetsForme("renault", 7);
    EXPECT_TRUE(l->EstNomDeSocieteOuMarque());
    // Trait 1180 makes this category-45 record a company or brand, and computing the spelling from
    // the stem "renault" then capitalises it. The stem must be set first.
    l->CalculeGraphie();
    EXPECT_STREQ(l->DonneGraphie(), "Renault");
}

}  // namespace
