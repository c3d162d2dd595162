// The request server with host families registered in its preparer table:
// the host's signature from its name, the agent application's versions,
// agents found again or built and deleted when not used, a request
// replaced before it is served, the deferred agents of the browsers, the
// alerts of refused versions, unknown hosts and hosts without a document,
// the 'Modu' variants and the requests without a host.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/LienNavigateur.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"

namespace {

using plat::CodeQuatreCar;
using plat::OSType;

int gAgentsVivants = 0;

// A family's agent, counted.
class AgentFamille : public AgentTexteur {
public:
    AgentFamille(std::uint8_t code, const std::string& cle) : AgentTexteur(code)
    {
        MetsNomDocument(cle);
        ++gAgentsVivants;
    }
    ~AgentFamille() override { --gAgentsVivants; }
};

// A browser's agent, built when the request is served.
class AgentNavigateur : public AgentFamille, public LienNavigateur {
public:
    AgentNavigateur() : AgentFamille(41, "") {}
    std::string DonneTitre() override { return "Une page"; }
    bool OuvreLien(const UniChaine& version, bool pourOutils) override
    {
        maVersion = version.PreteCString(UniChaine::kCodageUTF8);
        monPourOutils = pourOutils;
        return ouvre;
    }
    void MetsInfosRequete(const plat::ProcessSerialNumber&, const std::string& titre, const std::string& hote) override
    {
        MetsNomDocument(titre);
        monHote = hote;
    }
    static inline bool ouvre = true;
    std::string maVersion;
    bool monPourOutils = false;
    std::string monHote;
};

class Services : public ServicesRequetes {
public:
    ~Services() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot) override
    {
        journal.push_back(std::to_string(sorte) + " " + std::to_string(numero) + " " +
                          mot.PreteCString(UniChaine::kCodageUTF8) + (agent != nullptr ? " agent" : ""));
        if (agent != nullptr && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
        dernier = agent;
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        for (AgentTexteur* a : agents)
            if (a->monCodeTexteur == sorte && nom != nullptr && a->DonneNomDocument() == nom) return a;
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine& id) override
    {
        journal.push_back(std::string("ferme ") + id.PreteCString(UniChaine::kCodageUTF8));
    }
    void ActiveApplication() override { ++activations; }
    void RequeteDicoVisuel(const std::string&) override {}

    std::vector<std::string> journal;
    std::vector<AgentTexteur*> agents;
    AgentTexteur* dernier = nullptr;
    int activations = 0;
};

class Alertes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        demandes.push_back(d);
        return TypesDialogue::kBoutonOK;
    }
    std::string Message(std::size_t i) const { return demandes[i].message.PreteCString(UniChaine::kCodageUTF8); }
    std::string Detail(std::size_t i) const { return demandes[i].explication.PreteCString(UniChaine::kCodageUTF8); }
    std::vector<DemandeAlerte> demandes;
};

constexpr std::uint32_t kHoteFamille = 4242;

class PreparateursRequetes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancien = InstalleServiceAlertes(&alertes);
        serveur.MetsServices(&services);
        serveur.MetsSignatureDe([this](const plat::ProcessSerialNumber& psn) {
            return psn.lowLongOfPSN == kHoteFamille ? CodeQuatreCar("Zfam") : signatureExpediteur;
        });
        EntreePreparateur famille;
        famille.signature = CodeQuatreCar("Zfam");
        famille.code = 60;
        famille.regleVersion = [](const ContexteRequete& c) {
            return c.accepteeParAgent || VersionDans(c.version, 1400, 1500);
        };
        famille.fabrique = [](const ContexteRequete&, const std::string& cle) { return new AgentFamille(60, cle); };
        EnregistrePreparateur(famille);
        EntreePreparateur sansDocument;
        sansDocument.signature = CodeQuatreCar("Zdoc");
        sansDocument.code = 61;
        sansDocument.regleVersion = [](const ContexteRequete&) { return true; };
        sansDocument.cle = [](const ContexteRequete&, std::string&) { return false; };
        sansDocument.fabrique = [](const ContexteRequete&, const std::string& cle) {
            return new AgentFamille(61, cle);
        };
        sansDocument.nomAffiche = "Tex-Edit Plus";
        EnregistrePreparateur(sansDocument);
        EntreePreparateur navigateur;
        navigateur.signature = CodeQuatreCar("rimZ");
        navigateur.code = 41;
        navigateur.differe = true;
        navigateur.regleVersion = [](const ContexteRequete& c) {
            return c.sorte == 1 || VersionDans(c.version, 100, 200);
        };
        navigateur.fabrique = [](const ContexteRequete&, const std::string&) { return new AgentNavigateur; };
        EnregistrePreparateur(navigateur);
    }
    void TearDown() override
    {
        EnlevePreparateur(CodeQuatreCar("Zfam"));
        EnlevePreparateur(CodeQuatreCar("Zdoc"));
        EnlevePreparateur(CodeQuatreCar("rimZ"));
        InstalleServiceAlertes(ancien);
    }
    AppleEvent Evenement(const char* id)
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
        return AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
    }
    static void Texte(AppleEvent& e, const char* cle, const std::string& t)
    {
        e.MetsParametre(CodeQuatreCar(cle), AEDesc::Texte(plat::typeChar, t));
    }
    static void Version(AppleEvent& e, int v) { e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(v)); }
    void Envoie(const char* id, const AppleEvent& e)
    {
        serveur.AnalyseRequeteExterne(CodeQuatreCar(id), e);
        serveur.SersRequeteExterne();
    }

    Alertes alertes;
    ServiceAlertes* ancien = nullptr;
    Services services;
    ServeurRequetesExternes serveur;
    OSType signatureExpediteur = CodeQuatreCar("Xnon");
};

TEST_F(PreparateursRequetes, AHostNameOfMoreThanFiftyCharactersIsAConnectionIdentifier)
{
    for (const auto& [longueur, cocoa] : {std::pair{51, true}, std::pair{50, false}}) {
        AppleEvent e = Evenement("Dico");
        Texte(e, "txtr", std::string(static_cast<std::size_t>(longueur), 'c'));
        serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), e);
        EXPECT_EQ(serveur.DonneFamille() == ServeurRequetesExternes::kFamilleTexteCocoa, cocoa) << longueur;
        if (!cocoa) EXPECT_EQ(serveur.DonneFamille(), signatureExpediteur);
    }
    // The other host names of the table.
    const struct {
        const char* nom;
        const char* signature;
    } noms[] = {{"MSWX", "MSWD"},
                {"OpenOfficeCalc", "OOo2"},
                {"OpenOfficePaquetIncompatible", "OOo2"},
                {"xx ElvorinThunderbird 2", "MOZM"},
                {"ElvorinFirefox", "MOZB"},
                {"-ElvorinGoogleChrome-", "rimZ"},
                {"Autre", "Xnon"}};
    for (const auto& n : noms) {
        AppleEvent e = Evenement("Dico");
        Texte(e, "txtr", n.nom);
        serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), e);
        EXPECT_EQ(serveur.DonneFamille(), CodeQuatreCar(n.signature)) << n.nom;
    }
    // A connection identifier past its bound is refused, not cut into
    // another one.
    for (const std::size_t longueur : {255u, 256u, 400u}) {
        AppleEvent e = Evenement("Corr");
        Texte(e, "txtr", "!!local!!-" + std::string(longueur - 10, '9'));
        Version(e, 300);
        serveur.AnalyseRequeteExterne(CodeQuatreCar("Corr"), e);
        EXPECT_EQ(serveur.DonneFamille(), ServeurRequetesExternes::kFamilleTexteCocoa);
        EXPECT_EQ(serveur.DonneNomHote().size(), 255u);
        EXPECT_EQ(serveur.DonneTexteurPrepare() != nullptr, longueur == 255) << longueur;
        serveur.SersRequeteExterne();
    }
    EXPECT_EQ(services.agents.size(), 1u);
    // NeoOffice keeps its own signature.
    signatureExpediteur = CodeQuatreCar("NO%F");
    AppleEvent e = Evenement("Dico");
    Texte(e, "txtr", "OpenOfficeWriter");
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Dico"), e);
    EXPECT_EQ(serveur.DonneFamille(), CodeQuatreCar("NO%F"));
}

TEST_F(PreparateursRequetes, TheAgentApplicationsVersionsAreAcceptedWithoutTheHostsOwn)
{
    signatureExpediteur = CodeQuatreCar("????");
    for (const auto& [version, acceptee] : {std::pair{100, true}, std::pair{250, true}, std::pair{300, false},
                                            std::pair{1450, true}, std::pair{-1, false}}) {
        AppleEvent e = Evenement("Corr");
        e.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Entier32(static_cast<std::int32_t>(kHoteFamille)));
        Texte(e, "titr", "Lettre");
        if (version >= 0) Version(e, version);
        serveur.AnalyseRequeteExterne(CodeQuatreCar("Corr"), e);
        EXPECT_EQ(serveur.DonneFamille(), CodeQuatreCar("Zfam")) << "the relay names the real host";
        EXPECT_EQ(serveur.DonneProcessusTexteur().lowLongOfPSN, kHoteFamille);
        EXPECT_TRUE(serveur.TexteurReconnu());
        EXPECT_EQ(serveur.RequeteAcceptee(), acceptee) << version;
        EXPECT_EQ(serveur.DonneTexteurPrepare() != nullptr, acceptee) << version;
        serveur.SersRequeteExterne();
    }
    // A relay without a readable host: '????'.
    signatureExpediteur = CodeQuatreCar("TePa");
    AppleEvent e = Evenement("Corr");
    Version(e, 100);
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Corr"), e);
    EXPECT_EQ(serveur.DonneFamille(), ServeurRequetesExternes::kSignatureInconnue);
    EXPECT_EQ(gAgentsVivants, 1) << "the one agent served is the application's, the others were never built";
}

TEST_F(PreparateursRequetes, AnAgentIsFoundAgainAndOneBuiltAndNotUsedIsDeleted)
{
    signatureExpediteur = CodeQuatreCar("Zfam");
    const int avant = gAgentsVivants;
    AppleEvent e = Evenement("Corr");
    Texte(e, "titr", "Lettre");
    Version(e, 1400);
    Envoie("Corr", e);
    ASSERT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.agents[0]->DonneNomDocument(), "Lettre");
    EXPECT_EQ(services.agents[0]->monCodeTexteur, 60);
    Envoie("Corr", e);
    EXPECT_EQ(services.agents.size(), 1u) << "the same document: the agent is found again";
    EXPECT_EQ(services.journal, (std::vector<std::string>{"1 0  agent", "1 0  agent"}));
    // A second request before the first is served: only the newer one, once.
    AppleEvent autre = Evenement("Syno");
    Texte(autre, "titr", "Autre");
    Texte(autre, "mot ", "chat");
    Version(autre, 1401);
    AppleEvent troisieme = Evenement("Gram");
    Texte(troisieme, "titr", "Troisieme");
    Texte(troisieme, "mot ", "chien");
    Version(troisieme, 1402);
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Syno"), autre);
    EXPECT_EQ(gAgentsVivants, avant + 2);
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Gram"), troisieme);
    EXPECT_EQ(gAgentsVivants, avant + 2) << "the replaced request's agent is deleted";
    serveur.SersRequeteExterne();
    serveur.SersRequeteExterne();
    EXPECT_EQ(services.journal.back(), "3 3 chien agent");
    EXPECT_EQ(services.journal.size(), 3u);
    EXPECT_EQ(services.agents.back()->DonneNomDocument(), "Troisieme");
    // A command kind of 0 builds nothing and runs nothing.
    AppleEvent modu = Evenement("Modu");
    modu.MetsParametre(plat::keyDirectObject, AEDesc::Code(CodeQuatreCar("enum"), CodeQuatreCar("OXyz")));
    Version(modu, 1400);
    Envoie("Modu", modu);
    EXPECT_EQ(services.journal.size(), 3u);
    EXPECT_EQ(gAgentsVivants, avant + 2);
}

TEST_F(PreparateursRequetes, ModuVariantsAndRequestsWithoutAHost)
{
    AppleEvent modu = Evenement("Modu");
    modu.MetsParametre(plat::keyDirectObject, AEDesc::Code(CodeQuatreCar("enum"), CodeQuatreCar("ODic")));
    modu.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(CodeQuatreCar("enum"), CodeQuatreCar("THst")));
    Texte(modu, "mot ", "carnet");
    Envoie("Modu", modu);
    modu.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(CodeQuatreCar("enum"), CodeQuatreCar("TZzz")));
    Envoie("Modu", modu);
    AppleEvent dico = Evenement("Dico");
    Texte(dico, "mot ", "carnet");
    Envoie("Dico", dico);
    EXPECT_EQ(services.journal, (std::vector<std::string>{"2 9 carnet", "2 0 carnet", "2 1 carnet"}));
    EXPECT_TRUE(alertes.demandes.empty()) << "the tools run without a host and without an alert";
    // 'FeMC' with an empty identifier does nothing.
    AppleEvent f = Evenement("FeMC");
    Texte(f, "idCo", "");
    serveur.AnalyseRequeteCourrielleur(CodeQuatreCar("FeMC"), f);
    serveur.SersRequeteCourrielleur();
    EXPECT_EQ(services.journal.size(), 3u);
    Texte(f, "idCo", "message-1");
    serveur.AnalyseRequeteCourrielleur(CodeQuatreCar("FeMC"), f);
    serveur.SersRequeteCourrielleur();
    EXPECT_EQ(services.journal.back(), "ferme message-1");
}

TEST_F(PreparateursRequetes, TheAlertsOfTheDeferredStep)
{
    // A recognised host whose version is refused.
    signatureExpediteur = CodeQuatreCar("Zfam");
    AppleEvent e = Evenement("Corr");
    Version(e, 1500);
    Envoie("Corr", e);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    EXPECT_EQ(alertes.demandes[0].niveau, TypesDialogue::kNiveauCritique);
    EXPECT_EQ(alertes.demandes[0].noMessage, 114);
    EXPECT_EQ(alertes.demandes[0].noExplication, 115);
    // The agent application's own name.
    signatureExpediteur = CodeQuatreCar("Xnon");
    AppleEvent agent = Evenement("Corr");
    Texte(agent, "txtr", "AgentElvorin");
    Envoie("Corr", agent);
    ASSERT_EQ(alertes.demandes.size(), 2u);
    EXPECT_EQ(alertes.demandes[1].niveau, TypesDialogue::kNiveauCritique);
    EXPECT_EQ(alertes.Message(1), "Le correcteur n’a pas reçu de texte.");
    EXPECT_EQ(alertes.Detail(1), "Veuillez sélectionner le texte à corriger, puis réessayer.");
    // An unknown host.
    Envoie("Corr", Evenement("Corr"));
    ASSERT_EQ(alertes.demandes.size(), 3u);
    EXPECT_EQ(alertes.Message(2).rfind("Elvorin ne peut lancer le correcteur, car il n'y a pas d'application active "
                                       "ou l'application active n'est pas supportée.\n\nVeuillez vous assurer",
                                       0),
              0u);
    // The corrector with variant 1 is never refused aloud.
    AppleEvent auto_ = Evenement("Modu");
    auto_.MetsParametre(plat::keyDirectObject, AEDesc::Code(CodeQuatreCar("enum"), CodeQuatreCar("OCor")));
    auto_.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(CodeQuatreCar("enum"), CodeQuatreCar("TAut")));
    Envoie("Modu", auto_);
    EXPECT_EQ(alertes.demandes.size(), 3u);
    // A host without a document.
    signatureExpediteur = CodeQuatreCar("Zdoc");
    Envoie("Corr", Evenement("Corr"));
    ASSERT_EQ(alertes.demandes.size(), 4u);
    EXPECT_EQ(alertes.demandes[3].niveau, TypesDialogue::kNiveauAvertissement);
    EXPECT_EQ(alertes.Message(3), "Vous devez appeler Elvorin à partir d’un document Tex-Edit Plus.");
    EXPECT_TRUE(services.journal.empty());
    EXPECT_EQ(serveur.DonneSorte(), 0) << "the kind is back to 0 once served";
}

TEST_F(PreparateursRequetes, ABrowsersAgentIsBuiltWhenTheRequestIsServed)
{
    AppleEvent e = Evenement("Corr");
    Texte(e, "txtr", "ElvorinGoogleChrome-1");
    Version(e, 150);
    serveur.AnalyseRequeteExterne(CodeQuatreCar("Corr"), e);
    EXPECT_EQ(serveur.DonneTexteurPrepare(), nullptr) << "nothing while the event is handled";
    EXPECT_TRUE(serveur.RequeteAcceptee());
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    auto* nav = dynamic_cast<AgentNavigateur*>(services.agents[0]);
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->maVersion, "150");
    EXPECT_FALSE(nav->monPourOutils);
    EXPECT_EQ(nav->DonneNomDocument(), "Une page");
    EXPECT_EQ(nav->monHote, "ElvorinGoogleChrome-1");
    // The same page again: the known agent, the new one deleted.
    const int vivants = gAgentsVivants;
    Envoie("Corr", e);
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(gAgentsVivants, vivants);
    // A link that cannot open: the tools run without an agent.
    services.agents.clear();
    delete nav;
    AgentNavigateur::ouvre = false;
    AppleEvent dico = Evenement("Dico");
    Texte(dico, "txtr", "ElvorinGoogleChrome-1");
    Texte(dico, "mot ", "page");
    Version(dico, 150);
    Envoie("Dico", dico);
    AgentNavigateur::ouvre = true;
    EXPECT_EQ(services.journal.back(), "2 1 page");
    EXPECT_EQ(gAgentsVivants, vivants - 1);
}

TEST_F(PreparateursRequetes, TheOfficeSuitesPackageErrorsGiveTheirAlerts)
{
    EntreePreparateur bureautique;
    bureautique.signature = CodeQuatreCar("OOo2");
    bureautique.code = 35;
    bureautique.regleVersion = [](const ContexteRequete&) { return true; };
    EnregistrePreparateur(bureautique);
    AppleEvent e = Evenement("Corr");
    Texte(e, "txtr", "OpenOfficePaquetIncompatible");
    Envoie("Corr", e);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    EXPECT_EQ(alertes.Message(0), "Il y a une incompatibilité de version avec OpenOffice.org.");
    EXPECT_EQ(alertes.Detail(0), "Veuillez réinstaller Elvorin dans OpenOffice.org.");
    Texte(e, "txtr", "OpenOfficeAppPasSupportay");
    Envoie("Corr", e);
    ASSERT_EQ(alertes.demandes.size(), 2u);
    EXPECT_EQ(alertes.Message(1).rfind("Elvorin ne peut lancer le correcteur", 0), 0u);
    EXPECT_TRUE(services.journal.empty());
    EnlevePreparateur(CodeQuatreCar("OOo2"));
}

TEST(ServeurRequetesWS, TheHostCodesOfTheirSignatures)
{
    const struct {
        const char* signature;
        std::uint32_t version;
        int code;
    } cas[] = {{"BLTO", 0, 15},
               {"CSOm", 0, 7},
               {"Cmlt", 0, 14},
               {"MiKe", 0, 5},
               {"NISI", 0, 6},
               {"R*ch", 0, 11},
               {"TBB6", 0, 12},
               {"BOBO", 0x04000000, 3},
               {"BOBO", 0x06000000, 13},
               {"BOBO", 0x05300000, 10},
               {"BOBO", 0x05020000, 9},
               {"BOBO", 0x05010000, 4},
               {"Autr", 0, 3}};
    for (const auto& c : cas)
        EXPECT_EQ(ServeurRequetesExternes::CodeTexteurWS(CodeQuatreCar(c.signature), c.version), c.code)
            << c.signature << " " << std::hex << c.version;
}

}  // namespace
