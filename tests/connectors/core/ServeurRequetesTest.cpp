// The request server's first form: the tool codes, reading each request
// (kinds, numbers, words, the host and the sender), serving it through the
// application's services with the agent found or built, the mail
// identifier, the add-in answers, the batch-check refusals and the visual
// dictionary; bad input is cut or left empty and never throws.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/OutilsDemande.h"
#include "connectors/core/RelaisCommande.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "connectors/core/UtilAE.h"

namespace {

using plat::CodeQuatreCar;
using plat::OSType;

// The application's side, recording what the server asks.
class ServicesEssai : public ServicesRequetes {
public:
    ~ServicesEssai() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot) override
    {
        journal.push_back("Commande " + std::to_string(sorte) + " " + std::to_string(numero) + " " +
                          mot.PreteCString(UniChaine::kCodageUTF8) + (agent != nullptr ? " agent" : ""));
        if (agent != nullptr && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
        dernier = agent;
    }
    AgentTexteur* TrouveTexteur(int sorte, const char*, long, const char* connexion) override
    {
        for (AgentTexteur* a : agents) {
            auto* p = dynamic_cast<TexteurPlugin*>(a);
            if (sorte == TexteurPlugin::kSorte && p != nullptr && connexion != nullptr &&
                p->DonneIdentifiant() == connexion)
                return a;
        }
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine& id) override
    {
        journal.push_back(std::string("Ferme ") + id.PreteCString(UniChaine::kCodageUTF8));
    }
    void ActiveApplication() override { journal.push_back("Active"); }
    void RequeteDicoVisuel(const std::string& texte) override { journal.push_back("Visuel " + texte); }

    std::vector<std::string> journal;
    std::vector<AgentTexteur*> agents;
    AgentTexteur* dernier = nullptr;
};

AppleEvent Evenement(const char* id)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    return AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
}

void MetsTexte(AppleEvent& e, const char* motCle, const std::string& texte)
{
    e.MetsParametre(CodeQuatreCar(motCle), AEDesc::Texte(plat::typeChar, texte));
}

// The alerts shown while it lives, answered OK.
class AlertesEnregistrees : public ServiceAlertes {
public:
    AlertesEnregistrees() : avant(InstalleServiceAlertes(this)) {}
    ~AlertesEnregistrees() override { InstalleServiceAlertes(avant); }
    AlertesEnregistrees(const AlertesEnregistrees&) = delete;
    AlertesEnregistrees& operator=(const AlertesEnregistrees&) = delete;
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        alertes.push_back(d);
        return TypesDialogue::kBoutonOK;
    }
    std::vector<DemandeAlerte> alertes;
    ServiceAlertes* avant = nullptr;
};

class ServeurRequetesTest : public ::testing::Test {
protected:
    void SetUp() override { serveur.MetsServices(&services); }
    ServicesEssai services;
    ServeurRequetesExternes serveur;
};

TEST(OutilsDemande, TheToolCodesGiveTheirKindAndNumber)
{
    struct Cas {
        const char* outil;
        const char* sousOutil;
        int sorte;
        int numero;
    };
    // Starting from kind 0 and number 7.
    const Cas cas[] = {
        {"OGui", "TFav", 3, 12}, {"ODic", "TSyn", 2, 2},  {"ODic", "THst", 2, 9}, {"ODic", "THis", 2, 9},
        {"ODic", "TCjg", 2, 13}, {"OGui", "THis", 3, 11}, {"OCor", "TAut", 1, 1}, {"OCor", "null", 1, 7},
        {"ODic", "Txxx", 2, 7},  {"OGui", "TSyn", 3, 7},  {"Oxxx", "TSyn", 0, 7},
    };
    for (const Cas& c : cas) {
        int sorte = 0;
        int numero = 7;
        DecodeOutilDemande(CodeQuatreCar(c.outil), CodeQuatreCar(c.sousOutil), sorte, numero);
        EXPECT_EQ(sorte, c.sorte) << c.outil << "/" << c.sousOutil;
        EXPECT_EQ(numero, c.numero) << c.outil << "/" << c.sousOutil;
    }
}

TEST(OutilsDemande, TheTableHasItsRowsAndEveryRowDecodes)
{
    EXPECT_EQ(DonneOutilDemande(kLigneOutilCorrecteur).outil, CodeQuatreCar("OCor"));
    EXPECT_EQ(DonneOutilDemande(kLigneOutilDictionnaires).sousOutil, plat::typeNull);
    EXPECT_EQ(DonneOutilDemande(kLigneOutilGuides).outil, CodeQuatreCar("OGui"));
    EXPECT_EQ(DonneOutilDemande(26).sousOutil, CodeQuatreCar("TFav"));
    EXPECT_EQ(DonneOutilDemande(kNbOutilsDemande).outil, CodeQuatreCar("OCor")) << "past the end: the first row";
    // Every sub-tool of the table names a number of its tool.
    for (std::size_t i = 0; i < kNbOutilsDemande; ++i) {
        const OutilDemande& o = DonneOutilDemande(i);
        int sorte = 0;
        int numero = -1;
        DecodeOutilDemande(o.outil, o.sousOutil, sorte, numero);
        EXPECT_NE(sorte, 0) << i;
        if (o.sousOutil != plat::typeNull) {
            EXPECT_GT(numero, 0) << i;
        }
    }
}

TEST_F(ServeurRequetesTest, EachRequestGivesItsKindAndNumber)
{
    struct Cas {
        const char* id;
        int sorte;
        int numero;
    };
    const Cas cas[] = {{"Corr", 1, 0}, {"Dico", 2, 1}, {"Syno", 2, 2}, {"Conj", 2, 13}, {"Gram", 3, 3}, {"Xxxx", 0, 0}};
    for (const Cas& c : cas) {
        serveur.LisRequete(CodeQuatreCar(c.id), Evenement(c.id));
        EXPECT_EQ(serveur.DonneSorte(), c.sorte) << c.id;
        EXPECT_EQ(serveur.DonneNumero(), c.numero) << c.id;
    }
    AppleEvent modu = Evenement("Modu");
    modu.MetsParametre(plat::keyDirectObject, AEDesc::Code(plat::typeEnumerated, CodeQuatreCar("OGui")));
    modu.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(plat::typeEnumerated, CodeQuatreCar("TFav")));
    serveur.LisRequete(CodeQuatreCar("Modu"), modu);
    EXPECT_EQ(serveur.DonneSorte(), 3);
    EXPECT_EQ(serveur.DonneNumero(), 12);
    modu.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(plat::typeEnumerated, CodeQuatreCar("Tzzz")));
    modu.MetsParametre(plat::keyDirectObject, AEDesc::Code(plat::typeEnumerated, CodeQuatreCar("ODic")));
    serveur.LisRequete(CodeQuatreCar("Modu"), modu);
    EXPECT_EQ(serveur.DonneSorte(), 2);
    EXPECT_EQ(serveur.DonneNumero(), 0) << "an unknown sub-tool keeps the tab";
}

TEST_F(ServeurRequetesTest, TheWordIsReadForTheDictionariesAndTheGuidesOnly)
{
    AppleEvent e = Evenement("Syno");
    MetsTexte(e, "mot ", "maison");
    serveur.LisRequete(CodeQuatreCar("Syno"), e);
    EXPECT_EQ(std::string(serveur.DonneMot().PreteCString(UniChaine::kCodageUTF8)), "maison");
    serveur.SersRequete();
    EXPECT_EQ(services.journal, (std::vector<std::string>{"Active", "Commande 2 2 maison"}));
    AppleEvent c = Evenement("Corr");
    MetsTexte(c, "mot ", "maison");
    serveur.LisRequete(CodeQuatreCar("Corr"), c);
    EXPECT_TRUE(serveur.DonneMot().EstVide());
}

TEST_F(ServeurRequetesTest, AHostOfTheSignatureWithoutScrollingGetsAnAgentThatDoesNotScroll)
{
    const std::string id(60, 'h');
    for (const char* signature : {"NISX", "ttxt"}) {
        services.dernier = nullptr;
        serveur.MetsSignatureDe([signature](const ProcessSerialNumber&) { return CodeQuatreCar(signature); });
        AppleEvent e = Evenement("Corr");
        MetsTexte(e, "txtr", id + signature);
        MetsTexte(e, "titr", "Carnet");
        e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(300));
        serveur.LisRequete(CodeQuatreCar("Corr"), e);
        serveur.SersRequete();
        auto* plugin = dynamic_cast<TexteurPlugin*>(services.dernier);
        ASSERT_NE(plugin, nullptr) << signature;
        EXPECT_EQ(plugin->monHoteSansDefilement, std::string(signature) == "NISX");
        EXPECT_EQ(plugin->DonneNomDocument(), "Carnet");
        EXPECT_EQ(plugin->DonneIdentifiant(), id + signature);
        EXPECT_EQ(plugin->monPSN.lowLongOfPSN, 0u);
    }
    serveur.MetsSignatureDe(nullptr);
}

TEST_F(ServeurRequetesTest, ADocumentOfTheApplicationGetsOnePlugInAgent)
{
    TexteurMemoire hote(std::string("Le chat dort."));
    AppleEvent e = Evenement("Corr");
    MetsTexte(e, "txtr", hote.DonneIdentifiant());
    MetsTexte(e, "titr", "Lettre");
    e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(300));
    serveur.LisRequete(CodeQuatreCar("Corr"), e);
    EXPECT_EQ(serveur.DonneFamille(), ServeurRequetesExternes::kFamilleTexteCocoa);
    EXPECT_TRUE(serveur.RequeteAcceptee());
    serveur.SersRequete();
    ASSERT_EQ(services.agents.size(), 1u);
    auto* plugin = dynamic_cast<TexteurPlugin*>(services.dernier);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->DonneIdentifiant(), hote.DonneIdentifiant());
    EXPECT_EQ(plugin->DonneHote(), &hote);
    // The same host again: the agent is found, none is made.
    serveur.LisRequete(CodeQuatreCar("Corr"), e);
    serveur.SersRequete();
    EXPECT_EQ(services.agents.size(), 1u);
    EXPECT_EQ(services.journal,
              (std::vector<std::string>{"Active", "Commande 1 0  agent", "Active", "Commande 1 0  agent"}));
    // Served once: serving again does nothing.
    serveur.SersRequete();
    EXPECT_EQ(services.journal.size(), 4u);
}

TEST_F(ServeurRequetesTest, AHostOfAnUnacceptedVersionGetsNoAgent)
{
    TexteurMemoire hote(std::string("Le chat dort."));
    for (int version : {-1, 299, 400}) {
        AppleEvent e = Evenement("Corr");
        MetsTexte(e, "txtr", hote.DonneIdentifiant());
        if (version >= 0) e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(version));
        serveur.LisRequete(CodeQuatreCar("Corr"), e);
        EXPECT_FALSE(serveur.RequeteAcceptee()) << version;
        serveur.SersRequete();
        EXPECT_EQ(services.dernier, nullptr) << version;
    }
    // The word processor's host name names its signature; without its
    // family registered, no agent.
    AppleEvent e = Evenement("Dico");
    MetsTexte(e, "txtr", "MSWX");
    serveur.LisRequete(CodeQuatreCar("Dico"), e);
    EXPECT_EQ(serveur.DonneFamille(), CodeQuatreCar("MSWD"));
    EXPECT_EQ(serveur.DonneNomHote(), "MSWX");
    EXPECT_EQ(serveur.DonneTexteurPrepare(), nullptr);
}

TEST_F(ServeurRequetesTest, BadInputIsCutOrLeftEmptyAndNeverThrows)
{
    // No sender address, texts too long, a word of the wrong type.
    AEDesc sansAdresse = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar("Dico"), AEDesc());
    sansAdresse.Attributs().clear();
    MetsTexte(sansAdresse, "txtr", std::string(400, 'x'));
    MetsTexte(sansAdresse, "mot ", std::string(300, 'm'));
    EXPECT_NO_THROW(serveur.LisRequete(CodeQuatreCar("Dico"), sansAdresse));
    EXPECT_EQ(serveur.DonneExpediteur().lowLongOfPSN, plat::kCurrentProcess);
    EXPECT_EQ(serveur.DonneNomHote().size(), ServeurRequetesExternes::kTailleMaxHote);
    EXPECT_EQ(serveur.DonneMot().Longueur(), static_cast<int>(ServeurRequetesExternes::kTailleMaxMot));
    AppleEvent illisible = Evenement("Gram");
    illisible.MetsParametre(CodeQuatreCar("mot "), AEDesc(plat::typeSInt32, "ab", 2));
    illisible.MetsParametre(CodeQuatreCar("txtr"), AEDesc::Liste());
    illisible.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Texte(plat::typeChar, "trois cents"));
    EXPECT_NO_THROW(serveur.LisRequete(CodeQuatreCar("Gram"), illisible));
    EXPECT_EQ(serveur.DonneSorte(), 3);
    EXPECT_TRUE(serveur.DonneNomHote().empty());
    // A mail identifier too long is cut.
    AppleEvent f = Evenement("FeMC");
    MetsTexte(f, "idCo", std::string(2000, 'i'));
    serveur.LisIdCourriel(CodeQuatreCar("FeMC"), f);
    EXPECT_EQ(serveur.DonneIdCourriel().size(), ServeurRequetesExternes::kTailleMaxIdCourriel);
}

TEST_F(ServeurRequetesTest, AMailIdentifierClosesItsCorrectorWhenNotEmpty)
{
    AppleEvent f = Evenement("FeMC");
    serveur.LisIdCourriel(CodeQuatreCar("FeMC"), f);
    serveur.SersIdCourriel();
    EXPECT_TRUE(services.journal.empty()) << "no identifier";
    MetsTexte(f, "idCo", "<abc@quorel>");
    serveur.LisIdCourriel(CodeQuatreCar("Corr"), f);
    serveur.SersIdCourriel();
    EXPECT_TRUE(services.journal.empty()) << "another ID reads nothing";
    serveur.LisIdCourriel(CodeQuatreCar("FeMC"), f);
    serveur.SersIdCourriel();
    EXPECT_EQ(services.journal, (std::vector<std::string>{"Ferme <abc@quorel>"}));
}

namespace {

// A link that notes its openings and leaves the server when it goes.
class LienEssai : public LienCourriel {
public:
    LienEssai(ServeurRequetesExternes& s, std::string nom) : serveur(s), fenetre(std::move(nom))
    {
        serveur.AjouteDocExterne(this);
    }
    ~LienEssai() override { serveur.EnleveDocExterne(this); }
    const std::string& DonneNomFenetre() const override { return fenetre; }
    void OuvreDocDeTravail() override { ++ouvertures; }
    ServeurRequetesExternes& serveur;
    std::string fenetre;
    int ouvertures = 0;
};

}  // namespace

TEST_F(ServeurRequetesTest, AMailClientRequestIsReadFromItsEventAndServedOnce)
{
    struct Fabrique {
        plat::ProcessSerialNumber client{0, 0};
        std::string fenetre;
        bool publique = false;
        int appels = 0;
    } vu;
    std::vector<std::unique_ptr<LienEssai>> liens;
    serveur.MetsFabriqueLienCourriel([&](const plat::ProcessSerialNumber& c, const std::string& f, bool p) {
        vu = {c, f, p, vu.appels + 1};
        liens.push_back(std::make_unique<LienEssai>(serveur, f));
        return liens.back().get();
    });
    AEDesc adresse;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, 77}, adresse);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar("OuMC"), adresse);
    e.MetsAttribut(plat::keyAddressAttr, adresse);
    MetsTexte(e, "fene", "Nouveau message");
    e.MetsParametre(CodeQuatreCar("pusl"), AEDesc::Booleen(true));
    serveur.LisRequeteCourriel(CodeQuatreCar("OuMC"), e);
    ASSERT_TRUE(serveur.ARequeteCourriel());
    EXPECT_EQ(serveur.DonneFenetreCourriel(), "Nouveau message");
    EXPECT_TRUE(serveur.DonneSelectionPublique());
    EXPECT_EQ(serveur.DonneClientCourriel().lowLongOfPSN, 77u);
    EXPECT_TRUE(serveur.SersRequeteCourriel());
    EXPECT_EQ(vu.appels, 1);
    EXPECT_EQ(vu.client.lowLongOfPSN, 77u);
    EXPECT_EQ(vu.fenetre, "Nouveau message");
    EXPECT_TRUE(vu.publique);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(liens[0]->ouvertures, 1);
    EXPECT_FALSE(serveur.SersRequeteCourriel()) << "served once";

    // The same window again: its link opens again, no second link. Without
    // 'pusl' the window's own selection serves.
    e.RetireParametre(CodeQuatreCar("pusl"));
    serveur.LisRequeteCourriel(CodeQuatreCar("OuMC"), e);
    EXPECT_FALSE(serveur.DonneSelectionPublique());
    EXPECT_TRUE(serveur.SersRequeteCourriel());
    EXPECT_EQ(vu.appels, 1);
    EXPECT_EQ(liens[0]->ouvertures, 2);

    // Bad input: another ID reads nothing; a name too long is cut to the
    // link's bound; a flag that does not read is false; no sender or no
    // window name is not served.
    serveur.LisRequeteCourriel(CodeQuatreCar("Corr"), e);
    EXPECT_FALSE(serveur.ARequeteCourriel());
    AppleEvent long_ = e;
    MetsTexte(long_, "fene", std::string(600, 'f'));
    long_.MetsParametre(CodeQuatreCar("pusl"), AEDesc::Texte(plat::typeChar, "oui"));
    EXPECT_NO_THROW(serveur.LisRequeteCourriel(CodeQuatreCar("OuMC"), long_));
    EXPECT_EQ(serveur.DonneFenetreCourriel().size(), ServeurRequetesExternes::kTailleMaxFenetreCourriel);
    EXPECT_FALSE(serveur.DonneSelectionPublique());
    AppleEvent sansAdresse = e;
    sansAdresse.Attributs().clear();
    serveur.LisRequeteCourriel(CodeQuatreCar("OuMC"), sansAdresse);
    EXPECT_FALSE(serveur.ARequeteCourriel());
    EXPECT_FALSE(serveur.SersRequeteCourriel());
    AppleEvent sansFenetre = e;
    sansFenetre.RetireParametre(CodeQuatreCar("fene"));
    serveur.LisRequeteCourriel(CodeQuatreCar("OuMC"), sansFenetre);
    EXPECT_FALSE(serveur.ARequeteCourriel());
    AppleEvent illisible = e;
    illisible.MetsParametre(CodeQuatreCar("fene"), AEDesc::Liste());
    EXPECT_NO_THROW(serveur.LisRequeteCourriel(CodeQuatreCar("OuMC"), illisible));
    EXPECT_FALSE(serveur.ARequeteCourriel());
    EXPECT_EQ(vu.appels, 1) << "nothing more was made";
    serveur.MetsFabriqueLienCourriel(nullptr);
    liens.clear();
    EXPECT_TRUE(serveur.DonneDocsExternes().empty());
}

TEST_F(ServeurRequetesTest, TheAddInAnswersAreKeptAndErPPIsAnError)
{
    AppleEvent r = Evenement("RePP");
    MetsTexte(r, "----", "fait");
    serveur.GardeReponseComplement(CodeQuatreCar("RePP"), r);
    EXPECT_TRUE(serveur.AReponseComplement());
    EXPECT_FALSE(serveur.ReponseComplementEstErreur());
    EXPECT_EQ(serveur.DonneReponseComplement(), r);
    serveur.GardeReponseComplement(CodeQuatreCar("erPP"), Evenement("erPP"));
    EXPECT_TRUE(serveur.ReponseComplementEstErreur());
    serveur.OublieReponseComplement();
    EXPECT_FALSE(serveur.AReponseComplement());
}

TEST_F(ServeurRequetesTest, ABatchCheckFromAHostKnownNotToWorkIsRefused)
{
    AlertesEnregistrees enregistrees;
    std::vector<DemandeAlerte>& alertes = enregistrees.alertes;
    OSType signature = 0;
    serveur.MetsSignatureDe([&signature](const ProcessSerialNumber&) { return signature; });
    // A recording Word Services family: its agent asks for the dictionaries.
    std::vector<int> codes;
    serveur.MetsFabriqueTexteurWS([&codes](const AppleEvent&, std::uint8_t code, int& sorte, int& variante) {
        codes.push_back(code);
        sorte = 2;
        variante = 0;
        return static_cast<AgentTexteur*>(new TexteurPlugin());
    });
    for (const char* refuse : {"!Rch", "BLTO", "Cmlt", "R*ch", "TBB6"}) {
        signature = CodeQuatreCar(refuse);
        AEDesc reponse;
        serveur.PrepareVerificationLot(Evenement("Btch"), reponse);
        EXPECT_EQ(reponse, AEDesc::Entier16(0)) << refuse;
        EXPECT_FALSE(serveur.AVerificationLot()) << refuse;
    }
    ASSERT_EQ(alertes.size(), 5u);
    EXPECT_EQ(alertes[0].niveau, TypesDialogue::kNiveauAvertissement);
    EXPECT_EQ(alertes[0].noMessage, 151);
    EXPECT_EQ(alertes[0].noExplication, 152);
    signature = CodeQuatreCar("ttxt");
    AEDesc reponse;
    serveur.PrepareVerificationLot(Evenement("Btch"), reponse);
    EXPECT_EQ(reponse, AEDesc::Entier16(0));
    EXPECT_TRUE(serveur.AVerificationLot());
    EXPECT_EQ(alertes.size(), 5u);
    EXPECT_EQ(codes, std::vector<int>{3}) << "the refused hosts build no agent; another signature has code 3";
    serveur.SersVerificationLot();
    EXPECT_FALSE(serveur.AVerificationLot());
    ASSERT_FALSE(services.journal.empty());
    EXPECT_EQ(services.journal.back(), "Commande 2 0  agent");
    serveur.SersVerificationLot();
    EXPECT_EQ(services.journal.size(), 1u) << "served once";
}

// A relay that holds a command for one host until it is taken.
class RelaisEssai : public RelaisCommande {
public:
    std::optional<Commande> CommandeEnAttente(const plat::ProcessSerialNumber& hote) const override
    {
        if (!enAttente || hote.lowLongOfPSN != monHote.lowLongOfPSN || hote.highLongOfPSN != monHote.highLongOfPSN)
            return std::nullopt;
        return commande;
    }
    void OublieCommandeEnAttente() override { enAttente = false; }
    bool enAttente = false;
    Commande commande;
    plat::ProcessSerialNumber monHote{0, 0};
};

TEST_F(ServeurRequetesTest, TheBatchsDeferredStepTakesTheRelaysPendingCommand)
{
    AlertesEnregistrees enregistrees;
    std::vector<DemandeAlerte>& alertes = enregistrees.alertes;
    serveur.MetsSignatureDe([](const ProcessSerialNumber&) { return CodeQuatreCar("CSOm"); });
    const plat::ProcessSerialNumber hote{0, 4242};
    const plat::ProcessSerialNumber autre{0, 4243};
    serveur.MetsFabriqueTexteurWS([&](const AppleEvent&, std::uint8_t, int& sorte, int& variante) {
        auto* agent = new TexteurPlugin();
        agent->monPSN = hote;
        sorte = 1;
        variante = 0;
        return static_cast<AgentTexteur*>(agent);
    });
    int sorteAgent = 0;
    int questions = 0;
    serveur.MetsSorteLotWS([&](AgentTexteur&) {
        ++questions;
        return sorteAgent;
    });
    RelaisEssai relais;
    serveur.MetsRelaisCommande([&relais]() -> RelaisCommande* { return &relais; });
    struct Cas {
        const char* cas;
        int sorteAgent;
        bool enAttente;
        bool memeHote;
        int sorteRelais;
        int varianteRelais;
        const char* commande;  // the command run, or "" for none
        int alerte;            // the alert's message, or 0
    };
    const Cas cas[] = {
        {"no pending command: the agent's kind, variant 0", 1, false, true, 2, 2, "Commande 1 0  agent", 0},
        {"an agent's word, no relay command", 2, false, true, 0, 0, "Commande 2 0  agent", 0},
        {"nothing asked, nothing pending", 0, false, true, 2, 2, "", 0},
        {"the agent asks: the relay's kind and variant replace its", 1, true, true, 2, 2, "Commande 2 2  agent", 0},
        {"an empty batch: the relay's dictionaries", 0, true, true, 2, 7, "Commande 2 7  agent", 0},
        {"an empty batch: the relay's guides", 0, true, true, 3, 4, "Commande 3 4  agent", 0},
        {"an empty batch for the corrector: the alert", 0, true, true, 1, 0, "", 90},
        {"an empty batch and another kind: nothing", 0, true, true, 5, 0, "", 0},
        {"the relay waits on another host", 1, true, false, 2, 2, "Commande 1 0  agent", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        services.journal.clear();
        alertes.clear();
        sorteAgent = c.sorteAgent;
        relais.enAttente = c.enAttente;
        relais.monHote = c.memeHote ? hote : autre;
        relais.commande = {c.sorteRelais, c.varianteRelais};
        const int avantQuestions = questions;
        AEDesc reponse;
        serveur.PrepareVerificationLot(Evenement("Btch"), reponse);
        ASSERT_TRUE(serveur.AVerificationLot());
        serveur.SersVerificationLot();
        EXPECT_EQ(questions, avantQuestions + 1) << "the agent asked once, at the deferred step";
        if (*c.commande != '\0') {
            ASSERT_EQ(services.journal.size(), 1u);
            EXPECT_EQ(services.journal[0], c.commande);
        } else {
            EXPECT_TRUE(services.journal.empty());
        }
        if (c.alerte != 0) {
            ASSERT_EQ(alertes.size(), 1u);
            EXPECT_EQ(alertes[0].noMessage, 90);
            EXPECT_EQ(alertes[0].noExplication, 89);
        } else {
            EXPECT_TRUE(alertes.empty());
        }
        EXPECT_EQ(relais.enAttente, c.enAttente && !c.memeHote) << "taken once, by its own host's batch";
    }
}

TEST_F(ServeurRequetesTest, TheVisualDictionaryGetsItsTextAndTheAnswerIsOne)
{
    AppleEvent e = AEDesc::Evenement(CodeQuatreCar("ViTe"), CodeQuatreCar("ViDi"), AEDesc());
    MetsTexte(e, "----", "cheval");
    EXPECT_EQ(serveur.RequeteDicoVisuel(e), 1);
    MetsTexte(e, "----", std::string(5000, 'c'));
    EXPECT_EQ(serveur.RequeteDicoVisuel(e), 1);
    ASSERT_EQ(services.journal.size(), 2u);
    EXPECT_EQ(services.journal[0], "Visuel cheval");
    EXPECT_EQ(services.journal[1].size(),
              std::string("Visuel ").size() + ServeurRequetesExternes::kTailleMaxDicoVisuel);
    // Without the application's services nothing is served, 1 all the same.
    serveur.MetsServices(nullptr);
    EXPECT_EQ(serveur.RequeteDicoVisuel(e), 1);
    serveur.LisRequete(CodeQuatreCar("Dico"), Evenement("Dico"));
    EXPECT_NO_THROW(serveur.SersRequete());
}

TEST(ServeurRequetes, OneServerForTheProcess)
{
    EXPECT_EQ(&DonneServeurRequetesExternes(), &DonneServeurRequetesExternes());
}

}  // namespace
