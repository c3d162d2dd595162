// The word-services agent against the fake word-services host: the batch
// accepted only as a list, the object taken and read (a single word, a
// text, nothing), the dictionaries' question for an object without text,
// corrections counted from the end for kind 6, the host's script run
// before a word is selected for kind 4, highlights and selections by kind,
// the word "*" kept silent, and the factory the request server gets.

#include "connectors/text/hosts/TexteurWS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/office/LanceurMenuServices.h"
#include "tests/connectors/text/hosts/ServicesEssai.h"

namespace {

using services_essai::Alertes;
using services_essai::HoteServices;

// Literals are taken as UTF-8, which matters for an accented word such as "Voilà".
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Accepts the batch but takes no object from it; the test calls PrepareObjetSuivant when it is
// ready. The check is an EXPECT because the ASSERT macros cannot be used in a function that
// returns a value.
std::unique_ptr<TexteurWS> Agent(HoteServices& hote, std::uint8_t sorte, const std::vector<std::string>& noms)
{
    auto agent = std::make_unique<TexteurWS>(sorte);
    EXPECT_EQ(agent->AccepteLot(hote.Lot(noms)), plat::noErr);
    return agent;
}

TEST(TexteurWS, ABatchMustBeAList)
{
    HoteServices hote("ABCD");
    hote.Documents({{"Lettre", "Un texte."}});
    Alertes alertes;
    TexteurWS agent(3);
    // The second argument, false, gives a batch whose content is not a list. The refusal raises
    // one warning and leaves the agent usable: the same agent accepts a proper list just below.
    EXPECT_EQ(agent.AccepteLot(hote.Lot({"Lettre"}, false)), -1703);
    ASSERT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(alertes.vues[0].noMessage, 22);
    EXPECT_EQ(alertes.vues[0].niveau, TypesDialogue::kNiveauAvertissement);
    EXPECT_EQ(agent.AccepteLot(hote.Lot({"Lettre"})), plat::noErr);
    // Accepting the batch is also what tells the agent which process it will talk to, taken from
    // the event's sender.
    EXPECT_EQ(agent.monPSN.lowLongOfPSN, hote.Psn().lowLongOfPSN);
    EXPECT_EQ(agent.DonneSorteTexteur(), 57);
    // No sender: its error.
    AppleEvent sansExpediteur = AEDesc::Evenement(plat::CodeQuatreCar("WSrv"), plat::CodeQuatreCar("Btch"), AEDesc());
    EXPECT_NE(agent.AccepteLot(sansExpediteur), plat::noErr);
}

TEST(TexteurWS, TheObjectIsAWordATextOrNothing)
{
    HoteServices hote("ABCD");
    hote.Documents({{"Mot", "  bonjour  "}, {"Phrase", "Le chat dort."}, {"Vide", ""}, {"Lettre", "x"}});
    struct Cas {
        const char* nom;
        int attendu;
        std::int32_t fin;
        const char* mot;
    };
    // The result is 2 for a single word, 1 for a text and 0 for nothing. The word comes without
    // its surrounding spaces, but the document's end counts them: 2 + 7 + 2 = 11.
    for (const Cas& c : {Cas{"Mot", 2, 11, "bonjour"}, Cas{"Phrase", 1, 13, ""}, Cas{"Vide", 0, 0, ""}}) {
        // The second object shows that kind 3 takes the first one. An empty first object gives 0;
        // the agent does not move on to "Lettre" in the same call.
        auto agent = Agent(hote, 3, {c.nom, "Lettre"});
        EXPECT_EQ(agent->PrepareObjetSuivant(), c.attendu) << c.nom;
        EXPECT_EQ(agent->maFinDocument, c.fin) << c.nom;
        EXPECT_EQ(agent->DonneNomDocument(), c.nom);
        EXPECT_STREQ(agent->DonneMotSelectionne(), c.mot) << c.nom;
    }
    // Kind 7 takes the batch's last object.
    auto dernier = Agent(hote, 7, {"Vide", "Phrase"});
    EXPECT_EQ(dernier->PrepareObjetSuivant(), 1);
    EXPECT_EQ(dernier->DonneNomDocument(), "Phrase");
    // An empty batch: message 55, nothing to check.
    Alertes alertes;
    // The alert recorder must exist before the object is taken, since message 55 is raised during
    // PrepareObjetSuivant and not when the batch is accepted.
    auto vide = Agent(hote, 3, {});
    EXPECT_EQ(vide->PrepareObjetSuivant(), 0);
    ASSERT_FALSE(alertes.vues.empty());
    EXPECT_EQ(alertes.vues[0].noMessage, 55);
}

TEST(TexteurWS, AnEmptyBatchIsToldUnlessTheMenuLauncherRanForItsHost)
{
    HoteServices hote("CSOm");
    LanceurMenuServices lanceur;
    // The instance is a pointer to a local object, so it must be set back to null before the test
    // returns, as its last line does.
    LanceurMenuServices::MetsInstance(&lanceur);
    struct Cas {
        const char* cas;
        bool lance;
        bool memeHote;
        bool alerte;
    };
    for (const Cas& c : {Cas{"the launcher ran for this host", true, true, false},
                         Cas{"it ran for another host", true, false, true}, Cas{"it did not run", false, true, true}}) {
        // A process number one above the host's stands for some other host.
        const plat::ProcessSerialNumber autre{0, hote.Psn().lowLongOfPSN + 1};
        // Arme names the host and the command. Clearing jeSuisArme and then setting the launch
        // flag by hand puts the launcher in the state it has after running, without running
        // anything.
        lanceur.Arme(c.memeHote ? hote.Psn() : autre, LanceurMenuServices::kCreateurClient, 1, 0);
        lanceur.jeSuisArme = false;
        lanceur.MetsALance(c.lance);
        Alertes alertes;
        auto vide = Agent(hote, 7, {});
        EXPECT_EQ(vide->PrepareObjetSuivant(), 0) << c.cas;
        EXPECT_EQ(!alertes.vues.empty(), c.alerte) << c.cas;
        if (c.alerte) {
            ASSERT_FALSE(alertes.vues.empty());
            EXPECT_EQ(alertes.vues[0].noMessage, 55) << c.cas;
        }
        // Only the second case leaves the flag set: the launcher ran, but for another process, so
        // this host's empty batch must not use it up. In the first case the flag is consumed, and
        // in the third it was never set.
        EXPECT_EQ(lanceur.ALance(), c.lance && !c.memeHote) << c.cas << ": taken once, for its own host only";
    }
    // Taken: the next empty batch of the host is told again.
    lanceur.Arme(hote.Psn(), LanceurMenuServices::kCreateurClient, 1, 0);
    lanceur.MetsALance(true);
    {
        Alertes alertes;
        // The first empty batch consumes the launch flag silently. The next one finds it gone and
        // raises message 55, so the order of these two blocks matters. Each block has its own
        // recorder, so that it sees only its own alerts.
        EXPECT_EQ(Agent(hote, 7, {})->PrepareObjetSuivant(), 0);
        EXPECT_TRUE(alertes.vues.empty());
    }
    {
        Alertes alertes;
        EXPECT_EQ(Agent(hote, 7, {})->PrepareObjetSuivant(), 0);
        ASSERT_EQ(alertes.vues.size(), 1u);
        EXPECT_EQ(alertes.vues[0].noMessage, 55);
    }
    LanceurMenuServices::MetsInstance(nullptr);
}

TEST(TexteurWS, TheMailProgramChecksItsMessageFromTheBody)
{
    HoteServices hote("CSOm");
    const std::string message = "De : Paul\rObjet : la gare\r\rLe train part a midi.";
    // The message is plain ASCII, so byte offsets in the string are also character positions: the
    // body starts at 27 and the text ends at 48.
    const std::int32_t debutCorps = static_cast<std::int32_t>(message.find("Le train"));
    const std::int32_t fin = static_cast<std::int32_t>(message.size());
    struct Cas {
        const char* cas;
        const char* corps;
        std::vector<std::string> lot;
        std::int32_t debut, fin;
    };
    // Only the first case selects the body, from 27 to 48. When the body is missing, empty or not
    // found in the text, the selection stays at 0, 0 and the message is still given as a text to
    // check. A batch of one object gives the same result, although its body would match.
    for (const Cas& c :
         {Cas{"the body found", "Le train part a midi.", {"Vide", "Message"}, debutCorps, fin},
          Cas{"a body the text does not hold", "Un autre message.", {"Vide", "Message"}, 0, 0},
          Cas{"no message", nullptr, {"Vide", "Message"}, 0, 0}, Cas{"an empty body", "", {"Vide", "Message"}, 0, 0},
          Cas{"a batch of one object", "Le train part a midi.", {"Message"}, 0, 0}}) {
        hote.Documents({{"Vide", ""}, {"Message", message}}, 1, 0, c.corps);
        auto agent = Agent(hote, 7, c.lot);
        EXPECT_EQ(agent->PrepareObjetSuivant(), 1) << c.cas;
        EXPECT_EQ(agent->DonneNomDocument(), "Message") << c.cas;
        EXPECT_EQ(agent->maFinDocument, fin) << c.cas;
        EXPECT_EQ(agent->monDebutSelection, c.debut) << c.cas;
        EXPECT_EQ(agent->maFinSelection, c.fin) << c.cas;
    }
    // Another kind does not look for a body.
    hote.Documents({{"Vide", ""}, {"Message", message}}, 1, 0, "Le train part a midi.");
    // The objects are in the opposite order here because kind 3 takes the first one; with "Vide"
    // in front there would be no text to check.
    auto autre = Agent(hote, 3, {"Message", "Vide"});
    EXPECT_EQ(autre->PrepareObjetSuivant(), 1);
    EXPECT_EQ(autre->monDebutSelection, 0);
    EXPECT_EQ(autre->maFinSelection, 0);
}

TEST(TexteurWS, ARangeObjectGivesItsWordAndItsBounds)
{
    HoteServices hote("ABCD");
    hote.Documents({{"Lettre", "Le  chat  dort."}});
    // The range counts characters from 1 with its end included, and the selection counts from 0
    // with its end excluded. Characters 3 to 10 thus become 2 to 10: one is taken from the start
    // and the end keeps its number.
    struct Cas {
        std::uint8_t sorte;
        long debut, fin;
        int attendu;
        std::int32_t selDebut, selFin;
    };
    // Characters 3 to 10 are " chat  " with its spaces: one word.
    // Kind 5 looks at the text from the range on, which goes past the word.
    for (const Cas& c :
         {Cas{3, 3, 10, 2, 2, 10}, Cas{5, 3, 10, 1, 2, 10}, Cas{3, 5, 5, 1, 4, 4}, Cas{3, 1, 15, 1, 0, 15}}) {
        AEDesc plage;
        UtilAE::CreeSpecIntervalle(c.debut, c.fin, plat::CodeQuatreCar("cha "), HoteServices::Document("Lettre"),
                                   plat::CodeQuatreCar("cha "), plage);
        // The empty batch supplies a complete event with its sender. Its direct object is then
        // replaced by a list holding the range.
        AppleEvent lot = hote.Lot({});
        AEDesc liste = AEDesc::Liste();
        liste.MetsItem(0, plage);
        lot.MetsParametre(plat::keyDirectObject, liste);
        TexteurWS agent(c.sorte);
        ASSERT_EQ(agent.AccepteLot(lot), plat::noErr);
        EXPECT_EQ(agent.PrepareObjetSuivant(), c.attendu) << int(c.sorte) << " " << c.debut << " " << c.fin;
        EXPECT_EQ(agent.monDebutSelection, c.selDebut) << int(c.sorte) << " " << c.debut;
        EXPECT_EQ(agent.maFinSelection, c.selFin) << int(c.sorte) << " " << c.debut;
        // The end remains that of the whole document, even when the range covers only part of it.
        EXPECT_EQ(agent.maFinDocument, 15);
        EXPECT_EQ(agent.DonneNomDocument(), "Lettre");
    }
}

TEST(TexteurWS, AnObjectWithoutTextAsksForTheDictionaries)
{
    HoteServices hote("ABCD");
    hote.Documents({{"Image", "rien"}});
    {
        // The recorder also answers the question, here with the Yes button, so the outcome depends
        // on the button it is built with.
        Alertes oui(TypesDialogue::kBoutonOui);
        auto agent = Agent(hote, 3, {"Image"});
        EXPECT_EQ(agent->PrepareObjetSuivant(), 0);
        ASSERT_EQ(oui.vues.size(), 1u);
        EXPECT_EQ(oui.vues[0].noMessage, 20);
        EXPECT_EQ(oui.vues[0].noExplication, 103);
        EXPECT_EQ(oui.vues[0].niveau, TypesDialogue::kNiveauInformation);
        EXPECT_EQ(oui.vues[0].sorte, TypesDialogue::kSorteOuiNon) << "a question";
        EXPECT_TRUE(agent->DemandeFermeture()) << "button 8 closes the check";
        // The flag is read here through the base class, as a field, and must agree with what
        // DemandeFermeture returns.
        const AgentTexteur& partage = *agent;
        EXPECT_TRUE(partage.estFermetureDemandee) << "the flag the application reads when a tool resumes";
        // Taken again, the flag is cleared first.
        Alertes non(TypesDialogue::kBoutonNon);
        // Taking the object again asks the question again, this time answered No. Without the
        // clearing, the earlier Yes would still ask for closing.
        EXPECT_EQ(agent->PrepareObjetSuivant(), 0);
        EXPECT_FALSE(agent->DemandeFermeture());
        EXPECT_FALSE(partage.estFermetureDemandee);
    }
}

TEST(TexteurWS, KindSixWritesRangesCountedFromTheEnd)
{
    HoteServices hote("NISI");
    // One hundred copies of five characters give exactly 500, which keeps the negative positions
    // below easy to follow.
    std::string texte;
    while (texte.size() < 500) texte += "abcd ";
    hote.Documents({{"Long", texte}});
    auto agent = Agent(hote, 6, {"Long"});
    EXPECT_EQ(agent->PrepareObjetSuivant(), 1);
    ASSERT_EQ(agent->maFinDocument, 500);
    EXPECT_TRUE(agent->CorrigeDansTexteur(10, 15, -1, 0, U("bbbbb"), false));
    agent->SelectionneIntervalle(20, 22, -1);
    // A start becomes debut - 500, and an end becomes fin - 500 - 1 because the host includes the
    // last character: [10, 15) is -490 to -486 and [20, 22) is -480 to -479. The replacement is as
    // long as the text it replaces, so 500 still holds for the second range.
    EXPECT_EQ(hote.Journal(), "setd -490 -486 bbbbb\npBgH -480 -479\n");
    EXPECT_EQ(hote.TexteDe("Long"), texte.substr(0, 10) + "bbbbb" + texte.substr(15));
}

TEST(TexteurWS, KindsNineAndTenWriteRelativeToTheSelectionAndKindFiveFromTheEnd)
{
    HoteServices hote("BOBO", "05020000");
    hote.Documents({{"Lettre", "Voici une lettre courte."}});
    // Kind 9: the object is the selected part; its positions count from
    // the selection's start.
    auto neuf = Agent(hote, 9, {"Lettre"});
    ASSERT_EQ(neuf->PrepareObjetSuivant(), 1);
    // The start is set by hand to act as a part selected at character 6 of the document.
    neuf->monDebutSelection = 6;
    EXPECT_TRUE(neuf->CorrigeDansTexteur(10, 16, -1, 0, U("LETTRE"), false));
    // From the start at 6, offset 10 becomes 10 - 6 + 1 = 5 and the end 16 becomes 16 - 6 = 10,
    // counted from 1 with the end included.
    EXPECT_EQ(hote.Journal(), "setd 5 10 LETTRE\n");
    // Kind 5: ranges from the end, and a replacement of the selection moves
    // the document's end.
    hote.Documents({{"Lettre", "Voici une lettre courte."}});
    auto cinq = Agent(hote, 5, {"Lettre"});
    ASSERT_EQ(cinq->PrepareObjetSuivant(), 1);
    ASSERT_EQ(cinq->maFinDocument, 24);
    // This sets the range that the replacement will use. With the end at 24, [10, 16) is sent as
    // -14 to -9, first to highlight it and then to write over it.
    cinq->SelectionneIntervalle(10, 16, -1);
    cinq->RemplaceMot(U("missive"));
    EXPECT_EQ(hote.Journal(), "pBgH -14 -9\nsetd -14 -9 missive\n");
    // "missive" has one character more than "lettre", so the end goes from 24 to 25. Later ranges
    // are counted from that end, and a stale value would shift them by one.
    EXPECT_EQ(cinq->maFinDocument, 25);
    EXPECT_EQ(hote.TexteDe("Lettre"), "Voici une missive courte.");
}

TEST(TexteurWS, KindFourRunsTheHostsScriptBeforeSelectingAWord)
{
    HoteServices hote("BOBO", "05000000");
    hote.Documents({{"Lettre", "Voici une lettre courte."}});
    auto agent = Agent(hote, 4, {"Lettre"});
    EXPECT_EQ(agent->PrepareObjetSuivant(), 1);
    // The first selection, 13 to 12, ends before it starts and so is empty, placed at the word's
    // beginning. The script runs next, and only then is the word itself selected, as 13 to 17.
    agent->SelectionneMot(12, 17);
    EXPECT_EQ(hote.Journal(), "slct 13 12\ndosc TexoCorrManu\nslct 13 17\n");
    // A plain interval is selected directly, without running the script: the journal gains a
    // single line.
    agent->SelectionneIntervalle(0, 5, -1);
    EXPECT_EQ(hote.Journal(), "slct 13 12\ndosc TexoCorrManu\nslct 13 17\nslct 1 5\n");
    // Its replacement goes to the document's selection.
    agent->RemplaceMot(U("Voilà"));
    // The selection left by the previous call is "Voici", characters 1 to 5, and that is what the
    // replacement overwrites.
    EXPECT_EQ(hote.TexteDe("Lettre"), "Voilà une lettre courte.");
    // Kind 3 shows nothing in the host.
    auto simple = Agent(hote, 3, {"Lettre"});
    simple->PrepareObjetSuivant();
    hote.Documents({{"Lettre", "Voici une lettre courte."}});
    simple->SelectionneIntervalle(0, 5, -1);
    EXPECT_EQ(hote.Journal(), "");
    // The agent still keeps the interval in its own fields, although the host received no command.
    EXPECT_EQ(simple->monDebutSelection, 0);
    EXPECT_EQ(simple->maFinSelection, 5);
}

TEST(TexteurWS, TheStarIsNotReportedByTheKindsThatUseIt)
{
    struct Cas {
        std::uint8_t sorte;
        const char* mot;
        bool signalable;
    };
    // Only the exact word "*" is kept silent, and only for kinds 3, 4, 9 and 10; "**" is reported
    // even by kind 4.
    for (const Cas& c :
         {Cas{3, "*", false}, Cas{4, "*", false}, Cas{9, "*", false}, Cas{10, "*", false}, Cas{5, "*", true},
          Cas{6, "*", true}, Cas{13, "*", true}, Cas{3, "mot", true}, Cas{4, "**", true}}) {
        TexteurWS agent(c.sorte);
        // The question exists in two forms, for a UniChaine and for a std::string. Both are
        // checked with each case, so that they cannot drift apart.
        EXPECT_EQ(agent.MotEstSignalable(U(c.mot)), c.signalable) << int(c.sorte) << " " << c.mot;
        // As the corrector asks it: the word's 8-bit text.
        const IAgentTexteur& controleur = agent;
        EXPECT_EQ(controleur.MotEstSignalable(std::string(c.mot)), c.signalable) << int(c.sorte) << " " << c.mot;
    }
}

TEST(TexteurWS, TheBlockAndTheLivenessComeFromTheHost)
{
    HoteServices hote("ABCD");
    hote.Documents({{"Lettre", "Le chat dort."}});
    auto agent = Agent(hote, 3, {"Lettre"});
    ASSERT_EQ(agent->PrepareObjetSuivant(), 1);
    UniChaine bloc;
    agent->DonneBloc(3, 7, bloc);
    EXPECT_EQ(std::string(bloc.PreteCString(UniChaine::kCodageUTF8)), "chat");
    // The end 400 is brought back to 13, so only characters 10 to 12 are returned.
    agent->DonneBloc(10, 400, bloc);
    EXPECT_EQ(std::string(bloc.PreteCString(UniChaine::kCodageUTF8)), "rt.") << "bounded by the text";
    EXPECT_FALSE(agent->DocEstMort());
    // The agent is not told of the change: the probe has to find out from the host that "Lettre"
    // is no longer among its documents.
    hote.Documents({{"Autre", "Le chat dort."}});
    EXPECT_TRUE(agent->DocEstMort()) << "the document is gone";
}

TEST(TexteurWS, TheRequestServerGetsAnAgentForABatchList)
{
    HoteServices hote("ABCD");
    hote.Documents({{"Lettre", "Le chat dort."}});
    // The server obtains its agents through a registered factory, so this must come before the
    // first batch is prepared.
    EnregistreFabriqueTexteurWS();
    Alertes alertes;
    AEDesc reponse;
    DonneServeurRequetesExternes().MetsSignatureDe(
        [](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("ABCD"); });
    DonneServeurRequetesExternes().PrepareVerificationLot(hote.Lot({"Lettre"}), reponse);
    EXPECT_TRUE(DonneServeurRequetesExternes().AVerificationLot());
    // The first batch is still waiting when this one is refused. The refusal leaves nothing
    // waiting, not even the earlier agent.
    DonneServeurRequetesExternes().PrepareVerificationLot(hote.Lot({"Lettre"}, false), reponse);
    EXPECT_FALSE(DonneServeurRequetesExternes().AVerificationLot()) << "a batch that is not a list";
    ASSERT_FALSE(alertes.vues.empty());
    EXPECT_EQ(alertes.vues.back().noMessage, 22);
}

// The application's side of the request server, recording the commands.
class CommandesEssai : public ServicesRequetes {
public:
    // The agents received with the commands belong to this object, which keeps them until the end
    // of the test and deletes them here.
    ~CommandesEssai() override
    {
        for (AgentTexteur* a : agents) delete a;
    }
    // A command may come without an agent: it is still written to the journal, as kind then
    // number, and there is simply nothing to keep for deletion.
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine&) override
    {
        journal.push_back(std::to_string(sorte) + " " + std::to_string(numero));
        if (agent != nullptr) agents.push_back(agent);
    }
    // Answers that no open checker matches, whatever is asked.
    AgentTexteur* TrouveTexteur(int, const char*, long, const char*) override { return nullptr; }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}
    std::vector<std::string> journal;
    std::vector<AgentTexteur*> agents;
};

TEST(TexteurWS, TheBatchsCommandIsAskedAtTheDeferredStepAndTheLaunchersCommandTakesAnEmptyOne)
{
    HoteServices hote("CSOm");
    hote.Documents({{"Mot", "  bonjour  "}, {"Phrase", "Le chat dort."}});
    EnregistreFabriqueTexteurWS();
    EnregistreFamilleMenuServices();
    LanceurMenuServices lanceur;
    LanceurMenuServices::MetsInstance(&lanceur);
    CommandesEssai commandes;
    ServeurRequetesExternes& serveur = DonneServeurRequetesExternes();
    // The server is reached through a global function and keeps a pointer to this local object, so
    // the pointer is withdrawn at the end, before commandes is destroyed.
    serveur.MetsServices(&commandes);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("MiKe"); });
    struct Cas {
        const char* cas;
        std::vector<std::string> lot;
        bool lance;
        const char* commande;  // "" for none
        bool alerte55;
    };
    const Cas cas[] = {
        {"a text: the corrector", {"Phrase"}, false, "1 0", false},
        {"one word: the dictionaries", {"Mot"}, false, "2 0", false},
        {"an empty batch: message 55, nothing run", {}, false, "", true},
        {"an empty batch after the launcher ran for the synonyms", {}, true, "2 2", false},
        {"a text after the launcher ran: its command replaces the corrector", {"Phrase"}, true, "2 2", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        commandes.journal.clear();
        // The launcher is armed anew with command 2, 2 for every case. That is why "2 2" is the
        // expected command wherever the launcher ran, and "1 0" or "2 0" where the batch alone
        // decides.
        lanceur.Arme(hote.Psn(), LanceurMenuServices::kCreateurClient, 2, 2);
        lanceur.jeSuisArme = false;
        lanceur.MetsALance(c.lance);
        Alertes alertes;
        AEDesc reponse;
        serveur.PrepareVerificationLot(hote.Lot(c.lot), reponse);
        // Even an empty batch is waiting at this point: that it holds nothing is only found out at
        // the next step, when the object is taken.
        ASSERT_TRUE(serveur.AVerificationLot());
        // The commands run during this call, so the journal is examined only after it.
        serveur.SersVerificationLot();
        if (*c.commande != '\0') {
            ASSERT_EQ(commandes.journal.size(), 1u);
            EXPECT_EQ(commandes.journal[0], c.commande);
        } else {
            EXPECT_TRUE(commandes.journal.empty());
        }
        bool vu55 = false;
        // The whole list is searched, so the check does not depend on message 55 being the first
        // or the only alert.
        for (const auto& a : alertes.vues) vu55 = vu55 || a.noMessage == 55;
        EXPECT_EQ(vu55, c.alerte55);
        // This holds in every case: either the flag was never set, or serving the batch consumed
        // it, whether the batch was empty or held a text.
        EXPECT_FALSE(lanceur.ALance()) << "the launcher's command is taken once";
    }
    serveur.MetsServices(nullptr);
    LanceurMenuServices::MetsInstance(nullptr);
}

}  // namespace
