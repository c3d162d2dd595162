// The category label of a reading with its gender and number, the removal of
// those abbreviations from a label, and the contraction of a preposition with
// an article.

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/words/EtiquettesMot.h"
#include "engine/words/ListesCategories.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class LexieGenree : public LexieEssaiMot {
public:
    LexieGenree(Tas* tas, uint16_t categorie, int genre, int nombre, std::vector<TraitLexie> traits = {})
        : LexieEssaiMot(tas, categorie, std::move(traits)), monGenre(genre), monNombre(nombre)
    {}
    int DonneGenre() const override { return monGenre; }
    int DonneNombre() const override { return monNombre; }
    int monGenre;
    int monNombre;
};

Mot* Nominal(Tas& tas, Lexie& lexie)
{
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &lexie, 1, 1);
    return mot;
}

TEST(EtiquettesMot, GenderAndNumberByLengthAndLabelGender)
{
    Tas tas(65536, 65536);
    LexieGenree nom(&tas, 45, 21, 4);
    Mot* n = Nominal(tas, nom);
    EXPECT_STREQ(n->DonneEtiquetteCategorie(0, 1, 1, 0, 0), "n. m. s.");
    EXPECT_STREQ(n->DonneEtiquetteCategorie(1, 1, 0, 0, 0), "n. m.");
    EXPECT_STREQ(n->DonneEtiquetteCategorie(2, 1, 1, 0, 0), "nom masculin singulier");
    EXPECT_STREQ(n->DonneEtiquetteCategorie(0, 0, 0, 0, 0), "n.");
    LexieGenree pluriel(&tas, 45, 22, 5);
    EXPECT_STREQ(Nominal(tas, pluriel)->DonneEtiquetteCategorie(2, 1, 1, 0, 0), "nom féminin pluriel"_mr);
    // A long label that is a feminine noun: the added words agree with it.
    LexieGenree fraction(&tas, 86, 21, 4);
    EXPECT_STREQ(Nominal(tas, fraction)->DonneEtiquetteCategorie(2, 1, 1, 0, 0), "fraction masculine singulière"_mr);
}

TEST(EtiquettesMot, ParticipleAsVerbAndNullRows)
{
    Tas tas(65536, 65536);
    LexieEssaiMot participe(&tas, 205);
    Mot* p = NouveauMot(tas, participe, "aimé");
    EXPECT_STREQ(p->DonneEtiquetteCategorie(0, 0, 0, 0, 1), "v.");
    EXPECT_STREQ(p->DonneEtiquetteCategorie(2, 0, 0, 0, 1), "verbe");
    for (uint16_t categorie : {22, 39, 111, 209, 211}) {
        LexieEssaiMot vide(&tas, categorie);
        Mot* m = NouveauMot(tas, vide);
        EXPECT_EQ(m->DonneEtiquetteCategorie(0, 1, 1, 0, 0), nullptr) << categorie;
        EXPECT_EQ(m->DonneEtiquetteCategorie(2, 0, 0, 0, 0), nullptr) << categorie;
    }
    LexieEssaiMot introducteur(&tas, 45, {T(1280)});
    EXPECT_STREQ(NouveauMot(tas, introducteur)->DonneEtiquetteCategorie(0, 1, 1, 0, 0), "introd.");
}

TEST(EtiquettesMot, GenderAndNumberRemovedFromALabel)
{
    struct Cas {
        const char* etiquette;
        const char* attendu;
    };
    const Cas cas[] = {{"n. m. pl.", "n."}, {"n. f. s.", "n."}, {"n. m.", "n."},       {"n. pl.", "n."},
                       {"adj.", "adj."},    {"m.", "m."},       {"n. s. m.", "n. s."}, {"", ""}};
    char tampon[32];
    for (const Cas& c : cas) {
        EXPECT_EQ(EnleveGenreNombreEtiquette(tampon, sizeof tampon, c.etiquette),
                  static_cast<int32_t>(std::strlen(c.attendu)));
        EXPECT_STREQ(tampon, c.attendu) << c.etiquette;
    }
    EXPECT_EQ(EnleveGenreNombreEtiquette(tampon, sizeof tampon, nullptr), 0);
    EXPECT_STREQ(tampon, "");
    EXPECT_EQ(EnleveGenreNombreEtiquette(tampon, 5, "n. m. pl."), 0);
    EXPECT_STREQ(tampon, "");
}

TEST(EtiquettesMot, Contractions)
{
    EXPECT_STREQ(TexteContraction(IndiceContraction(false, false, false, false)), "du");
    EXPECT_STREQ(TexteContraction(IndiceContraction(true, false, true, false)), "aux");
    EXPECT_STREQ(TexteContraction(IndiceContraction(true, true, true, true)), "auxdites");
    EXPECT_STREQ(TexteContraction(IndiceContraction(false, true, false, false)), "dudit");
    EXPECT_EQ(TexteContraction(12), nullptr);
    EXPECT_EQ(TexteContraction(-1), nullptr);

    Tas tas(65536, 65536);
    LexieEssaiMot a(&tas, 5);
    LexieEssaiMot les(&tas, 53);
    Mot* preposition = NouveauMot(tas, a, "à");
    Mot* article = NouveauMot(tas, les, "les");
    article->MetsNombreCourant(2);
    ASSERT_TRUE(preposition->ContracteAvec(article));
    EXPECT_STREQ(preposition->DonneForme(), "aux");
    EXPECT_STREQ(article->DonneForme(), "aux");
    EXPECT_STREQ(article->DonneFormeMinusculeFigee(), "les");  // its folded form is left
    EXPECT_FALSE(preposition->ContracteAvec(nullptr));
}

}  // namespace

namespace {

TEST(EtiquettesMot, DescriptionOfAReading)
{
    Tas tas(65536, 65536);
    LexieEssaiMot a(&tas, 5);
    LexieEssaiMot les(&tas, 53);
    Mot* preposition = NouveauMot(tas, a, "à");
    Mot* article = NouveauMot(tas, les, "les");
    article->MetsNombreCourant(2);
    article->MetsGenreCourant(1);
    ASSERT_TRUE(preposition->ContracteAvec(article));
    preposition->MetsEtatBit0(true);
    const std::string contraction = preposition->DonneDescriptionMorpho(nullptr, 0);
    EXPECT_EQ(contraction.rfind("contraction aux (", 0), 0u) << contraction;
    EXPECT_EQ(contraction.find(')'), std::string::npos) << contraction;
    char petit[8];
    std::memset(petit, 'X', sizeof petit);
    EXPECT_STREQ(preposition->DonneDescriptionMorpho(petit, 8), "");
    EXPECT_EQ(petit[1], 'X');

    LexieEssaiMot interjection(&tas, 1);
    Mot* oh = NouveauMot(tas, interjection, "oh");
    char tampon[64];
    EXPECT_STREQ(oh->DonneDescriptionMorpho(tampon, sizeof tampon), "interj. \xC7\xC8");
}

}  // namespace

namespace {

TEST(ClasseEtiquette, ByCategoryAndLexicalGender)
{
    struct Cas {
        int categorie, genre;
        int32_t classe;
    };
    const Cas cas[] = {{45, 21, 8}, {45, 22, 9}, {45, 0, 7},  {45, 23, 7}, {68, 21, 11}, {68, 22, 12}, {68, 3, 10},
                       {51, 0, 4},  {52, 21, 4}, {66, 0, 4},  {73, 0, 3},  {151, 0, 6},  {205, 0, 6},  {208, 0, 6},
                       {38, 0, 5},  {163, 0, 1}, {67, 21, 0}, {-1, 0, 0},  {9999, 0, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(DonneClasseEtiquettePour(c.categorie, c.genre), c.classe) << c.categorie << " " << c.genre;
    // The categories of the adverb, conjunction and preposition lists.
    int listes = 0;
    for (int categorie = 0; categorie < 400; ++categorie) {
        if (categorie == 45 || categorie == 68 || categorie == 51 || categorie == 52 || categorie == 66 ||
            categorie == 73 || categorie == 151 || categorie == 205 || categorie == 208 || categorie == 67)
            continue;
        const int32_t attendu = EstAdverbe(categorie)       ? 5
                                : EstConjonction(categorie) ? 1
                                : EstPreposition(categorie) ? 2
                                                            : -1;
        if (attendu < 0) continue;
        ++listes;
        EXPECT_EQ(DonneClasseEtiquettePour(categorie, 0), attendu) << categorie;
    }
    EXPECT_GT(listes, 3);
}

}  // namespace
