// What a tool request carries from the suite: the document's kind, its
// title, and the codes of the mail corrector.
#include <gtest/gtest.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XStorable.hpp>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "hostplugins/bureautique/RequeteOutil.h"
#include "hostplugins/connexion/ConnexionHote.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

TEST(RequeteOutilTest, LaSorteDuDocument)
{
    ASSERT_SUITE_PRETE();
    // Pairs the program whose document is opened with the kind expected for it.
    const struct {
        const char* programme;
        const char* sorte;
    } cas[] = {{"swriter", "OpenOfficeWriter"},
               {"scalc", "OpenOfficeCalc"},
               {"simpress", "OpenOfficeImpress"},
               {"sdraw", "OpenOfficeDraw"}};
    for (const auto& c : cas) {
        // The kind is taken from a real document of each program, through the services it
        // declares.
        auto modele = essai::SuiteEssai::Instance().NouveauDocumentDe(c.programme);
        ASSERT_TRUE(modele.is()) << c.programme;
        const char* sorte =
            RequeteOutil::SorteDocument(Reference<com::sun::star::lang::XServiceInfo>(modele, UNO_QUERY));
        EXPECT_STREQ(sorte, c.sorte);
        // Closed within its turn, so one document of this test is open at a time.
        essai::Ferme(modele);
    }
    // Without a document the kind is a null pointer and not an empty string, so a caller tests it
    // before use.
    EXPECT_EQ(RequeteOutil::SorteDocument(nullptr), nullptr);
    EXPECT_STREQ(RequeteOutil::ChaineHote(0, "OpenOfficeCalc"), "OpenOfficeCalc");
    // Code 0 lets the document's kind through; 1 and 2 replace it by a fixed string, whatever the
    // kind.
    EXPECT_STREQ(RequeteOutil::ChaineHote(1, "OpenOfficeCalc"), "OpenOfficePaquetIncompatible");
    EXPECT_STREQ(RequeteOutil::ChaineHote(2, "OpenOfficeCalc"), "OpenOfficeAppPasSupportay");
}

TEST(RequeteOutilTest, LeTitreDuDocument)
{
    ASSERT_SUITE_PRETE();
    auto document = essai::SuiteEssai::Instance().NouveauDocument();
    Reference<com::sun::star::frame::XModel> modele(document, UNO_QUERY);
    // Never stored: its "Title" argument.
    std::string titre;
    // Searches the model's own arguments. If there is no "Title", or it is not a string, the
    // expected title stays empty, and TitreDuModele must then answer empty too.
    for (const auto& a : modele->getArgs())
        if (a.Name == "Title") {
            rtl::OUString t;
            a.Value >>= t;
            titre = essai::EnUtf8(t);
        }
    EXPECT_EQ(RequeteOutil::TitreDuModele(modele), titre);
    // Stored as «My%20Text.odt»: the last component, the space back.
    const std::string fichier = essai::SuiteEssai::Instance().Dossier() + "/My Text.odt";
    // storeAsURL makes the new address the document's own, which is what the title is then taken
    // from. The space is written %20 because this is a URL and not a path.
    Reference<com::sun::star::frame::XStorable>(document, UNO_QUERY)
        ->storeAsURL(U8("file://" + essai::SuiteEssai::Instance().Dossier() + "/My%20Text.odt"), {});
    EXPECT_EQ(RequeteOutil::TitreDuModele(modele), "My Text.odt");
    // A missing model gives an empty title, not a failure.
    EXPECT_EQ(RequeteOutil::TitreDuModele(nullptr), "");
    essai::Ferme(document);
}

TEST(RequeteOutilTest, LeCorrecteurDuCourrielEtUnOutilInconnu)
{
    // The parameters of the host that serves both mail and texteur go into the command along with
    // the tool's name.
    const auto parametres = ConnexionHote::Parametres(ConnexionHote::eHoteCourrielEtTexteur);
    const auto commande = RoutinesConnexionElvorin::DonneCommande("CorrecteurAutomatiqueCourriel", parametres);
    EXPECT_EQ(commande.objet, plat::CodeQuatreCar("OCor"));
    EXPECT_EQ(commande.ouvrage, plat::CodeQuatreCar("TAut"));
    // An unknown tool name is no error here: it gives index 0.
    EXPECT_EQ(RoutinesConnexionElvorin::ConvertisOutilAIndexCommande("Inconnu"), 0);
}

}  // namespace
