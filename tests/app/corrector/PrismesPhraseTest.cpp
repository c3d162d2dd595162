// The prisms of a shown sentence: the classing and counting of a word's
// detections, the filter entries of a detection, the long sentence, the
// ranges made mostly of quoted tokens and the repetitions.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <set>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/sRepetitionsMot.h"
#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "dictionaries/DonneesFamilles.h"
#include "dictionaries/FamillesMots.h"
#include "engine/words/CellulePhrase.h"
#include "guides/GuidesRegles.h"
#include "platform/sys/Dossiers.h"
#include "tests/app/corrector/ChoixEssai.h"
#include "tests/app/corrector/PhrasesMontrees.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/dictionaries/EcrivainDonneesFamilles.h"
#include "tests/guides/GuidesEssai.h"

namespace {

using phrases_montrees::kDeuxSens;
using phrases_montrees::Lecture;
using phrases_montrees::PhrasesMontrees;

// Guide entries of four rule numbers (categories): an error of sub-class 74, an error of
// the syntax family without alert prism, an error of sub-class 75, an
// alert of prism 150.
struct Guides {
    // The keys are message categories. Signale puts the same number in its message, and that is
    // how a detection reaches its entry here: category 400 leads to sub-class 74, and 403 to no
    // sub-class but to alert prism 150.
    Guides() : guides(GuidesAuxCategories({{400, {74, 0}}, {401, {99, 0}}, {402, {75, 0}}, {403, {0, 150}}}))
    {
        InstalleGuidesRegles(&guides);
    }
    // A destructor body runs before the members are destroyed, so the installed pointer is
    // withdrawn while guides still exists.
    ~Guides() { InstalleGuidesRegles(nullptr); }
    GuidesRegles guides;
};

// Returns a copy, so the result does not depend on the lifetime of the lent C string. A null
// conversion gives an empty string, which an EXPECT_EQ can then report instead of crashing.
std::string UTF8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s == nullptr ? std::string() : std::string(s);
}

// The order of the members matters: a is a reference into banc, and each ChoixEssai points to the
// record and to a message. Members are destroyed in reverse order, so the choices go first, then
// the messages, then the bench, and last the guides.
class PrismesPhrase : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so the tests below can use
    // a without checking it again.
    void SetUp() override { ASSERT_NE(a, nullptr); }
    // The word at token 1 carries one message of the category.
    ChoixEssai& Signale(std::uint16_t categorie, std::uint16_t gravite, int sorte)
    {
        // Held through unique_ptr because the next line passes on the message's raw address, which
        // must stay the same when the vector grows.
        messages.emplace_back(new MessageEssai("Texte.\r", 300, gravite, 0, categorie));
        choix.emplace_back(new ChoixEssai(a, 1, sorte, {{messages.back().get()}}, {1}));
        // A second call replaces the choice at token 1. The earlier ChoixEssai stays alive in the
        // vector, so a reference returned before is still valid.
        banc.choix[1] = &choix.back()->choix;
        return *choix.back();
    }

    Guides guides;
    AffichageAChoix banc{"Il vient a la gare."};
    Affichage*& a = banc.a;
    std::vector<std::unique_ptr<MessageEssai>> messages;
    std::vector<std::unique_ptr<ChoixEssai>> choix;
};

// One message of category 400 must count once at each step of its chain: sub-class 74, its class
// 73, and 72 above. The indices 2, 1 and 0 of the error tables are those prisms less 72. Prism 70
// also rises, although CompteDetection alone, given 74, leaves it at 0, so that count has to come
// from CompteMot itself.
TEST_F(PrismesPhrase, ErreurDeSousClasseComptee)
{
    ChoixEssai& c = Signale(400, 2, 7);
    sStats s;
    std::set<std::uint16_t> prismes;
    a->CompteMot(Affichage::kModeCompte, 0, c.souligne.get(), nullptr, nullptr, &prismes, &s);
    EXPECT_EQ(s.tabOccurPrisme[74], 1);
    EXPECT_EQ(s.tabOccurPrisme[73], 1);
    EXPECT_EQ(s.tabOccurPrisme[72], 1);
    EXPECT_EQ(s.tabOccurPrisme[70], 1);
    EXPECT_EQ(s.tabErreursMajeures[2], 1);
    EXPECT_EQ(s.tabErreursMajeures[1], 1);
    EXPECT_EQ(s.tabErreursMajeures[0], 1);
    EXPECT_EQ(s.tabErreursMineures[2], 0);
    EXPECT_EQ(s.nbErreurs, 1);
    EXPECT_EQ(s.nbErreursNC, 1);
    // The collected set holds just the chain from 72 down to the sub-class. Prism 70 is counted
    // above but does not appear here.
    EXPECT_EQ(prismes, (std::set<std::uint16_t>{72, 73, 74}));
}

// A corrected error stays in nbErreurs but leaves nbErreursNC, and its table entry moves from the
// major errors to the corrected ones. An ignored word counts nowhere.
TEST_F(PrismesPhrase, ErreurCorrigeeEtMotIgnore)
{
    ChoixEssai& c = Signale(400, 2, 7);
    c.souligne->MetsEtat(2);  // corrected
    sStats s;
    a->CompteMot(Affichage::kModeCompte, 0, c.souligne.get(), nullptr, nullptr, nullptr, &s);
    EXPECT_EQ(s.nbErreurs, 1);
    EXPECT_EQ(s.nbErreursNC, 0);
    EXPECT_EQ(s.tabErreursCorrigees[2], 1);
    EXPECT_EQ(s.tabErreursMajeures[2], 0);
    c.souligne->MetsEtat(1);  // ignored: nothing
    // A second, fresh record, because the first already holds the corrected error and would hide
    // whether the ignored word adds anything.
    sStats t;
    a->CompteMot(Affichage::kModeCompte, 0, c.souligne.get(), nullptr, nullptr, nullptr, &t);
    EXPECT_EQ(t.nbErreurs, 0);
    EXPECT_EQ(t.tabOccurPrisme[70], 0);
}

// Category 401 has sub-class 99 and no alert prism in the guide, so the prism cannot be read from
// the entry and 152 is expected instead. The message has the same gravity 2 as the error tests,
// but the choice is of kind 3, so it goes to the alert tables and not to the major errors.
TEST_F(PrismesPhrase, AlerteDeLaFamilleSyntaxe)
{
    ChoixEssai& c = Signale(401, 2, 3);
    EXPECT_EQ(a->PrismeDeDetection(&c.choix, &messages.back()->m), 152);
    sStats s;
    a->CompteMot(Affichage::kModeCompte, 0, c.souligne.get(), nullptr, nullptr, nullptr, &s);
    EXPECT_EQ(s.nbAlertes, 1);
    EXPECT_EQ(s.tabOccurPrisme[152], 1);
    // The alert table is indexed by prism less 127, so 152 lands at 25 and index 0 holds the total
    // of prism 127.
    EXPECT_EQ(s.tabAlertes[152 - 127], 1);
    EXPECT_EQ(s.tabAlertes[0], 1);  // P_Alertes
    EXPECT_EQ(s.tabErreursMajeures[0], 0);
}

// The entries go from wide to narrow along the chain of the detection: 72 for errors, 73 for the
// class, 75 for the sub-class. Each offers the filter at one level, and its text names the class
// or sub-class concerned.
TEST_F(PrismesPhrase, TroisEntreesDeFiltre)
{
    ChoixEssai& c = Signale(402, 2, 7);
    std::vector<CtrlCorrecteur::sTitreListe> entrees;
    a->DonneFiltresPrismes(c.souligne.get(), entrees);
    // Fatal on purpose: the checks below index the vector directly.
    ASSERT_EQ(entrees.size(), 3u);
    EXPECT_EQ(entrees[0].prisme, 72);
    EXPECT_EQ(UTF8(entrees[0].texte), "N’afficher que les erreurs");
    EXPECT_EQ(entrees[1].prisme, 73);
    EXPECT_EQ(UTF8(entrees[1].texte), "N’afficher que les erreurs de même classe (Orthographe)");
    EXPECT_EQ(entrees[2].prisme, 75);
    EXPECT_EQ(UTF8(entrees[2].texte), "N’afficher que les erreurs de même sous-classe (Diacritiques)");
    for (const auto& e : entrees) {
        EXPECT_EQ(e.sorte, CtrlCorrecteur::sTitreListe::kPrisme);
        EXPECT_TRUE(e.choisi);
    }
    // An alert's entries read "alertes".
    ChoixEssai& alerte = Signale(403, 0, 3);
    // Emptied so that entry 0 is the alert's own, whether the call appends to the vector or
    // replaces its content.
    entrees.clear();
    a->DonneFiltresPrismes(alerte.souligne.get(), entrees);
    ASSERT_FALSE(entrees.empty());
    EXPECT_EQ(UTF8(entrees[0].texte), "N’afficher que les alertes");
}

// With a selection, a prism is kept if it is the selected one or lies below it: 72 keeps 74, but
// 74 does not keep its parent 73. With no selection (0), counting and listing keep a non-zero
// prism, while collecting keeps nothing.
TEST_F(PrismesPhrase, PrismeSousLaSelection)
{
    struct Cas {
        std::uint16_t selection;
        int mode;
        std::uint16_t prisme;
        bool retenu;
    } cas[] = {
        {0, Affichage::kModeCompte, 74, true},     {0, Affichage::kModePrismes, 331, true},
        {0, Affichage::kModeCompte, 0, false},     {72, Affichage::kModeCollecte, 74, true},
        {73, Affichage::kModeCollecte, 74, true},  {74, Affichage::kModeCollecte, 74, true},
        {74, Affichage::kModeCollecte, 73, false}, {98, Affichage::kModeCollecte, 74, false},
        {127, Affichage::kModeMontre, 152, true},  {72, Affichage::kModeMontre, 152, false},
        {0, Affichage::kModeCollecte, 74, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Affichage::PrismeEstRetenu(c.selection, c.mode, c.prisme), c.retenu)
            << c.selection << " " << c.mode << " " << c.prisme;
}

TEST_F(PrismesPhrase, ErreurHorsDeLaSelectionNonCollectee)
{
    Signale(400, 2, 7);
    std::vector<std::int32_t> plages;
    std::vector<std::uint16_t> prismes;
    // No corrector: mode 1 has no current prism, nothing is collected.
    ListeD liste;
    // The cursor given to InspectePhrase must stand on the inspected sentence, so the record is
    // put in a list of its own and one step of the iterator brings the cursor onto it.
    liste.AjouteFin(a);
    IterListe it(&liste);
    void* v = nullptr;
    it.Suivant(&v);
    a->InspectePhrase(Affichage::kModeCollecte, it, &plages, &prismes, nullptr, false);
    EXPECT_TRUE(plages.empty());
    // The record comes from banc and is only borrowed here, so it is taken out of the list before
    // the list goes out of scope.
    liste.Vide();
}

// ---- The long sentence and the ranges of quoted tokens

TEST(PrismesPhraseLongue, SeuilAtteintOuNon)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    Affichage* a = p.Ajoute("Le chat dort sur le tapis.");
    ASSERT_NE(a, nullptr);
    // The threshold is set to the sentence's own word count, one above it, then one below. A
    // sentence is long when its count reaches the threshold: with 6 words, thresholds 6 and 5
    // report it and 7 does not.
    for (const int ecart : {0, 1, -1}) {
        installees.prefs.mesReglagesPrisme.longueurPhrases = static_cast<std::uint16_t>(a->monNbMots + ecart);
        std::vector<std::int32_t> plages;
        std::vector<std::uint16_t> prismes;
        a->InspectePhrase(Affichage::kModeCompte, p.Curseur(0), &plages, &prismes, nullptr, false);
        // Prism 173 must appear exactly once, so a sentence reported twice would fail as well.
        const bool longue = std::count(prismes.begin(), prismes.end(), 173) == 1;
        EXPECT_EQ(longue, ecart <= 0) << ecart;
    }
}

// A range is set aside when at least n - 2 of its n tokens carry the mark. For 10 tokens that
// means 8, so 7 marks keep the range and the eighth drops it.
TEST(PrismesPhraseMarques, HuitSurDixEcarteSeptGarde)
{
    PrefsInstallees installees;
    installees.prefs.mesReglagesPrisme.exclureCitTournuresPassives = 1;
    PhrasesMontrees p;
    Affichage* a = p.Ajoute("un deux trois quatre cinq six sept huit neuf dix onze.");
    ASSERT_NE(a, nullptr);
    ASSERT_GE(a->monNbJetons, 10);
    // A range is packed into one number: the first token from bit 0, the end token (not included)
    // from bit 9 and the prism from bit 18. This one covers tokens 0 to 9 for prism 175.
    const std::uint32_t plage = 0u | 10u << 9 | 175u << 18;
    JetonPhrase* jetons = a->maPhrase->mesJetons;
    for (int i = 0; i < 7; ++i) jetons[i].marques |= 0x40;
    EXPECT_FALSE(a->PlageSurtoutMarquee(plage));
    jetons[7].marques |= 0x40;
    EXPECT_TRUE(a->PlageSurtoutMarquee(plage));
    // Without its setting the range is kept.
    installees.prefs.mesReglagesPrisme.exclureCitTournuresPassives = 0;
    EXPECT_FALSE(a->PlageSurtoutMarquee(plage));
    // Two tokens of three marked: at least n - 2.
    installees.prefs.mesReglagesPrisme.exclureCitTournuresPassives = 1;
    // ~0x40 is an int with its high bits set. The cast brings it down to 0xBF, so just the mark is
    // cleared and the other bits of each token stay.
    for (int i = 0; i < 11; ++i) jetons[i].marques &= static_cast<std::uint8_t>(~0x40);
    jetons[0].marques |= 0x40;
    // Three tokens need 3 - 2 = 1 mark, so token 0 alone is enough. The next range starts at token
    // 1, leaves that mark out and is kept.
    EXPECT_TRUE(a->PlageSurtoutMarquee(0u | 3u << 9 | 175u << 18));
    EXPECT_FALSE(a->PlageSurtoutMarquee(1u | 4u << 9 | 175u << 18));  // none marked
}

// ---- Repetitions

// "chat et chat ." with the two "chat" of number 7 and threshold 1 (or 2).
std::vector<sInfoMot> ChatEtChat(std::uint32_t seuil)
{
    // One reading per token, in order. Ajoute reads the vector at each token index after the
    // callback, so a list assigned whole must not be shorter than the sentence. "et" and the full
    // stop have no direction flags and so look for no repetition.
    return {Lecture(7, 45, 2, kDeuxSens | seuil), Lecture(8, 100, 0, 0), Lecture(7, 45, 2, kDeuxSens | seuil),
            Lecture(0, 0, 0, 0)};
}

TEST(PrismesRepetitions, SeuilUnOuDeuxDansLaPhrase)
{
    PrefsInstallees installees;
    // Each "chat" has just one other occurrence in the sentence. That satisfies the default
    // threshold of one, but not kSeuilDeux, which must leave the list empty.
    for (const std::uint32_t seuil : {0u, sInfoMot::kSeuilDeux}) {
        PhrasesMontrees p;
        Affichage* a = p.Ajoute("chat et chat.", [&](std::vector<sInfoMot>& l) { l = ChatEtChat(seuil); });
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->monNbJetons, 4);
        std::vector<std::int32_t> plages;
        std::vector<std::uint16_t> prismes;
        a->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(0), &plages, &prismes, nullptr);
        if (seuil == 0) {
            // Both occurrences: the second has one before it, the first one
            // after it.
            ASSERT_EQ(plages.size(), 2u);
            const std::int32_t second = a->mesDebutsJetons[2];
            // A collected range has its start in the upper 16 bits, relative to the sentence. Here
            // the second "chat" starts after "chat et ", at 8. The cast to unsigned keeps the
            // shift from copying a sign bit.
            EXPECT_EQ(static_cast<std::uint32_t>(plages[1]) >> 16, static_cast<std::uint32_t>(second));
            // The two vectors are filled in step, one prism for each range.
            EXPECT_EQ(prismes, (std::vector<std::uint16_t>{172, 172}));
        } else {
            EXPECT_TRUE(plages.empty());
        }
    }
}

// The search passes over the middle sentence, whose word has number 9, and finds number 7 in the
// first one. Just one range results, because a search reports the words of its own sentence and
// not the places where they occurred before.
TEST(PrismesRepetitions, MotRepeteDansLaPhraseSuivante)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    p.Ajoute("Le chat dort.", [](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens); });
    p.Ajoute("Un chien passe.", [](std::vector<sInfoMot>& l) { l[1] = Lecture(9, 45, 2, kDeuxSens); });
    Affichage* c = p.Ajoute("Le chat rit.", [](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens); });
    ASSERT_NE(c, nullptr);
    std::vector<std::int32_t> plages;
    c->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(2), &plages, nullptr, nullptr);
    EXPECT_EQ(plages.size(), 1u);
    // The repetitions of one word: its occurrence two sentences before.
    sRepetitionsMot mot;
    // The last argument narrows the search to the token named here and receives its occurrences,
    // each with the record and the token where it was found.
    mot.monJeton = 1;
    c->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(2), nullptr, nullptr, &mot);
    EXPECT_EQ(mot.estRepete, 1);
    ASSERT_EQ(mot.mesOccurrences.size(), 1u);
    EXPECT_EQ(mot.mesOccurrences[0].monAffichage, p.affichages[0]);
    EXPECT_EQ(mot.mesOccurrences[0].monPremierJeton, 1);
    // The word of the middle sentence repeats nothing.
    sRepetitionsMot autre;
    autre.monJeton = 1;
    p.affichages[1]->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(1), nullptr, nullptr, &autre);
    EXPECT_EQ(autre.estRepete, 0);
    EXPECT_TRUE(autre.mesOccurrences.empty());
}

TEST(PrismesRepetitions, PhraseSeuleEtParagraphe)
{
    PrefsInstallees installees;
    // The second sentence opens a new paragraph, so a word limited to its sentence and one limited
    // to its paragraph must both ignore the first sentence. The value 0 sets no limit and proves
    // that the repetition would otherwise be found.
    for (const std::uint32_t limite : {sInfoMot::kPhraseSeule, sInfoMot::kParagrapheSeul, 0u}) {
        PhrasesMontrees p;
        p.Ajoute("Le chat dort.", [&](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens | limite); });
        Affichage* b = p.Ajoute(
            "Le chat rit.", [&](std::vector<sInfoMot>& l) { l[1] = Lecture(7, 45, 2, kDeuxSens | limite); }, true);
        ASSERT_NE(b, nullptr);
        std::vector<std::int32_t> plages;
        b->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(1), &plages, nullptr, nullptr);
        EXPECT_EQ(plages.size(), limite == 0 ? 1u : 0u) << limite;
    }
}

TEST(PrismesRepetitions, FamillesDeMots)
{
    PrefsInstallees installees;
    FamillesMots familles;
    // Numbers 7 and 8 differ but share member 101, so the two words repeat each other once the
    // family setting is on. With it off, just equal numbers count.
    familles.AjouteFamille(7, {100, 101});
    familles.AjouteFamille(8, {101});
    FamillesMots::Installe(&familles);
    for (const bool avecFamilles : {false, true}) {
        installees.prefs.mesReglagesPrisme.repetitionsFamille = avecFamilles ? 1 : 0;
        PhrasesMontrees p;
        Affichage* a = p.Ajoute("chat et chaton.", [](std::vector<sInfoMot>& l) {
            l[0] = Lecture(7, 45, 2, kDeuxSens);
            l[2] = Lecture(8, 45, 2, kDeuxSens);
        });
        ASSERT_NE(a, nullptr);
        std::vector<std::int32_t> plages;
        a->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(0), &plages, nullptr, nullptr);
        EXPECT_EQ(plages.size(), avecFamilles ? 2u : 0u);
    }
    // The installed table is a local object, so it is withdrawn before it goes out of scope. The
    // checks below then meet the process's own table.
    FamillesMots::Installe(nullptr);
    // The process's own table: the default entry for every number.
    EXPECT_TRUE(FamillesMots::Donne().DonneFamille(7).empty());
    EXPECT_FALSE(FamillesMots::Donne().PartagentMembre(7, 8));
}

// With the word-family file in the data folder and no table installed, the
// repetitions read the families from it: two lexemes of one family repeat.
TEST(PrismesRepetitions, FamillesDuFichierDeDonnees)
{
    PrefsInstallees installees;
    installees.prefs.mesReglagesPrisme.repetitionsFamille = 1;
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("prismes-familles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    EcrivainDonneesFamilles e;
    e.familles = {{7, 8}, {9}};
    // Called once the families are filled and before the file is written.
    e.DeduisFamillesDuMot();
    e.Ecris(dossier / DonneesFamilles::kNomFichier);
    plat::MetsDossierDonneesInstallees(dossier.string());
    // Data loaded earlier is released after the folder changes, so that the families are read from
    // the file just written.
    LibereDonneesFamilles();
    // Number 8 is in the family of 7, so both words are reported. Number 9 is alone in its own
    // family and gives nothing.
    for (const std::int32_t autre : {8, 9}) {
        PhrasesMontrees p;
        Affichage* a = p.Ajoute("porteur et porte.", [&](std::vector<sInfoMot>& l) {
            l[0] = Lecture(7, 45, 2, kDeuxSens);
            l[2] = Lecture(autre, 45, 2, kDeuxSens);
        });
        ASSERT_NE(a, nullptr);
        std::vector<std::int32_t> plages;
        a->ChercheRepetitions(Affichage::kModeCompte, p.Curseur(0), &plages, nullptr, nullptr);
        EXPECT_EQ(plages.size(), autre == 8 ? 2u : 0u) << autre;
    }
    // Released again before the folder is deleted, so that the families of this test do not reach
    // the tests that follow.
    LibereDonneesFamilles();
    plat::MetsDossierDonneesInstallees("");
    std::filesystem::remove_all(dossier);
}

TEST(PrismesRepetitions, CompteRepetitions)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    Affichage* a = p.Ajoute("chat et chat.", [](std::vector<sInfoMot>& l) { l = ChatEtChat(0); });
    ASSERT_NE(a, nullptr);
    sStats s;
    // A fresh record holds -1 for prism 172. Starting from 0 makes the expected value the plain
    // number of repetitions.
    s.tabOccurPrisme[172] = 0;
    a->CompteRepetitions(s, p.Curseur(0));
    EXPECT_EQ(a->monNbRepetitions, 2);
    EXPECT_EQ(s.tabOccurPrisme[172], 2);
    EXPECT_EQ(s.tabOccurPrisme[171], 2);  // P_Style, its parent
}

// ---- The ranges of the selected prism and the steps between them

TEST(PrismesPlages, PasDUnePlageALAutre)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    Affichage* a = p.Ajoute("chat et chat.", [](std::vector<sInfoMot>& l) { l = ChatEtChat(0); });
    ASSERT_NE(a, nullptr);
    const IterListe ici = p.Curseur(0);
    std::vector<std::int32_t> plages;
    // The filter off: no range.
    a->DonnePlagesPrisme(Affichage::kModeCollecte, ici, plages);
    EXPECT_TRUE(plages.empty());
    p.ctrl.monFiltreEstActif = true;
    p.ctrl.monCodePrisme = 172;
    a->DonnePlagesPrisme(Affichage::kModeCollecte, ici, plages);
    ASSERT_EQ(plages.size(), 2u);
    const std::int32_t d0 = a->maPosition + a->mesDebutsJetons[0];
    const std::int32_t d2 = a->maPosition + a->mesDebutsJetons[2];
    // -1 lies before the text, so the first step forward finds the first range. InspectionSuivante
    // and InspectionPrecedente read the current range from d and f and write the new one there.
    std::int32_t d = -1;
    std::int32_t f = -1;
    ASSERT_TRUE(a->InspectionSuivante(d, f, ici));
    EXPECT_EQ(d, d0);
    EXPECT_EQ(f, d0 + 4);
    ASSERT_TRUE(a->InspectionSuivante(d, f));  // through the corrector's list
    EXPECT_EQ(d, d2);
    EXPECT_FALSE(a->InspectionSuivante(d, f, ici));
    EXPECT_EQ(d, d2);  // left as it was
    ASSERT_TRUE(a->InspectionPrecedente(d, f, ici));
    EXPECT_EQ(d, d0);
    // Already on the first range, so there is nothing before it.
    EXPECT_FALSE(a->InspectionPrecedente(d, f));
    std::int32_t td = 0;
    std::int32_t tf = 0;
    ASSERT_TRUE(a->ChercheInspectionContenant(d2 + 1, d2 + 2, ici, td, tf));
    EXPECT_EQ(td, d2);
    EXPECT_EQ(tf, d2 + 4);
    // Position d0 + 4 is the end of the first "chat", which is not part of its range, so a
    // selection that starts there lies in no range.
    EXPECT_FALSE(a->ChercheInspectionContenant(d0 + 4, d0 + 5, ici, td, tf));  // "et"
    // A range counts once the given end reaches its own end. Up to d2 + 4 both are complete and
    // the result is 2; one character less leaves out the second and gives 1.
    EXPECT_EQ(a->CompteInspectionsAvant(d2, d2 + 4, ici), 2);
    EXPECT_EQ(a->CompteInspectionsAvant(d2, d2 + 3, ici), 1);
    EXPECT_EQ(a->CompteInspectionsAvant(d0, d0 + 4, ici), 1);
    // A heading prism gives nothing of its own.
    p.ctrl.monCodePrisme = 171;
    plages.clear();
    a->DonnePlagesPrisme(Affichage::kModeCollecte, ici, plages);
    EXPECT_TRUE(plages.empty());
}

// ---- Word frequencies

TEST(PrismesMots, FrequencesDesMots)
{
    PrefsInstallees installees;
    PhrasesMontrees p;
    Affichage* a = p.Ajoute("chat et chat.", [](std::vector<sInfoMot>& l) {
        l = ChatEtChat(0);
        // Replaces the all-zero reading of the full stop with one of class 6, which keeps it out
        // of the table: four tokens give two entries.
        l[3] = Lecture(0, 0, 6, 0);  // a sign: not counted
    });
    ASSERT_NE(a, nullptr);
    sStats s;
    a->CompteMotsPourStats(s.freqMots, s.freqEtymo);
    unsigned int n = 0;
    // The key joins number, category and class, so the two "chat" fall on one entry with a count
    // of 2.
    EXPECT_TRUE(s.freqMots.Contient(sNoMotCateg{7, 45, 2}, &n));
    EXPECT_EQ(n, 2u);
    EXPECT_TRUE(s.freqMots.Contient(sNoMotCateg{8, 100, 0}, &n));
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(s.freqMots.DonneNbElements(), 2u);
    EXPECT_EQ(s.freqEtymo.DonneNbElements(), 0u);  // no etymology installed
}

}  // namespace
