// The table of the descriptions of syntactic functions and the entry that
// attaches a node's description to its head word, on fixture nodes whose
// words carry no form: the builder of every code, the texts that need no
// designated word, how the packed description of a word grows, and the
// cases that attach no builder text.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DescriptionFonctionNoeud.h"
#include "engine/diagnostics/TableDescriptionsFonctions.h"
#include "engine/diagnostics/donnees/LignesDescriptionsFonctions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexteFonction.h"
#include "tests/engine/diagnostics/DescriptionsEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using MotNombre = MasquesEssai<Mot>;

using descriptions_essai::Deplie;

int NbTextes(char** textes)
{
    int n = 0;
    while (textes != nullptr && textes[n] != nullptr) ++n;
    return n;
}

class DescriptionsFonctions : public ::testing::Test {
protected:
    SArbre* Feuille(uint16_t nombre = 0)
    {
        auto* mot = new (&tas) MotNombre;
        mot->nombre = nombre;
        return new (&tas) SArbre(mot, &tas);
    }
    // The description that the builder of the code appends for the node
    // under a governor whose own link has `fonctionParent`.
    std::string Texte(uint16_t fonction, SArbre* noeud, uint16_t fonctionParent = 0)
    {
        const typLien racine{nullptr, gouverneur, 0, 0};
        const typLien parent{&racine, gouverneur, fonctionParent, 0};
        const typLien lien{&parent, noeud, fonction, 0};
        typContexteFonction c;
        DecrisFonction decris = DonneDecrisFonction(fonction);
        if (decris == nullptr) return "<none>";
        decris(&lien, &c, fonction);
        return Deplie(c.DonneTextes(&tas, nullptr));
    }

    Tas tas{1 << 16, 1 << 16};
    SArbre* gouverneur = Feuille();
};

TEST_F(DescriptionsFonctions, EveryCodeHasOneRowAndABuilderAndNoCodeBeyond)
{
    ASSERT_EQ(kNbLignesTableLignesDescriptionsFonctions, kNbFonctionsDecrites);
    for (int code = 0; code < kNbFonctionsDecrites; ++code) {
        const LigneDescriptionFonction& ligne = TableLignesDescriptionsFonctions[code];
        EXPECT_EQ(ligne.code, code);
        EXPECT_NE(DonneDecrisFonction(static_cast<uint16_t>(code)), nullptr) << code;
        // A row names a builder the table knows, or gives a text.
        if (ligne.constructeur[0] != 0)
            EXPECT_NE(ChercheConstructeurDescription(ligne.constructeur), nullptr) << ligne.constructeur;
        else
            EXPECT_NE(ligne.debut[0], 0) << code;
    }
    // A code from outside the table gets no builder: nothing is read past it.
    EXPECT_EQ(DonneDecrisFonction(300), nullptr);
    EXPECT_EQ(DonneDecrisFonction(65535), nullptr);
    EXPECT_EQ(ChercheConstructeurDescription("DecrisInconnu"), nullptr);
    EXPECT_EQ(ChercheConstructeurDescription(nullptr), nullptr);
}

TEST_F(DescriptionsFonctions, CodesOfOneTextShareOneRowText)
{
    // The same composition under several codes, and the same fixed text.
    const struct {
        int a, b;
    } paires[] = {{12, 99}, {99, 269}, {71, 74}, {77, 78}, {298, 299}, {262, 263}, {35, 176}, {202, 282}};
    for (const auto& p : paires) {
        const LigneDescriptionFonction& a = TableLignesDescriptionsFonctions[p.a];
        const LigneDescriptionFonction& b = TableLignesDescriptionsFonctions[p.b];
        EXPECT_STREQ(a.debut, b.debut) << p.a << " " << p.b;
        EXPECT_EQ(a.forme, b.forme) << p.a << " " << p.b;
        EXPECT_STREQ(a.fin, b.fin) << p.a << " " << p.b;
    }
    // Texts kept as written: the straight apostrophe of 254.
    EXPECT_STREQ(TableLignesDescriptionsFonctions[254].debut, "répétition de l'interjection"_mr);
    // 275 designates the governor, a single space, then the node itself.
    const LigneDescriptionFonction& l275 = TableLignesDescriptionsFonctions[275];
    EXPECT_EQ(l275.forme, 6);
    EXPECT_STREQ(l275.fin, " ");
    EXPECT_EQ(l275.formeNoeud, 6);
    // 150 designates the governor in form 1.
    EXPECT_EQ(TableLignesDescriptionsFonctions[150].forme, 1);
}

TEST_F(DescriptionsFonctions, CommaPauseAndStreetNumber)
{
    const std::string pause = "indique une pause brève à l’oral"_mr;
    const std::string numero = "sépare le numéro du nom de la voie de circulation"_mr;
    const struct {
        uint16_t fonction, fonctionParent;
        const std::string& texte;
    } cas[] = {{294, 189, numero}, {294, 74, pause}, {295, 189, pause}, {296, 189, pause}, {296, 0, pause}};
    for (const auto& c : cas)
        EXPECT_EQ(Texte(c.fonction, Feuille(), c.fonctionParent), c.texte) << c.fonction << " " << c.fonctionParent;
}

TEST_F(DescriptionsFonctions, PredominantPersonByTheNodesNumber)
{
    EXPECT_EQ(Texte(183, Feuille(1)), "Personne prédominante dans le déroulement de l’action"_mr);
    EXPECT_EQ(Texte(183, Feuille(3)), "Personnes prédominantes dans le déroulement de l’action"_mr);
    EXPECT_EQ(Texte(183, Feuille(2)), "Personnes prédominantes dans le déroulement de l’action"_mr);
}

TEST_F(DescriptionsFonctions, FixedTextsOfTheRows)
{
    const struct {
        uint16_t fonction;
        const char* texte;
    } cas[] = {{4, "introduit l’élément coordonné"_mr},
               {28, "complément adverbial"_mr},
               {131, "doublon"},
               {298, "constitue un des éléments du segment analysé"_mr},
               {263, "pronom sans fonction logique"}};
    for (const auto& c : cas) EXPECT_EQ(Texte(c.fonction, Feuille()), c.texte) << c.fonction;
}

TEST_F(DescriptionsFonctions, TheWordCollectsEveryDescriptionOfItsNodes)
{
    SArbre* n = Feuille();
    Mot* mot = n->DonneNoyau();
    const typLien racine{nullptr, gouverneur, 0, 0};
    const typLien pause{&racine, n, 296, 0};
    const typLien segment{&racine, n, 298, 0};
    const typLien vide{&racine, n, 33, 0};
    DecrisFonctionNoeud(n, &pause, &tas);
    char** d = mot->DonneDescriptionFonction();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d[0], "\x08");
    ASSERT_EQ(NbTextes(d), 2);
    // A second node of the same word: "; " and its text after the first,
    // the long fragments of both in order.
    DecrisFonctionNoeud(n, &segment, &tas);
    d = mot->DonneDescriptionFonction();
    EXPECT_STREQ(d[0], "\x08; \x08");
    ASSERT_EQ(NbTextes(d), 3);
    EXPECT_STREQ(d[1], "indique une pause brève à l’oral"_mr);
    EXPECT_STREQ(d[2], "constitue un des éléments du segment analysé"_mr);
    // A builder that appends nothing (a function-33 modifier whose governor
    // has no left child of function 223) still attaches its empty text.
    DecrisFonctionNoeud(n, &vide, &tas);
    d = mot->DonneDescriptionFonction();
    EXPECT_STREQ(d[0], "\x08; \x08; ");
    EXPECT_EQ(NbTextes(d), 3);
}

TEST_F(DescriptionsFonctions, NodesThatGetNoBuilderText)
{
    const typLien racine{nullptr, gouverneur, 0, 0};
    // Function 10: nothing composed, nothing attached.
    SArbre* dix = Feuille();
    const typLien lien10{&racine, dix, 10, 0};
    DecrisFonctionNoeud(dix, &lien10, &tas);
    EXPECT_EQ(dix->DonneNoyau()->DonneDescriptionFonction(), nullptr);
    // A node other than the root without a parent link: an empty text.
    SArbre* seul = Feuille();
    const typLien sansParent{nullptr, seul, 296, 0};
    DecrisFonctionNoeud(seul, &sansParent, &tas);
    EXPECT_EQ(Deplie(seul->DonneNoyau()->DonneDescriptionFonction()), "");
    // A code beyond the table: no builder, an empty text.
    SArbre* hors = Feuille();
    const typLien lienHors{&racine, hors, 300, 0};
    DecrisFonctionNoeud(hors, &lienHors, &tas);
    EXPECT_EQ(Deplie(hors->DonneNoyau()->DonneDescriptionFonction()), "");
    // Nothing without a pool, a link or a node.
    SArbre* autre = Feuille();
    const typLien lien{&racine, autre, 296, 0};
    DecrisFonctionNoeud(autre, &lien, nullptr);
    DecrisFonctionNoeud(autre, nullptr, &tas);
    DecrisFonctionNoeud(nullptr, &lien, &tas);
    EXPECT_EQ(autre->DonneNoyau()->DonneDescriptionFonction(), nullptr);
}

TEST_F(DescriptionsFonctions, ACopyOfTheReadingStartsWithoutADescription)
{
    auto* n = new (&tas) SArbre(new (&tas) Mot, &tas);
    const typLien racine{nullptr, gouverneur, 0, 0};
    const typLien lien{&racine, n, 296, 0};
    DecrisFonctionNoeud(n, &lien, &tas);
    ASSERT_NE(n->DonneNoyau()->DonneDescriptionFonction(), nullptr);
    Mot* copie = n->DonneNoyau()->Duplique(&tas);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->DonneDescriptionFonction(), nullptr);
}

}  // namespace
