// The host text agent's shared algorithms against a family of its own over
// a UTF-16 text: the selected word (caret, elision, long selections), the
// block windows against the start of analysis and the end of the document,
// a copy never read, range extensions and widenings, raw corrections, the
// resumption while every agent is suspended, the preparer table and the
// version test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "connectors/core/PhraseBloc.h"
#include "connectors/core/TablePreparateurs.h"

namespace {

// A host family over a text in memory: every host operation of the agent
// given, the selections it was asked for counted.
class AgentEssai : public AgentTexteur {
public:
    explicit AgentEssai(std::u16string texte, std::int32_t debutAnalyse = 0)
        : AgentTexteur(99), monTexte(std::move(texte)), monDebutAnalyse(debutAnalyse)
    {}
    // The base class works on its own copies of the positions, so the host state set by a test
    // reaches the agent only through this call. Lengths and positions count UTF-16 units, not
    // bytes.
    void SynchronisePositions() override
    {
        ++mesSynchros;
        maFinDocument = static_cast<std::int32_t>(monTexte.size());
        monDebutSelection = monSelDebut;
        maFinSelection = monSelFin;
    }
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override
    {
        ++mesBlocs;
        // The bounds are logged before they are clamped below, so a request outside the document
        // stays visible to the test that checks the block limits.
        mesBlocsLus.emplace_back(debut, fin);
        // substr throws when its start is past the size, so both bounds are brought into the text
        // first. The test f > d keeps a reversed range from turning into a huge unsigned length;
        // it gives an empty text instead.
        const auto d = static_cast<std::size_t>(std::clamp<std::int32_t>(debut, 0, Taille()));
        const auto f = static_cast<std::size_t>(std::clamp<std::int32_t>(fin, 0, Taille()));
        const std::u16string t = monTexte.substr(d, f > d ? f - d : 0);
        texte = UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
    }
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override
    {
        // An end past the text only shortens the compared piece, which then differs from a longer
        // expected text. A start past the text would throw std::out_of_range.
        return std::u16string_view(monTexte).substr(debut, fin - debut) == attendu.Vue();
    }
    bool CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t, std::int32_t, const UniChaine& texte,
                            bool) override
    {
        // maFinDocument is left alone here: the agent's own code, or a later SynchronisePositions,
        // has to bring it up to date. The logged range is the one the agent finally asked for,
        // after any adjustment of the caller's range.
        monTexte.replace(debut, fin - debut, texte.Vue());
        mesCorrections.emplace_back(debut, fin);
        return true;
    }
    bool DocEstMort() override { return estMort; }
    void RetourneAuTexteur() override { ++mesRetours; }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t) override
    {
        // The request is logged without moving monSelDebut and monSelFin, so the host's selection
        // stays where the test put it.
        mesSelections.emplace_back(debut, fin);
    }
    void RemplaceMot(const UniChaine& texte) override
    {
        monTexte.replace(monSelDebut, monSelFin - monSelDebut, texte.Vue());
    }
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override
    {
        // Going through DonneBloc means that a selection read this way also counts in mesBlocs and
        // mesBlocsLus.
        DonneBloc(debut, fin, texte);
    }
    void PrepareRequete(int sorte, int a, int b, int c) override
    {
        ++mesPreparations;
        // The base version still runs after the count, so resuming an agent behaves as it would
        // without this override.
        AgentTexteur::PrepareRequete(sorte, a, b, c);
    }
    std::int32_t DonneDebutAnalyse() override { return monDebutAnalyse; }
    std::int32_t TailleBlocDeTexte() override { return maTailleBloc; }

    std::int32_t Taille() const { return static_cast<std::int32_t>(monTexte.size()); }
    // The word around a selection, as UTF-8.
    std::string Mot(std::int32_t debut, std::int32_t fin)
    {
        // The order matters: the host's selection is set, SynchronisePositions copies it into the
        // agent, and DonneMotSelectionne then works from those copies. Without the middle step the
        // word would be sought around the previous selection.
        monSelDebut = debut;
        monSelFin = fin;
        SynchronisePositions();
        DonneMotSelectionne();
        return DonneDernierMot();
    }

    std::u16string monTexte;
    std::int32_t monDebutAnalyse;
    std::int32_t monSelDebut = 0;
    std::int32_t monSelFin = 0;
    std::int32_t maTailleBloc = 32700;
    bool estMort = false;
    int mesSynchros = 0;
    int mesBlocs = 0;
    int mesRetours = 0;
    int mesPreparations = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> mesBlocsLus;
    std::vector<std::pair<std::int32_t, std::int32_t>> mesSelections;
    std::vector<std::pair<std::int32_t, std::int32_t>> mesCorrections;
};

std::u16string U(const char* utf8)
{
    // The view points into a temporary UniChaine, which lives until the end of the full
    // expression, so the characters are copied while it still exists. Positions in the tests count
    // the result's units: "’" is one unit here but three bytes in UTF-8.
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

TEST(AgentTexteur, AnEmptySelectionOfAnEmptyDocumentGivesAnEmptyWordAndSelectsNothing)
{
    AgentEssai agent(u"");
    EXPECT_EQ(agent.Mot(0, 0), "");
    // A second call on the same state must give the same empty word, and a valid empty string
    // rather than a null pointer.
    EXPECT_STREQ(agent.DonneMotSelectionne(), "");
    EXPECT_TRUE(agent.mesSelections.empty());
    EXPECT_TRUE(agent.maChaineTravail.empty()) << "the scratch text is emptied after use";
}

TEST(AgentTexteur, TheWordAroundTheCaretFollowsTheElisionRule)
{
    // The end is exclusive and an elided word keeps its apostrophe: in "Viens lorsqu’il dort." a
    // caret at 10 gives 6 to 13, apostrophe at 12 included, while 14 gives "il", 13 to 15.
    // "aujourd’hui" is the exception that is not split at its apostrophe.
    const struct {
        const char* texte;
        std::int32_t caret;
        const char* mot;
        std::int32_t debut;
        std::int32_t fin;
    } cas[] = {
        {"Il voit l’arbre.", 11, "arbre", 10, 15},
        {"Il part aujourd’hui matin.", 10, "aujourd’hui", 8, 19},
        {"Viens lorsqu’il dort.", 10, "lorsqu’", 6, 13},
        {"Viens lorsqu’il dort.", 14, "il", 13, 15},
        {"Il voit l’arbre.", 8, "l’", 8, 10},
        {"Un porte-monnaie vide.", 5, "porte-monnaie", 3, 16},
        // The caret after a word and its blank: back over the separators.
        {"Le chat , dort", 9, "chat", 3, 7},
        {"« carnet »", 4, "carnet", 2, 8},
    };
    for (const auto& c : cas) {
        AgentEssai agent(U(c.texte));
        EXPECT_EQ(agent.Mot(c.caret, c.caret), c.mot) << c.texte << " @" << c.caret;
        ASSERT_EQ(agent.mesSelections.size(), 1u) << c.texte;
        EXPECT_EQ(agent.mesSelections[0], std::make_pair(c.debut, c.fin)) << c.texte;
        // The agent must also move its own selection to the word. The host family only logs the
        // request, so these values cannot come from it.
        EXPECT_EQ(agent.monDebutSelection, c.debut);
        EXPECT_EQ(agent.maFinSelection, c.fin);
    }
}

TEST(AgentTexteur, ASelectionIsTrimmedAndCutToAHundredCharacters)
{
    // 200 letters without a blank: cut to 100 before trimming.
    AgentEssai lettres(std::u16string(200, u'a'));
    EXPECT_EQ(lettres.Mot(0, 200), std::string(100, 'a'));
    ASSERT_EQ(lettres.mesSelections.size(), 1u);
    EXPECT_EQ(lettres.mesSelections[0], std::make_pair(0, 100));
    // Leading and trailing signs go, a line break ends the selection.
    AgentEssai signes(U("« chat », puis\rle reste"));
    // The opening sign and its blank go, and the "\r" at 14 ends the word, leaving 2 to 14. Signs
    // between the two words stay, hence the "»," in the result.
    EXPECT_EQ(signes.Mot(0, 22), "chat », puis");
    // Nothing but signs: the selection unchanged, nothing selected.
    AgentEssai rien(U("« ! »"));
    EXPECT_EQ(rien.Mot(0, 5), "« ! »");
    EXPECT_TRUE(rien.mesSelections.empty());
    // A long selection goes back to the end of its last whole word.
    std::u16string phrase;
    while (phrase.size() < 150) phrase += u"mot ";
    // The loop stops at 38 times "mot ", 152 characters, so the selection of 150 lies inside the
    // text. The 100-character limit falls just after the 25th blank, and the result must still end
    // on a whole "mot".
    AgentEssai mots(phrase);
    const std::string mot = mots.Mot(0, 150);
    EXPECT_LE(mot.size(), 100u);
    EXPECT_EQ(mot.substr(mot.size() - 3), "mot");
}

TEST(AgentTexteur, BlocksStayBetweenTheStartOfAnalysisAndTheEndOfTheDocument)
{
    // One sentence with its blank takes 29 units, so the loop ends at 690 sentences, 20010 units.
    // The start of analysis, 5000, then falls inside a sentence, the one that begins at 172 × 29 =
    // 4988.
    std::u16string texte;
    while (texte.size() < 20000) texte += u"Le chat dort dans le jardin. ";
    AgentEssai agent(texte, 5000);
    agent.maTailleBloc = 700;
    agent.SynchronisePositions();
    // The zone is set by hand in the middle of the text, leaving 4000 units before it down to the
    // start of analysis and more than 10000 after it, so there is text to read both ways.
    agent.monModeZone = AgentTexteur::kZoneSelection;
    agent.monDebutZone = 9000;
    agent.maFinZone = 9100;
    Tas tas(1 << 16, 1 << 16);
    Liste marques;
    Tas tasMarques(1 << 16, 1 << 16);
    PhraseBloc** phrases = nullptr;
    // The third argument picks the block: 0 for the one at the zone, -1 for the one before what
    // was read, +1 for the one after. The result is the number of sentences put in phrases, 0 when
    // that side is exhausted.
    const std::int32_t n = agent.DecoupeBlocEnPhrases(&tas, &phrases, 0, &marques, &tasMarques, false);
    ASSERT_GT(n, 0);
    EXPECT_GE(agent.maPosMinLue, 5000);
    for (std::int32_t i = 0; i < n; ++i) EXPECT_GE(phrases[i]->debut, 5000);
    // The equality checked afterwards asks for more than respecting the limit: the backward steps
    // must also reach 5000 exactly, although no sentence starts there.
    for (int k = 0; k < 10; ++k) agent.DecoupeBlocEnPhrases(&tas, &phrases, -1, &marques, &tasMarques, false);
    EXPECT_EQ(agent.maPosMinLue, 5000) << "a previous block never starts before the start of analysis";
    for (int k = 0; k < 10; ++k) agent.DecoupeBlocEnPhrases(&tas, &phrases, +1, &marques, &tasMarques, false);
    EXPECT_EQ(agent.maPosMaxLue, agent.maFinDocument) << "a next block never ends after the end of the document";
    for (const auto& [debut, fin] : agent.mesBlocsLus) {
        EXPECT_GE(debut, 5000);
        EXPECT_LE(fin, agent.maFinDocument);
        EXPECT_LT(fin - debut, agent.maTailleBloc) << "never more than a block at once";
    }
    // Nothing more to read either way.
    EXPECT_EQ(agent.DecoupeBlocEnPhrases(&tas, &phrases, -1, &marques, &tasMarques, false), 0);
    EXPECT_EQ(agent.DecoupeBlocEnPhrases(&tas, &phrases, +1, &marques, &tasMarques, false), 0);
    // A block of sentences each starting a sentence of the text.
    agent.maPosMinLue = agent.maFinDocument;
    // With the minimum at the end of the document and the maximum at 0, no position counts as
    // read, so the next call starts afresh at the zone. That call also shows that the list of
    // marks and its heap may be null.
    agent.maPosMaxLue = 0;
    const std::int32_t m = agent.DecoupeBlocEnPhrases(&tas, &phrases, 0, nullptr, nullptr, false);
    ASSERT_GT(m, 1);
    for (std::int32_t i = 0; i < m; ++i) {
        // rfind from position 0 tries that position alone, so this is a "starts with" test. The
        // zone starts at 9000, inside the sentence that begins at 8990, so a block cut exactly at
        // the zone would fail here.
        EXPECT_EQ(std::string(phrases[i]->texte).rfind("Le chat dort", 0), 0u) << phrases[i]->texte;
        // debut counts from the start of the document, not of the block, and so indexes the
        // agent's copy directly.
        EXPECT_EQ(agent.maCopieTexte.substr(phrases[i]->debut, 12), u"Le chat dort");
    }
}

TEST(AgentTexteur, ACopyNeverReadHoldsCodeSevenWhichStopsRangeExtensions)
{
    AgentEssai agent(u"Le chat dort.");
    agent.SynchronisePositions();
    // The copy gets the full length of the document before any reading, so a position in the
    // document is valid in it even where nothing has been read yet.
    agent.maCopieTexte.assign(static_cast<std::size_t>(agent.maFinDocument), AgentTexteur::kNonLu);
    EXPECT_EQ(agent.DonneTexteCopie(3, 7), std::u16string(4, u'\a'));
    std::int32_t d = 0;
    std::int32_t f = 0;
    // The last argument is the length wanted for the whole range. On failure the outputs are still
    // written, with the range received: d and f go from 0 to 3 and 7.
    EXPECT_FALSE(agent.EtendIntervalle(3, 7, 13, d, f, 12));
    EXPECT_EQ(std::make_pair(d, f), std::make_pair(3, 7));
    // Read: the extension goes to its allowance after the range, then before.
    agent.LisZoneDeTravail();
    EXPECT_EQ(agent.maCopieTexte, u"Le chat dort.");
    // A length of 9 from 3 ends at 12, inside the sentence. With 13, the end stops at 13, giving
    // 10 units, and the 3 still wanted are taken before the range, down to 0.
    EXPECT_TRUE(agent.EtendIntervalle(3, 7, 13, d, f, 9));
    EXPECT_EQ(std::make_pair(d, f), std::make_pair(3, 12));
    EXPECT_TRUE(agent.EtendIntervalle(3, 7, 13, d, f, 13));
    EXPECT_EQ(std::make_pair(d, f), std::make_pair(0, 13));
    // An object of the host ends the extension.
    agent.maCopieTexte[9] = 17;
    // The code 17 stands at 9, so the end stops there, before it. The call still succeeds,
    // although fewer characters than wanted follow the range.
    EXPECT_TRUE(agent.EtendIntervalle(3, 7, 13, d, f, 9));
    EXPECT_EQ(f, 9);
}

TEST(AgentTexteur, AnEmptyRangeWidensToTheCharacterAroundIt)
{
    AgentEssai agent(u"Le chat.");
    agent.SynchronisePositions();
    agent.LisZoneDeTravail();
    const struct {
        std::int32_t p;
        std::int32_t finPhrase;
        std::int32_t debut;
        std::int32_t fin;
        char16_t c;
    } cas[] = {
        {3, 8, 3, 4, u'c'},
        {0, 8, 0, 1, u'L'},
        // The end of the sentence at the end of its paragraph: the one before.
        {8, 8, 7, 8, u'.'},
    };
    for (const auto& c : cas) {
        // LisTexteIntervalle changes the bounds it is given, so each case starts from fresh
        // variables, with both ends on the same position.
        std::int32_t d = c.p;
        std::int32_t f = c.p;
        std::int32_t fp = c.finPhrase;
        UniChaine t;
        agent.LisTexteIntervalle(d, f, fp, t);
        EXPECT_EQ(std::make_pair(d, f), std::make_pair(c.debut, c.fin)) << c.p;
        EXPECT_EQ(t.Vue(), std::u16string(1, c.c)) << c.p;
    }
    // A range that is not empty is left as it is.
    std::int32_t d = 1;
    std::int32_t f = 4;
    std::int32_t fp = 8;
    UniChaine t;
    // The text is filled only when the range had to be widened; a caller with a range of its own
    // gets nothing in t.
    agent.LisTexteIntervalle(d, f, fp, t);
    EXPECT_EQ(std::make_pair(d, f), std::make_pair(1, 4));
    EXPECT_TRUE(t.EstVide());
}

TEST(AgentTexteur, ARawCorrectionMovesTheZoneAndTheEndOfTheDocument)
{
    AgentEssai agent(u"Le chat\r\ndort ici.");
    agent.MetsModeDocumentEntier(true);
    // The length must be known before the zone is read: whole-text mode takes the zone to the end
    // of the document, here 18 units with "\r\n" counting as two.
    agent.SynchronisePositions();
    agent.LisZoneDeTravail();
    EXPECT_EQ(agent.monModeZone, AgentTexteur::kZoneToutLeTexte);
    EXPECT_EQ(agent.maFinZone, 18);
    // A correction that shortens by 3.
    ASSERT_TRUE(agent.CorrigeIntervalle(9, 13, 18, "d", 1));
    EXPECT_EQ(agent.monTexte, u"Le chat\r\nd ici.");
    EXPECT_EQ(agent.maCopieTexte, agent.monTexte);
    EXPECT_EQ(agent.maFinDocument, 15);
    EXPECT_EQ(agent.maFinZone, 15);
    // A start between "\r" and "\n" moves onto the "\r", an end between
    // them past the "\n".
    ASSERT_TRUE(agent.CorrigeIntervalle(8, 8, 15, " ", 1));
    // Position 8 lies between "\r" at 7 and "\n" at 8, so the empty range 8 to 8 becomes 7 to 9.
    // Two units are replaced by one blank and the length goes from 15 to 14. Splitting the pair
    // would leave half a line break in the host.
    EXPECT_EQ(agent.mesCorrections.back(), std::make_pair(7, 9));
    EXPECT_EQ(agent.monTexte, u"Le chat d ici.");
    EXPECT_EQ(agent.maFinDocument, 14);
    // Outside the document: ignored.
    EXPECT_FALSE(agent.CorrigeIntervalle(-1, 2, 14, "x", 1));
    EXPECT_FALSE(agent.CorrigeIntervalle(2, 200, 14, "x", 1));
}

TEST(AgentTexteur, TheCheckBeforeACorrectionComparesWithTheHost)
{
    AgentEssai agent(u"Le chat dort.");
    agent.SynchronisePositions();
    agent.LisZoneDeTravail();
    EXPECT_TRUE(agent.VerifieTexteInchange(3, 7, 13));
    // Only the host's text changes; the agent's copy keeps its "o" at 9. The word ends at 7, but
    // the check looks 5 units further, to 12, and so meets the difference.
    agent.monTexte[9] = u'X';
    EXPECT_FALSE(agent.VerifieTexteInchange(3, 7, 13)) << "the extension of 5 reaches the change";
    EXPECT_FALSE(agent.VerifieTexteInchange(3, 40, 13)) << "past the end";
    // A copy that does not stand for the host: no host object in the range.
    agent.monTexte = u"Le chat dort.";
    // The host's text has just been put back, so the refusal below comes from the code 17 at 4,
    // inside the range, and not from the earlier change.
    agent.maCopieFaitFoi = false;
    agent.maCopieTexte[4] = 17;
    EXPECT_FALSE(agent.VerifieTexteInchange(3, 7, 13));
}

TEST(AgentTexteur, ResumingWhileEveryAgentIsSuspendedAnswersAtOnce)
{
    AgentEssai agent(u"Le chat.");
    gApplicationSuspendue.store(true);
    EXPECT_TRUE(agent.Reprends(IAgentTexteur::kModuleCorrecteur));
    EXPECT_EQ(agent.mesPreparations, 0);
    EXPECT_EQ(agent.mesSynchros, 0);
    // The flag is global to the process: left set, it would make later resumptions in this and
    // other tests answer at once without doing their work.
    gApplicationSuspendue.store(false);
    // Needing a synchronisation: read again, the ends cut to the document.
    agent.Suspends();
    EXPECT_TRUE(agent.monBesoinSynchro);
    // An end far past the eight-unit document, as after a host text that shrank while the agent
    // was suspended. Resuming must bring it back to 8.
    agent.maFinZone = 500;
    agent.monSelFin = 4;
    EXPECT_TRUE(agent.Reprends(2));
    EXPECT_EQ(agent.mesPreparations, 1);
    EXPECT_EQ(agent.mesSynchros, 1);
    EXPECT_FALSE(agent.monPourCorrecteur);
    EXPECT_EQ(agent.maFinZone, 8);
    // Synchronised and not in this process: nothing read.
    EXPECT_TRUE(agent.Reprends(1));
    // The previous resumption cleared the need to synchronise, so the count stays at 1 while the
    // module's own flag still changes.
    EXPECT_EQ(agent.mesSynchros, 1);
    EXPECT_TRUE(agent.monPourCorrecteur);
    // A permanent synchronisation is never marked.
    agent.maSynchroPermanente = true;
    agent.Suspends();
    EXPECT_FALSE(agent.monBesoinSynchro);
    // A dead document fails.
    agent.estMort = true;
    EXPECT_FALSE(agent.Reprends(1));
}

TEST(AgentTexteur, HandingTheFocusBackSuspendsEveryAgentFirst)
{
    AgentEssai agent(u"Le chat.");
    int suspensions = 0;
    AgentTexteur::MetsSuspensionGenerale([&suspensions] { ++suspensions; });
    agent.RendsLaMainAuTexteur(1);
    EXPECT_EQ(suspensions, 1);
    EXPECT_EQ(agent.mesRetours, 1);
    // The handler holds a reference to the local counter, so it has to be removed before the test
    // ends; a later call would otherwise write to a variable that is gone.
    AgentTexteur::MetsSuspensionGenerale(nullptr);
    agent.RendsLaMainAuTexteur(1);
    EXPECT_TRUE(gApplicationSuspendue.load()) << "without the application, the flag alone";
    gApplicationSuspendue.store(false);
}

TEST(AgentTexteur, TheConstructorsValuesAndTheModules)
{
    AgentEssai agent(u"");
    EXPECT_TRUE(agent.monBesoinSynchro);
    EXPECT_TRUE(agent.monPourCorrecteur);
    EXPECT_TRUE(agent.maCopieFaitFoi);
    EXPECT_NE(agent.monInterfaceAgent, nullptr);
    EXPECT_EQ(AgentEssai(u"").DonneSorteTexteur(), 2);
    agent.AjouteModule(2);
    // The users are a bit mask indexed by module number: module 2 gives 1 << 2 = 4.
    EXPECT_EQ(agent.DonneUtilisateurs(), 1u << 2);
    EXPECT_FALSE(agent.monBesoinSynchro);
    EXPECT_FALSE(agent.monPourCorrecteur);
    int groupe = 0;
    int message = 0;
    agent.DonneMessageCorrectionImpossible(true, groupe, message);
    EXPECT_EQ(std::make_pair(groupe, message), std::make_pair(132, 133));
    agent.DonneMessageCorrectionImpossible(false, groupe, message);
    EXPECT_EQ(std::make_pair(groupe, message), std::make_pair(128, 129));
    EXPECT_EQ(agent.DonneDelta(3, 10, 15), -2);
    agent.MetsNomTexteur(std::string(400, 'n').c_str());
    EXPECT_EQ(agent.DonneNomTexteur().size(), 255u);
    // A null name is accepted and empties the name instead of keeping the 255 characters stored
    // before.
    agent.MetsNomTexteur(nullptr);
    EXPECT_EQ(agent.DonneNomTexteur(), "");
}

TEST(AgentTexteur, AMailMessageIsRecordedWithTheAgentApplication)
{
    struct Client : InterfaceAgentElvorin {
        void EnregistreCorrectionDuTexteur(const UniChaine& id, const UniChaine& texte) override
        {
            (*journal).push_back(std::string(id.PreteCString(UniChaine::kCodageUTF8)) + "=" +
                                 texte.PreteCString(UniChaine::kCodageUTF8));
        }
        std::vector<std::string>* journal = nullptr;
    };
    std::vector<std::string> journal;
    // The factory is needed only while the agent is built: it is removed right after, and the
    // agent keeps the client it obtained. The journal is declared before the agent and so outlives
    // the client's use of it.
    MetsFabriqueInterfaceAgent([&journal] {
        auto* c = new Client;
        c->journal = &journal;
        return c;
    });
    struct Courriel : AgentEssai {
        Courriel() : AgentEssai(u"Bonjour.") { monIdCourriel = "m1"; }
        // The exception must not leave Suspends: the message is still recorded, with its
        // identifier and an empty text.
        UniChaine DonneTexteDuCourriel() override { throw std::runtime_error("unreadable"); }
    } agent;
    MetsFabriqueInterfaceAgent(nullptr);
    // The conditions are added one at a time. A suspension records the message only when it is a
    // mail message and a corrector has come, so the three suspensions leave a single entry.
    agent.Suspends();
    EXPECT_TRUE(journal.empty()) << "not a mail message";
    agent.monEstCourriel = true;
    agent.Suspends();
    EXPECT_TRUE(journal.empty()) << "no corrector came";
    agent.monCorrecteurEstVenu = true;
    agent.Suspends();
    EXPECT_EQ(journal, std::vector<std::string>{"m1="}) << "an unreadable text is recorded empty";
}

TEST(AgentTexteur, TheVersionTestTakesAHundredFromItsReference)
{
    // The accepted range includes the reference and excludes the reference plus 100: with 1400,
    // versions 1400 to 1499 pass, while 1399 and 1500 do not. "14.2" passes for 14, and a text
    // without a number is refused.
    const struct {
        const char* version;
        const char* reference;
        bool compatible;
    } cas[] = {{"1400", "1400", true},  {"1499", "1400", true}, {"1500", "1400", false},
               {"1399", "1400", false}, {"14.2", "14", true},   {"abc", "1", false}};
    for (const auto& c : cas)
        EXPECT_EQ(AgentTexteur::EstVersionCompatible(c.version, c.reference), c.compatible) << c.version;
    EXPECT_FALSE(AgentTexteur::EstVersionCompatible(nullptr, "1"));
}

TEST(TablePreparateurs, AnEntryIsRegisteredReplacedAndRemoved)
{
    // The table is shared by the whole process, so the test needs a signature nobody has
    // registered, which the first search confirms, and it removes its entry at the end.
    const plat::OSType sig = plat::CodeQuatreCar("Zz01");
    EntreePreparateur e;
    EXPECT_FALSE(TrouvePreparateur(sig, e));
    EntreePreparateur a;
    a.signature = sig;
    a.code = 40;
    EnregistrePreparateur(a);
    a.code = 41;
    EnregistrePreparateur(a);
    ASSERT_TRUE(TrouvePreparateur(sig, e));
    EXPECT_EQ(e.code, 41);
    // One removal is enough after two registrations, since the second replaced the first under the
    // same signature instead of adding another entry.
    EnlevePreparateur(sig);
    EXPECT_FALSE(TrouvePreparateur(sig, e));
    // The lower bound is included and the upper one excluded, so adjoining ranges such as 300 to
    // 400 and 400 to 500 never both claim a version.
    EXPECT_TRUE(VersionDans(300, 300, 400));
    EXPECT_FALSE(VersionDans(400, 300, 400));
}

}  // namespace
