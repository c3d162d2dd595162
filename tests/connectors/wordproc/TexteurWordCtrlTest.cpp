// The later word-processor agent against the fake word processor: its
// binding, the checks before a request with their alerts, the word under
// the selection for the tools, and the view and window state it puts back.
#include "connectors/wordproc/TexteurWordCtrl.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

// A null from PreteCString becomes an empty string, because building a std::string from a null
// pointer is undefined. The bytes are copied, so the result does not depend on how long `t` lives.
std::string Utf8(const UniChaine& t)
{
    const char* c = t.PreteCString(UniChaine::kCodageUTF8);
    return c != nullptr ? c : "";
}

// The count is in UTF-16 units and no terminator is needed. The cast relies on UniChar being a
// 16-bit unit like char16_t.
UniChaine Uni(const std::u16string& t)
{
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

// Records the alerts shown and answers `maReponse`.
class AlertesNotees : public ServiceAlertes {
public:
    // Holds its own copies of the texts, so a test can examine an alert after the request that
    // carried it is gone.
    struct Vue {
        std::string message, explication;
        TypesDialogue::typNiveauDlg niveau;
        TypesDialogue::typSorteDlg sorte;
    };
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        mesAlertes.push_back({Utf8(d.message), Utf8(d.explication), d.niveau, d.sorte});
        return maReponse;
    }
    std::vector<Vue> mesAlertes;
    // Stays in force until a test changes it. Tests that expect a question set Oui or Non here
    // before the call.
    TypesDialogue::typBoutonDlg maReponse = TypesDialogue::kBoutonOK;
};

// Binds an agent to the fake host and captures its alerts. Regle and Essai change the host, Vue
// reads it back, and the agent is driven in between, so the checks bear on what reached the host
// as well as on return values.
class Ctrl : public essai::TraitementTexte {
protected:
    void SetUp() override
    {
        essai::TraitementTexte::SetUp();
        // The earlier service is kept so that TearDown can put it back. `mesAlertes` is a member,
        // so its address must not stay installed once the fixture is destroyed.
        mesAlertesAvant = InstalleServiceAlertes(&mesAlertes);
        Document(u"Carnet", u"Voici le carnet de l'arbre.");
        Essai("vers", {{"valu", Texte(u"14.0")}});
        monAgent = Nouveau(u"Carnet");
    }
    void TearDown() override
    {
        // The agent goes first because its destruction still writes view and window state to the
        // host. The host and the recorder must both outlive it.
        monAgent.reset();
        InstalleServiceAlertes(mesAlertesAvant);
        essai::TraitementTexte::TearDown();
    }
    // The preference folder is empty, so no stored setting influences the agent. The caller owns
    // the result, and destroying it is part of several tests since that is when saved state
    // returns to the host. `nom` may be empty or name a document that is not open.
    std::unique_ptr<TexteurWordCtrl> Nouveau(const std::u16string& nom)
    {
        auto a = std::make_unique<TexteurWordCtrl>(DossierVide());
        a->AttacheConnexion(Psn(), Uni(nom));
        return a;
    }
    // The process number carries the fake's pid in its low half and zero in the high half. It
    // reads `monHote`, so it cannot be called after a test has reset the host.
    ProcessSerialNumber Psn() const { return ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}; }
    // Made once per process, on first use. The pid in the name keeps two test runs at the same
    // time from sharing a folder.
    static std::string DossierVide()
    {
        static const std::string d = [] {
            std::string p =
                (std::filesystem::temp_directory_path() / ("ctrl-vide-" + std::to_string(getpid()))).string();
            std::filesystem::create_directories(p);
            return p;
        }();
        return d;
    }
    // Sends all the pairs in a single event, each as a 32-bit integer under its four-character
    // key. A failed send marks the test as failed but lets it continue.
    void Regle(std::initializer_list<std::pair<const char*, int32_t>> valeurs)
    {
        StAppleEvent ae(essai::C("Test"), essai::C("regl"), maCible);
        for (const auto& [cle, v] : valeurs) ae.AjouteParametre(essai::C(cle), AEDesc::Entier32(v));
        EXPECT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, 400), plat::noErr);
    }
    // Asks the fake for its present state and picks one value from the reply. The trailing space
    // in "vue " completes the four-character code. A missing key gives -99, which no test expects,
    // so it cannot pass for a real 0 or 1.
    long Vue(const char* cle)
    {
        AEDesc r = Essai("vue ");
        const AEDesc* d = r.Parametre(essai::C(cle));
        return d != nullptr ? UtilAE::LisEntierDesc(*d) : -99;
    }
    // The caret at `pos` of the active document.
    void Curseur(int32_t pos) { Regle({{"sdeb", pos}, {"sfin", pos}}); }

    AlertesNotees mesAlertes;
    ServiceAlertes* mesAlertesAvant = nullptr;
    std::unique_ptr<TexteurWordCtrl> monAgent;
};

TEST(TexteurWordCtrl, LaVersionSelonLeTexte)
{
    // Only the whole number before the point counts: "14.2" and "14" both give 2011. "140" and "1"
    // show that neither a longer number nor a prefix of 14 matches, and "x14" that leading text is
    // not skipped. Anything unrecognised gives 0.
    const std::pair<std::u16string, int> cas[] = {
        {u"14.2", 2011}, {u"14", 2011}, {u"12.0", 2008}, {u"11.5", 2004}, {u"10.1", 0},
        {u"", 0},        {u"x14", 0},   {u"140", 0},     {u"1", 0},
    };
    for (const auto& [texte, version] : cas)
        EXPECT_EQ(TexteurWordCtrl::VersionDepuisTexte(texte), version) << std::string(texte.begin(), texte.end());
}

TEST(TexteurWordCtrl, LesCodesDesHistoires)
{
    // Indexed by story type. Types 0 to 5 have no header or footer code and give 0; types 6 to 11
    // share three codes, two types to each.
    const uint32_t enTete[] = {0,          0,          0,          0,          0,          0,
                               0x02330003, 0x02330001, 0x02330003, 0x02330001, 0x02330002, 0x02330002};
    // The low part of the code, added to 0x025B0000: type 6 gives 0x025B0003. A type outside the
    // table, such as 99, gives the bare base, the same as type 0.
    const uint32_t vue[] = {0, 0, 7, 8, 0, 0, 3, 1, 6, 4, 2, 5};
    for (uint32_t t = 0; t < 12; ++t) {
        EXPECT_EQ(TexteurWordCtrl::CodeEnTetePied(t), enTete[t]) << t;
        EXPECT_EQ(TexteurWordCtrl::CodeHistoireVue(t), 0x025B0000u + vue[t]) << t;
    }
    EXPECT_EQ(TexteurWordCtrl::CodeHistoireVue(99), 0x025B0000u);
}

TEST(TexteurWordCtrl, LeContournementDesRevisions)
{
    // This test writes preferences, so it has a folder of its own instead of the shared empty one.
    const std::string dossier =
        (std::filesystem::temp_directory_path() / ("ctrl-pref-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dossier);
    using plat::ValeurPref;
    struct Cas {
        const char* nom;
        ValeurPref valeur;
        bool attendu;
    };
    std::vector<Cas> cas;
    cas.push_back({"un", ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", ValeurPref::Entier(1)}}), true});
    // Any value whose signed byte is not zero counts as set, negative ones included.
    cas.push_back(
        {"moins un", ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", ValeurPref::Entier(-1)}}), true});
    cas.push_back({"zéro", ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", ValeurPref::Entier(0)}}), false});
    // Read as a signed byte: 256 is 0.
    cas.push_back({"256", ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", ValeurPref::Entier(256)}}), false});
    cas.push_back({"sans clé", ValeurPref::DeDictionnaire({{"autre", ValeurPref::Entier(1)}}), false});
    cas.push_back({"pas un dictionnaire", ValeurPref::Entier(1), false});
    // The text "1" is not converted to a number, so it counts as not set.
    cas.push_back(
        {"texte", ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", ValeurPref::Chaine("1")}}), false});
    for (const Cas& c : cas) {
        {
            // The inner block destroys the domain before the reads below, so these depend on what
            // Synchronise wrote to the folder. Each pass replaces the value of the one before.
            plat::DomainePreferences domaine(kIdentifiantApplication, dossier);
            domaine.Mets("contournement", c.valeur);
            ASSERT_TRUE(domaine.Synchronise());
        }
        EXPECT_EQ(TexteurWordCtrl::LisTraiteRevisions(dossier), c.attendu) << c.nom;
        // The same answer must come through an agent built on that folder, not just through the
        // static reader.
        EXPECT_EQ(TexteurWordCtrl(dossier).TraiteRevisions(), c.attendu) << c.nom;
    }
    // With no preferences stored at all, the workaround is off.
    const std::string vide = dossier + "/vide";
    std::filesystem::create_directories(vide);
    EXPECT_FALSE(TexteurWordCtrl::LisTraiteRevisions(vide));
    std::filesystem::remove_all(dossier);
}

TEST(TexteurWordCtrl, LaConstruction)
{
    // The folder does not exist, and construction must cope with that. No fixture is involved, so
    // these are the values an agent has before it is attached to anything.
    TexteurWordCtrl a(std::string("/nulle-part"));
    EXPECT_EQ(a.monCodeTexteur, 36);
    EXPECT_TRUE(a.EstEnModeCorrecteur());
    EXPECT_FALSE(a.maCopieFaitFoi);
    EXPECT_EQ(a.TailleBlocDeTexte(), 16350);
    EXPECT_EQ(a.DonneRetourDeCharriot(), "\r");
    // Addressed by the signature until attached, with no document name.
    EXPECT_TRUE(a.TexteurExiste());
    EXPECT_TRUE(a.DonneNomDocument().empty());
}

TEST(TexteurWordCtrl, LeTraitInsecable)
{
    TexteurWordCtrl a(std::string("/nulle-part"));
    UniChaine t =
        Uni(u"porte\x1e"
            u"fenêtre \x1e");
    // Replaces the host's character 0x1E with U+2011, and ApresLectureTexte does the reverse. The
    // two must stay exact inverses, with one unit for one unit, or positions would shift between
    // the copy and the host.
    a.FiltreTexte(t);
    EXPECT_EQ(std::u16string(t.Vue()), u"porte\u2011fenêtre \u2011");
    a.ApresLectureTexte(t);
    EXPECT_EQ(std::u16string(t.Vue()),
              u"porte\x1e"
              u"fenêtre \x1e");
    UniChaine vide;
    a.FiltreTexte(vide);
    EXPECT_TRUE(vide.EstVide());
}

TEST_F(Ctrl, LeNomDuDocumentActif)
{
    UniChaine nom;
    TexteurWordCtrl::DonneNomDocumentActif(Psn(), nom);
    EXPECT_EQ(Utf8(nom), "Carnet");
    Regle({{"vide", 1}});
    // `nom` still holds "Carnet" from the first call, so this also checks that the old name is
    // cleared when no document is open.
    TexteurWordCtrl::DonneNomDocumentActif(Psn(), nom);
    EXPECT_TRUE(nom.EstVide());
    // A process that is not there.
    TexteurWordCtrl::DonneNomDocumentActif(ProcessSerialNumber{0, 999999}, nom);
    EXPECT_TRUE(nom.EstVide());
}

TEST_F(Ctrl, LeNomEstCoupeA255Octets)
{
    // Gives the UTF-8 form of `n` accented letters, two bytes each, as the expected value.
    auto e = [](size_t n) { return Utf8(Uni(std::u16string(n, u'é'))); };
    // The limit in bytes is the smaller of 255 and the name's length in UTF-16 units. Ten é allow
    // 10 bytes, hence 5 letters; three hundred allow 255 bytes, hence 127 letters in 254 bytes,
    // since the last byte would be half a letter.
    const std::pair<std::u16string, std::string> cas[] = {
        {std::u16string(300, u'a'), std::string(255, 'a')},
        {std::u16string(255, u'b'), std::string(255, 'b')},
        {u"Carnet", "Carnet"},
        {u"", ""},
        // Two bytes a character: no more bytes than the name has units.
        {std::u16string(10, u'é'), e(5)},
        // The cut falls inside a character: that one is left out.
        {std::u16string(300, u'é'), e(127)},
    };
    for (const auto& [nom, attendu] : cas) EXPECT_EQ(Nouveau(nom)->DonneNomDocument(), attendu) << nom.size();
}

TEST_F(Ctrl, LesVerificationsAvantUneRequete)
{
    struct Cas {
        const char* nom;
        std::u16string document;  // the agent's document name
        std::vector<std::pair<const char*, int32_t>> reglages;
        const char16_t* version;
        bool pourCorrecteur;
        bool attendu;
        const char* message;  // null: no alert
    };
    // `pourCorrecteur` decides both the verdict and the alert. Without a name, version 14 refuses
    // either way but tells the user only for the corrector, while version 12 accepts. A missing
    // document or view 5 stops the corrector alone.
    const Cas cas[] = {
        {"tout va bien", u"Carnet", {}, u"14.0", true, true, nullptr},
        {"2011 sans nom, correcteur",
         u"",
         {},
         u"14.0",
         true,
         false,
         "L’interface de communication de Word n’est pas accessible"},
        {"2011 sans nom, dictionnaire", u"", {}, u"14.0", false, false, nullptr},
        {"2008 sans nom", u"", {}, u"12.0", true, true, nullptr},
        {"sans document, correcteur",
         u"Carnet",
         {{"vide", 1}},
         u"12.0",
         true,
         false,
         "Il n'y a pas de document ouvert dans Word."},
        {"sans document, dictionnaire", u"Carnet", {{"vide", 1}}, u"12.0", false, true, nullptr},
        {"sous-document verrouillé",
         u"Carnet",
         {},
         u"14.0",
         true,
         false,
         "Le correcteur ne peut corriger un texte comportant des sous-documents verrouillés."},
        {"vue 5, correcteur",
         u"Carnet",
         {{"2385", 5}},
         u"14.0",
         true,
         false,
         "Elvorin ne peut être appelé depuis cette vue."},
        {"vue 5, dictionnaire", u"Carnet", {{"2385", 5}}, u"14.0", false, true, nullptr},
        {"vue 6", u"Carnet", {{"2385", 6}}, u"14.0", true, true, nullptr},
    };
    for (const Cas& c : cas) {
        // Document and view are set again for each row because earlier rows have emptied the host
        // or changed its view. The version is sent before the agent is created.
        Document(u"Carnet", u"Voici le carnet.");
        Regle({{"2385", 1}});
        Essai("vers", {{"valu", Texte(c.version)}});
        std::vector<std::pair<const char*, int32_t>> r = c.reglages;
        for (const auto& [cle, v] : r) Regle({{cle, v}});
        // This setting is a text, and Regle carries integers only, so it is sent separately.
        if (std::string(c.nom) == "sous-document verrouillé") Essai("regl", {{"w227", Texte(u"01")}});
        // Cleared after the set-up, so that the count below covers this row alone.
        mesAlertes.mesAlertes.clear();
        auto a = Nouveau(c.document);
        EXPECT_EQ(a->VerifiePourCorrection(c.pourCorrecteur), c.attendu) << c.nom;
        if (c.message == nullptr) {
            EXPECT_TRUE(mesAlertes.mesAlertes.empty()) << c.nom;
            continue;
        }
        // ASSERT leaves the test when no alert was recorded, which protects the access to element
        // 0.
        ASSERT_EQ(mesAlertes.mesAlertes.size(), 1u) << c.nom;
        const auto& vu = mesAlertes.mesAlertes[0];
        EXPECT_EQ(vu.message, c.message) << c.nom;
        EXPECT_EQ(vu.niveau, TypesDialogue::kNiveauCritique) << c.nom;
        EXPECT_EQ(vu.sorte, TypesDialogue::kSorteOK) << c.nom;
    }
}

TEST_F(Ctrl, LesTextesDesAlertes)
{
    Essai("vers", {{"valu", Texte(u"14.0")}});
    // An empty name under version 14 leads to the alert that ends with code 900.
    auto a = Nouveau(u"");
    a->VerifiePourCorrection(true);
    ASSERT_EQ(mesAlertes.mesAlertes.size(), 1u);
    const std::string& info = mesAlertes.mesAlertes[0].explication;
    // Searching backwards from position 0 can match only there, so this tests a prefix.
    EXPECT_EQ(info.rfind("\nIl est possible que le nom de votre disque", 0), 0u);
    EXPECT_NE(info.find("l’élément «Questions...» du menu «Aide» d’Elvorin"), std::string::npos);
    const std::string fin = "\n\nCode d’erreur : 900";
    // The sizes are unsigned: with a shorter text the subtraction below would wrap round.
    ASSERT_GT(info.size(), fin.size());
    EXPECT_EQ(info.substr(info.size() - fin.size()), fin);

    mesAlertes.mesAlertes.clear();
    Regle({{"vide", 1}});
    // The agent still has no name, yet the alert is now the one for a missing document. That check
    // therefore comes before the check of the name.
    a->VerifiePourCorrection(true);
    ASSERT_EQ(mesAlertes.mesAlertes.size(), 1u);
    EXPECT_EQ(mesAlertes.mesAlertes[0].explication, "Vous ne pouvez pas utiliser le correcteur dans ce cas.");

    mesAlertes.mesAlertes.clear();
    Document(u"Carnet", u"Voici.");
    Regle({{"2385", 5}});
    // `monAgent` has a name and a document again, so it gets past the earlier checks and reaches
    // the one on the view.
    monAgent->VerifiePourCorrection(true);
    ASSERT_EQ(mesAlertes.mesAlertes.size(), 1u);
    EXPECT_EQ(mesAlertes.mesAlertes[0].explication,
              "Veuillez choisir une autre vue par le menu Affichage (View) avant d'appeler Elvorin.");
}

TEST_F(Ctrl, LaDispositionBlocNotes)
{
    struct Cas {
        const char* nom;
        int32_t vue;
        bool silencieux;
        TypesDialogue::typBoutonDlg reponse;
        bool attendu;
        long vueApres;
        size_t alertes;
    };
    // View 7 is the one that needs a switch to view 1. A refusal leaves 7 in place and returns
    // false. In silence the switch is made without asking, even though the recorder would have
    // answered Non. View 3 is accepted as it is.
    const Cas cas[] = {
        {"non", 7, false, TypesDialogue::kBoutonNon, false, 7, 1},
        {"oui", 7, false, TypesDialogue::kBoutonOui, true, 1, 1},
        {"en silence", 7, true, TypesDialogue::kBoutonNon, true, 1, 0},
        {"page", 3, false, TypesDialogue::kBoutonNon, true, 3, 0},
    };
    for (const Cas& c : cas) {
        Regle({{"2385", c.vue}});
        mesAlertes.mesAlertes.clear();
        mesAlertes.maReponse = c.reponse;
        EXPECT_EQ(monAgent->VerifieAffichageBlocNotes(c.silencieux), c.attendu) << c.nom;
        EXPECT_EQ(Vue("2385"), c.vueApres) << c.nom;
        ASSERT_EQ(mesAlertes.mesAlertes.size(), c.alertes) << c.nom;
        if (c.alertes == 0) continue;
        EXPECT_EQ(mesAlertes.mesAlertes[0].message,
                  "L’affichage «Bloc-notes» ne permet pas d’appeler le correcteur. Voulez-vous passer en affichage "
                  "«Normal»?");
        EXPECT_EQ(mesAlertes.mesAlertes[0].sorte, TypesDialogue::kSorteOuiNon);
        EXPECT_EQ(mesAlertes.mesAlertes[0].niveau, TypesDialogue::kNiveauAvertissement);
    }
    // A later synchronisation switches silently.
    Regle({{"2385", 7}});
    mesAlertes.mesAlertes.clear();
    // The recorder still answers Non, left from the last row, so a question here would have kept
    // view 7.
    monAgent->InitPourCorrecteur();
    EXPECT_EQ(Vue("2385"), 1);
    EXPECT_TRUE(mesAlertes.mesAlertes.empty());
}

TEST_F(Ctrl, LeDocumentMort)
{
    EXPECT_FALSE(monAgent->DocEstMort());
    // The document open in the host is "Carnet", so an agent bound to another name finds nothing,
    // although the host is running.
    auto autre = Nouveau(u"Autre");
    EXPECT_TRUE(autre->DocEstMort());
    Regle({{"vide", 1}});
    // The name was valid a moment ago: the answer follows the host's present state and is not
    // remembered.
    EXPECT_TRUE(monAgent->DocEstMort());
    // The host gone.
    monHote.reset();
    EXPECT_TRUE(autre->DocEstMort());
}

TEST_F(Ctrl, UnNomAccentueEstTrouveParSonNom)
{
    Document(u"Brouillon d’été", u"Voici le carnet.");
    auto a = Nouveau(u"Brouillon d’été");
    // Counted after the agent is attached, so that events sent by the binding itself are left out.
    const long avant = Compte("sWRD", "wACT");
    EXPECT_FALSE(a->DocEstMort());
    // Found at once, without looking at every document.
    EXPECT_EQ(Compte("sWRD", "wACT"), avant + 1);
    // Writing to the view must also work through the accented name: the flag is set for the
    // correction and cleared again when the agent goes.
    a->InitPourCorrecteur();
    EXPECT_EQ(Vue("3450"), 1);
    a.reset();
    EXPECT_EQ(Vue("3450"), 0);
}

TEST_F(Ctrl, LeMessageDeCorrectionImpossible)
{
    struct Cas {
        int32_t v1410;
        int32_t protection;
        bool cas;
        int groupe, message;
    };
    // The group starts at 128, gains 2 when 1410 is 1 and 1328 is 0, and gains 4 when `cas` is
    // true: 128 + 2 + 4 = 134. The message is always the group plus one. With 1328 at 2, the value
    // of 1410 no longer counts.
    const Cas cas[] = {
        {0, 0, false, 128, 129}, {0, 0, true, 132, 133},  {1, 0, false, 130, 131},
        {1, 0, true, 134, 135},  {1, 2, false, 128, 129}, {1, 2, true, 132, 133},
    };
    for (const Cas& c : cas) {
        Regle({{"1410", c.v1410}, {"1328", c.protection}});
        // A new agent for each row, because an agent keeps the values of its first preparation.
        auto a = Nouveau(u"Carnet");
        a->InitPourOutils();
        int g = 0, m = 0;
        a->DonneMessageCorrectionImpossible(c.cas, g, m);
        EXPECT_EQ(g, c.groupe) << c.v1410 << " " << c.protection << " " << c.cas;
        EXPECT_EQ(m, c.message);
    }
}

// ---- The word under the selection

TEST_F(Ctrl, LOutilPrendLeMotSousLeCurseur)
{
    struct Cas {
        std::u16string texte;
        int32_t curseur;
        std::u16string mot;  // what the host's selection holds after
    };
    // In the first text "carnet" occupies 9 to 15. The caret inside it, just before its first
    // letter or just after its last one gives the same word.
    const Cas cas[] = {
        {u"Voici le carnet rouge.", 12, u"carnet"},
        {u"Voici le carnet rouge.", 15, u"carnet"},
        {u"Voici le carnet rouge.", 9, u"carnet"},
        // The elided article is left out for the apostrophes of low byte
        // 39, 96 and 213.
        {u"Voici l'arbre.", 10, u"arbre"},
        {u"Voici l`arbre.", 10, u"arbre"},
        {u"Voici l\u00D5arbre.", 10, u"arbre"},
        // Not for the typographic one (low byte 25).
        {u"Voici l\u2019arbre.", 10, u"l\u2019arbre"},
        // Not when what follows is not a letter, nor for three characters.
        {u"Voici l'a.", 8, u"l'a"},
    };
    for (const Cas& c : cas) {
        Document(u"Carnet", c.texte);
        Curseur(c.curseur);
        auto a = Nouveau(u"Carnet");
        a->InitPourOutils();
        EXPECT_FALSE(a->EstEnModeCorrecteur());
        const auto [debut, fin] = Selection();
        EXPECT_EQ(c.texte.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), c.mot) << c.curseur;
        // The agent counts from the start of the selection, so this is 0 even where the host's
        // selection starts at 9.
        EXPECT_EQ(a->monDebutSelection, 0);
        // Reads the word that DonneDernierMot returns below, so it has to come first.
        a->DonneMotSelectionne();
        // Leaves out the row "l'a", the only one of three characters.
        if (c.mot.size() > 3) {
            EXPECT_EQ(a->DonneDernierMot(), Utf8(Uni(c.mot))) << c.curseur;
        }
    }
}

TEST_F(Ctrl, LOutilGardeUneSelectionFaite)
{
    Document(u"Carnet", u"Voici le carnet rouge.");
    // A selection that is not empty is left as the user made it, here two words, and is not
    // reduced to the word under the caret.
    Regle({{"sdeb", 9}, {"sfin", 21}});
    monAgent->InitPourOutils();
    EXPECT_EQ(Selection(), (std::pair<long, long>{9, 21}));
    // Relative to the start of the selection: 21 - 9 = 12. DonneBloc takes the same relative
    // positions, so 0 to 12 reads the whole selection.
    EXPECT_EQ(monAgent->maFinSelection, 12);
    UniChaine t;
    monAgent->DonneBloc(0, 12, t);
    EXPECT_EQ(std::u16string(t.Vue()), u"carnet rouge");
}

TEST_F(Ctrl, LeRemplacementDuMotChoisi)
{
    Document(u"Carnet", u"Voici le carnet rouge.");
    // Position 11 lies inside "carnet", so the preparation selects 9 to 15 and the replacement
    // takes the whole word. The expected literal is split because the b of "bleu" is a hex digit.
    Curseur(11);
    monAgent->InitPourOutils();
    monAgent->RemplaceMot(Uni(u"cahier\u2011bleu"));
    EXPECT_EQ(TexteHote(),
              u"Voici le cahier\x1e"
              u"bleu rouge.");
    // In the corrector's mode the word goes into the selection as well
    // (the one the corrector made), with the same exchange of hyphens.
    monAgent->ReprendsPourCorrecteur();
    // The whole of the first replacement disappears, which shows that the selection still covered
    // the word just written.
    monAgent->RemplaceMot(Uni(u"x\u2011y"));
    EXPECT_EQ(TexteHote(), u"Voici le x\x1ey rouge.");
}

TEST_F(Ctrl, LeCorrecteurEcritParLaCarte)
{
    monAgent->InitPourCorrecteur();
    EXPECT_TRUE(monAgent->EstEnModeCorrecteur());
    // A copy that is not the host's text any more: nothing can be written.
    EXPECT_FALSE(monAgent->PeutCorriger(0, 5, Uni(u"Voici")));
    UniChaine copie;
    // Reads the main text from 0 to the end the agent found during preparation. The copy must be
    // this exact text for the next checks to succeed.
    monAgent->DonneTexteSelectionnay(0, monAgent->maFinDocument, copie);
    EXPECT_EQ(std::u16string(copie.Vue()), u"Voici le carnet de l'arbre.");
    // The test plays the corrector's part by storing the copy itself. From here on PeutCorriger
    // accepts the same call that it refused above.
    monAgent->maCopieTexte = std::u16string(copie.Vue());
    EXPECT_TRUE(monAgent->PeutCorriger(0, 5, Uni(u"Voici")));
    // Both words have five characters, so the rest of the text keeps its positions.
    EXPECT_TRUE(monAgent->CorrigeDansTexteur(0, 5, 10, 0, Uni(u"Voilà"), false));
    EXPECT_EQ(TexteHote(), u"Voilà le carnet de l'arbre.");
}

// ---- View and window state

TEST_F(Ctrl, LeDrapeau3450PendantLaCorrection)
{
    struct Cas {
        const char* nom;
        int32_t v3450, v3421;
        long pendant, apres;
    };
    // The corrector sets 3450 to 1 unless 3421 is on, and destroying the agent restores the value
    // it found. A 1 that was already there must survive, and 3421 itself is never altered.
    const Cas cas[] = {
        {"ni l'un ni l'autre", 0, 0, 1, 0},
        {"3450 déjà", 1, 0, 1, 1},
        {"3421", 0, 1, 0, 0},
    };
    for (const Cas& c : cas) {
        Regle({{"3450", c.v3450}, {"3421", c.v3421}});
        auto a = Nouveau(u"Carnet");
        a->InitPourCorrecteur();
        EXPECT_EQ(Vue("3450"), c.pendant) << c.nom;
        // The restoration happens in the destructor, so the agent must be gone before the host is
        // read again.
        a.reset();
        EXPECT_EQ(Vue("3450"), c.apres) << c.nom;
        EXPECT_EQ(Vue("3421"), c.v3421) << c.nom;
    }
}

TEST_F(Ctrl, LaFenetreReduiteEstRetablie)
{
    Regle({{"1082", 1}});
    monAgent->InitPourCorrecteur();
    EXPECT_EQ(monAgent->DonneEtatFenetreSauve(), 1);
    // State 2 is the minimised window. State 1, saved by the preparation, is the one to come back.
    Regle({{"1082", 2}});
    monAgent->SynchronisePositions();
    // Synchronised already: nothing until a suspension.
    EXPECT_EQ(Vue("1082"), 2);
    // Allows one more synchronisation: without it the call above changed nothing, and after it the
    // same call restores the window.
    monAgent->Suspends();
    monAgent->SynchronisePositions();
    EXPECT_EQ(Vue("1082"), 1);
    // Minimised again, then the agent goes: the saved state comes back.
    Regle({{"1082", 2}});
    monAgent.reset();
    EXPECT_EQ(Vue("1082"), 1);
}

TEST_F(Ctrl, EnregistreCorrectionSansPreparationNeFaitRien)
{
    // Nothing has been prepared, so there are no saved values. Writing back anyway would put
    // meaningless values into the user's view, hence the check that no set-data event is sent.
    const long avant = Compte("core", "setd");
    monAgent->EnregistreCorrection();
    EXPECT_EQ(Compte("core", "setd"), avant);
}

TEST_F(Ctrl, LEtatDeLaVueEstSauveUneFois)
{
    Regle({{"3421", 1}, {"3423", 1}, {"3490", 1}, {"2385", 3}, {"1414", 1}});
    monAgent->InitPourOutils();
    // Moves every value away from what was saved, so that a restoration that did nothing would be
    // noticed.
    Regle({{"3421", 0}, {"3423", 0}, {"3490", 0}, {"2385", 2}, {"1414", 0}});
    monAgent->EnregistreCorrection();
    EXPECT_EQ(Vue("3421"), 1);
    EXPECT_EQ(Vue("3423"), 1);
    EXPECT_EQ(Vue("3490"), 1);
    EXPECT_EQ(Vue("2385"), 3);
    EXPECT_EQ(Vue("1414"), 1);
    // A second preparation keeps the first values.
    Regle({{"3421", 0}, {"2385", 6}});
    // The host shows 0 for 3421 and 6 for 2385 at this point. Saving them again would lose the
    // user's own settings, so 1 and 3 must still come back, even though EnregistreCorrection has
    // already run once.
    monAgent->InitPourOutils();
    monAgent->EnregistreCorrection();
    EXPECT_EQ(Vue("3421"), 1);
    EXPECT_EQ(Vue("2385"), 3);
}

TEST_F(Ctrl, LaVueEstPrepareePourLeTextePrincipal)
{
    Regle({{"3423", 1}, {"1414", 1}});
    monAgent->InitPourCorrecteur();
    // Both flags are cleared for the duration of the correction. EnregistreCorrection brings them
    // back while the agent is still alive, without waiting for its destruction.
    EXPECT_EQ(Vue("3423"), 0);
    EXPECT_EQ(Vue("1414"), 0);
    monAgent->EnregistreCorrection();
    EXPECT_EQ(Vue("3423"), 1);
    EXPECT_EQ(Vue("1414"), 1);
}

TEST_F(Ctrl, LesDocumentsVus)
{
    Regle({{"3421", 1}});
    monAgent->InitPourOutils();
    Regle({{"3421", 0}});
    // Each preparation adds an entry at the end, even for the same document, so the list holds two
    // entries for "Carnet".
    monAgent->InitPourCorrecteur();
    const auto& vus = monAgent->DonneDocumentsVus();
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus.front().nom, "Carnet");
    // The mark follows 3421 as it stood at each preparation: on for the first, off for the second.
    EXPECT_TRUE(vus.front().vueMarquee);
    EXPECT_FALSE(vus.back().vueMarquee);
}

TEST_F(Ctrl, LAgentPartSansLeTraitementDeTexte)
{
    // The preparation leaves state to restore, so the destructor has something to send to a host
    // that is no longer there. The failure must stay inside the agent. TearDown then finds an
    // empty pointer, which is harmless to reset.
    monAgent->InitPourCorrecteur();
    monHote.reset();
    EXPECT_NO_THROW(monAgent.reset());
}

}  // namespace
