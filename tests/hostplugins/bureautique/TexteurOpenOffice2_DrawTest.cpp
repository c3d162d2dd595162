// The drawing texteur over drawings and presentations of the suite in a
// (headless) window: the shapes' texts, the selection of shapes, the
// corrections and replacements written into them.
#include <gtest/gtest.h>

#include <fstream>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/text/XText.hpp>

#include "hostplugins/bureautique/EcouteurModifications.h"
#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/TexteurOpenOffice2_Draw.h"
#include "tests/hostplugins/bureautique/DessinEssai.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/Factices.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
using essai::EnUtf8;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// The texteur with its listener's state in sight.
class TexteurSonde : public TexteurOpenOffice2_Draw {
public:
    using TexteurOpenOffice2_Draw::TexteurOpenOffice2_Draw;
    bool ARelire() const { return Ecouteur()->DocumentChange(); }
};

class TexteurDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_SUITE_PRETE();
        monDessin = std::make_unique<essai::Dessin>();
        ASSERT_TRUE(monDessin->Pret());
    }
    void TearDown() override { monDessin.reset(); }

    std::unique_ptr<TexteurSonde> Nouveau(std::int32_t classe = 9)
    {
        return std::make_unique<TexteurSonde>(essai::SuiteEssai::Instance().Contexte(), classe);
    }
    std::string Bloc(TexteurOpenOffice2_Draw& texteur, std::int32_t a = -1, std::int32_t b = -1)
    {
        UniChar* bloc = texteur.DonneBloc(a, b);
        std::u16string s(reinterpret_cast<const char16_t*>(bloc));
        texteur.LibereTampon(bloc);
        return EnUtf8(s);
    }
    static std::string TexteDe(const Reference<com::sun::star::drawing::XShape>& forme)
    {
        return EnUtf8(Reference<com::sun::star::text::XText>(forme, UNO_QUERY)->getString());
    }

    std::unique_ptr<essai::Dessin> monDessin;
};

TEST_F(TexteurDrawTest, UneModificationSansAvisEstVueParLaLongueur)
{
    auto forme = monDessin->Forme(0, "Le chat");
    monDessin->Forme(0, "dort");
    monDessin->Selectionne({});
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    const DocumentDeDessin* modele = texteur->Modele();
    // Nothing changed: the model stays.
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->Modele(), modele);
    // A shape's text grows, a shape with text comes, one goes.
    Reference<com::sun::star::text::XText>(forme, UNO_QUERY)->setString(U8("Le chaton"));
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur), "Le chatondort");
    auto nouvelle = monDessin->Forme(1, "bien");
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur), "Le chatondortbien");
    monDessin->Page(1)->remove(nouvelle);
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur), "Le chatondort");
    EXPECT_EQ(texteur->maFinDoc, 13);
}

TEST_F(TexteurDrawTest, LesFormesEtLaSelection)
{
    auto titre = monDessin->Forme(0, "Titre");
    monDessin->Forme(0, nullptr);
    auto milieu = monDessin->Forme(0, "Milieu");
    auto corps = monDessin->Forme(1, "Corps");
    monDessin->Selectionne({});
    auto texteur = Nouveau();
    EXPECT_EQ(texteur->monErreur, 0);
    texteur->InitPourCorrecteur();
    ASSERT_NE(texteur->Modele(), nullptr);
    EXPECT_EQ(Bloc(*texteur), "TitreMilieuCorps");
    EXPECT_EQ(texteur->maFinDoc, 16);
    EXPECT_EQ(texteur->DonnePosFinBoite(2), 5);
    EXPECT_EQ(texteur->DonnePosFinBoite(12), 16);
    // Nothing selected: the whole document.
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 16);
    // Two shapes selected: from the first one's start to the last one's
    // end.
    monDessin->Selectionne({titre, milieu});
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 11);
    // A range selected in the model: its shape is selected.
    monDessin->Selectionne({});
    texteur->SelectionneIntervalle(12, 14);
    EXPECT_EQ(texteur->monDebutSelection, 12);
    EXPECT_EQ(texteur->maFinSelection, 14);
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->monDebutSelection, 11);
    EXPECT_EQ(texteur->maFinSelection, 16);
    EXPECT_EQ(TexteDe(corps), "Corps");
    EXPECT_TRUE(texteur->PermetsRetourDeCharriot());
    EXPECT_FALSE(texteur->DocEstMort());
}

// A group of two text shapes stands on its page for its shapes: their
// texts are read in its place, the group selected covers them, and a
// correction or a dictionary replacement is written into the shape it
// falls in. A group whose shapes have no text is a selection outside the
// model (its start -1), never an error.
TEST_F(TexteurDrawTest, UnGroupeSelectionneCouvreSesFormes)
{
    auto avant = monDessin->Forme(0, "Avant");
    auto un = monDessin->Forme(0, "Un");
    auto deux = monDessin->Forme(0, "Deux");
    auto groupe = monDessin->Groupe(0, {un, deux});
    ASSERT_TRUE(groupe.is());
    auto membres = essai::Dessin::Membres(groupe);
    ASSERT_EQ(membres.size(), 2u);
    un = membres[0];
    deux = membres[1];
    auto apres = monDessin->Forme(0, "Fin");
    monDessin->Selectionne({groupe});
    auto texteur = Nouveau();
    EXPECT_EQ(texteur->monErreur, 0);
    texteur->InitPourCorrecteur();
    EXPECT_EQ(Bloc(*texteur), "AvantUnDeuxFin");
    EXPECT_EQ(texteur->DonnePosFinBoite(5), 7);
    EXPECT_EQ(texteur->DonnePosFinBoite(8), 11);
    EXPECT_NO_THROW(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->monDebutSelection, 5);
    EXPECT_EQ(texteur->maFinSelection, 11);
    // The group and a shape of the model, the suite giving them in their
    // order on the page: from the shape's start to the group's end.
    monDessin->Selectionne({avant, groupe});
    EXPECT_NO_THROW(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 11);
    // A correction in the group's second shape moves the shape after it.
    ASSERT_TRUE(texteur->PeutCorriger(7, 11, u"Deux"));
    texteur->CorrigeDansTexteur(7, 11, 1, u"Trois", 0);
    EXPECT_EQ(TexteDe(deux), "Trois");
    EXPECT_EQ(TexteDe(un), "Un");
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur), "AvantUnTroisFin");
    EXPECT_EQ(texteur->DonnePosFinBoite(13), 15);
    // A dictionary replacement in a range of the group's first shape.
    monDessin->Selectionne({groupe});
    texteur->SynchronisePositions();
    texteur->SelectionneIntervalle(5, 7);
    texteur->RemplaceMot(u"Deux");
    EXPECT_EQ(TexteDe(un), "Deux");
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur), "AvantDeuxTroisFin");
    EXPECT_EQ(TexteDe(apres), "Fin");
    EXPECT_FALSE(texteur->DocEstMort());
}

TEST_F(TexteurDrawTest, UnGroupeSansTexteEstHorsDuModele)
{
    auto avant = monDessin->Forme(0, "Avant");
    auto vide = monDessin->Forme(0, nullptr);
    auto autre = monDessin->Forme(0, nullptr);
    auto groupe = monDessin->Groupe(0, {vide, autre});
    ASSERT_TRUE(groupe.is());
    monDessin->Selectionne({groupe});
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    EXPECT_EQ(Bloc(*texteur), "Avant");
    EXPECT_NO_THROW(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->monDebutSelection, -1);
    EXPECT_EQ(texteur->maFinSelection, 0);
    // The dictionary replacement writes nothing outside the model.
    texteur->RemplaceMot(u"rien");
    EXPECT_EQ(TexteDe(avant), "Avant");
}

// A presentation's slide whose title and body are grouped: the group's
// texts are read and «19ème» corrected in the body.
TEST_F(TexteurDrawTest, UnGroupeDUnePresentationSeCorrige)
{
    monDessin = std::make_unique<essai::Dessin>("simpress");
    ASSERT_TRUE(monDessin->Pret());
    monDessin->VidePage(0);
    auto titre = monDessin->Forme(0, "Réunion");
    auto corps = monDessin->Forme(0, "son 19ème carnet");
    auto groupe = monDessin->Groupe(0, {titre, corps});
    ASSERT_TRUE(groupe.is());
    auto membres = essai::Dessin::Membres(groupe);
    ASSERT_EQ(membres.size(), 2u);
    titre = membres[0];
    corps = membres[1];
    monDessin->Selectionne({groupe});
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    EXPECT_EQ(Bloc(*texteur), "Réunionson 19ème carnet");
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 23);
    ASSERT_TRUE(texteur->PeutCorriger(11, 16, u"19ème"));
    texteur->CorrigeDansTexteur(11, 16, -2, u"19e", 0);
    EXPECT_EQ(TexteDe(corps), "son 19e carnet");
    EXPECT_EQ(TexteDe(titre), "Réunion");
}

TEST_F(TexteurDrawTest, CorrectionsEtRemplacements)
{
    auto titre = monDessin->Forme(0, "Le chat");
    auto corps = monDessin->Forme(1, "dort");
    monDessin->Selectionne({});
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    EXPECT_TRUE(texteur->PeutCorriger(3, 7, u"chat"));
    EXPECT_FALSE(texteur->PeutCorriger(3, 7, u"chien"));
    EXPECT_FALSE(texteur->PeutCorriger(5, 9, u"atdo"));
    texteur->CorrigeDansTexteur(3, 7, 2, u"chaton", 0);
    EXPECT_EQ(TexteDe(titre), "Le chaton");
    EXPECT_FALSE(texteur->ARelire());
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->maFinDoc, 13);
    EXPECT_EQ(Bloc(*texteur), "Le chatondort");
    // The user's change is read again.
    Reference<com::sun::star::text::XText>(corps, UNO_QUERY)->setString(U8("dort bien"));
    // The drawing programs tell only the document becoming modified, not
    // each change: the synchronisation sees the shapes' lengths change.
    EXPECT_FALSE(texteur->ARelire());
    texteur->SynchronisePositions();
    EXPECT_EQ(Bloc(*texteur), "Le chatondort bien");
    // A dictionary replacement in the range last selected; the next
    // synchronisation reads the document again.
    texteur->SelectionneIntervalle(9, 13);
    texteur->RemplaceMot(u"somnole");
    EXPECT_EQ(TexteDe(corps), "somnole bien");
    EXPECT_TRUE(texteur->ARelire());
    texteur->SynchronisePositions();
    EXPECT_FALSE(texteur->ARelire());
    EXPECT_EQ(Bloc(*texteur), "Le chatonsomnole bien");
    // Nothing selected: the replacement writes nothing, the next
    // synchronisation still reads again.
    monDessin->Selectionne({});
    texteur->RemplaceMot(u"rien");
    EXPECT_TRUE(texteur->ARelire());
    EXPECT_EQ(TexteDe(titre), "Le chaton");
}

TEST_F(TexteurDrawTest, UnePresentationSeLitCommeUnDessin)
{
    monDessin = std::make_unique<essai::Dessin>("simpress");
    ASSERT_TRUE(monDessin->Pret());
    monDessin->VidePage(0);
    monDessin->Forme(0, "Diapo un");
    monDessin->Page(1);
    monDessin->VidePage(1);
    monDessin->Forme(1, "Diapo deux");
    monDessin->Selectionne({});
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    EXPECT_EQ(Bloc(*texteur), "Diapo unDiapo deux");
    EXPECT_EQ(texteur->DonnePosFinBoite(0), 8);
}

TEST_F(TexteurDrawTest, DixNeuviemeDevient19eDansLaPresentationEnregistree)
{
    std::ifstream exemple(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    std::string phrase;
    ASSERT_TRUE(std::getline(exemple, phrase));
    monDessin = std::make_unique<essai::Dessin>("simpress");
    ASSERT_TRUE(monDessin->Pret());
    monDessin->VidePage(0);
    // The slide's title, then its body: the sample sentence.
    monDessin->Forme(0, "Réunion de lundi");
    auto forme = monDessin->Forme(0, phrase.c_str());
    monDessin->Selectionne({});
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    ASSERT_TRUE(texteur->PeutCorriger(16 + 57, 16 + 62, u"19ème"));
    texteur->CorrigeDansTexteur(16 + 57, 16 + 62, -2, u"19e", 0);
    EXPECT_EQ(Bloc(*texteur, 0, 16), "Réunion de lundi");
    EXPECT_NE(TexteDe(forme).find("son 19e carnet"), std::string::npos);
    const std::string dossier = essai::SuiteEssai::Instance().Dossier();
    const std::string fichier = dossier + "/impress-19e.odp";
    uno::Sequence<com::sun::star::beans::PropertyValue> filtre(1);
    filtre[0].Name = U8("FilterName");
    filtre[0].Value <<= U8("impress8");
    Reference<com::sun::star::frame::XStorable>(monDessin->Modele(), UNO_QUERY)
        ->storeToURL(U8("file://" + fichier), filtre);
    // The suite's text dump reads writer files only: the saved
    // presentation is read back by the suite into its flat form.
    essai::Sortie(std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) +
                  "/soffice --headless --norestore -env:UserInstallation=file://" + dossier +
                  "/lecture --convert-to fodp --outdir " + dossier + " " + fichier + " >/dev/null 2>&1");
    const std::string lu = essai::Sortie("cat " + dossier + "/impress-19e.fodp");
    EXPECT_NE(lu.find("son 19e carnet"), std::string::npos) << lu.size();
    EXPECT_EQ(lu.find("19ème"), std::string::npos);
}

TEST_F(TexteurDrawTest, SansDessinLaConstructionEchoue)
{
    // A desktop without a current frame: a missing interface.
    auto* contexte = new essai::ContexteFactice();
    Reference<uno::XComponentContext> refContexte(contexte);
    auto* gestionnaire = new essai::GestionnaireFactice();
    contexte->monGestionnaire.set(gestionnaire);
    gestionnaire->monBureau.set(static_cast<cppu::OWeakObject*>(new essai::BureauFactice()));
    try {
        TexteurOpenOffice2_Draw texteur(refContexte, 9);
        ADD_FAILURE() << "a drawing texteur without a frame";
    } catch (int code) {
        EXPECT_EQ(code, kEchecTexteur);
    }
    try {
        TexteurOpenOffice2_Draw texteur(Reference<uno::XComponentContext>(), 9);
        ADD_FAILURE() << "a drawing texteur without a context";
    } catch (int code) {
        EXPECT_EQ(code, kEchecTexteur);
    }
}

TEST_F(TexteurDrawTest, UnDessinFermeEstMort)
{
    monDessin->Forme(0, "un");
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    monDessin.reset();
    EXPECT_TRUE(texteur->DocEstMort());
    // What the closed document still answers reads nothing and raises
    // nothing out of the model.
    EXPECT_NO_THROW(Bloc(*texteur, 0, 2));
    texteur.reset();
}

}  // namespace
