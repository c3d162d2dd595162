// The factory and the text servers inside the suite's process, here over
// the bridge: each creation message builds the texteur of the active
// document and publishes its server under a name of its own; the servers'
// messages reach their own documents; a texteur failing or answering
// extreme values gives every message its table value.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>

#include "connectors/peers/TexoProtoTexteurOo.h"
#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"
#include "hostplugins/bureautique/Server.h"
#include "hostplugins/bureautique/TexoOoInterface.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/ValeurIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"
#include "tests/hostplugins/bureautique/TexteurFactice.h"

namespace uno = com::sun::star::uno;
namespace tp = texoproto;
using essai::EnUtf8;
using plat::ValeurIPC;
using uno::Reference;
using uno::UNO_QUERY;

using essai::TexteurFactice;

namespace {

ValeurIPC Appelle(ServeurTexoProtoTexteurOo& s, const char* selecteur, std::vector<ValeurIPC> a = {})
{
    ValeurIPC r;
    std::string erreur;
    EXPECT_EQ(s.Racine()->Appelle(selecteur, a, {}, r, erreur), plat::StatutIPC::Reussi) << selecteur << erreur;
    return r;
}

std::int32_t Entier(const ValeurIPC& v)
{
    return v.DonneGenre() == ValeurIPC::Genre::Entier32 ? v.EnEntier32() : -999;
}

TEST(TexoOoInterfaceTest, LesMessagesVontAuTexteur)
{
    auto texteur = std::make_unique<TexteurFactice>();
    TexteurFactice& t = *texteur;
    t.maFinDoc = 10;
    t.monDebutSelection = 2;
    t.maFinSelection = 4;
    TexoOoInterface serveur(std::move(texteur));
    EXPECT_EQ(Entier(Appelle(serveur, tp::kDonneFinDoc)), 10);
    EXPECT_EQ(Entier(Appelle(serveur, tp::kDonneDebutSelDsTexte)), 2);
    EXPECT_EQ(Entier(Appelle(serveur, tp::kDonneFinSelDsTexte)), 4);
    EXPECT_EQ(Entier(Appelle(serveur, tp::kTailleBlocDeTexte)), 16384);
    EXPECT_EQ(Appelle(serveur, tp::kDonneBloc, {ValeurIPC::Entier32(2), ValeurIPC::Entier32(5)}).EnUtf16(),
              std::u16string(u"cde\0", 4));
    EXPECT_EQ(Appelle(serveur, tp::kDonneSelection).EnUtf16(), u"cd");
    EXPECT_EQ(Appelle(serveur, tp::kDonneTitreDoc).EnUtf16(), u"Titre");
    EXPECT_EQ(Appelle(serveur, tp::kDonneRetourDeCharriot).EnUtf16(), u"\n");
    // A box ending where it was asked (an empty box) ends the list with the
    // document's end.
    t.finsBoites = {4, 4};
    EXPECT_EQ(Appelle(serveur, tp::kDonneListePosFinBoite).EnUtf16(), u"4,10,");
    // An empty word passes a buffer holding only its NUL.
    Appelle(serveur, tp::kRemplaceMot, {ValeurIPC::Utf16(u"")});
    ASSERT_EQ(t.recus.size(), 1u);
    EXPECT_EQ(t.recus[0], u"");
    EXPECT_FALSE(t.recuNul);
    // A received argument that is not a string passes no buffer.
    Appelle(serveur, tp::kRemplaceMot, {ValeurIPC::Entier32(3)});
    EXPECT_TRUE(t.recuNul);
    EXPECT_EQ(Entier(Appelle(serveur, tp::kPeutCorriger,
                             {ValeurIPC::Entier32(0), ValeurIPC::Entier32(2), ValeurIPC::Utf16(u"ab")})),
              1);
    // The texts the suite has none of.
    EXPECT_EQ(
        Appelle(serveur, tp::kDonneTexteSelectionnay, {ValeurIPC::Entier32(0), ValeurIPC::Entier32(3)}).DonneGenre(),
        ValeurIPC::Genre::Rien);
    EXPECT_EQ(Appelle(serveur, tp::kDonneTexteDuCourriel, {ValeurIPC::Utf16(u"id")}).DonneGenre(),
              ValeurIPC::Genre::Rien);
    EXPECT_EQ(Entier(Appelle(serveur, tp::kDocEstMort)), 0);
}

// A texteur failing at every operation, then none at all: every message
// answers its table's value, nothing leaves.
TEST(TexoOoInterfaceTest, UnTexteurEnPanneDonneLesValeursDeLaTable)
{
    auto texteur = std::make_unique<TexteurFactice>();
    texteur->enPanne = true;
    TexoOoInterface serveur(std::move(texteur));
    for (int tour = 0; tour < 2; ++tour) {
        EXPECT_EQ(Entier(Appelle(serveur, tp::kSynchronisePositions)), 1);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kDonnePosFinBoite, {ValeurIPC::Entier32(0)})), -1);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kTailleBlocDeTexte)), -1);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kPermetsRetourDeCharriot)), 1);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kPeutCorriger,
                                 {ValeurIPC::Entier32(0), ValeurIPC::Entier32(2), ValeurIPC::Utf16(u"ab")})),
                  0);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kDocEstMort)), 1);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kDonneIdDocument)), 0);
        EXPECT_EQ(Appelle(serveur, tp::kDonneBloc, {ValeurIPC::Entier32(0), ValeurIPC::Entier32(3)}).DonneGenre(),
                  ValeurIPC::Genre::Rien);
        EXPECT_EQ(Appelle(serveur, tp::kDonneTitreDoc).DonneGenre(), ValeurIPC::Genre::Rien);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kSuspends)), 1);
        EXPECT_EQ(Entier(Appelle(serveur, tp::kRemplaceMot, {ValeurIPC::Utf16(u"x")})), 1);
        serveur.__shutdown();
        EXPECT_EQ(serveur.Texteur(), nullptr);
    }
}

// Two writer documents, each active in turn: two names, and the first
// server still reads the first document.
class ServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_SUITE_PRETE();
        Server::MetsContexte(essai::SuiteEssai::Instance().Contexte());
        Server::MetsClasseHote(9);
    }
    void TearDown() override
    {
        monServeur.reset();
        for (auto& d : mesDocuments) essai::Ferme(d);
    }
    Reference<com::sun::star::text::XTextDocument> Document(const std::string& texte)
    {
        auto document = essai::SuiteEssai::Instance().NouveauDocument(false);
        essai::Redacteur(document).Paragraphe(texte);
        Reference<com::sun::star::frame::XModel>(document, UNO_QUERY)->getCurrentController()->getFrame()->activate();
        mesDocuments.push_back(document);
        return document;
    }

    std::unique_ptr<Server> monServeur = std::make_unique<Server>("!!local!!-essai-oo-%d");
    std::vector<Reference<com::sun::star::text::XTextDocument>> mesDocuments;
};

TEST_F(ServerTest, DeuxDocumentsDonnentDeuxServeurs)
{
    // The spreadsheet's texteur never fails: without a sheet its server
    // answers that its document is gone.
    Document("Le premier document.");
    auto sansFeuille = monServeur->CreeInterfaceTexteur(tp::kSorteCalc);
    ASSERT_TRUE(sansFeuille.has_value());
    ASSERT_NE(monServeur->Interface(*sansFeuille), nullptr);
    EXPECT_EQ(Entier(Appelle(*monServeur->Interface(*sansFeuille), tp::kDocEstMort)), 1);
    auto premier = monServeur->CreeInterfaceTexteur(tp::kSorteWriter);
    ASSERT_TRUE(premier.has_value());
    Document("Un second.");
    auto second = monServeur->CreeInterfaceTexteur(tp::kSorteWriter);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*premier, *second);
    EXPECT_EQ(EnUtf8(*premier).rfind("!!local!!-essai-oo-", 0), 0u);
    EXPECT_EQ(monServeur->DernierNom(), *second);
    TexoOoInterface* un = monServeur->Interface(*premier);
    TexoOoInterface* deux = monServeur->Interface(*second);
    ASSERT_NE(un, nullptr);
    ASSERT_NE(deux, nullptr);
    for (auto* s : {un, deux}) {
        Appelle(*s, tp::kInitPourCorrecteur);
        Appelle(*s, tp::kSynchronisePositions);
    }
    EXPECT_EQ(EnUtf8(Appelle(*un, tp::kDonneBloc, {ValeurIPC::Entier32(0), ValeurIPC::Entier32(20)}).EnUtf16()),
              std::string("Le premier document.") + '\0');
    EXPECT_EQ(EnUtf8(Appelle(*deux, tp::kDonneBloc, {ValeurIPC::Entier32(0), ValeurIPC::Entier32(10)}).EnUtf16()),
              std::string("Un second.") + '\0');
    // The first one's correction lands in the first document.
    Appelle(*un, tp::kCorrigeDansTexteur,
            {ValeurIPC::Entier32(3), ValeurIPC::Entier32(10), ValeurIPC::Entier32(-1), ValeurIPC::Utf16(u"dernie")});
    EXPECT_EQ(EnUtf8(mesDocuments[0]->getText()->getString()), "Le dernie document.");
    EXPECT_EQ(EnUtf8(mesDocuments[1]->getText()->getString()), "Un second.");
}

// The factory served on a thread of its own, as in the suite's process,
// reached through the sockets: the application's connection to a text
// server going away suspends its texteur, so the document's change
// recording, off while the corrector works, is on again.
TEST_F(ServerTest, LaConnexionPerdueRendLEnregistrementDesModifications)
{
    auto document = Document("Un texte suivi.");
    Reference<com::sun::star::beans::XPropertySet> proprietes(document, UNO_QUERY);
    proprietes->setPropertyValue("RecordChanges", uno::Any(true));
    const std::string fabrique = "essai-oo-fabrique-" + std::to_string(getpid());
    std::atomic<plat::Boucle*> boucle{nullptr};
    std::atomic<bool> servi{false};
    std::thread fil([&] {
        Server serveur("essai-oo-" + std::to_string(getpid()) + "-%d");
        boucle = &plat::Boucle::Courante();
        servi = serveur.serve(fabrique);
    });
    auto enregistre = [&] {
        bool actif = false;
        proprietes->getPropertyValue("RecordChanges") >>= actif;
        return actif;
    };
    std::unique_ptr<plat::ConnexionIPC> versFabrique;
    for (int i = 0; i < 100 && !versFabrique; ++i) {
        versFabrique = plat::ConnexionIPC::Connecte(fabrique);
        if (!versFabrique) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(versFabrique);
    std::vector<ValeurIPC> rien;
    ValeurIPC nom;
    ASSERT_EQ(versFabrique->Appelle(tp::kCreeWriter, rien, &nom), plat::StatutIPC::Reussi);
    ASSERT_EQ(nom.DonneGenre(), ValeurIPC::Genre::Utf16);
    {
        auto versTexte = plat::ConnexionIPC::Connecte(EnUtf8(nom.EnUtf16()));
        ASSERT_TRUE(versTexte);
        ValeurIPC r;
        ASSERT_EQ(versTexte->Appelle(tp::kInitPourCorrecteur, rien, &r), plat::StatutIPC::Reussi);
        ASSERT_EQ(versTexte->Appelle(tp::kSynchronisePositions, rien, &r), plat::StatutIPC::Reussi);
        EXPECT_FALSE(enregistre());
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!enregistre() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(enregistre());
    // A second factory of the same name is refused: its thread ends.
    Server second;
    EXPECT_FALSE(second.serve(fabrique));
    versFabrique.reset();
    while (boucle.load() == nullptr) std::this_thread::yield();
    boucle.load()->Arrete();
    fil.join();
    EXPECT_TRUE(servi);
}

// Without a component context nothing is built; the last name (none yet)
// answers.
TEST(ServerSansContexteTest, SansContexteRienNEstConstruit)
{
    const auto contexte = Server::Contexte();
    Server::OublieContexte();
    Server serveur("!!local!!-essai-sans-%d");
    EXPECT_FALSE(serveur.CreeInterfaceTexteur(tp::kSorteWriter).has_value());
    Server::MetsContexte(contexte);
}

}  // namespace
