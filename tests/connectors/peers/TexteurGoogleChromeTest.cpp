// The browser and mail host agent: the link chosen by kind, the positions'
// clamps, the defaults when the peer fails, the title as document name,
// the mail message recorded with the agent application, and the request
// server's preparers.

#include "connectors/peers/TexteurGoogleChrome.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "connectors/core/InterfaceAgentElvorin.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ImplTexteurThunderbird.h"
#include "tests/connectors/peers/PairsEssai.h"

using namespace essaipairs;

namespace {

// A peer link whose answers the test sets; with `echoue` every operation
// raises a failure.
class ImplEssai final : public InterfaceAgentTexteur {
public:
    // The 20 letters of texte match finDoc, so a block asked for inside the document always finds
    // its characters. A posFinBoite of -1 is the answer that the agent turns into the document
    // end.
    std::int32_t finDoc = 20, debutSel = 0, finSel = 0, posFinBoite = -1;
    std::u16string titre = u"Titre", selection, texte = u"abcdefghijklmnopqrst";
    bool echoue = false, mort = false, valide = true;
    std::vector<std::string> journal;

    // The entry is written before the throw, so a failing call still shows in the journal. Tests
    // rely on this to count how many operations were tried before the agent gave up.
    void Note(const std::string& s)
    {
        journal.push_back(s);
        if (echoue) throw std::runtime_error("le pair a échoué");
    }
    bool EstPairExterne() const override { return true; }
    bool EstDansProcessus() const override { return false; }
    bool EstScriptable() const override { return false; }
    bool GardeStyles() const override { return false; }
    bool LitParBlocs() const override { return true; }
    bool CorrigeEnPlace() const override { return true; }
    bool RepondPlusTard() const override { return true; }
    void CorrigeDansTexteur(std::int32_t d, std::int32_t f, const UniChaine& t, bool) override
    {
        Note("corrige " + std::to_string(d) + " " + std::to_string(f) + " " + pairfactice::EnUtf8(S(t)));
    }
    // The comma runs Note first and then yields the answer. With echoue set the exception leaves
    // before any value is returned, and the other answering operations follow the same pattern.
    bool DocEstMort() override { return Note("docEstMort"), mort; }
    // The interval is half open: 2 and 6 give the four letters at 2, 3, 4 and 5. A start past the
    // end of texte makes substr throw, which the agent would see as a peer failure.
    UniChaine DonneBloc(std::int32_t d, std::int32_t f) override
    {
        Note("bloc " + std::to_string(d) + " " + std::to_string(f));
        return U(texte.substr(d, f - d));
    }
    UniChaine DonneTexteSelectionnay() override { return Note("selection"), U(selection); }
    std::int32_t DonneDebutSelDsTexte() override { return Note("debutSel"), debutSel; }
    std::int32_t DonneFinDoc() override { return Note("finDoc"), finDoc; }
    std::int32_t DonneFinSelDsTexte() override { return Note("finSel"), finSel; }
    std::int32_t DonnePosFinBoite(std::int32_t) override { return Note("posFinBoite"), posFinBoite; }
    UniChaine DonneRetourDeCharriot() override { return Note("retour"), UniChaine(); }
    UniChaine DonneTitreDoc() override { return Note("titre"), U(titre); }
    void InitPour(int mode) override { Note("initPour " + std::to_string(mode)); }
    bool InitialiseTexteur() override { return Note("initialise"), true; }
    // Neither journalled nor able to fail, unlike the operations that go through Note. A test can
    // therefore make the link invalid without making the peer raise.
    bool EstValide() override { return valide; }
    bool PermetsRetourDeCharriot() override { return Note("permets"), false; }
    bool PeutCorriger(std::int32_t, std::int32_t, const UniChaine& t) override
    {
        return Note("peutCorriger " + pairfactice::EnUtf8(S(t))), true;
    }
    void Reprends(int mode) override { Note("reprends " + std::to_string(mode)); }
    void RemplaceMot(const UniChaine&) override { Note("remplaceMot"); }
    void RetourneAuTexteur() override { Note("retourne"); }
    void RompsLienCorrecteur() override { Note("romps"); }
    void Detache() override { Note("detache"); }
    void SelectionneApresRemplace(std::int32_t) override { Note("apresRemplace"); }
    void SelectionneIntervalle(std::int32_t d, std::int32_t f) override
    {
        Note("selectionne " + std::to_string(d) + " " + std::to_string(f));
    }
    void SynchronisePositions() override { Note("synchronise"); }
};

// The agent owns the link, and impl is only a borrowed pointer to it for setting answers and
// reading the journal. It must not be used once agent is destroyed.
struct Agent {
    ImplEssai* impl;
    std::unique_ptr<TexteurGoogleChrome> agent;
};

Agent FaisAgent()
{
    auto impl = std::make_unique<ImplEssai>();
    // The address is taken before the move, because impl is null once the link has been handed to
    // the agent.
    ImplEssai* brut = impl.get();
    return {brut, std::make_unique<TexteurGoogleChrome>(TexteurGoogleChrome::kCodeChrome, std::move(impl))};
}

TEST(TexteurGoogleChrome, LesPositionsSontRameneesDansLeDocument)
{
    // The first three numbers are what the peer answers, the last three what the agent must hold
    // after synchronising.
    struct Cas {
        std::int32_t finDoc, debutSel, finSel;
        std::int32_t finDocument, debutSelection, finSelection;
    };
    // A bad start goes back to 0 and not to the document end, while a bad end is cut to the
    // document end. Answers of 20, 25, 25 therefore give a selection from 0 to 20, and 0, 0, 3
    // collapses to an empty one at 0.
    const Cas cas[] = {
        {20, 3, 8, 20, 3, 8},     // as they are
        {20, 3, 25, 20, 3, 20},   // a selection end past the end
        {-4, 0, 0, 0, 0, 0},      // a negative document end
        {20, 25, 25, 20, 0, 20},  // a selection start past the end
        {20, -2, 5, 20, 0, 5},    // a negative selection start
        {0, 0, 3, 0, 0, 0},       // an empty document
    };
    for (const Cas& c : cas) {
        auto [impl, agent] = FaisAgent();
        impl->finDoc = c.finDoc;
        impl->debutSel = c.debutSel;
        impl->finSel = c.finSel;
        agent->SynchronisePositions();
        EXPECT_EQ(agent->maFinDocument, c.finDocument) << c.finDoc << " " << c.debutSel << " " << c.finSel;
        EXPECT_EQ(agent->monDebutSelection, c.debutSelection) << c.finDoc << " " << c.debutSel << " " << c.finSel;
        EXPECT_EQ(agent->maFinSelection, c.finSelection) << c.finDoc << " " << c.debutSel << " " << c.finSel;
    }
}

TEST(TexteurGoogleChrome, UneSynchronisationQuiEchoueGardeLesPositionsLues)
{
    auto [impl, agent] = FaisAgent();
    // Values that differ from the peer's own answers of 20 and 0, so that a partial update would
    // show.
    agent->maFinDocument = 7;
    agent->monDebutSelection = 2;
    impl->echoue = true;
    agent->SynchronisePositions();
    EXPECT_EQ(agent->maFinDocument, 7);
    EXPECT_EQ(agent->monDebutSelection, 2);
    // A single entry means the agent stopped at the first operation that raised and asked for no
    // position afterwards, so old and new positions are never mixed.
    ASSERT_EQ(impl->journal.size(), 1u);
}

TEST(TexteurGoogleChrome, SansSelectionLeTexteSelectionneEstLeBloc)
{
    auto [impl, agent] = FaisAgent();
    impl->selection = u"xyz";
    // Equal start and end make an empty selection. The agent then ignores the peer's own
    // selection, here xyz, and reads the block from 2 to 6, which is cdef.
    agent->monDebutSelection = agent->maFinSelection = 4;
    UniChaine texte;
    agent->DonneTexteSelectionnay(2, 6, texte);
    EXPECT_EQ(S(texte), u"cdef");
    EXPECT_EQ(impl->journal.back(), "bloc 2 6");
    // The selection now runs from 4 to 9, so the peer's selected text is wanted and the block
    // bounds 2 and 6 no longer matter.
    agent->maFinSelection = 9;
    agent->DonneTexteSelectionnay(2, 6, texte);
    EXPECT_EQ(S(texte), u"xyz");
    // The output still holds xyz from the call before. A failure must empty it, or the caller
    // would take the old text for the current selection.
    impl->echoue = true;
    agent->DonneTexteSelectionnay(2, 6, texte);
    EXPECT_TRUE(texte.EstVide());
}

TEST(TexteurGoogleChrome, UnAutreCodeNAPasDeLien)
{
    // The list takes the direct neighbours of the codes that have a link (28 and 31 around 29 and
    // 30, 40 and 42 around 41) and both ends of the byte range.
    for (std::uint8_t code : {0, 26, 28, 31, 40, 42, 255}) {
        TexteurGoogleChrome agent(code, "quelque chose");
        EXPECT_EQ(agent.DonneImpl(), nullptr) << int(code);
        // With no link at all the document counts as dead. This differs from a link that raises,
        // where the agent answers that the document is still alive.
        EXPECT_TRUE(agent.DocEstMort()) << int(code);
        EXPECT_EQ(agent.TailleBlocDeTexte(), 32768) << int(code);
        EXPECT_EQ(agent.DonneRetourDeCharriot(), "\r") << int(code);
        // The base agent's answer.
        EXPECT_TRUE(agent.PermetsRetourDeCharriot());
        EXPECT_FALSE(agent.PeutCorriger(0, 1, U(u"a")));
        EXPECT_TRUE(agent.DonneTitre().empty());
        EXPECT_FALSE(agent.OuvreLien(UniChaine(), false));
        EXPECT_TRUE(agent.DonneIdTexteur().empty());
        // With nobody to ask, the end of a box is the agent's own document end, whatever the
        // position given.
        agent.maFinDocument = 12;
        EXPECT_EQ(agent.DonnePosFinBoite(3), 12);
        // Filled beforehand so that the test sees the agent empty the block, not merely leave it
        // alone.
        UniChaine bloc = U(u"reste");
        agent.DonneBloc(0, 3, bloc);
        EXPECT_TRUE(bloc.EstVide());
        EXPECT_FALSE(agent.monEstCourriel);
    }
}

TEST(TexteurGoogleChrome, LeLienSelonLeCode)
{
    essai::PrepareDossierServices();
    TexteurGoogleChrome chrome(TexteurGoogleChrome::kCodeChrome, "ignoré");
    TexteurGoogleChrome firefox(TexteurGoogleChrome::kCodeFirefox, "ignoré");
    TexteurGoogleChrome courriel(TexteurGoogleChrome::kCodeCourrielleur, "message-3");
    // The casts tell which link class was built. The two browsers share one class and differ only
    // in the peer name of their channel, while mail has a class of its own.
    auto* implChrome = dynamic_cast<ImplTexteurGoogleChrome*>(chrome.DonneImpl());
    auto* implFirefox = dynamic_cast<ImplTexteurGoogleChrome*>(firefox.DonneImpl());
    auto* implCourriel = dynamic_cast<ImplTexteurThunderbird*>(courriel.DonneImpl());
    ASSERT_NE(implChrome, nullptr);
    ASSERT_NE(implFirefox, nullptr);
    ASSERT_NE(implCourriel, nullptr);
    EXPECT_EQ(implChrome->DonneCanal().DonneNomPair(), "ElvorinGoogleChrome");
    EXPECT_EQ(implFirefox->DonneCanal().DonneNomPair(), "ElvorinFirefox");
    EXPECT_EQ(implCourriel->DonneCanal().DonneNomPair(), "ElvorinThunderbird");
    // The second constructor argument reaches the link only for the mail code, where it becomes
    // the identifier. For a browser it is dropped.
    EXPECT_TRUE(implChrome->DonneIdentifiant().empty());
    EXPECT_EQ(implCourriel->DonneIdentifiant(), "message-3");
    EXPECT_EQ(courriel.DonneCourrielleur(), implCourriel);
    EXPECT_EQ(chrome.DonneCourrielleur(), nullptr);
    EXPECT_TRUE(courriel.monEstCourriel);
    EXPECT_FALSE(chrome.monEstCourriel);
    EXPECT_EQ(chrome.monCodeTexteur, 41);
    EXPECT_EQ(firefox.monCodeTexteur, 30);
    EXPECT_EQ(courriel.monCodeTexteur, 29);
}

TEST(TexteurGoogleChrome, LeTitreDevientLeNomDuDocumentCoupeA255Octets)
{
    auto [impl, agent] = FaisAgent();
    // 300 letters are cut to 255, both in the recorded name and in the title given back.
    impl->titre = std::u16string(300, u'e');
    EXPECT_TRUE(agent->OuvreLien(UniChaine(), true));
    EXPECT_EQ(agent->monNomDocument, std::string(255, 'e'));
    EXPECT_EQ(agent->DonneTitre().size(), 255u);
    // Mac Roman: one byte a letter.
    impl->titre = u"Été à Noël";
    EXPECT_TRUE(agent->OuvreLien(UniChaine(), false));
    // Ten characters, four of them accented, make 10 bytes here. In UTF-8 they would make 14, so
    // the size shows which encoding the name is kept in.
    EXPECT_EQ(agent->monNomDocument.size(), 10u);
    // A failing peer: no title, no link.
    impl->echoue = true;
    // The failing title is swallowed and comes back empty, and OuvreLien reports the same failure
    // as false, so a caller sees no exception in either case.
    EXPECT_TRUE(agent->DonneTitre().empty());
    EXPECT_FALSE(agent->OuvreLien(UniChaine(), false));
}

TEST(TexteurGoogleChrome, LesInfosDeLaRequete)
{
    auto [impl, agent] = FaisAgent();
    // A title coming with the request is cut at 255 bytes, as the peer's own title is.
    agent->MetsInfosRequete({0, 77}, std::string(400, 't'), "hote-du-navigateur");
    EXPECT_EQ(agent->monPSN.lowLongOfPSN, 77u);
    EXPECT_EQ(agent->monNomDocument, std::string(255, 't'));
    EXPECT_EQ(agent->DonneNomTexteur(), "hote-du-navigateur");
    // An empty title replaces the earlier one, so a second request does not keep the name left by
    // the first.
    agent->MetsInfosRequete({0, 78}, "", "");
    EXPECT_TRUE(agent->monNomDocument.empty());
}

TEST(TexteurGoogleChrome, LesOperationsPassentAuLien)
{
    auto [impl, agent] = FaisAgent();
    impl->finDoc = 20;
    impl->finSel = 5;
    EXPECT_TRUE(agent->InitPourCorrecteur());
    // Mode 0 is the corrector and mode 1 the tools. The link is prepared before the positions are
    // read, and the journal checks that order.
    EXPECT_EQ(impl->journal[0], "initPour 0");
    EXPECT_EQ(impl->journal[1], "synchronise");
    impl->journal.clear();
    agent->InitPourOutils();
    EXPECT_EQ(impl->journal[0], "initPour 1");
    impl->journal.clear();
    agent->ReprendsPourCorrecteur();
    agent->ReprendsPourOutils();
    EXPECT_EQ(impl->journal[0], "reprends 0");
    EXPECT_EQ(impl->journal[1], "synchronise");
    // Each resumption journals five entries: the resumption, the synchronisation and the three
    // positions read. The second one therefore starts at index 5.
    EXPECT_EQ(impl->journal[5], "reprends 1");
    impl->journal.clear();
    // Only the first two numbers reach the link; the 9 does not appear in the journal.
    agent->SelectionneIntervalle(2, 4, 9);
    EXPECT_EQ(impl->journal.back(), "selectionne 2 4");
    // The agent's positions remain those last read from the peer, 0 and 5. Selecting 2 to 4 does
    // not write them.
    EXPECT_EQ(agent->monDebutSelection, 0);
    EXPECT_EQ(agent->maFinSelection, 5);
    EXPECT_TRUE(agent->PeutCorriger(2, 4, U(u"cd")));
    EXPECT_EQ(impl->journal.back(), "peutCorriger cd");
    // An answer of -1 gives the document end.
    EXPECT_EQ(agent->DonnePosFinBoite(3), 20);
    impl->posFinBoite = 11;
    EXPECT_EQ(agent->DonnePosFinBoite(3), 11);
    EXPECT_FALSE(agent->DocEstMort());
    // Either sign is enough for a dead document: a link that is no longer valid, or a valid link
    // whose peer says so. The two are set in turn to check each one alone.
    impl->valide = false;
    EXPECT_TRUE(agent->DocEstMort());
    impl->valide = true;
    impl->mort = true;
    EXPECT_TRUE(agent->DocEstMort());
    // An empty answer from a working peer is kept as it is. The carriage return default serves
    // only when the link is absent or fails.
    EXPECT_TRUE(agent->DonneRetourDeCharriot().empty());
    EXPECT_EQ(agent->TailleBlocDeTexte(), 32768);
    std::int32_t d = 0, f = 0;
    // The interval is not widened: false is returned, and the outputs still receive the bounds
    // asked for, 3 and 6.
    EXPECT_FALSE(agent->EtendIntervalle(3, 6, 9, d, f, 12));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(f, 6);
    agent->RetourneAuTexteur();
    agent->SelectionneApresRemplace(3);
    agent->RemplaceMot(U(u"mot"));
    agent->Suspends();
    // Suspending raises the agent's flag without calling the link, so the last entry is still the
    // replacement made before it.
    EXPECT_EQ(impl->journal.back(), "remplaceMot");
    EXPECT_TRUE(agent->jeSuisSuspendu);
}

TEST(TexteurGoogleChrome, UneCorrectionVaAuLien)
{
    auto [impl, agent] = FaisAgent();
    agent->maCopieTexte = u"abcdefghij";
    EXPECT_TRUE(agent->CorrigeDansTexteur(2, 5, 10, -1, U(u"XY"), true));
    EXPECT_EQ(impl->journal.back(), "corrige 2 5 XY");
    impl->echoue = true;
    // The peer's exception becomes a false result, which is how the caller learns that the text
    // was not changed.
    EXPECT_FALSE(agent->CorrigeDansTexteur(2, 5, 10, -1, U(u"XY"), true));
}

TEST(TexteurGoogleChrome, LesDefautsQuandLeLienEchoue)
{
    auto [impl, agent] = FaisAgent();
    agent->maFinDocument = 14;
    impl->echoue = true;
    // A failed question does not prove the document gone, so the agent answers that it is alive.
    EXPECT_FALSE(agent->DocEstMort());
    EXPECT_FALSE(agent->PeutCorriger(0, 2, U(u"ab")));
    EXPECT_EQ(agent->DonnePosFinBoite(1), 14);
    EXPECT_EQ(agent->DonneRetourDeCharriot(), "\r");
    // False on failure, whereas an agent without a link answers true as the base does.
    EXPECT_FALSE(agent->PermetsRetourDeCharriot());
    EXPECT_TRUE(agent->AccepteEspacesInsecables());
    UniChaine bloc = U(u"avant");
    agent->DonneBloc(0, 3, bloc);
    EXPECT_TRUE(bloc.EstVide());
    // These calls return nothing to check. The test passes if no exception from the link gets out
    // of the agent.
    agent->SelectionneIntervalle(1, 2, 3);
    agent->RemplaceMot(U(u"x"));
    agent->RetourneAuTexteur();
    agent->TermineEdition();
    agent->Suspends();
    agent->InitPourOutils();
    // Preparing for the corrector still succeeds although the link raised, so its result cannot be
    // used to detect a failing peer.
    EXPECT_TRUE(agent->InitPourCorrecteur());
}

// The agent application's client of the tests: what it was asked to record.
struct Enregistrement {
    std::u16string id, texte;
    int fois = 0;
};
// Global because the factory takes no argument and captures nothing: the client it makes has no
// other way to hand its record to the test.
Enregistrement gEnregistre;

class AgentApplicationEssai final : public InterfaceAgentElvorin {
public:
    void EnregistreCorrectionDuTexteur(const UniChaine& id, const UniChaine& texte) override
    {
        gEnregistre.id = S(id);
        gEnregistre.texte = S(texte);
        ++gEnregistre.fois;
    }
};

class TexteurCourrielTest : public EssaiPairs {
protected:
    void SetUp() override
    {
        EssaiPairs::SetUp();
        // The record outlives each test, so it is cleared here, or the count would carry over from
        // the one before.
        gEnregistre = {};
        MetsFabriqueInterfaceAgent([] { return new AgentApplicationEssai; });
    }
    void TearDown() override
    {
        // The factory is withdrawn so that later tests do not receive this client.
        MetsFabriqueInterfaceAgent(nullptr);
        EssaiPairs::TearDown();
    }
};

TEST_F(TexteurCourrielTest, LaCorrectionDUnMessageEstEnregistreeAupresDeLAgent)
{
    PairLocal pair(horloge.get());
    pair.pair.texte = u"Cher Paul, a bientot.";
    TexteurGoogleChrome agent(TexteurGoogleChrome::kCodeCourrielleur,
                              std::make_unique<ImplTexteurThunderbird>("ident-5", pair.Nom()));
    EXPECT_TRUE(agent.OuvreLien(UniChaine(), false));
    EXPECT_TRUE(agent.InitPourCorrecteur());
    // The message has 21 characters, and its lone a stands at 11, hence the replacement of 11 to
    // 12 below.
    EXPECT_EQ(agent.maFinDocument, 21);
    EXPECT_TRUE(agent.CorrigeDansTexteur(11, 12, 21, 1, U(u"à"), false));
    EXPECT_EQ(agent.DonneIdTexteur(), "ident-5");
    agent.EnregistreCorrection();
    EXPECT_EQ(gEnregistre.fois, 1);
    EXPECT_EQ(gEnregistre.id, u"ident-5");
    // The record holds the whole message after correction, not just the replaced letter.
    EXPECT_EQ(gEnregistre.texte, u"Cher Paul, à bientot.");
    EXPECT_EQ(pair.Compte("rompsLienCorrecteur"), 1);
    // A browser's text is never recorded.
    PairLocal page(horloge.get());
    TexteurGoogleChrome navigateur(TexteurGoogleChrome::kCodeChrome,
                                   std::make_unique<ImplTexteurGoogleChrome>("", page.Nom()));
    navigateur.EnregistreCorrection();
    EXPECT_EQ(gEnregistre.fois, 1);
    // The link with the corrector is broken for a browser too, even though nothing is recorded.
    EXPECT_EQ(page.Compte("rompsLienCorrecteur"), 1);
}

TEST(PreparateursPairs, LesTroisFamillesSontEnregistrees)
{
    EnregistrePreparateursPairs();
    // Registering twice must leave every family findable with its right code.
    EnregistrePreparateursPairs();
    EntreePreparateur chrome, mozb, mozm;
    ASSERT_TRUE(TrouvePreparateur(plat::CodeQuatreCar("rimZ"), chrome));
    ASSERT_TRUE(TrouvePreparateur(plat::CodeQuatreCar("MOZB"), mozb));
    ASSERT_TRUE(TrouvePreparateur(plat::CodeQuatreCar("MOZM"), mozm));
    EXPECT_EQ(chrome.code, 41);
    EXPECT_EQ(mozb.code, 30);
    EXPECT_EQ(mozm.code, 29);
    EXPECT_TRUE(chrome.differe && mozb.differe && mozm.differe);

    ContexteRequete ctx;
    // With sorte at 2 the version decides: 150 suits the first family and not MOZB, and 350 is
    // refused by the first and accepted by MOZM. With sorte at 1 even a version of -1 passes.
    ctx.sorte = 2;
    ctx.version = 150;
    EXPECT_TRUE(chrome.regleVersion(ctx));
    EXPECT_FALSE(mozb.regleVersion(ctx));
    ctx.version = 350;
    EXPECT_FALSE(chrome.regleVersion(ctx));
    EXPECT_TRUE(mozm.regleVersion(ctx));
    ctx.sorte = 1;
    ctx.version = -1;
    EXPECT_TRUE(chrome.regleVersion(ctx));
    EXPECT_TRUE(mozb.regleVersion(ctx));

    essai::PrepareDossierServices();
    ctx.nomHote = "fenetre-12";
    // The maker returns a bare pointer that the caller must own, or null when it declines the
    // request.
    std::unique_ptr<AgentTexteur> a(chrome.fabrique(ctx, ""));
    std::unique_ptr<AgentTexteur> b(mozb.fabrique(ctx, ""));
    std::unique_ptr<AgentTexteur> c(mozm.fabrique(ctx, ""));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->monCodeTexteur, 41);
    EXPECT_EQ(b->monCodeTexteur, 30);
    EXPECT_EQ(c->monCodeTexteur, 29);
    ASSERT_NE(dynamic_cast<LienNavigateur*>(a.get()), nullptr);
    auto* courriel = dynamic_cast<TexteurGoogleChrome*>(c.get());
    ASSERT_NE(courriel, nullptr);
    // For mail, the host name of the request becomes the identifier of the message.
    EXPECT_EQ(courriel->DonneImpl()->DonneIdentifiant(), "fenetre-12");
    // A host name naming a peer server is another family's.
    ctx.nomHote = "ElvorinThunderbird-3";
    EXPECT_EQ(mozm.fabrique(ctx, ""), nullptr);
    // The peer server's name is recognised inside the host name, not only at its beginning.
    ctx.nomHote = "x ElvorinFirefox";
    EXPECT_EQ(mozb.fabrique(ctx, ""), nullptr);
}

}  // namespace
