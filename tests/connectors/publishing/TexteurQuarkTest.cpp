// The box-chain layout program's agent against the fake under its
// signature: one story a chain of boxes, spread by spread; the caret and
// the insertion point read from the selection; the host's special spaces
// and breaks converted both ways; and the raised time-out put back after
// every call, a throwing one included.

#include "connectors/publishing/TexteurQuark.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "connectors/publishing/DelaiAEProlonge.h"
#include "tests/connectors/publishing/MiseEnPageEssai.h"

namespace {

using namespace mise_en_page_essai;

const char* const kNom = "Gazette";

AEDesc Document()
{
    return ParNom("docu", kNom, Application());
}
AEDesc Boite(long k)
{
    return ParIndex("TXTB", k, Document());
}
AEDesc ArticleDe(long k)
{
    return ParIndex("cflo", 1, Boite(k));
}

// A document: its text boxes in document order, each the start of a
// story (its text) or the continuation of the chain of an earlier box;
// the spreads, each with its count of boxes (in document order).
struct Boite_ {
    std::string texte;  // a chain's first box
    long suiteDe = 0;   // else: the box it continues
};
struct Gazette {
    Gazette(std::vector<Boite_> b, std::vector<int> p) : boites(std::move(b)), planches(std::move(p)) {}
    std::vector<Boite_> boites;
    std::vector<int> planches;
    AEDesc selection;
    long courante = 0;
};

AEDesc Arbre(const Gazette& g)
{
    std::vector<AEDesc> boites;
    for (const Boite_& b : g.boites) {
        AEDesc article = b.suiteDe == 0 ? Objet({{"pcnt", Texte(b.texte)}}) : ArticleDe(b.suiteDe);
        boites.push_back(Objet({{"cflo", Elements({article})}}));
    }
    std::vector<AEDesc> planches;
    long k = 1;
    for (int n : g.planches) {
        std::vector<AEDesc> dePlanche;
        for (int j = 0; j < n; ++j, ++k) {
            const long suite = g.boites[static_cast<std::size_t>(k - 1)].suiteDe;
            dePlanche.push_back(Objet(
                {{"PVBX", suite == 0 ? AEDesc::Code(plat::typeType, plat::CodeQuatreCar("null")) : Boite(suite)}}));
        }
        planches.push_back(Objet({{"TXTB", Elements(std::move(dePlanche))}}));
    }
    std::vector<std::pair<const char*, AEDesc>> document{
        {"pnam", Texte(kNom)}, {"TXTB", Elements(std::move(boites))}, {"sprd", Elements(std::move(planches))}};
    if (g.selection.Type() != plat::typeNull) document.emplace_back("sele", g.selection);
    if (g.courante != 0) document.emplace_back("CUBX", Boite(g.courante));
    return Objet({{"docu", Elements({Objet(std::move(document))})}});
}

// An insertion point before or after character k of an object.
AEDesc PointRelatif(long k, const char* cote, const AEDesc& objet)
{
    return plat::DesignateursAE::CreeSpecObjet(plat::CodeQuatreCar("cins"), ParIndex("cha ", k, objet),
                                               plat::CodeQuatreCar("rele"), Enum(cote));
}

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine Uni(const std::u16string& u)
{
    return UniChaine(reinterpret_cast<const UniChar*>(u.data()), static_cast<int>(u.size()));
}

class TexteurQuarkTest : public ::testing::Test {
protected:
    std::unique_ptr<TexteurQuark> Agent(const Gazette& g)
    {
        programme.Arbre(Arbre(g));
        auto agent = std::make_unique<TexteurQuark>();
        agent->Initialise(programme.Psn(), kNom);
        return agent;
    }
    static std::string TexteEntier(TexteurQuark& agent)
    {
        UniChaine t;
        agent.DonneTexteSelectionnay(0, agent.maFinDocument, t);
        return Utf8(t);
    }
    MiseEnPage programme{"XPR3"};
};

TEST_F(TexteurQuarkTest, StoriesComeSpreadBySpreadEachUnderItsFirstBox)
{
    struct Cas {
        const char* nom;
        Gazette g;
        std::string texte;
    };
    const std::vector<Cas> cas{
        // Two stories on one spread: box 2's first.
        {"one spread", {{{"Un. "}, {"Deux. "}}, {2}}, "Deux. Un. "},
        // Story 1 runs from spread 1 into spread 2 (box 3).
        {"two spreads", {{{"Long. "}, {"Court. "}, {"", 1}, {"Trois. "}}, {2, 2}}, "Court. Long. Trois. "},
    };
    for (const Cas& c : cas) {
        auto agent = Agent(c.g);
        ASSERT_TRUE(agent->InitPourCorrecteur()) << c.nom;
        EXPECT_EQ(TexteEntier(*agent), c.texte) << c.nom;
        EXPECT_EQ(agent->maFinDocument, static_cast<std::int32_t>(c.texte.size())) << c.nom;
        UniChaine bloc;
        agent->DonneBloc(0, 4, bloc);
        EXPECT_EQ(Utf8(bloc), c.texte.substr(0, 4)) << c.nom;
    }
    Gazette g{{{"Long. "}, {"Court. "}, {"", 1}, {"Trois. "}}, {2, 2}};
    auto agent = Agent(g);
    agent->InitPourCorrecteur();
    ASSERT_EQ(agent->mesArticles.size(), 3u);
    EXPECT_EQ(agent->mesArticles[0].monIndexBoite, 2);
    EXPECT_EQ(agent->mesArticles[2].monIndexPlanche, 2);
    EXPECT_EQ(agent->mesArticles[2].monIndexDansPlanche, 2);
    ASSERT_EQ(agent->mesSuites.size(), 1u);
    EXPECT_EQ(agent->mesSuites[0].monIndexBoite, 3);
}

TEST_F(TexteurQuarkTest, ASpreadNamingMoreBoxesThanTheDocumentHasIsDropped)
{
    const AEDesc premiere = AEDesc::Code(plat::typeType, plat::CodeQuatreCar("null"));
    auto boite = [](const char* texte) { return Objet({{"cflo", Elements({Objet({{"pcnt", Texte(texte)}})})}}); };
    auto planche = [&](int n) {
        std::vector<AEDesc> boites;
        for (int j = 0; j < n; ++j) boites.push_back(Objet({{"PVBX", premiere}}));
        return Objet({{"TXTB", Elements(std::move(boites))}});
    };
    // Two texts, but spreads of one and two boxes.
    programme.Arbre(Objet({{"docu", Elements({Objet({{"pnam", Texte(kNom)},
                                                     {"TXTB", Elements({boite("Un. "), boite("Deux. ")})},
                                                     {"sprd", Elements({planche(1), planche(2)})}})})}}));
    TexteurQuark agent;
    agent.Initialise(programme.Psn(), kNom);
    ASSERT_TRUE(agent.InitPourCorrecteur());
    EXPECT_EQ(TexteEntier(agent), "Un. ");
    EXPECT_EQ(agent.maFinDocument, 4);
}

TEST_F(TexteurQuarkTest, TheCaretKeepsItsStoryOffsetClampedToTheDocument)
{
    struct Cas {
        const char* nom;
        long courante;
        long caractere;
        std::int32_t attendu;
    };
    // Flat: «Deux. » (box 2) then «Un long. » (boxes 1 and 3).
    for (const Cas& c : {Cas{"first box of a chain", 1, 4, 6 + 3}, Cas{"its continuing box", 3, 4, 3},
                         Cas{"a continuing box past the end", 3, 40, 15}, Cas{"no current box", 0, 2, 1}}) {
        Gazette g{{{"Un long. "}, {"Deux. "}, {"", 1}}, {2, 1}};
        g.selection = PointRelatif(c.caractere, "prev", ArticleDe(c.courante == 0 ? 1 : c.courante));
        g.courante = c.courante;
        auto agent = Agent(g);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        EXPECT_FALSE(agent->jeCorrigeLaSelection) << c.nom;
        EXPECT_EQ(agent->monDebutSelection, c.attendu) << c.nom;
        EXPECT_EQ(agent->maFinSelection, c.attendu) << c.nom;
    }
    // Reading the caret deselected everything.
    EXPECT_NE(programme.Journal().find("setd app sele null"), std::string::npos) << programme.Journal();
}

TEST_F(TexteurQuarkTest, AnInsertionPointBeforeOrAfterItsCharacter)
{
    struct Cas {
        const char* cote;
        std::int32_t attendu;
    };
    for (const Cas& c : {Cas{"prev", 4}, Cas{"next", 5}, Cas{"befo", 5}}) {
        Gazette g{{{"Un texte assez long. "}}, {1}};
        g.selection = PointRelatif(5, c.cote, ArticleDe(1));
        auto agent = Agent(g);
        std::int32_t debut = -1, fin = -1;
        agent->LisPositionsSelection(debut, fin);
        EXPECT_EQ(debut, c.attendu) << c.cote;
        EXPECT_EQ(fin, c.attendu) << c.cote;
    }
    // A run of text; an object of another class gives 0 and 0.
    Gazette g{{{"Un texte assez long. "}}, {1}};
    g.selection = Caracteres(4, 8, ArticleDe(1));
    auto agent = Agent(g);
    std::int32_t debut = -1, fin = -1;
    agent->LisPositionsSelection(debut, fin);
    EXPECT_EQ(debut, 3);
    EXPECT_EQ(fin, 8);
    g.selection = Boite(1);
    agent = Agent(g);
    agent->LisPositionsSelection(debut, fin);
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(fin, 0);
}

TEST_F(TexteurQuarkTest, ASelectedRunIsCorrectedInItsStoryAlone)
{
    Gazette g{{{"Un. "}, {"Le 19ème carnet."}}, {2}};
    g.selection = Caracteres(4, 8, ArticleDe(2));
    auto agent = Agent(g);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_TRUE(agent->jeCorrigeLaSelection);
    EXPECT_EQ(agent->maFinDocument, 16);
    UniChaine t;
    agent->DonneTexteSelectionnay(3, 8, t);
    EXPECT_EQ(Utf8(t), "19ème");
    agent->maCopieTexte = u"Le 19ème carnet.";
    EXPECT_TRUE(agent->PeutCorriger(3, 8, UniChaine("19ème", UniChaine::kCodageUTF8)));
    EXPECT_TRUE(agent->CorrigeDansTexteur(3, 8, 8, 0, UniChaine("19e", UniChaine::kCodageUTF8), false));
    EXPECT_EQ(programme.Lis(ArticleDe(2), "pcnt"), "Le 19e carnet.");
}

TEST_F(TexteurQuarkTest, TheHostsSpacesAndBreaksAreConvertedBothWays)
{
    // The host's en space (its code 202), flex space (15) and a soft line
    // break (11); «Ê» is a letter.
    const std::u16string hote =
        u"\u00CAtre\u00A0un\x0F"
        u"de\x0Bux";
    Gazette g{{{"x"}}, {1}};
    programme.Arbre(Arbre(g));
    AEDesc adresse;
    UtilAE::CreeAdresseClient(programme.Psn(), adresse);
    UtilAE::MetsTexteIntervalle(adresse, ArticleDe(1), 1, 1, Uni(hote));
    auto agent = std::make_unique<TexteurQuark>();
    agent->Initialise(programme.Psn(), kNom);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    UniChaine bloc;
    agent->DonneBloc(0, agent->maFinDocument, bloc);
    EXPECT_EQ(std::u16string(bloc.Vue()), u"\u00CAtre\u2000un\u2001de\nux");
    UniChaine copie;
    agent->DonneTexteSelectionnay(0, agent->maFinDocument, copie);
    EXPECT_EQ(copie, bloc);

    agent->maCopieTexte = std::u16string(bloc.Vue());
    // The check sees the break the host holds: a range over it is refused.
    EXPECT_FALSE(agent->PeutCorriger(9, 13, Uni(u"de\nu")));
    EXPECT_TRUE(agent->PeutCorriger(0, 8, Uni(u"\u00CAtre\u2000un\u2001")));

    // A correction holding an en space writes the host's code.
    EXPECT_TRUE(agent->CorrigeDansTexteur(5, 7, 7, 0, Uni(u"l\u2000a"), false));
    AEDesc lu;
    UtilAE::DonnePropriete(adresse, ArticleDe(1), lu, plat::CodeQuatreCar("pcnt"), plat::typeUnicodeText);
    UniChaine ecrit;
    UtilAE::LisUniChaineDesc(lu, ecrit);
    EXPECT_EQ(std::u16string(ecrit.Vue()),
              u"\u00CAtre\u00A0l\u00A0a\x0F"
              u"de\x0Bux");
    agent->Suspends();
    agent->SynchronisePositions();
    agent->DonneBloc(0, agent->maFinDocument, bloc);
    EXPECT_EQ(std::u16string(bloc.Vue()), u"\u00CAtre\u2000l\u2000a\u2001de\nux");
}

// Records the time-out its host reading sees, and may throw from it.
class QuarkEspion : public TexteurQuark {
public:
    UniChaine LisTexteElement(const BoiteQuark& element, std::int32_t premier, std::int32_t dernier) override
    {
        vu = UtilAE::sDelaiMaxAE;
        if (lance) throw std::runtime_error("lecture");
        return TexteurQuark::LisTexteElement(element, premier, dernier);
    }
    std::int32_t vu = 0;
    bool lance = false;
};

TEST_F(TexteurQuarkTest, TheRaisedTimeOutIsPutBackAfterEveryCallThrowingOnesIncluded)
{
    const std::int32_t avant = UtilAE::sDelaiMaxAE;
    Gazette g{{{"Un texte. "}}, {1}};
    programme.Arbre(Arbre(g));
    QuarkEspion agent;
    agent.Initialise(programme.Psn(), kNom);
    agent.PrepareRequete(1, 0, 0, 0);
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    ASSERT_TRUE(agent.InitPourCorrecteur());
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    UniChaine t;
    agent.DonneTexteSelectionnay(0, 4, t);
    EXPECT_EQ(agent.vu, TexteurQuark::kDelaiHote);
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    agent.lance = true;
    EXPECT_THROW(agent.DonneTexteSelectionnay(0, 4, t), std::runtime_error);
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    for (int i = 0; i < 3; ++i) {
        agent.SelectionneIntervalle(0, 2, -1);
        agent.DonneBloc(0, 2, t);
        agent.PeutCorriger(0, 2, t);
        EXPECT_FALSE(agent.DocEstMort());
        EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    }
    std::string nom;
    TexteurQuark::DonneNomDocumentActif(programme.Psn(), nom);
    EXPECT_EQ(nom, kNom);
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    // Scopes nest: each puts back what it found.
    {
        DelaiAEProlonge un(100);
        {
            DelaiAEProlonge deux(200);
            EXPECT_EQ(UtilAE::sDelaiMaxAE, 200);
        }
        EXPECT_EQ(UtilAE::sDelaiMaxAE, 100);
    }
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
}

TEST_F(TexteurQuarkTest, AClosedDocumentIsDeadAndTheNameRequestMarksTheDocument)
{
    Gazette g{{{"Un. "}}, {1}};
    auto agent = Agent(g);
    EXPECT_FALSE(agent->DocEstMort());
    std::string nom;
    TexteurQuark::DonneNomDocumentActif(programme.Psn(), nom);
    EXPECT_EQ(nom, kNom);
    EXPECT_NE(programme.Journal().find("setd app.docu[1] TLMD CPCN"), std::string::npos) << programme.Journal();
    programme.Arbre(Objet({{"docu", Elements({})}}));
    EXPECT_TRUE(agent->DocEstMort());
    nom = "reste";
    TexteurQuark::DonneNomDocumentActif(programme.Psn(), nom);
    EXPECT_EQ(nom, "reste");
}

}  // namespace

// The bringing forward and the word replacement are the shared base's, under
// the time-out the agent gives it: raised for their events, put back after.
TEST_F(TexteurQuarkTest, BringingTheHostForwardAndReplacingAWordPutTheTimeOutBack)
{
    programme.Arbre(Arbre(Gazette{{{"Un texte. "}}, {1}}));
    TexteurQuark agent;
    agent.Initialise(programme.Psn(), kNom);
    agent.InitPourOutils();
    const std::int32_t avant = UtilAE::sDelaiMaxAE;
    agent.RetourneAuTexteur();
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    const long n = programme.NbEvenements();
    agent.RemplaceMot(UniChaine("Le", UniChaine::kCodageUTF8));
    EXPECT_EQ(UtilAE::sDelaiMaxAE, avant);
    // The replacement reached the host.
    EXPECT_EQ(programme.NbEvenements(), n + 1);
}
