#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/GroupesCombi.h"
#include "engine/lexicon/combi/TexteCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;
using doubles_combi::MotFactice;
using doubles_combi::VersMot;

namespace {

enum : uint32_t { kPrendre = 1, kDecision = 2, kBonne = 3, kGrande = 4, kHomme = 5, kVite = 6, kJour = 7 };

// Score: mantisse (below 128) hundredths times 100.
CombiEcrite Enregistrement(int mantisse, Noeud racine, int exposant = 2)
{
    CombiEcrite c;
    c.mantisse = mantisse;
    c.exposant = exposant;
    c.racine = std::move(racine);
    return c;
}

Noeud Decision(uint64_t drapeaux = 0)
{
    return N(kDecision, 0, 0, drapeaux);
}

class RechercheCombiTest : public ::testing::Test {
protected:
    RechercheCombiTest() : tas(4096, 4096)
    {
        // r0: prendre une décision (100)
        e.combis.push_back(Enregistrement(100, N(kPrendre, 2).Lie(R_Combi_COD, 1, Decision())));
        // r1: prendre une bonne décision (110): contains r0
        e.combis.push_back(
            Enregistrement(110, N(kPrendre, 2).Lie(R_Combi_COD, 1, Decision().Lie(R_Combi_Epit, -1, N(kBonne, 1)))));
        // r2: prendre une grande décision (200): more than 1.3 times r0
        e.combis.push_back(
            Enregistrement(20, N(kPrendre, 2).Lie(R_Combi_COD, 1, Decision().Lie(R_Combi_Epit, -1, N(kGrande, 1))), 3));
        // r3: bonne décision (100)
        e.combis.push_back(Enregistrement(100, Decision().Lie(R_Combi_Epit, -1, N(kBonne, 1))));
        // r4: l'homme prend une décision, the object head-marked (50)
        e.combis.push_back(Enregistrement(
            50, N(kPrendre, 2).Lie(R_Combi_COD, 1, Decision(Drapeau(kBitTete))).Lie(R_Combi_Sujet, -1, N(kHomme, 0))));
        // r5: l'homme prend une bonne décision (4 words)
        e.combis.push_back(Enregistrement(60, N(kPrendre, 2)
                                                  .Lie(R_Combi_COD, 1, Decision().Lie(R_Combi_Epit, -1, N(kBonne, 1)))
                                                  .Lie(R_Combi_Sujet, -1, N(kHomme, 0))));
        // r6: l'homme prend vite une bonne décision (5 words)
        e.combis.push_back(Enregistrement(60, N(kPrendre, 2)
                                                  .Lie(R_Combi_COD, 1, Decision().Lie(R_Combi_Epit, -1, N(kBonne, 1)))
                                                  .Lie(R_Combi_Sujet, -1, N(kHomme, 0))
                                                  .Lie(R_Combi_CCircAdv, 2, N(kVite, 3))));
        e.IndexeCombis();
        doubles.mots.Modele(kPrendre, 151, "prendre");
        doubles.mots.Modele(kDecision, 45,
                            "d\x8E"
                            "cision");
        doubles.mots.Modele(kBonne, 51, "bonne");
        doubles.mots.Modele(kGrande, 51, "grande");
        doubles.mots.Modele(kHomme, 45, "homme");
        doubles.mots.Modele(kVite, 35, "vite");
    }
    DonneesCombi& Donnees()
    {
        if (!d) {
            e.Ecris(dossier.Chemin());
            d = std::make_unique<DonneesCombi>(dossier.URL());
        }
        return *d;
    }
    // The prototypes of a group of the only sense, as record numbers with
    // their variants.
    static std::vector<std::vector<int>> Groupe(const ResultatCombisMot& r, int code)
    {
        std::vector<std::vector<int>> out;
        if (r.sens.size() != 1) return {{-1}};
        for (const auto& [g, protos] : r.sens.begin()->second) {
            if (g.code != code) continue;
            for (const Prototype& p : protos) {
                std::vector<int> x{p.combi->monNoCombi};
                for (Combi* v : p.variantes) x.push_back(v->monNoCombi);
                out.push_back(x);
            }
        }
        return out;
    }

    doubles_combi::InstallationDoubles doubles;
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    std::unique_ptr<DonneesCombi> d;
    Tas tas;
};

}  // namespace

TEST_F(RechercheCombiTest, MotSansSensDansAutres)
{
    MotFactice decision = doubles.mots.modeles[kDecision];
    ResultatCombisMot r;
    float meilleur = -1;
    Donnees().DonneCombisDuMot(nullptr, r, &tas, VersMot(&decision), &meilleur);
    EXPECT_FLOAT_EQ(meilleur, 200.0f);
    ASSERT_EQ(r.sens.size(), 1u);
    EXPECT_EQ(r.sens.begin()->first.rang, 99);
    EXPECT_EQ(r.sens.begin()->first.libelle, "{1}Autres");
    // Complement direct: r2 alone (scores more than 1.3 times r0); r0 with
    // the longer r1 (itself extended by r5, extended by r6) and r4.
    EXPECT_EQ(Groupe(r, 7), (std::vector<std::vector<int>>{{2}, {0, 1, 5, 6, 4}}));
    // With epithet: r3 with r1, which contains it, and the records that
    // extend r1; each record once.
    EXPECT_EQ(Groupe(r, 1), (std::vector<std::vector<int>>{{3, 1, 5, 6}}));
    EXPECT_EQ(r.sens.begin()->first.nbCombis, 7);
    // Shown under its group, a record gives the words around the looked-up
    // one: the verb of which it is the direct object.
    for (const auto& [g, protos] : r.sens.begin()->second) {
        if (g.code != 7) continue;
        Combi& r0 = *protos[1].combi;
        EXPECT_EQ(
            std::string(TexteAfficheCombi(r0, &tas, VersMot(&decision), 7).PreteCString(UniChaine::kCodageMacRoman)),
            "prendre");
        const int groupe = 7;
        EXPECT_TRUE(r0.DonneGraphieRepresentative(&tas) == UniChaine("prendre", UniChaine::kCodageUTF8));
        EXPECT_TRUE(r0.DonneGraphieRepresentative(&tas, &groupe) == UniChaine("prendre", UniChaine::kCodageUTF8));
        EXPECT_EQ(std::string(TexteSimpleCombi(r0, &tas, VersMot(&decision)).PreteCString(UniChaine::kCodageMacRoman)),
                  "prendre d\x8E"
                  "cision");
    }
}

TEST_F(RechercheCombiTest, LienMarqueTeteSeul)
{
    MotFactice prendre = doubles.mots.modeles[kPrendre];
    ResultatCombisMot r;
    Donnees().DonneCombisDuMot(nullptr, r, &tas, VersMot(&prendre), nullptr);
    // The subject link of r4 gives no group (only its head-marked object);
    // r4 goes with r0 as a variant.
    for (const auto& p : Groupe(r, 24)) EXPECT_EQ(std::find(p.begin(), p.end(), 4), p.end());
    const auto g25 = Groupe(r, 25);
    ASSERT_EQ(g25.size(), 2u);
    EXPECT_EQ(g25[0], (std::vector<int>{2}));
    EXPECT_EQ(g25[1][0], 0);
    EXPECT_NE(std::find(g25[1].begin(), g25[1].end(), 4), g25[1].end());
    EXPECT_NE(std::find(g25[1].begin(), g25[1].end(), 1), g25[1].end());
}

TEST_F(RechercheCombiTest, RegroupementParSens)
{
    e.Lexie(0, kDecision).nbBitsSens = 4;
    e.combis[3].racine.sens = 0b0000;                    // r3: no sense, before any other
    e.combis[0].racine.liens[0].noeud[0].sens = 0b1010;  // r0: senses 1 and 3
    e.combis[1].racine.liens[0].noeud[0].sens = 0b1000;  // r1: sense 3
    e.combis[2].racine.liens[0].noeud[0].sens = 0b0100;  // r2: sense 2, not the word's
    MotFactice decision = doubles.mots.modeles[kDecision];
    decision.sens = {3, 1};
    decision.gloses = {{3, "choix"}, {1, "d'un juge"}};
    ResultatCombisMot r;
    Donnees().DonneCombisDuMot(nullptr, r, &tas, VersMot(&decision), nullptr);
    ASSERT_EQ(r.sens.size(), 2u);  // the generic entry removed
    auto it = r.sens.begin();
    EXPECT_EQ(it->first.libelle, "choix");
    EXPECT_EQ(it->first.rang, 1);
    EXPECT_EQ(it->first.bitSens, 8u);
    ++it;
    EXPECT_EQ(it->first.libelle, "d\xD5un juge");
    EXPECT_EQ(it->first.rang, 2);
    EXPECT_EQ(it->first.nbCombis, 1);
}

TEST_F(RechercheCombiTest, RechercheMultiMots)
{
    MotFactice prendre = doubles.mots.modeles[kPrendre];
    MotFactice bonne = doubles.mots.modeles[kBonne];
    MotFactice homme = doubles.mots.modeles[kHomme];
    std::vector<ResultatMultiMots> res;
    std::set<int32_t> donnes;
    // No three-word record holds the three words: four, then five words.
    Donnees().ChercheCombisMultiMots(
        nullptr, &tas, res, {{VersMot(&prendre), nullptr}, {VersMot(&bonne), nullptr}, {VersMot(&homme), nullptr}},
        donnes);
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[0].noCombi, 5);
    EXPECT_EQ(res[1].noCombi, 6);
    EXPECT_EQ(res[0].motsPresents.size(), 3u);
    const std::string texte = res[0].texte.PreteCString(UniChaine::kCodageMacRoman);
    EXPECT_NE(texte.find("<mot id=\"3_bonne_5\">bonne</mot>"), std::string::npos) << texte;
    EXPECT_EQ(donnes, (std::set<int32_t>{5, 6}));
    // Already given: nothing more.
    res.clear();
    Donnees().ChercheCombisMultiMots(
        nullptr, &tas, res, {{VersMot(&prendre), nullptr}, {VersMot(&bonne), nullptr}, {VersMot(&homme), nullptr}},
        donnes);
    EXPECT_TRUE(res.empty());
    // Two words: the two-word records first (r3), then larger ones while at
    // most five results.
    MotFactice decision = doubles.mots.modeles[kDecision];
    std::set<int32_t> aucun;
    Donnees().ChercheCombisMultiMots(nullptr, &tas, res, {{VersMot(&decision), nullptr}, {VersMot(&bonne), nullptr}},
                                     aucun);
    ASSERT_FALSE(res.empty());
    EXPECT_EQ(res[0].noCombi, 3);
    EXPECT_LE(res.size(), 5u);
}

TEST_F(RechercheCombiTest, ComptesDuMot)
{
    e.Lexie(0, kDecision).nbCombisDico = 42;
    e.Lexie(0, kDecision).exemples = {{1, 0, 0}, {2, 0, 0}};
    e.Lexie(0, kHomme).exemples = {{1, 0, 0}};
    e.Lexie(3, kVite).exemples = {{1, 0, 0}};
    e.exceptions = "sans-exemples 5\ntrois-exemples 6\n";
    MotFactice decision = doubles.mots.modeles[kDecision];
    MotFactice homme = doubles.mots.modeles[kHomme];
    MotFactice vite = doubles.mots.modeles[kVite];
    EXPECT_EQ(Donnees().DonneNbCombis(VersMot(&decision)), 42);
    EXPECT_EQ(Donnees().DonneNbExemples(VersMot(&decision)), 2);
    EXPECT_EQ(Donnees().DonneNbExemples(VersMot(&homme)), 0);
    EXPECT_EQ(Donnees().DonneNbExemples(VersMot(&vite)), 3);
    EXPECT_EQ(Donnees().DonneNbCombis(nullptr), 0);
    // The class comes from the lexeme's category: the noun read as a verb.
    decision.categorie = 151;
    EXPECT_EQ(Donnees().DonneNbCombis(VersMot(&decision)), 0);
}

TEST(GroupesCombi, Libelles)
{
    EXPECT_EQ(LibelleGroupe(7, 12), std::string("Complément direct (12)"_mr));
    EXPECT_EQ(LibelleGroupe(0, 1), "Autres (1)");
    EXPECT_EQ(LibelleGroupe(18, 2), std::string("Épithète (2)"_mr));
    EXPECT_EQ(LibelleSens("choix", 3), "choix (3)");
    EXPECT_STREQ(TexteGroupe(42), "");
}

TEST(GroupesCombi, CodesDeGroupe)
{
    struct Cas {
        int classeA, classeB, relation, cote;
        int attendu;
    };
    const Cas cas[] = {
        {0, 0, 2, 0, 12}, {0, 0, 2, 1, 2},  {0, 2, 6, 0, 7},   {0, 0, 11, 0, 10}, {0, 0, 11, 1, 3},
        {0, 1, 16, 1, 1}, {0, 2, 17, 0, 6}, {0, 2, 8, 0, 8},   {1, 2, 9, 1, 17},  {1, 3, 9, 1, 14},
        {1, 0, 9, 1, 15}, {1, 0, 9, 0, 21}, {1, 0, 16, 0, 18}, {2, 0, 6, 1, 25},  {2, 2, 6, 0, 33},
        {2, 0, 5, 0, 26}, {2, 2, 5, 0, 33}, {2, 0, 17, 1, 24}, {3, 2, 5, 0, 37},  {3, 1, 1, 0, 38},
        {4, 0, 2, 0, 40}, {4, 0, 2, 1, 0},  {5, 0, 15, 0, 41}, {2, 0, 0, 1, 0},   {3, 0, 6, 0, 0},
    };
    for (const Cas& c : cas) {
        NoeudCombi a, b;
        a.maClasse = static_cast<uint8_t>(c.classeA);
        b.maClasse = static_cast<uint8_t>(c.classeB);
        LienCombi l;
        l.maRelation = static_cast<uint8_t>(c.relation);
        EXPECT_EQ(DonneGroupe(l, c.cote, a, b, false), c.attendu)
            << c.classeA << " " << c.classeB << " " << c.relation << " " << c.cote;
    }
}

TEST(GroupesCombi, ModeValidation)
{
    doubles_combi::InstallationDoubles doubles;
    Combi combi(0, 0, nullptr);
    combi.monScore = 50;
    NoeudCombi a, b;
    a.maCombi = b.maCombi = &combi;
    LienCombi l;
    // Noun with relation 8: 7 when validating.
    l.maRelation = 8;
    EXPECT_EQ(DonneGroupe(l, 0, a, b, true), 7);
    // An adjective as dependent of relation 9: no code.
    a.maClasse = 1;
    l.maRelation = 9;
    EXPECT_EQ(DonneGroupe(l, 0, a, b, true), 0);
    // A verb head with an adverb: the adverb needs one of its traits.
    a.maClasse = 2;
    b.maClasse = 3;
    l.maRelation = 1;
    MotFactice vite;
    vite.categorie = 35;
    b.monMot = VersMot(&vite);
    EXPECT_EQ(DonneGroupe(l, 1, a, b, true), 0);
    vite.traits.insert(1022);
    EXPECT_EQ(DonneGroupe(l, 1, a, b, true), 26);
    // Below the threshold of the relation (17 for relation 1).
    combi.monScore = 10;
    EXPECT_EQ(DonneGroupe(l, 1, a, b, true), 0);
    // Relation 7 never passes.
    combi.monScore = 5000;
    l.maRelation = 7;
    EXPECT_EQ(DonneGroupe(l, 1, a, b, true), 0);
}
