// The dictionary requests in one plain text: a request whose direct
// parameter is a C string is handed whole to the application, cut at its
// bound, on the deferred step and once; any other request is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"

namespace {

using plat::CodeQuatreCar;

class ServicesTexte : public ServicesRequetes {
public:
    void ExecuteCommande(AgentTexteur*, int sorte, int, const UniChaine&) override
    {
        journal.push_back("Commande " + std::to_string(sorte));
    }
    AgentTexteur* TrouveTexteur(int, const char*, long, const char*) override { return nullptr; }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override { journal.push_back("Active"); }
    void RequeteDicoVisuel(const std::string&) override {}
    void RequeteTexteDico(const std::string& texte) override { journal.push_back("Texte " + texte); }

    std::vector<std::string> journal;
};

AppleEvent Requete(const char* id, plat::OSType type, const std::string& octets)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
    e.MetsParametre(plat::keyDirectObject, AEDesc::Texte(type, octets));
    return e;
}

TEST(RequeteTexteDico, ACStringIsHandedWholeOnTheDeferredStep)
{
    ServicesTexte services;
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.AnalyseRequeteExterne(
        CodeQuatreCar("Dico"), Requete("Dico", CodeQuatreCar("cstr"), std::string("412%fr%a%%b%un%deux\0reste", 25)));
    EXPECT_TRUE(services.journal.empty());
    serveur.SersRequeteExterne();
    EXPECT_EQ(services.journal, (std::vector<std::string>{"Active", "Texte 412%fr%a%%b%un%deux"}));
    // Once.
    serveur.SersRequeteExterne();
    EXPECT_EQ(services.journal.size(), 2u);
}

TEST(RequeteTexteDico, TheTextIsCutAtItsBound)
{
    ServicesTexte services;
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    const std::string texte(ServeurRequetesExternes::kTailleMaxTexteDico + 100, 'a');
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), Requete("Dico", CodeQuatreCar("cstr"), texte));
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.journal.size(), 2u);
    EXPECT_EQ(services.journal[1], "Texte " + std::string(ServeurRequetesExternes::kTailleMaxTexteDico, 'a'));
}

TEST(RequeteTexteDico, OtherTextsAndLaterRequestsAreNotPlainTextRequests)
{
    ServicesTexte services;
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    // A direct parameter of another text type: an ordinary request.
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), Requete("Dico", plat::typeChar, "412%fr%x%un%deux"));
    serveur.SersRequeteExterne();
    for (const std::string& ligne : services.journal) EXPECT_NE(ligne.rfind("Texte", 0), 0u) << ligne;
    // A plain-text request replaced by another request before it is served.
    services.journal.clear();
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), Requete("Dico", CodeQuatreCar("cstr"), "312%fr%x%un"));
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), Requete("Dico", plat::typeChar, "x"));
    serveur.SersRequeteExterne();
    for (const std::string& ligne : services.journal) EXPECT_NE(ligne.rfind("Texte", 0), 0u) << ligne;
    // Without the application's services nothing is served.
    ServeurRequetesExternes seul;
    seul.AnalyseRequeteExterne(CodeQuatreCar("Dico"), Requete("Dico", CodeQuatreCar("cstr"), "312%fr%x%un"));
    seul.SersRequeteExterne();
}

}  // namespace
