// The kind-26 agent over a table of the test's own, in the plug-in's form:
// the identifier's flags, the positions, the reads in one or two calls, the
// lost link and its defaults, the selection without scrolling, the text of
// a mail message; and the load of the plug-in from the application's
// plug-ins folder, refused for a folder without information, a missing
// factory function or a table with an entry missing.

#include <gtest/gtest.h>

#include <errno.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/foundation/Paquet.h"

namespace {

// What the table answers and what it was asked.
struct Scenario {
    std::string texte = "Le chat dort.";
    std::int32_t longueur = -2;  // -2: the text's length
    std::int32_t debutSelection = 3;
    std::int32_t finSelection = 7;
    std::int32_t finBoite = -1;
    bool echec = false;  // every flag false
    bool leve = false;   // every entry raises
    bool modifie = true;
    std::vector<std::string> appels;
    std::vector<std::int32_t> tailles;  // the buffer sizes of the reads
    int references = 1;
};
Scenario gS;

bool Note(const char* nom)
{
    gS.appels.push_back(nom);
    if (gS.leve) throw std::runtime_error(nom);
    return !gS.echec;
}

std::int32_t Demande(void* moi, OctetsUUIDPlugin, void** r)
{
    *r = moi;
    ++gS.references;
    return 0;
}
std::uint32_t Ajoute(void*)
{
    return static_cast<std::uint32_t>(++gS.references);
}
std::uint32_t Retire(void*)
{
    return static_cast<std::uint32_t>(--gS.references);
}
std::int32_t Longueur(void*, const char*)
{
    if (!Note("textLength")) return -1;
    return gS.longueur == -2
               ? static_cast<std::int32_t>(std::u16string(UniChaine(gS.texte, UniChaine::kCodageUTF8).Vue()).size())
               : gS.longueur;
}
bool Selection(void*, const char*, std::int32_t* d, std::int32_t* f)
{
    if (!Note("selectionStart:end:")) return false;
    *d = gS.debutSelection;
    *f = gS.finSelection;
    return true;
}
bool Intervalle(void*, const char*, std::int32_t debut, std::int32_t fin, std::int32_t taille, std::int32_t* besoin,
                char* tampon)
{
    gS.tailles.push_back(taille);
    if (!Note("textRangeFrom:to:")) return false;
    const std::u16string t(UniChaine(gS.texte, UniChaine::kCodageUTF8).Vue());
    const auto n = static_cast<std::int32_t>(t.size());
    debut = std::clamp(debut, 0, n);
    fin = std::clamp(fin, debut, n);
    const UniChaine u(reinterpret_cast<const UniChar*>(t.data() + debut), fin - debut);
    const std::string utf8 = u.PreteCString(UniChaine::kCodageUTF8);
    *besoin = static_cast<std::int32_t>(utf8.size() + 1);
    const std::size_t copie = std::min(utf8.size(), static_cast<std::size_t>(taille - 1));
    std::memcpy(tampon, utf8.data(), copie);
    tampon[copie] = 0;
    return true;
}
bool Choisis(void*, const char*, std::int32_t, std::int32_t)
{
    return Note("selectTextRangeFrom:to:");
}
bool Remplace(void*, const char*, std::int32_t d, std::int32_t f, const char* t)
{
    gS.appels.push_back("replaceTextRangeFrom:to:with: " + std::to_string(d) + " " + std::to_string(f) + " " + t);
    return Note("replace");
}
bool Visible(void*, const char*)
{
    return Note("makeSelectionVisible");
}
bool Fenetre(void*, const char*)
{
    return Note("bringWindowToFront");
}
bool Application(void*, const char*)
{
    return Note("bringAppToFront");
}
bool Meurt(void*, const char*)
{
    return Note("texteurMeurt");
}
bool Finie(void*, const char*)
{
    return Note("synchroFinie");
}
bool Modifie(void*, const char*, std::int32_t* m)
{
    if (!Note("texteModifieDepuisSynchro")) return false;
    *m = gS.modifie ? 1 : 0;
    return true;
}
std::int32_t Boite(void*, const char*, std::int32_t)
{
    if (!Note("posFinBoite:")) return -1;
    return gS.finBoite;
}
bool Exclure(void*, const char*, bool)
{
    return Note("setExclureTexteRepris:");
}
bool Finalise(void*, const char*)
{
    return Note("finaliseEdition");
}

const TableRelaisCocoa kTable = {nullptr,    Demande, Ajoute,   Retire,  Longueur, Selection,
                                 Intervalle, Choisis, Remplace, Visible, Fenetre,  Application,
                                 Meurt,      Finie,   Modifie,  Boite,   Exclure,  Finalise};
const TableRelaisCocoa* gTable = &kTable;
void* const kInstance = &gTable;

int Compte(const std::string& nom)
{
    return static_cast<int>(std::count(gS.appels.begin(), gS.appels.end(), nom));
}

class TexteurPluginTable : public ::testing::Test {
protected:
    void SetUp() override { gS = Scenario(); }
    std::unique_ptr<TexteurPlugin> Agent(const std::string& id = "com.exemple.texte-7")
    {
        auto agent = std::make_unique<TexteurPlugin>();
        agent->MetsIdentConnexion(id.c_str());
        agent->UtiliseTable(&kTable, kInstance);
        return agent;
    }
};

TEST_F(TexteurPluginTable, TheIdentifierTellsWhereTheTextLivesAndWhetherItIsAMailMessage)
{
    const struct {
        std::string id;
        bool local;
        bool courriel;
    } cas[] = {
        {"!!local!!-7f00aa", true, false},
        {std::string(program_invocation_short_name) + "-document-3", true, false},
        {"com.exemple.texte-4", false, false},
        {"Mail-message-22", false, true},
        {"Microsoft Outlook-message-9", false, true},
        {"mail-message-22", false, false},
        {"", false, false},
    };
    for (const auto& c : cas) {
        TexteurPlugin agent;
        EXPECT_EQ(agent.monCodeTexteur, 26);
        agent.MetsIdentConnexion(c.id.c_str());
        EXPECT_EQ(agent.DonneIdentifiant(), c.id);
        EXPECT_EQ(agent.EstDansApplication(), c.local) << c.id;
        EXPECT_EQ(agent.monEstCourriel, c.courriel) << c.id;
        EXPECT_EQ(agent.AccepteCorrectionDetection(), !c.courriel) << c.id;
        EXPECT_EQ(agent.DonneNomTexteur(), c.id);
        EXPECT_EQ(agent.DonneIdTexteur(), c.id);
        EXPECT_STREQ(agent.monNomConnexion, c.id.c_str());
    }
}

TEST_F(TexteurPluginTable, AnIdentifierOf256BytesOrMoreIsRefused)
{
    TexteurPlugin agent;
    agent.MetsIdentConnexion("com.exemple.premier");
    agent.MetsIdentConnexion(std::string(256, 'a').c_str());
    EXPECT_EQ(agent.DonneIdentifiant(), "com.exemple.premier");
    agent.MetsIdentConnexion("\xC3(pas-utf8");
    EXPECT_EQ(agent.DonneIdentifiant(), "com.exemple.premier");
    const std::string long255(255, 'b');
    agent.MetsIdentConnexion(long255.c_str());
    EXPECT_EQ(agent.DonneIdentifiant(), long255);
}

TEST_F(TexteurPluginTable, TheProcessAndTheDocumentNameAreKept)
{
    TexteurPlugin agent;
    agent.MetsProcessus({0, 0}, std::string(300, 'x').c_str());
    EXPECT_EQ(agent.DonneNomDocument().size(), 255u);
    agent.MetsProcessus({1, 4242}, "Carnet");
    EXPECT_EQ(agent.monPSN.lowLongOfPSN, 4242u);
    EXPECT_EQ(agent.DonneNomDocument(), "Carnet");
}

TEST_F(TexteurPluginTable, ASelectionEndPastTheDocumentIsCutAndAStartPastItIsKept)
{
    auto agent = Agent();
    gS.debutSelection = 2;
    gS.finSelection = 90;
    agent->SynchronisePositions();
    EXPECT_EQ(agent->maFinDocument, 13);
    EXPECT_EQ(agent->monDebutSelection, 2);
    EXPECT_EQ(agent->maFinSelection, 13);
    gS.debutSelection = 40;
    gS.finSelection = 50;
    agent->SynchronisePositions();
    EXPECT_EQ(agent->monDebutSelection, 40);
    EXPECT_EQ(agent->maFinSelection, 13);
    EXPECT_FALSE(agent->ConnexionPerdue());
}

TEST_F(TexteurPluginTable, ATextWhoseUtf8FormIsLargerIsReadInTwoCallsTheSecondOfTheSizeReported)
{
    // 100 units of three bytes each: 301 bytes with the NUL, over
    // 2 x 101 + 64 = 266.
    std::string t;
    for (int i = 0; i < 100; ++i) t += "€";
    gS.texte = t;
    auto agent = Agent();
    UniChaine lu;
    agent->DonneTexteIntervalle(0, 100, lu, true);
    ASSERT_EQ(gS.tailles.size(), 2u);
    EXPECT_EQ(gS.tailles[0], 266);
    EXPECT_EQ(gS.tailles[1], 301);
    EXPECT_EQ(std::string(lu.PreteCString(UniChaine::kCodageUTF8)), t);
    EXPECT_EQ(Compte("setExclureTexteRepris:"), 1);
    // A text that fits: one call.
    gS.tailles.clear();
    gS.texte = "Le chat dort.";
    agent->DonneTexteIntervalle(3, 7, lu, false);
    EXPECT_EQ(gS.tailles, std::vector<std::int32_t>{74});
    EXPECT_EQ(std::string(lu.PreteCString(UniChaine::kCodageUTF8)), "chat");
}

TEST_F(TexteurPluginTable, ABlockIsDecodedIntoTheCopyAsTheHostTextReadsIt)
{
    // Every UTF-8 length, combining marks, a pair and thin spaces.
    gS.texte =
        "Caf\xC3\xA9 e\xCC\x81t\xC3\xA9\xE2\x80\xAF! \xF0\x9F\x98\x80 \xE2\x80\x99"
        "a\xCC\x80 \xE4\xB8\xAD.";
    gS.longueur = -2;
    const std::u16string entier(UniChaine(gS.texte, UniChaine::kCodageUTF8).Vue());
    const auto n = static_cast<std::int32_t>(entier.size());
    const struct {
        std::int32_t a, b, taille;
    } cas[] = {
        {0, n, n}, {0, 5, n},  {3, 12, n},    {13, 14, n},   {13, 15, n}, {14, n, n},
        {0, n, 9}, {5, n, 14}, {n - 1, n, n}, {0, n + 5, n}, {2, 2, n},
    };
    for (const auto& c : cas) {
        auto agent = Agent();
        agent->maCopieTexte.assign(static_cast<std::size_t>(c.taille), AgentTexteur::kNonLu);
        std::u16string attendu = agent->maCopieTexte;
        UniChaine hote;
        agent->DonneTexteIntervalle(c.a, c.b, hote, false);
        const std::u16string vue(hote.Vue());
        const auto place = static_cast<std::size_t>(std::max(0, std::min(c.b, c.taille) - c.a));
        const std::size_t k = c.a >= c.b ? 0 : std::min(vue.size(), place);
        attendu.replace(static_cast<std::size_t>(std::min(c.a, c.taille)), k, vue.substr(0, k));
        std::int32_t fin = -1;
        EXPECT_EQ(agent->LisBloc(c.a, c.b, fin), static_cast<std::int32_t>(k)) << c.a << " " << c.b;
        EXPECT_EQ(fin, c.a + static_cast<std::int32_t>(k)) << c.a << " " << c.b;
        EXPECT_EQ(agent->maCopieTexte, attendu) << c.a << " " << c.b << " " << c.taille;
    }
    // A failed reading leaves the copy as it was and reports the lost link.
    auto agent = Agent();
    agent->maCopieTexte.assign(static_cast<std::size_t>(n), AgentTexteur::kNonLu);
    gS.echec = true;
    std::int32_t fin = -1;
    EXPECT_THROW(agent->LisBloc(0, n, fin), std::exception);
    EXPECT_EQ(agent->maCopieTexte, std::u16string(static_cast<std::size_t>(n), AgentTexteur::kNonLu));
    EXPECT_TRUE(agent->ConnexionPerdue());
}

TEST_F(TexteurPluginTable, TheFrameEndIsTheDocumentEndWhenThePlugInKnowsNone)
{
    auto agent = Agent();
    agent->SynchronisePositions();
    EXPECT_EQ(agent->DonnePosFinBoite(4), 13);
    gS.finBoite = 8;
    EXPECT_EQ(agent->DonnePosFinBoite(4), 8);
    EXPECT_FALSE(agent->ConnexionPerdue()) << "-1 is an answer, not a failure";
}

TEST_F(TexteurPluginTable, AfterOneFailedCallNothingMoreReachesThePlugInNotEvenTheFarewell)
{
    for (const bool leve : {false, true}) {
        gS = Scenario();
        {
            auto agent = Agent();
            EXPECT_FALSE(agent->DocEstMort());
            gS.echec = !leve;
            gS.leve = leve;
            agent->SynchroFinie();
            EXPECT_TRUE(agent->ConnexionPerdue());
            gS.echec = false;
            gS.leve = false;
            const std::size_t appels = gS.appels.size();
            EXPECT_TRUE(agent->DocEstMort());
            EXPECT_FALSE(agent->TexteModifieDepuisSynchro());
            EXPECT_EQ(agent->DonneTexteDuCourriel().Longueur(), 0);
            UniChaine t;
            agent->DonneTexteSelectionnay(0, 4, t);
            EXPECT_EQ(t.Longueur(), 0);
            EXPECT_THROW(agent->SynchronisePositions(), std::exception);
            agent->SelectionneIntervalle(1, 2, -1);
            EXPECT_EQ(agent->monDebutSelection, 1);
            agent->RetourneAuTexteur();
            EXPECT_FALSE(agent->InitPourCorrecteur());
            EXPECT_EQ(gS.appels.size(), appels) << "no call after the failure";
        }
        EXPECT_EQ(Compte("texteurMeurt"), 0) << leve;
        EXPECT_EQ(gS.references, 0) << "the table is released";
    }
}

TEST_F(TexteurPluginTable, AHealthyAgentSaysFarewellAndReleasesTheTable)
{
    {
        auto agent = Agent();
        EXPECT_TRUE(agent->InitPourCorrecteur());
        EXPECT_TRUE(agent->TexteModifieDepuisSynchro());
        gS.modifie = false;
        EXPECT_FALSE(agent->TexteModifieDepuisSynchro());
    }
    EXPECT_EQ(Compte("texteurMeurt"), 1);
    EXPECT_EQ(gS.references, 0);
}

TEST_F(TexteurPluginTable, TheAppsAnswerToFrontIsNotLookedAt)
{
    auto agent = Agent();
    gS.echec = true;
    agent->RetourneAuTexteur();
    EXPECT_EQ(Compte("bringAppToFront"), 1);
    EXPECT_FALSE(agent->ConnexionPerdue());
    gS.echec = false;
    gS.leve = true;
    agent->RetourneAuTexteur();
    EXPECT_TRUE(agent->ConnexionPerdue()) << "a raised failure loses the link";
}

TEST_F(TexteurPluginTable, AHostWithoutScrollingIsSelectedWithoutBeingAskedToShowIt)
{
    auto agent = Agent();
    agent->SelectionneIntervalle(3, 7, -1);
    EXPECT_EQ(Compte("makeSelectionVisible"), 1);
    agent->monHoteSansDefilement = true;
    agent->SelectionneIntervalle(4, 8, -1);
    EXPECT_EQ(Compte("selectTextRangeFrom:to:"), 2);
    EXPECT_EQ(Compte("makeSelectionVisible"), 1);
    EXPECT_EQ(agent->monDebutSelection, 4);
    EXPECT_EQ(agent->maFinSelection, 8);
}

TEST_F(TexteurPluginTable, AWordReplacesTheHostSelectionAndACorrectionGoesAsUtf8)
{
    auto agent = Agent();
    agent->RemplaceMot(UniChaine("chien", UniChaine::kCodageUTF8));
    EXPECT_EQ(Compte("replaceTextRangeFrom:to:with: 3 7 chien"), 1);
    EXPECT_TRUE(agent->CorrigeDansTexteur(57, 62, 80, -2, UniChaine("19e", UniChaine::kCodageUTF8), false));
    EXPECT_EQ(Compte("replaceTextRangeFrom:to:with: 57 62 19e"), 1);
    EXPECT_EQ(agent->DonneRetourDeCharriot(), "\n");
}

TEST_F(TexteurPluginTable, AMailMessagesWholeTextIsRead)
{
    auto agent = Agent("Mail-message-5");
    EXPECT_EQ(std::string(agent->DonneTexteDuCourriel().PreteCString(UniChaine::kCodageUTF8)), "Le chat dort.");
    EXPECT_EQ(Compte("textLength"), 1);
}

TEST_F(TexteurPluginTable, WithoutATableTheLinkIsLost)
{
    TexteurPlugin agent("Introuvable.plugin");
    agent.MetsIdentConnexion("com.exemple.texte-1");
    EXPECT_FALSE(agent.InitPourCorrecteur());
    EXPECT_TRUE(agent.ConnexionPerdue());
    EXPECT_TRUE(agent.DocEstMort());
}

// ---- Loading from the application's plug-ins folder

class ChargementPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-plugins-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        monDossier = modele;
        std::filesystem::create_directories(monDossier + "/PlugIns");
        plat::Paquet::MetsDossierPrincipal(monDossier);
    }
    void TearDown() override
    {
        plat::Paquet::MetsDossierPrincipal({});
        std::filesystem::remove_all(monDossier);
    }
    // A plug-in folder over the built relay's shared object.
    void Plugin(const std::string& nom, const std::string& fonction, bool avecInfo = true,
                const std::string& objet = ELVORIN_RELAIS_COCOA)
    {
        const std::string contenu = monDossier + "/PlugIns/" + nom + "/Contents";
        std::filesystem::create_directories(contenu + "/MacOS");
        std::filesystem::create_symlink(objet, contenu + "/MacOS/Relais");
        if (!avecInfo) return;
        std::ofstream(contenu + "/Info.plist")
            << "<plist><dict><key>CFBundleExecutable</key><string>Relais</string>"
               "<key>CFPlugInFactories</key><dict><key>2B4E6A10-5C3D-4F8E-9A71-3D0C8E5B7F24</key><string>"
            << fonction
            << "</string></dict><key>CFPlugInTypes</key><dict><key>6CA60C57-BD83-11D9-96F2-000D935563B0</key>"
               "<array><string>2B4E6A10-5C3D-4F8E-9A71-3D0C8E5B7F24</string></array></dict></dict></plist>";
    }
    std::string monDossier;
};

TEST_F(ChargementPlugin, ThePlugInOfTheApplicationsFolderLoadsAndReachesAHostOfThisProcess)
{
    Plugin("Essai.plugin", "RelaisCocoaFabrique");
    TexteurMemoire hote(std::string("Un texte ici."));
    TexteurPlugin agent("Essai.plugin");
    EXPECT_EQ(agent.monUrlPlugin, monDossier + "/PlugIns/Essai.plugin");
    agent.MetsIdentConnexion(hote.DonneIdentifiant().c_str());
    EXPECT_TRUE(agent.ChargePlugin());
    EXPECT_TRUE(agent.InitPourCorrecteur());
    EXPECT_EQ(agent.maFinDocument, 13);
}

TEST_F(ChargementPlugin, AFolderWithoutInformationAMissingFactoryOrAShortTableFailsTheLoadAndTheLinkIsLost)
{
    Plugin("SansInfo.plugin", "", false);
    Plugin("SansFabrique.plugin", "FabriqueAbsente");
    // A table with entries missing, and one that gives no interface.
    Plugin("Court.plugin", "FabriqueCourte", true, ELVORIN_PLUGIN_COURT);
    Plugin("SansInterface.plugin", "FabriqueSansInterface", true, ELVORIN_PLUGIN_COURT);
    TexteurMemoire hote(std::string("Un texte ici."));
    for (const char* nom : {"SansInfo.plugin", "SansFabrique.plugin", "Court.plugin", "SansInterface.plugin",
                            "Absent.plugin", "../PlugIns/SansInfo.plugin"}) {
        TexteurPlugin agent(nom);
        agent.MetsIdentConnexion(hote.DonneIdentifiant().c_str());
        EXPECT_FALSE(agent.ChargePlugin()) << nom;
        EXPECT_FALSE(agent.InitPourCorrecteur()) << nom;
        EXPECT_TRUE(agent.DocEstMort()) << nom;
    }
}

TEST_F(ChargementPlugin, AFileNameWithAPathIsNeverLoaded)
{
    for (const char* nom : {"../RelaisCocoa.plugin", "/tmp/RelaisCocoa.plugin", "a/b.plugin", "..", "."}) {
        TexteurPlugin agent(nom);
        EXPECT_TRUE(agent.monUrlPlugin.empty()) << nom;
    }
}

}  // namespace
