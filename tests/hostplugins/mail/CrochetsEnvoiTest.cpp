// The send hooks of the two mail hosts over the fake compose windows: the
// installation in each host's run time, what the hook reads from the
// compose controller, and every test of it that falls back to the host's
// own send.

#include "hostplugins/mail/ElvorinCourrielPJ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "hostplugins/cocoa/AdditionMC.h"
#include "hostplugins/cocoa/NomConnexionModule.h"
#include "hostplugins/mail/InstallationMail.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ui/EvenementClavier.h"
#include "tests/hostplugins/mail/EssaiMail.h"
#include "tests/hotes/courrielleur/CompositionFactice.h"

using namespace essaimail;
using courrielleur_factice::CompositionFactice;
using courrielleur_factice::OptionsComposition;
using B = ElvorinCourrielPJBundle;

namespace {

const std::u16string kTexte = u"Bonjour,\nje vous envoie ci-joint le compte rendu de la réunion.";
const std::string kMessagePJ = "Il semble manquer un document à joindre.";

class Crochets : public FixtureMail {
public:
    void SetUp() override
    {
        FixtureMail::SetUp();
        agent.detectionPiecesJointes = true;
        agent.mention = "ci-joint";
        MetsNomProcessusHote("Mail");
    }
    void TearDown() override
    {
        FixtureMail::TearDown();
        MetsNomProcessusHote("");
        plat::PaquetsCharges::Oublie();
        AdditionMC::MetsDossiersInstalles({});
        if (composition) {
            EXPECT_EQ(composition->editeur.use_count(), 1);
        }
        composition.reset();
    }
    CompositionFactice& Mail(OptionsComposition o = {})
    {
        if (o.texte.empty()) o.texte = kTexte;
        composition = std::make_unique<CompositionFactice>(false, std::move(o));
        composition->fenetre.OrdonneDevant();
        OublieMessage();
        InitialiseClasseMail(ClasseControleurCourriel());
        return *composition;
    }
    CompositionFactice& Outlook(OptionsComposition o = {})
    {
        if (o.texte.empty()) o.texte = kTexte;
        composition = std::make_unique<CompositionFactice>(true, std::move(o));
        composition->fenetre.OrdonneDevant();
        OublieMessage();
        return *composition;
    }
    // A document may take the address of an earlier test's, and with it
    // its name and settled question: forgotten.
    void OublieMessage()
    {
        const void* d = composition->document.get();
        OublieCourriels(
            {NomConnexionModule("Mail", ::getpid(), d), NomConnexionModule("Microsoft Outlook", ::getpid(), d)});
    }
    // The plug-in's bundle, loaded, in an installed folder.
    std::string PaquetOutlook(const char* identifiant = B::kIdentifiantPaquetOutlook)
    {
        const std::string paquet = dossier + "/AttacheOutlook.bundle";
        std::filesystem::create_directories(paquet + "/Resources");
        std::ofstream(paquet + "/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleIdentifier</key><string>"
            << identifiant << "</string></dict></plist>\n";
        plat::PaquetsCharges::AjoutePaquet(paquet);
        AdditionMC::MetsDossiersInstalles({dossier});
        return paquet;
    }
    int Analyses() const
    {
        return static_cast<int>(std::count_if(agent.appels.begin(), agent.appels.end(),
                                              [](const std::string& a) { return a.rfind("AnalyseTexte", 0) == 0; }));
    }

    std::unique_ptr<CompositionFactice> composition;
};

TEST_F(Crochets, InstalledInTheSystemMailApplicationTheSendCommandIsChecked)
{
    CompositionFactice& c = Mail();
    EXPECT_EQ(ClasseControleurCourriel().Superclasse(), c.classeBundle.get());
    EXPECT_NE(std::find(c.journal.begin(), c.journal.end(), "registerBundle ElvorinCourrielPJBundle"), c.journal.end());
    reponses = {"Poursuivre"};
    c.CliqueEnvoyer();
    EXPECT_EQ(c.Envois(), 0) << "the hook does not send";
    Tourne(std::chrono::milliseconds(40));
    ASSERT_EQ(Messages(), std::vector<std::string>{kMessagePJ});
    EXPECT_TRUE(feuilles[0].enFeuille);
    EXPECT_EQ(c.Envois(), 1);
    EXPECT_EQ(c.journal.back(), "envoi: " + c.TexteDocument());
    // The check read the compose view's text.
    EXPECT_NE(std::find(agent.appels.begin(), agent.appels.end(),
                        "AnalyseTexte rapide " + essaicourriel::Utf8(UniChaine(kTexte.data(), int(kTexte.size())))),
              agent.appels.end());
    // Recorded under the system mail application's key.
    EXPECT_EQ(RoutinesCourrielleurs::LisInfoUlvani("Mail"), 1);
}

TEST_F(Crochets, EachTestOfTheMailHookThatFailsSendsUnchecked)
{
    struct Cas {
        const char* nom;
        std::function<void(OptionsComposition&)> options;
        std::function<void(Crochets&)> avant;
        bool verifie;  // the check ran (its sheet shows)
    };
    const std::vector<Cas> cas = {
        {"all in place", [](OptionsComposition&) {}, nullptr, true},
        {"the view answers mainContentView", [](OptionsComposition& o) { o.selecteurVue = "mainContentView"; }, nullptr,
         true},
        {"the back end answers no attachments", [](OptionsComposition& o) { o.backEndRepondPiecesJointes = false; },
         nullptr, true},
        {"the compose controller is the older one",
         [](OptionsComposition& o) { o.classeComposition = "WebMessageEditor"; }, nullptr, true},
        {"detections off", [](OptionsComposition&) {},
         [](Crochets& t) {
             t.agent.detectionPiecesJointes = false;
             t.agent.correctionAutomatique = false;
         },
         false},
        {"an empty message", [](OptionsComposition& o) { o.texte = u"\u200b"; },
         [](Crochets& t) { t.composition->MetsTexte(u""); }, false},
        {"a back end of a subclass", [](OptionsComposition& o) { o.backEndSousClasse = true; }, nullptr, false},
        {"no back end", [](OptionsComposition& o) { o.repondBackEnd = false; }, nullptr, false},
        {"neither view message", [](OptionsComposition& o) { o.selecteurVue.clear(); }, nullptr, false},
        {"a view that is no web view", [](OptionsComposition& o) { o.vueEstWebView = false; }, nullptr, false},
        {"a document gone", [](OptionsComposition&) {}, [](Crochets& t) { t.composition->document->presente = false; },
         false},
        {"a nil back-end class", [](OptionsComposition&) {},
         [](Crochets& t) {
             t.composition->classeComposition->AjouteMethode(
                 "backEndClass", [](ObjetHote&, const ValeurHote&) { return ValeurHote{}; });
         },
         false},
        {"a view message answering nil", [](OptionsComposition&) {},
         [](Crochets& t) {
             t.composition->classeComposition->AjouteMethode(
                 "webView", [](ObjetHote&, const ValeurHote&) { return ValeurHote{}; });
         },
         false},
        {"an attachment", [](OptionsComposition& o) { o.piecesJointes = 1; }, nullptr, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        OublieInstallationsMail();
        agent = {};
        agent.detectionPiecesJointes = true;
        agent.mention = "ci-joint";
        feuilles.clear();
        OptionsComposition o;
        k.options(o);
        CompositionFactice& c = Mail(o);
        if (k.avant) k.avant(*this);
        reponses = {"Poursuivre"};
        c.Envoyer();
        Tourne(std::chrono::milliseconds(40));
        EXPECT_EQ(c.Envois(), 1);
        EXPECT_EQ(feuilles.size(), k.verifie ? 1u : 0u);
        if (k.verifie && !feuilles.empty()) {
            EXPECT_EQ(feuilles[0].message, kMessagePJ);
        }
        composition.reset();
    }
}

TEST_F(Crochets, AnOptionClickOnSendBypassesEverything)
{
    CompositionFactice& c = Mail();
    c.CliqueEnvoyer(plat::ui::kModOption);
    EXPECT_EQ(c.Envois(), 1) << "sent at once";
    Tourne(std::chrono::milliseconds(30));
    EXPECT_TRUE(feuilles.empty());
    EXPECT_EQ(Analyses(), 0);
    // Another modifier is no bypass.
    reponses = {"Annuler"};
    c.CliqueEnvoyer(plat::ui::kModCommande);
    Tourne(std::chrono::milliseconds(30));
    EXPECT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(c.Envois(), 1);
}

TEST_F(Crochets, AHostWithoutItsBundleClassOrComposeControllerIsLeftUntouched)
{
    {
        OptionsComposition o;
        o.avecClasseBundle = false;
        o.texte = kTexte;
        composition = std::make_unique<CompositionFactice>(false, o);
        ::testing::internal::CaptureStderr();
        InitialiseClasseMail(ClasseControleurCourriel());
        const std::string erreurs = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(erreurs.find("Elvorin - PJ: Mail.app n'offre pas de classe MVMailBundle"), std::string::npos);
        EXPECT_FALSE(composition->editeur->RepondA("ElvorinPJ_send:"));
        composition->Envoyer();
        EXPECT_EQ(composition->Envois(), 1);
        composition.reset();
    }
    {
        OptionsComposition o;
        o.classeComposition = "";
        o.texte = kTexte;
        composition = std::make_unique<CompositionFactice>(false, o);
        InitialiseClasseMail(ClasseControleurCourriel());
        EXPECT_TRUE(composition->journal.empty()) << "not registered";
        composition.reset();
    }
    // Only the controller's own class installs.
    OublieInstallationsMail();
    OptionsComposition o;
    o.texte = kTexte;
    composition = std::make_unique<CompositionFactice>(false, o);
    ClasseHote sousClasse("ElvorinCourrielPJBundleMail", &ClasseControleurCourriel());
    InitialiseClasseMail(sousClasse);
    EXPECT_FALSE(composition->editeur->RepondA("ElvorinPJ_send:"));
    EXPECT_TRUE(composition->journal.empty());
}

TEST_F(Crochets, ASecondInstallationLeavesTheHookInPlace)
{
    CompositionFactice& c = Mail();
    InitialiseClasseMail(ClasseControleurCourriel());
    reponses = {"Annuler"};
    c.Envoyer();
    Tourne(std::chrono::milliseconds(30));
    EXPECT_EQ(feuilles.size(), 1u);
    EXPECT_EQ(c.Envois(), 0);
}

TEST_F(Crochets, TheSecondMailProgramsInstallationStatuses)
{
    // Its bundle not loaded: -1, nothing changed.
    CompositionFactice& c = Outlook();
    EXPECT_EQ(InstalleUlvani(), -1);
    EXPECT_FALSE(c.editeur->RepondA("ElvorinPJ_send:"));
    c.Envoyer();
    EXPECT_EQ(c.Envois(), 1);
    // Another plug-in's bundle is not its own.
    PaquetOutlook("fr.elvorin.Autre");
    EXPECT_EQ(InstalleUlvani(), -1);
    plat::PaquetsCharges::Oublie();
    // Outside the installed folders: the local policy refuses it.
    PaquetOutlook();
    AdditionMC::MetsDossiersInstalles({dossier + "/ailleurs"});
    std::filesystem::create_directories(dossier + "/ailleurs");
    EXPECT_EQ(InstalleUlvani(), -2);
    // Writable by others: refused too.
    AdditionMC::MetsDossiersInstalles({dossier});
    std::filesystem::permissions(dossier + "/AttacheOutlook.bundle/Info.plist", std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(InstalleUlvani(), -2);
    std::filesystem::permissions(dossier + "/AttacheOutlook.bundle/Info.plist", std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    composition.reset();
    // No compose-controller class: -3.
    {
        OptionsComposition o;
        o.classeComposition = "";
        Outlook(o);
        EXPECT_EQ(InstalleUlvani(), -3);
        composition.reset();
    }
    // No send action to exchange: -4, logged.
    {
        OptionsComposition o;
        o.repondSendMessage = false;
        Outlook(o);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(InstalleUlvani(), -4);
        const std::string erreurs = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(erreurs.find("Ulvani: "), std::string::npos);
        composition.reset();
    }
    CompositionFactice& d = Outlook();
    EXPECT_EQ(InstalleUlvani(), 0);
    EXPECT_EQ(InstalleUlvani(), 0);
    reponses = {"Poursuivre"};
    d.Envoyer();
    EXPECT_EQ(d.Envois(), 0);
    Tourne(std::chrono::milliseconds(40));
    ASSERT_EQ(Messages(), std::vector<std::string>{kMessagePJ});
    EXPECT_TRUE(feuilles[0].enFeuille);
    EXPECT_EQ(d.Envois(), 1);
}

TEST_F(Crochets, TheSecondMailProgramsHookReadsItsOwnMessages)
{
    MetsNomProcessusHote("Microsoft Outlook");
    struct Cas {
        const char* nom;
        std::function<void(OptionsComposition&)> options;
        bool verifie;
    };
    const std::vector<Cas> cas = {
        {"all in place", [](OptionsComposition&) {}, true},
        {"listed attachments", [](OptionsComposition& o) { o.piecesJointes = 2; }, false},
        {"no attachments controller", [](OptionsComposition& o) { o.repondControleurPiecesJointes = false; }, false},
        {"a view that is no web view", [](OptionsComposition& o) { o.vueEstWebView = false; }, false},
    };
    PaquetOutlook();
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        OublieInstallationsMail();
        feuilles.clear();
        OptionsComposition o;
        k.options(o);
        CompositionFactice& c = Outlook(o);
        ASSERT_EQ(InstalleUlvani(), 0);
        reponses = {"Poursuivre"};
        c.Envoyer();
        Tourne(std::chrono::milliseconds(40));
        EXPECT_EQ(c.Envois(), 1);
        EXPECT_EQ(feuilles.size(), k.verifie ? 1u : 0u);
        composition.reset();
    }
    EXPECT_EQ(RoutinesCourrielleurs::LisInfoUlvani("Outlook"), 1);
    // An Option-click on its Send bypasses the check.
    OublieInstallationsMail();
    feuilles.clear();
    CompositionFactice& c = Outlook();
    ASSERT_EQ(InstalleUlvani(), 0);
    c.classeComposition->AjouteMethode("window",
                                       [&c](ObjetHote&, const ValeurHote&) { return ValeurHote{&c.fenetre}; });
    c.CliqueEnvoyer(plat::ui::kModOption);
    EXPECT_EQ(c.Envois(), 1);
    EXPECT_TRUE(feuilles.empty());
}

TEST_F(Crochets, QuotedTextIsMaskedWhenTheUserLeavesItOut)
{
    CompositionFactice& c = Mail();
    c.document->racine.enfants.clear();
    c.document->racine.Ajoute(std::make_unique<faux::Noeud>(u"Voici le devis. "));
    faux::Noeud& citation = c.document->racine.Ajoute(std::make_unique<faux::Noeud>(u"", 1));
    citation.Ajoute(std::make_unique<faux::Noeud>(u"ci-joint ancien"));
    c.document->Dispose();
    for (const bool exclu : {false, true}) {
        SCOPED_TRACE(exclu);
        agent.appels.clear();
        agent.enleveTexteRepris = exclu;
        OublieMessage();
        reponses = {"Annuler"};
        c.Envoyer();
        Tourne(std::chrono::milliseconds(30));
        const std::string lu =
            "AnalyseTexte rapide Voici le devis. " + (exclu ? std::string(15, '\a') : std::string("ci-joint ancien"));
        EXPECT_NE(std::find(agent.appels.begin(), agent.appels.end(), lu), agent.appels.end());
    }
}

TEST_F(Crochets, InstallingShowsTheStartUpNoticeOnce)
{
    essaicourriel::AlertesCourrielEssai alertes;
    agent.detectionPiecesJointes = true;
    RoutinesCourrielleurs::MetsDossierPreferences(dossier + "/neuf");
    Mail();
    ASSERT_EQ(alertes.demandes.size(), 1u);
    EXPECT_EQ(essaicourriel::Utf8(alertes.demandes[0].message), "L’Ulvani! a été installé sur l’ordinateur.");
    // A second initialisation shows nothing.
    InitialiseClasseMail(ClasseControleurCourriel());
    EXPECT_EQ(alertes.demandes.size(), 1u);
}

TEST_F(Crochets, AHostAnsweringAnotherKindOfValueIsSentUnchecked)
{
    // Each message of the compose controller's chain answering a text.
    struct Cas {
        const char* selecteur;
        bool surLaVue;  // a message of the web view's chain
        bool verifie;   // what a wrong answer still leaves checked
    };
    const Cas cas[] = {
        {"backEnd", false, false},    {"backEndClass", false, false}, {"webView", false, false},
        {"mainFrame", true, false},   {"frameView", true, false},     {"documentView", true, false},
        {"attachments", false, true}, {"count", true, true},          {"window", false, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.selecteur);
        OublieInstallationsMail();
        feuilles.clear();
        CompositionFactice& c = Mail();
        const auto texte = [](ObjetHote&, const ValeurHote&) { return ValeurHote{std::string("x")}; };
        const std::string sel = k.selecteur;
        if (sel == "attachments") {
            c.classeBackEnd.AjouteMethode(sel, texte);
        } else if (k.surLaVue) {
            c.classeObjet.AjouteMethode(sel, texte);
            c.classeWebView.AjouteMethode(sel, texte);
        } else {
            c.classeComposition->AjouteMethode(sel, texte);
        }
        reponses = {"Poursuivre"};
        c.Envoyer();
        Tourne(std::chrono::milliseconds(40));
        EXPECT_EQ(c.Envois(), 1);
        EXPECT_EQ(feuilles.size(), k.verifie ? 1u : 0u);
        composition.reset();
    }
}

TEST_F(Crochets, AHookWhoseHostThrowsSendsWithTheHostsOwnSend)
{
    CompositionFactice& c = Mail();
    c.classeBackEnd.AjouteMethode(
        "attachments", [](ObjetHote&, const ValeurHote&) -> ValeurHote { throw std::runtime_error("hôte"); });
    c.Envoyer();
    EXPECT_EQ(c.Envois(), 1);
    Tourne(std::chrono::milliseconds(30));
    EXPECT_TRUE(feuilles.empty());
}

TEST_F(Crochets, AControllerNotHeldByTheHostIsSentUnchecked)
{
    CompositionFactice& c = Mail();
    ObjetHote seul(c.classeComposition.get());
    seul.Envoie("send:");
    Tourne(std::chrono::milliseconds(30));
    EXPECT_TRUE(feuilles.empty());
    EXPECT_EQ(c.Envois(), 1);
}

}  // namespace
