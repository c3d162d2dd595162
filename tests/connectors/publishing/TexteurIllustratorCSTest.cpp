// The drawing program's agent against the fake under its signature: the
// flat text of its stories, the range a selection gives (a run of text,
// text frames, a group of frames, anything else), selecting with the
// step back at a box end and the views recentred on the selection only
// when it lies outside them, checking and writing through the host's
// selection, and the document followed by its name.

#include "connectors/publishing/TexteurIllustratorCS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/connectors/publishing/MiseEnPageEssai.h"

namespace {

using namespace mise_en_page_essai;

AEDesc Document()
{
    return ParIndex("docu", 1, Application());
}
AEDesc Article(long i)
{
    return ParIndex("cSTO", i, Document());
}
AEDesc Cadre(long article, long j)
{
    return ParIndex("cTXa", j, Article(article));
}

// A story: its frames' texts (the story's text is their sum).
struct Story {
    std::vector<std::string> cadres;
};
struct Dessin {
    std::vector<Story> stories;
    AEDesc selection;
    std::vector<AEDesc> groupes;
    std::vector<AEDesc> plages;
    // Each view's bounds: left, top, right, bottom.
    std::vector<std::vector<int>> vues{{0, 1000, 1000, 0}};
    std::string nom = "Affiche";
};

AEDesc Liste(const std::vector<int>& v)
{
    AEDesc l = AEDesc::Liste();
    for (int n : v) l.MetsItem(0, Entier(n));
    return l;
}

AEDesc Arbre(const Dessin& d)
{
    std::vector<AEDesc> stories;
    int pidx = 1;
    for (std::size_t i = 0; i < d.stories.size(); ++i) {
        std::string texte;
        std::vector<AEDesc> cadres;
        for (std::size_t j = 0; j < d.stories[i].cadres.size(); ++j) {
            texte += d.stories[i].cadres[j];
            // Frames 100 wide, 50 high, one under the other.
            cadres.push_back(Objet({{"pcls", Texte("cTXa")},
                                    {"pidx", Entier(pidx++)},
                                    {"pST0", Objet({{"pCNT", Texte(d.stories[i].cadres[j])}})},
                                    {"paPs", Liste({100, 900 - 60 * static_cast<int>(j)})},
                                    {"pSHw", Entier(100)},
                                    {"pSHh", Entier(50)}}));
        }
        stories.push_back(Objet({{"pCNT", Texte(texte)},
                                 {"pST0", Article(static_cast<long>(i + 1))},
                                 {"cTXa", Elements(std::move(cadres))}}));
    }
    std::vector<AEDesc> vues;
    for (const auto& b : d.vues) vues.push_back(Objet({{"pbnd", Liste(b)}, {"aiCT", Liste({0, 0})}}));
    std::vector<std::pair<const char*, AEDesc>> document{{"pnam", Texte(d.nom)},
                                                         {"cSTO", Elements(std::move(stories))},
                                                         {"caDV", Elements(std::move(vues))},
                                                         {"caGP", Elements(d.groupes)},
                                                         {"tRng", Elements(d.plages)},
                                                         {"pPTH", Elements({Objet({{"pcls", Texte("PaTH")}})})}};
    if (d.selection.Type() != plat::typeNull) document.emplace_back("sele", d.selection);
    return Objet({{"docu", Elements({Objet(std::move(document))})}});
}

AEDesc ListeDe(std::vector<AEDesc> specs)
{
    AEDesc l = AEDesc::Liste();
    for (auto& s : specs) l.MetsItem(0, std::move(s));
    return l;
}

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

class TexteurIllustratorCSTest : public ::testing::Test {
protected:
    std::unique_ptr<TexteurIllustratorCS> Agent(const Dessin& d)
    {
        programme.Arbre(Arbre(d));
        auto agent = std::make_unique<TexteurIllustratorCS>(programme.Psn());
        EXPECT_TRUE(agent->TexteurExiste());
        EXPECT_TRUE(agent->InitPourCorrecteur());
        return agent;
    }
    // Stories of 10 (in two frames), 0 and 5 characters.
    static Dessin DixZeroCinq()
    {
        Dessin d;
        d.stories = {{{"Le chat ", "do"}}, {{}}, {{"Oui. "}}};
        return d;
    }
    MiseEnPage programme{"ART5"};
};

TEST_F(TexteurIllustratorCSTest, TheStoriesMakeOneFlatTextInIndexOrder)
{
    auto agent = Agent(DixZeroCinq());
    EXPECT_EQ(agent->monCodeTexteur, 27);
    EXPECT_EQ(agent->DonneNomDocument(), "Affiche");
    EXPECT_EQ(agent->maFinDocument, 15);
    ASSERT_EQ(agent->mesArticles.size(), 3u);
    EXPECT_EQ(agent->mesArticles[1].maLongueur, 0);
    UniChaine t;
    agent->DonneBloc(0, 15, t);
    EXPECT_EQ(Utf8(t), "Le chat doOui. ");
    agent->DonneBloc(8, 12, t);
    EXPECT_EQ(Utf8(t), "doOu");
    // Position 10 belongs to story 3.
    EXPECT_EQ(agent->DonnePosFinBoite(10), 15);
    EXPECT_EQ(agent->DonnePosFinBoite(9), 10);
    agent->SelectionneIntervalle(10, 12, -1);
    EXPECT_EQ(agent->monArticleCourant, 3);
    EXPECT_NE(programme.Journal().find("pTR0 app.docu[1].cSTO[3].cha[1..2]\n"), std::string::npos)
        << programme.Journal();
}

TEST_F(TexteurIllustratorCSTest, TheSelectionGivesTheRange)
{
    struct Cas {
        const char* nom;
        AEDesc selection;
        std::int32_t debut, fin;
    };
    Dessin d;
    d.stories = {{{"Un. "}}, {{"Aa ", "Bbb ", "Cccc "}}, {{"Fin."}}};
    // Story 2's frames have the indices 2, 3 and 4.
    d.groupes = {Objet({{"pcls", Texte("caGP")}, {"cTXa", Elements({Cadre(2, 2)})}})};
    d.plages = {Objet({{"pcls", Texte("ctxt")}, {"pSTR", Entier(4)}, {"leng", Entier(3)}, {"cSTO", Article(2)}})};
    const std::vector<Cas> cas{
        {"a run of text", ParIndex("tRng", 1, Document()), 4 + 3, 4 + 6},
        {"its second and third frames", ListeDe({Cadre(2, 2), Cadre(2, 3)}), 4, 4 + 12},
        {"a group of its second frame", ListeDe({ParIndex("caGP", 1, Document())}), 4, 4 + 7},
        {"its second frame", ListeDe({Cadre(2, 2)}), 4, 4 + 7},
        {"a path", ListeDe({ParIndex("pPTH", 1, Document())}), 0, 20},
        {"nothing", AEDesc(), 0, 20},
    };
    for (const Cas& c : cas) {
        d.selection = c.selection;
        auto agent = Agent(d);
        EXPECT_EQ(agent->monDebutSelection, c.debut) << c.nom;
        EXPECT_EQ(agent->maFinSelection, c.fin) << c.nom;
        EXPECT_EQ(agent->maFinDocument, 20) << c.nom;
    }
}

TEST_F(TexteurIllustratorCSTest, AStartAtABoxEndStepsBackBeforeTheHostSelects)
{
    auto agent = Agent(DixZeroCinq());
    // An empty range at the end of story 1, at the reference position.
    agent->SelectionneIntervalle(10, 10, 10);
    EXPECT_EQ(agent->monDebutSelection, 9);
    EXPECT_EQ(agent->maFinSelection, 9);
    EXPECT_EQ(agent->monArticleCourant, 1);
    // Nothing to select for an empty range; the view and redraw follow.
    const std::string j = programme.Journal();
    EXPECT_EQ(j.find("pTR0"), std::string::npos) << j;
    EXPECT_NE(j.find("REFR"), std::string::npos) << j;
    agent->SelectionneIntervalle(3, 7, -1);
    EXPECT_NE(programme.Journal().find("pTR0 app.docu[1].cSTO[1].cha[4..7]\n"), std::string::npos);
}

TEST_F(TexteurIllustratorCSTest, AViewIsRecentredOnlyWhenThePointIsNotStrictlyInside)
{
    struct Cas {
        const char* nom;
        std::vector<int> bornes;
        bool recentree;
    };
    // Character 1 of story 1: its frame at (100, 900), 100 wide and 50
    // high, 8 characters: (150, 900 - 50 / 8).
    for (const Cas& c :
         {Cas{"inside", {0, 1000, 1000, 0}, false}, Cas{"on the left bound", {150, 1000, 1000, 0}, true},
          Cas{"on the top bound", {0, 893, 1000, 0}, true}, Cas{"outside", {500, 1000, 1000, 0}, true}}) {
        Dessin d = DixZeroCinq();
        d.vues = {c.bornes};
        auto agent = Agent(d);
        agent->SelectionneIntervalle(0, 2, -1);
        const bool centre = programme.Journal().find("setd app.docu[1].caDV[1] aiCT (150,893)") != std::string::npos;
        EXPECT_EQ(centre, c.recentree) << c.nom << "\n" << programme.Journal();
    }
    // Down the frame in proportion: character 6 of «Le chat » (8).
    auto agent = Agent(DixZeroCinq());
    long x = 0, y = 0;
    agent->DonnePointCaractere(1, 6, x, y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 862);
    // In the second frame (at 840), its first character half way down.
    agent->DonnePointCaractere(1, 9, x, y);
    EXPECT_EQ(y, 815);
    // A story with no frame: frame 1 of nothing, the origin.
    agent->DonnePointCaractere(2, 1, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(TexteurIllustratorCSTest, ACheckAndAWriteGoThroughTheHostsSelection)
{
    Dessin d;
    d.stories = {{{"Un. "}}, {{"Le 19ème carnet."}}};
    auto agent = Agent(d);
    const UniChaine attendu("19ème", UniChaine::kCodageUTF8);
    EXPECT_TRUE(agent->PeutCorriger(7, 12, attendu));
    EXPECT_FALSE(agent->PeutCorriger(7, 12, UniChaine("19eme", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(agent->CorrigeDansTexteur(7, 12, 12, 0, UniChaine("19e", UniChaine::kCodageUTF8), false));
    EXPECT_EQ(programme.Lis(Article(2), "pCNT"), "Le 19e carnet.");
    EXPECT_EQ(agent->mesArticles[1].maLongueur, 14);
    UniChaine t;
    agent->DonneBloc(0, 18, t);
    EXPECT_EQ(Utf8(t), "Un. Le 19e carnet.");
}

TEST_F(TexteurIllustratorCSTest, TheDocumentIsFollowedByItsName)
{
    Dessin d = DixZeroCinq();
    auto agent = Agent(d);
    EXPECT_FALSE(agent->DocEstMort());
    // Another document in front: ours is found as document 2.
    Dessin autre;
    autre.nom = "Autre";
    AEDesc arbre = Arbre(autre);
    AEDesc notre = Arbre(d);
    AEDesc docs = AEDesc::Liste();
    docs.MetsItem(0, *arbre.Parametre(plat::CodeQuatreCar("docu"))->Item(1));
    docs.MetsItem(0, *notre.Parametre(plat::CodeQuatreCar("docu"))->Item(1));
    programme.Arbre(Objet({{"docu", docs}}));
    EXPECT_FALSE(agent->DocEstMort());
    EXPECT_EQ(agent->monDocument.monObjet.Spec(), ParIndex("docu", 2, Application()));
    programme.Arbre(Objet({{"docu", Elements({})}}));
    EXPECT_TRUE(agent->DocEstMort());
    // A host with no document leaves a new agent unprepared.
    TexteurIllustratorCS neuf(programme.Psn());
    EXPECT_FALSE(neuf.TexteurExiste());
    EXPECT_FALSE(neuf.InitPourCorrecteur());
}

}  // namespace
