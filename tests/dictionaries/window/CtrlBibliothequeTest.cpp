// The library controller of the dictionaries window without a lexicon: the
// checks of a search, the pattern search, the near-word lines and their
// flags, the choice of a line, the history's states, the proposals handed
// to the window and the replacement words in the capitals typed.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlBibliotheque.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"

namespace {

using namespace ouvrages_essai;
using Ligne = CtrlBibliotheque::MotResultat;

// Each test starts with a new controller, hence no headword, no chosen line and no near words. The
// window is declared first because the controller is given its address.
class Bibliotheque : public ::testing::Test {
protected:
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    CtrlBibliotheque bibliotheque{&fen};
};

TEST_F(Bibliotheque, TheWindowTitleAndTheChecksOfASearch)
{
    EXPECT_EQ(Utf8(bibliotheque.DonneTitreFenetre()), "Elvorin - Dictionnaires");
    // Starting from -1 shows that the controller writes both numbers, including the 0 that means
    // no message.
    int message = -1, detail = -1;
    // Too variable a pattern.
    EXPECT_FALSE(bibliotheque.VerifieRecherche(U("*"), &message, &detail, false));
    EXPECT_EQ(message, CtrlBibliotheque::kMessageTropVariable);
    EXPECT_EQ(detail, CtrlBibliotheque::kDetailTropVariable);
    // The numbers themselves are fixed as well as the constants, so renumbering the messages makes
    // this test fail.
    EXPECT_EQ(message, 113);
    EXPECT_EQ(detail, 121);
    EXPECT_TRUE(bibliotheque.VerifieRecherche(U("ma?son"), &message, &detail, false));
    EXPECT_EQ(message, 0);
    EXPECT_EQ(detail, 0);
    // The text already shown: searched again unless the window asks not to.
    bibliotheque.LanceRechercheTexte(U("maison"), 0);
    EXPECT_TRUE(bibliotheque.VerifieRecherche(U("maison"), &message, &detail, false));
    // A refusal without a message: the text is merely the one already shown. A caller must look at
    // the message number before reporting an error, as false alone does not mean one.
    EXPECT_FALSE(bibliotheque.VerifieRecherche(U("maison"), &message, &detail, true));
    EXPECT_EQ(message, 0);
    EXPECT_EQ(detail, 0);
    EXPECT_TRUE(bibliotheque.VerifieRecherche(U("maisons"), &message, &detail, true));
    // The anagrams shown: the same text may be searched again.
    bibliotheque.DonneOuvrages().ActiveOuvrage(TexoDefs::kAnagrammes);
    EXPECT_TRUE(bibliotheque.VerifieRecherche(U("maison"), &message, &detail, true));
}

TEST_F(Bibliotheque, APatternGoesToThePatternSearch)
{
    bibliotheque.LanceRechercheTexte(U("ma?son"), 0);
    // The search changes the active work by itself when the text is a pattern; no near-word line
    // is made and the chosen index remains 0.
    EXPECT_EQ(bibliotheque.DonneOuvrages().DonneTypeOuvrageActif(), TexoDefs::kJokers);
    EXPECT_TRUE(bibliotheque.DonneMotsProches().empty());
    EXPECT_EQ(bibliotheque.DonneIndexChoisi(), 0);
    // The history's title names the pattern and the work.
    std::unique_ptr<EtatAbstrait> etat(bibliotheque.DonneEtatCourant());
    ASSERT_NE(etat, nullptr);
    // The title joins the pattern and the name of the active work with « - », while monMot keeps
    // the pattern alone for searching again.
    EXPECT_EQ(Utf8(etat->monTexte), "ma?son - Recherche avec variables");
    EXPECT_EQ(Utf8(etat->monMot), "ma?son");
    EXPECT_EQ(etat->monIndexProposition, 0);

    // The same text searched as a word: no work change.
    bibliotheque.DonneOuvrages().ActiveOuvrage(TexoDefs::kSynonymes);
    // The flag has the text taken literally, wildcards included, so the synonyms remain the active
    // work.
    bibliotheque.LanceRechercheTexte(U("ma?son"), CtrlBibliotheque::kRechercheCommeMot);
    EXPECT_EQ(bibliotheque.DonneOuvrages().DonneTypeOuvrageActif(), TexoDefs::kSynonymes);

    const struct {
        const char* texte;
        bool motif;
    } cas[] = {{"ma*", true}, {"m#ison", true},  {"&aison", true},      {"{abc}", true},
               {"{}", false}, {"maison", false}, {"aujourd’hui", false}};
    // One of «*», «?», «#» or «&» is enough to make a pattern, and so are braces with something
    // between them; «{}» and the curly apostrophe are ordinary text.
    for (const auto& c : cas) EXPECT_EQ(CtrlBibliotheque::EstMotif(U(c.texte)), c.motif) << c.texte;
}

TEST_F(Bibliotheque, ABadSearchTextIsNormalisedWithinItsBounds)
{
    std::string long_;
    // Thirty times seven characters make a text of 210, well over the limit, with spaces where it
    // can be cut.
    for (int i = 0; i < 30; ++i) long_ += "maison ";
    const struct {
        std::string texte;
        std::size_t maximum;
    } cas[] = {{long_, 99}, {"\x01\x02\x07", 3}, {"\u65e5\u672c maison", 100}, {std::string(300, 'a'), 0}};
    for (const auto& c : cas) {
        bibliotheque.LanceRechercheTexte(U(c.texte.c_str()), 0);
        const std::u16string_view v = bibliotheque.DonneVedette().Vue();
        // The bound differs with the text: the 210 characters with spaces keep at most 99, whereas
        // 300 letters in one block leave an empty headword.
        EXPECT_LE(v.size(), c.maximum) << c.texte;
        // Every character is one the records can hold.
        const std::string octets = bibliotheque.DonneVedette().PreteCString(UniChaine::kCodageMacRoman);
        EXPECT_EQ(UniChaine(octets.c_str(), UniChaine::kCodageMacRoman).Vue(), v) << c.texte;
        for (const Ligne* l : bibliotheque.DonneMotsProches()) EXPECT_LE(l->monTexte.Vue().size(), 100u);
    }
}

TEST_F(Bibliotheque, TheExclamationFlag)
{
    EXPECT_TRUE(CtrlBibliotheque::FinitParExclamation(U("a!")));
    EXPECT_TRUE(CtrlBibliotheque::FinitParExclamation(U("zut!")));
    // The mark must follow something: «!» alone does not count as a word ending with an
    // exclamation.
    EXPECT_FALSE(CtrlBibliotheque::FinitParExclamation(U("!")));
    EXPECT_FALSE(CtrlBibliotheque::FinitParExclamation(U("a")));
}

TEST_F(Bibliotheque, NoStateWithoutAChosenWordOrAHeadword)
{
    EXPECT_EQ(bibliotheque.DonneEtatCourant(), nullptr);
}

// The chosen record lives in its line: a new search drops both, and the
// state asked afterwards reads neither.
TEST_F(Bibliotheque, ASearchAfterAChoiceForgetsTheChosenLine)
{
    bibliotheque.LanceRechercheTexte(U("zibroulettes"), 0);
    ASSERT_FALSE(bibliotheque.DonneMotsProches().empty());
    // The line passed belongs to the controller's list and is valid only until the next search.
    bibliotheque.ChoisisMotProche(bibliotheque.DonneMotsProches().front());
    EXPECT_NE(bibliotheque.DonneMotChoisi(), nullptr);
    EXPECT_EQ(Utf8(bibliotheque.DonneTexteChoisi()), "zibroulettes");
    bibliotheque.LanceRechercheTexte(U("blorpatte"), 0);
    // The search has replaced the lines, so the chosen record must be null rather than point into
    // a line that is gone.
    EXPECT_EQ(bibliotheque.DonneMotChoisi(), nullptr);
    std::unique_ptr<EtatAbstrait> etat(bibliotheque.DonneEtatCourant());
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(Utf8(etat->monMot), "blorpatte");
    // Its title: the text chosen before and the work shown.
    EXPECT_EQ(Utf8(etat->monTexte).rfind("zibroulettes - ", 0), 0u) << Utf8(etat->monTexte);
}

TEST_F(Bibliotheque, TheDisplayFlagsOfANearWordLine)
{
    const struct {
        std::uint32_t masque;
        bool alerte;
        std::int32_t drapeaux;
        const char* texte;
    } cas[] = {
        {0x4, false, Ligne::kRouge, "mot"},   {0x4, true, Ligne::kRouge | Ligne::kAlerteSonore, "mot"},
        {0x10, false, Ligne::kRouge, "*mot"}, {0x8, false, Ligne::kBleu, "mot"},
        {0x100, true, Ligne::kVert, "mot"},   {0x300, false, Ligne::kVert | Ligne::kMultiMots, "mot"},
        {0x1, false, Ligne::kTrait1, "mot"},  {0x2, false, Ligne::kTrait2, "mot"},
    };
    // Masks 0x4 and 0x10 give red, and 0x10 also puts a star before the text but not before the
    // canonical form. 0x8 gives blue and 0x100 green, and 0x300 is 0x100 with 0x200, which adds
    // kMultiMots. The alert adds its flag to the red line of 0x4 but not to the green one of
    // 0x100.
    for (const auto& c : cas) {
        // Allocated here and handed to the line, which holds the record from then on; the test
        // does not delete it.
        auto* fiche = new InterfaceAnalexAbs::MotResultat(Fiche("mot"));
        // The mask and the insertion number are set before the line is built, since its
        // constructor works out the flags and the text from them.
        fiche->masqueFormat = c.masque;
        fiche->noInsertion = 3;
        const Ligne ligne(fiche, c.alerte);
        EXPECT_EQ(ligne.mesDrapeaux, c.drapeaux) << std::hex << c.masque;
        EXPECT_EQ(Utf8(ligne.monTexte), c.texte);
        EXPECT_EQ(Utf8(ligne.monCanon), "mot");
        EXPECT_EQ(Utf8(ligne.maCategorie), "n.f.");
        EXPECT_EQ(ligne.monNoInsertion, 3);
    }
}

// The window's receiver of proposals.
class ReceveurEssai : public ReceveurChangeProposition {
public:
    // The lines arrive by value and are moved into the receiver, which keeps them for checking
    // after the call.
    void ChangePropositions(const UniChaine& texte, LignesPropositionsDico l) override
    {
        mot = Utf8(texte);
        lignes = std::move(l);
    }
    std::string mot;
    LignesPropositionsDico lignes;
};

TEST_F(Bibliotheque, ProposalsBecomeLinesForTheWindow)
{
    ReceveurEssai receveur;
    // The receiver has to be set before the proposals arrive, and is a local object that must
    // outlive the call to RecoisPropositions.
    bibliotheque.MetsReceveurPropositions(&receveur);
    bdx::ListePropositions propositions;
    const struct {
        const char* forme;
        int masque;
        int sorte;
    } cas[] = {{"maison", 0, 0}, {"mais", 0x10, 1}, {"mai*", 0x8, 2}, {"maisonnée", 0x18, 2}};
    for (const auto& c : cas) {
        auto p = std::make_unique<bdx::Proposition>();
        p->maForme = U(c.forme);
        p->monComplement = U("-s");
        p->maCategorie = U("n.f.");
        p->monMasque = c.masque;
        propositions.push_back(std::move(p));
    }
    // The list is moved away, so the checks below use the table and the lines, not the list. The
    // receiver is called before this returns, with no loop to turn.
    bibliotheque.RecoisPropositions(U("mai"), std::move(propositions));
    EXPECT_EQ(receveur.mot, "mai");
    ASSERT_EQ(receveur.lignes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const LignePropositionDico& l = *receveur.lignes[i];
        EXPECT_EQ(Utf8(l.mesTextes[0]), cas[i].forme);
        EXPECT_EQ(Utf8(l.mesTextes[1]), "-s");
        EXPECT_EQ(Utf8(l.mesTextes[2]), "n.f.");
        EXPECT_TRUE(l.mesTextes[3].EstVide());
        // The sort comes from the mask: 0 gives 0, 0x10 gives 1 and 0x8 gives 2. With both bits,
        // 0x18, the bit 0x8 prevails and gives 2. The star of «mai*» is part of its form and plays
        // no part in this.
        EXPECT_EQ(l.maSorte, cas[i].sorte) << cas[i].forme;
        ASSERT_NE(l.maProposition, nullptr);
        // Each line still gives access to the proposal it was made from, so the window can go back
        // from a chosen line to the full data.
        EXPECT_EQ(Utf8(l.maProposition->maForme), cas[i].forme);
    }
}

TEST_F(Bibliotheque, ReplacementWordsTakeTheCapitalsTyped)
{
    const struct {
        const char* vedette;
        const char* attendu;
    } cas[] = {{"maisons", "logis"}, {"Maisons", "Logis"}, {"MAISONS", "LOGIS"}};
    // The capitals of the headword are carried over to the replacement: an initial capital gives
    // «Logis», capitals throughout give «LOGIS», and small letters leave «logis» as it is.
    for (const auto& c : cas) {
        bibliotheque.LanceRechercheTexte(U(c.vedette), CtrlBibliotheque::kRechercheCommeMot);
        // The selected text is what gets proposed; the headword only decides its capitals.
        bibliotheque.ChangeSelection(U("logis"));
        // Starts at -1 so that the 0 checked below, the place of the only form, is known to have
        // been written by the call.
        std::int32_t index = -1;
        std::list<UniChaine> formes;
        bibliotheque.DonneMotsRemplacement(&index, formes);
        ASSERT_EQ(formes.size(), 1u) << c.vedette;
        EXPECT_EQ(Utf8(formes.front()), c.attendu);
        EXPECT_EQ(index, 0);
    }
}

}  // namespace
