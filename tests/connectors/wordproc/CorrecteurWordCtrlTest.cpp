// The corrector on the real engine over a document of the fake word
// processor, reached through the later agent that the family's preparer
// builds for a request of host version 350: the main story read through
// its map (a frame, a footnote and a hidden run in it), a correction
// written back where the map puts it, the footnote story corrected in turn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "connectors/wordproc/TexteurWordCtrl.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

using hote_essai::TexteExemple;

// Every test fills a document in the fake host, opens a controller on an agent tied to that host's
// process, waits for the analysis to end, then selects a detection by its offset and applies the
// correction. Results are checked on both sides: the rows and the copy on the corrector's side,
// and the stories as the host holds them afterwards. The controller is handed a raw pointer to the
// agent, so it has to be closed before the agent's owner lets go of it. Positions given to the
// controller are offsets in the agent's copy, which can differ from offsets in the host's text.
class CorrecteurWordCtrl : public hote_essai::CorrecteurHote, public essai::PiloteTraitementTexte {
protected:
    // The host is started before Essai sends it a version, and the family is registered before
    // Ouvre looks its preparer up by signature.
    void SetUp() override
    {
        CorrecteurHote::SetUp();
        Demarre();
        EnregistreFamilleWord();
        Essai("vers", {{"valu", Texte(u"14.0")}});
    }
    // The base part runs first so that the agent outlives what it tears down. This matters when a
    // failed assertion ended a test before Ferme.
    void TearDown() override
    {
        CorrecteurHote::TearDown();
        monAgent.reset();
    }
    // All the pairs travel as parameters of a single event, each as a 32-bit integer under its
    // four-character key. A failed send is recorded and the test goes on.
    void Regle(std::initializer_list<std::pair<const char*, int32_t>> valeurs)
    {
        StAppleEvent ae(essai::C("Test"), essai::C("regl"), maCible);
        for (const auto& [cle, v] : valeurs) ae.AjouteParametre(essai::C(cle), AEDesc::Entier32(v));
        EXPECT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, 400), plat::noErr);
    }
    // A reply without the key gives -99, so a missing flag cannot pass for one that is off (0).
    long Vue(const char* cle)
    {
        AEDesc r = Essai("vue ");
        const AEDesc* d = r.Parametre(essai::C(cle));
        return d != nullptr ? UtilAE::LisEntierDesc(*d) : -99;
    }
    // Asks the host itself, not the agent's copy, so a write is verified where it landed. In these
    // tests story 2 holds the footnote and story 5 with cadre 0 the text frame.
    std::u16string TexteHistoire(int32_t histoire, int32_t cadre = 0)
    {
        AEDesc r = Essai("text", {{"hist", Nombre(histoire)}, {"cadr", Nombre(cadre)}});
        UniChaine t;
        UtilAE::LisUniChaineDesc(*r.Parametre(plat::keyDirectObject), t);
        return std::u16string(t.Vue());
    }
    // A corrector request of host version 350 on the active document.
    void Ouvre()
    {
        EntreePreparateur entree;
        ASSERT_TRUE(TrouvePreparateur(word::kSignature, entree));
        ContexteRequete ctx;
        ctx.signature = word::kSignature;
        ctx.sorte = 1;
        ctx.version = 350;
        ctx.titre = "Carnet";
        ctx.psn = ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())};
        // The context passes through regleVersion before the factory receives it, and a refusal
        // stops the opening here.
        ASSERT_TRUE(entree.regleVersion(ctx));
        // The cast checks which agent the version led to: for 350 it must be a TexteurWordCtrl,
        // and another type would give null and fail the next assertion.
        monAgent.reset(dynamic_cast<TexteurWordCtrl*>(entree.fabrique(ctx, "Carnet")));
        ASSERT_NE(monAgent, nullptr);
        OuvreSur(monAgent.get());
    }
    // The corrector opened on the agent, as the application does for a
    // corrector command.
    void OuvreSur(TexteurWordCtrl* agent)
    {
        ASSERT_EQ(agent->monCodeTexteur, 36);
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // The controller is deleted only by this callback, and the order counts: work is stopped
        // if it is the current controller, the fixture's pointer is cleared, then the object goes.
        // Comparing with ctrl keeps the removal of one controller from clearing the pointer to
        // another.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        auto* fen = new fen_essai::FenCorrecteurEnregistreuse;
        // The window's state is kept in etat because the tests count the detection rows there.
        etat = fen->DonneEtat();
        fen->MetsControleur(ctrl);
        fenetre = fen;
        ctrl->MetsFenetre(fen);
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(agent));
        LanceTravail(ctrl);
        // The analysis runs on after LanceTravail, so rows and detections are read only once this
        // wait has succeeded.
        ASSERT_TRUE(AttendsFin());
    }
    static UniChaine Utf16Uni(const std::u16string& t)
    {
        // The cast relies on UniChar being a 16-bit unit like char16_t. The length is passed, so
        // no terminator is needed.
        return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
    }
    // Offsets found in the result count UTF-16 units: «è» is two bytes in UTF-8 but one unit here,
    // which makes «19ème» 5 units long.
    static std::u16string Utf16(const std::string& s)
    {
        UniChaine u(s, UniChaine::kCodageUTF8);
        return std::u16string(u.Vue());
    }
    // Makes the detection at an offset of the copy the current one. AllerADetection takes a step
    // relative to the current display, not an index: from display 2 to display 5 it is given 3.
    // The commands are computed last because the callers test mesCommandesActives right after.
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        ctrl->CalculeCommandes();
    }
    // The document: the sample in the main story, a hidden run just before
    // «19ème», a footnote and a text frame anchored at its end.
    void Prepare(bool masque)
    {
        std::u16string texte = Utf16(TexteExemple());
        const size_t p = texte.find(u"19\u00e8me");
        ASSERT_NE(p, std::u16string::npos);
        std::u16string marques;
        if (masque) {
            // The marks hold one character per unit of text, up to the end of the hidden run. With
            // p at 10, ten spaces are followed by «hhh»: units 10 to 12 are hidden and «19ème» now
            // starts at 13. Without a hidden run the marks stay empty.
            texte.insert(p, u"XYZ");
            marques = std::u16string(p, u' ') + u"hhh";
        }
        Document(u"Carnet", texte, marques);
        Essai("note", {{"posi", Nombre(3)}, {"text", Texte(u"Il sont partis.")}});
        // The anchor is computed after the insertion, so it falls at the end of the main story
        // with or without the hidden run.
        Essai("cadr", {{"pnam", Texte(u"Cadre")},
                       {"posi", Nombre(static_cast<int32_t>(texte.size()))},
                       {"text", Texte(u" Un cadre.")}});
        // Keeps the main story as the host holds it, hidden run included, as the base for the
        // expected texts.
        monTexte = texte;
    }

    std::unique_ptr<TexteurWordCtrl> monAgent;
    std::u16string monTexte;
};

TEST_F(CorrecteurWordCtrl, LeTextePrincipalEstCorrigeParSaCarte)
{
    for (bool masque : {false, true}) {
        SCOPED_TRACE(masque ? "avec un texte masqué" : "sans texte masqué");
        Prepare(masque);
        // Both settings start at 0, so the 1 read after opening can only come from the agent's
        // work, and the 0 read at the end shows that it was put back.
        Regle({{"3450", 0}, {"3421", 0}});
        Ouvre();
        EXPECT_EQ(monAgent->monTypeHistoire, 1u);
        // The frame's text stands at its anchor in the copy.
        EXPECT_EQ(monAgent->DonneCopie().size(), monTexte.size() + 10);
        // « Un cadre.» is 10 units, hence the size above. That size counts «XYZ» too, so hidden
        // text stays in the copy and offsets before the frame match the host's.
        EXPECT_EQ(monAgent->DonneCopie().substr(monTexte.size()), u" Un cadre.");
        // The sample's detections (three errors and the unknown word), as
        // through the older agent.
        EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
        EXPECT_EQ(Vue("3450"), 1);
        const auto position = static_cast<std::int32_t>(monAgent->DonneCopie().find(u"19\u00e8me"));
        ASSERT_GT(position, 0);
        Sur(position);
        ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
        ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
        std::u16string attendu = monTexte;
        // Five units become three. The hidden «XYZ» just before must survive, which an offset
        // wrong by even one unit would break.
        attendu.replace(attendu.find(u"19\u00e8me"), 5, u"19e");
        EXPECT_EQ(TexteHote(), attendu);
        EXPECT_NE(TexteHote().find(masque ? u"son XYZ19e carnet" : u"son 19e carnet"), std::u16string::npos);
        EXPECT_EQ(TexteHistoire(5, 0), u" Un cadre.");
        EXPECT_EQ(TexteHistoire(2), u"Il sont partis.\r");
        Ferme();
        monAgent.reset();
        // The view flag set for the correction is off again.
        EXPECT_EQ(Vue("3450"), 0);
        // The second pass starts on a new host, which must be told its version again as in SetUp.
        monHote.reset();
        Demarre();
        Essai("vers", {{"valu", Texte(u"14.0")}});
    }
}

// The application's side of the request server: a corrector command opens
// the corrector on the agent, which it keeps.
class ServicesCorrecteur : public ServicesRequetes {
public:
    explicit ServicesCorrecteur(std::function<void(TexteurWordCtrl*)> ouvre) : monOuverture(std::move(ouvre)) {}
    void ExecuteCommande(AgentTexteur* agent, int sorte, int, const UniChaine&) override
    {
        // The kind is recorded for each command, even when the agent is of another type and is
        // then ignored.
        sortes.push_back(sorte);
        auto* a = dynamic_cast<TexteurWordCtrl*>(agent);
        if (a == nullptr) return;
        // A second command on the agent kept last must not wrap the same pointer in another
        // unique_ptr, which would delete it twice.
        if (agents.empty() || agents.back().get() != a) agents.emplace_back(a);
        monOuverture(a);
    }
    // Lends an agent opened earlier if both its code and its document name match. A null name
    // matches none, and ownership stays with agents.
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        for (auto& a : agents) {
            if (a->monCodeTexteur == sorte && nom != nullptr && a->monNomDocument == nom) return a.get();
        }
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::function<void(TexteurWordCtrl*)> monOuverture;
    std::vector<int> sortes;
    std::vector<std::unique_ptr<TexteurWordCtrl>> agents;
};

TEST_F(CorrecteurWordCtrl, UneDemandeCorrDeVersion350OuvreLeCorrecteur)
{
    Prepare(false);
    ServicesCorrecteur services([this](TexteurWordCtrl* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    AEDesc cible;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, essai::C("Corr"), cible);
    e.MetsParametre(essai::C("txtr"), AEDesc::Texte(plat::typeChar, "MSWD"));
    e.MetsParametre(essai::C("titr"), AEDesc::Texte(plat::typeChar, "titre"));
    e.MetsParametre(essai::C("Vers"), AEDesc::Entier32(350));
    serveur.LisRequete(essai::C("Corr"), e);
    serveur.SersRequete();
    ASSERT_EQ(services.agents.size(), 1u);
    TexteurWordCtrl* agent = services.agents.front().get();
    // The request's title was «titre», so the agent's name comes from the host's document and not
    // from the event.
    EXPECT_EQ(agent->monNomDocument, "Carnet");
    EXPECT_EQ(agent->monTypeHistoire, 1u);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
    const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
    Sur(position);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    EXPECT_NE(TexteHote().find(u"son 19e carnet"), std::u16string::npos);
    // Here services owns the agent, and it is destroyed at the end of this test, before TearDown.
    // The controller therefore has to be closed first, in the test itself.
    Ferme();
    services.agents.clear();
    EXPECT_EQ(Vue("3450"), 0);
}

TEST_F(CorrecteurWordCtrl, UnTexteSupprimeResteHorsDuCorrecteur)
{
    // With revisions handled, a deleted «vieux » before «19ème», which the
    // host keeps and shows, is not the corrector's: it sees the sample and
    // the correction lands after it.
    const std::string dossier =
        (std::filesystem::temp_directory_path() / ("correcteur-revisions-" + std::to_string(getpid()))).string();
    // The process number in the name keeps test processes running at the same time from sharing
    // preferences.
    std::filesystem::create_directories(dossier);
    {
        // The inner block ends the life of this domain before the agent is built on the same
        // folder.
        plat::DomainePreferences domaine(kIdentifiantApplication, dossier);
        domaine.Mets("contournement",
                     plat::ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", plat::ValeurPref::Entier(1)}}));
        ASSERT_TRUE(domaine.Synchronise());
    }
    const std::u16string exemple = Utf16(TexteExemple());
    std::u16string texte = exemple;
    const size_t p = texte.find(u"19\u00e8me");
    ASSERT_NE(p, std::u16string::npos);
    texte.insert(p, u"vieux ");
    Document(u"Carnet", texte);
    // The range excludes its end: «vieux » is six units with its space, so p + 6 is where «19ème»
    // starts.
    Essai("elem", {{"kocl", AEDesc::Code(plat::typeType, essai::C("w219"))},
                   {"debu", Nombre(static_cast<int32_t>(p))},
                   {"fin ", Nombre(static_cast<int32_t>(p + 6))},
                   {"type", Nombre(2)}});
    Essai("cadr", {{"pnam", Texte(u"Cadre")},
                   {"posi", Nombre(static_cast<int32_t>(texte.size()))},
                   {"text", Texte(u" Un cadre.")}});
    // Built directly, not through Ouvre, because the constructor takes the preference folder. The
    // process and the document name then have to be attached by hand.
    monAgent = std::make_unique<TexteurWordCtrl>(dossier);
    monAgent->AttacheConnexion(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, Utf16Uni(u"Carnet"));
    ASSERT_TRUE(monAgent->TraiteRevisions());
    OuvreSur(monAgent.get());
    // The copy is six units shorter than the host's text before «19ème»: offset p in the copy is p
    // + 6 in the host. Writing at p unchanged would overwrite «vieux ».
    EXPECT_EQ(monAgent->DonneCopie(), exemple + u" Un cadre.");
    EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
    const auto position = static_cast<std::int32_t>(monAgent->DonneCopie().find(u"19\u00e8me"));
    Sur(position);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    EXPECT_NE(TexteHote().find(u"son vieux 19e carnet"), std::u16string::npos);
    EXPECT_EQ(TexteHistoire(5, 0), u" Un cadre.");
    Ferme();
    monAgent.reset();
    // The view flag set to read the document is off again.
    EXPECT_EQ(Vue("3450"), 0);
    std::filesystem::remove_all(dossier);
}

TEST_F(CorrecteurWordCtrl, LaNoteEstCorrigeeDansSonHistoire)
{
    Prepare(false);
    // Set before Ouvre because the agent settles on its story while opening: it ends on story 2
    // here, and on 1 in the tests that leave these settings alone.
    Regle({{"shis", 2}, {"sdeb", 0}, {"sfin", 0}});
    Ouvre();
    EXPECT_EQ(monAgent->monTypeHistoire, 2u);
    EXPECT_EQ(monAgent->DonneCopie().substr(0, 15), u"Il sont partis.");
    // The agreement of «sont» and «partis» with «Il».
    ASSERT_EQ(fen_essai::Rangees(*etat).size(), 2u) << fen_essai::DumpArbre(*etat);
    // Offset 3 is the start of «sont», after «Il ». Only that detection is applied, so «partis»
    // stays as it was.
    Sur(3);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    EXPECT_EQ(TexteHistoire(2), u"Il est partis.\r");
    // The unchanged main story shows that the offset was applied within the footnote.
    EXPECT_EQ(TexteHote(), monTexte);
    Ferme();
}

}  // namespace
