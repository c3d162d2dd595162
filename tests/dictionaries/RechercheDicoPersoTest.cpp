// The personal dictionary's searches on a store written by the test writer
// in the support folder of the process, beside a small lexicon of our own.

#include "dictionaries/RechercheDicoPerso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/io/DossiersApplication.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "engine/words/Analex.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

using bdx::InfoPourFormeDico;
using bdx::ListeInfoPourFormeDico;
using bdx::RechercheDicoPerso;
using dico_perso_essai::EcrisDicoPerso;
using dico_perso_essai::MotEssai;
using outils_fichiers::DossierTemporaire;
using outils_fichiers::VariableTemporaire;

// Source literals are UTF-8, so accented texts reach the search as characters and not as raw
// bytes; Utf8 goes the other way, which lets the expectations compare and print std::string.
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Keeps the order of the list. Tests about ranking compare it as it stands; those about which
// words match sort the result first.
std::vector<std::string> Formes(const ListeInfoPourFormeDico& l)
{
    std::vector<std::string> v;
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(Utf8(l[i].maForme));
    return v;
}

// Keeps the last delivery and counts them all. The tests read these fields as soon as Recherche
// returns, with no wait, so they also depend on the personal search calling its receiver before it
// returns.
class Receveur : public bdx::ReceveurRechercheDico {
public:
    void RecoisResultatsRecherche(bdx::RechercheDico* source, const UniChaine& motif,
                                  const ListeInfoPourFormeDico& resultats) override
    {
        // The count tells an empty delivery from no delivery at all, which the list alone cannot
        // show.
        ++appels;
        maSource = source;
        monMotif = Utf8(motif);
        // The list arrives by const reference, so a copy is kept for the test to read after the
        // call.
        mesResultats = resultats;
    }
    int appels = 0;
    bdx::RechercheDico* maSource = nullptr;
    std::string monMotif;
    ListeInfoPourFormeDico mesResultats{16};
};

// The store of the process, which can be made to answer as a store being
// reloaded does (no reader let in).
class DicoEnRechargement : public DicoUsagerDisque {
public:
    // The flag is tested first: while it is set the base lock is never tried, so a refusal leaves
    // no reader counted in the store.
    bool EssaieVerrouilleLecteur() override { return !enRechargement && DicoUsagerDisque::EssaieVerrouilleLecteur(); }
    std::atomic<bool> enRechargement{false};
};

// The functions given to InstalleDicoUsager capture nothing and reach the store through this
// global. SetUp creates the object and the installed destroy function deletes it and clears the
// pointer.
DicoEnRechargement* gDico = nullptr;

// The words' store in the user's support folder, and the lexicon; the
// searches are made once both are there. The process computes its support
// folder once (XDG_DATA_HOME/Quorel when it first asks): the store is
// written there, which must be a temporary folder, and removed after the
// test.
class RechercheDicoPersoEssai : public testing::Test {
protected:
    void SetUp() override
    {
        std::string erreur;
        EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
        // Two nouns that are in the lexicon and not in the personal store; «mot» later serves to
        // show that a lexicon word is no result of the personal search.
        for (const char* forme : {"mot", "objet"}) ecrivain.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        ASSERT_TRUE(ecrivain.Termine(&erreur)) << erreur;
        essai_lexique::InstalleLexique(ecrivain);
        monSupport = DonneDossierSupportUtilisateur().CheminPOSIX();
        // rfind from position 0 can match only at the start, so 0 means that the path begins with
        // /tmp/. Any other folder ends SetUp here, before the directory is created, and the test
        // body does not run.
        ASSERT_EQ(monSupport.rfind("/tmp/", 0), 0u) << monSupport;
        // The path stays that of the first test of the process, although each test makes its own
        // temporary folder and sets the variable again. The folder may therefore be gone by now
        // and is made again when needed.
        std::filesystem::create_directories(monSupport);
        // The analyser's fallback reading.
        Analex::MetsConstructeurMotsEternels(
            [](TableMotsEternels& table, Analex&) { table.Mets(251, essai_mots::Prototype(table, "objet", 45, 251)); });
        // The default process-wide store is destroyed before the test's own store takes its place,
        // so that the searches find the one whose flag the test controls.
        DicoUsagerDisque::DetruisInstance();
        gDico = new DicoEnRechargement;
        InstalleDicoUsager([]() -> IDicoUsager* { return gDico; },
                           [] {
                               delete gDico;
                               gDico = nullptr;
                           });
    }
    void TearDown() override
    {
        // The search goes first, since it works on the store destroyed next. The destroy function
        // is called while it is still installed; uninstalling comes last.
        recherche.reset();
        DetruisDicoUsagerInstalle();
        InstalleDicoUsager(nullptr);
        // With an error code, a folder that cannot be listed gives an empty loop instead of an
        // exception. The prefix covers the store and the names derived from it, such as its
        // numbered backups.
        std::error_code erreur;
        for (const auto& f : std::filesystem::directory_iterator(monSupport, erreur))
            if (f.path().filename().string().rfind("Dico perso", 0) == 0) std::filesystem::remove(f.path(), erreur);
    }
    void Ecris(const std::vector<MotEssai>& mots)
    {
        // A fatal assertion leaves this helper only: after a failed write the calling test goes
        // on, with the failure recorded.
        ASSERT_TRUE(EcrisDicoPerso(monSupport, kNomDicoPerso, mots).ecrit);
    }
    RechercheDicoPerso& Recherche()
    {
        // Built at the first use and not in SetUp, so that a test can write its store before the
        // search opens it. The 12 is the bound that AuPlusDouzeLeMotTapeDAbord checks.
        if (!recherche) recherche = std::make_unique<RechercheDicoPerso>(&receveur, 12);
        return *recherche;
    }

    DossierTemporaire donnees;
    // Declared after donnees because its value is the path of that folder, which must already
    // exist.
    VariableTemporaire xdg{"XDG_DATA_HOME", donnees.Chemin().c_str()};
    std::string monSupport;
    AlertesEssai alertes;
    Receveur receveur;
    // Declared after receveur, whose address it holds: members are destroyed in reverse order, so
    // the search cannot outlive its receiver.
    std::unique_ptr<RechercheDicoPerso> recherche;
};

TEST_F(RechercheDicoPersoEssai, UnDebutDonneLeMotPersonnel)
{
    Ecris({{"zibroulette"}, {"zorglub"}});
    ASSERT_TRUE(Recherche().EstOuvert());
    Recherche().Recherche(U("zibr"), 0);
    ASSERT_EQ(receveur.appels, 1);
    EXPECT_EQ(receveur.maSource, recherche.get());
    EXPECT_EQ(receveur.monMotif, "zibr");
    ASSERT_EQ(receveur.mesResultats.DonneTaille(), 1u);
    const InfoPourFormeDico& r = receveur.mesResultats[0];
    EXPECT_EQ(Utf8(r.maForme), "zibroulette");
    // Equality, not a bit test: a plain personal word carries the personal flag and no other.
    EXPECT_EQ(r.booleens, InfoPourFormeDico::kDicoPerso);
    EXPECT_EQ(r.maCateg, 51u);  // the writer's kind 1
    // A personal word is its own representative: it stands alone in its group, under a number that
    // is not 0.
    EXPECT_EQ(r.monNoMot, r.monNoMotRepresentant);
    EXPECT_NE(r.monNoMot, 0u);
    EXPECT_GE(r.maFreq, 1u);

    // Typed in capitals: the text is lowered; the receiver gets it as typed.
    Recherche().Recherche(U("ZIB"), 0);
    ASSERT_EQ(receveur.appels, 2);
    EXPECT_EQ(receveur.monMotif, "ZIB");
    EXPECT_EQ(Formes(receveur.mesResultats), std::vector<std::string>{"zibroulette"});
}

TEST_F(RechercheDicoPersoEssai, RienQuandAucunMotNeCommenceAinsi)
{
    Ecris({{"zibroulette"}});
    // Four ways to find nothing: a path that breaks after «z», a text one letter longer than the
    // only word, an empty text, and a word known to the lexicon alone.
    const char* textes[] = {"zx", "zibroulettes", "", "mot"};
    int appels = 0;
    for (const char* t : textes) {
        Recherche().Recherche(U(t), 0);
        // Incremented at each turn: every text, even the empty one, must give exactly one
        // delivery.
        EXPECT_EQ(receveur.appels, ++appels) << t;
        EXPECT_EQ(receveur.mesResultats.DonneTaille(), 0u) << t;
    }
}

TEST_F(RechercheDicoPersoEssai, SansDictionnaireLeReceveurEstAppeleSansEnregistrement)
{
    // The search counts as open although no personal file exists; a missing store means no words,
    // not a failure.
    ASSERT_TRUE(Recherche().EstOuvert());
    Recherche().Recherche(U("zibr"), 0);
    ASSERT_EQ(receveur.appels, 1);
    EXPECT_EQ(receveur.monMotif, "zibr");
    EXPECT_EQ(receveur.mesResultats.DonneTaille(), 0u);
}

TEST_F(RechercheDicoPersoEssai, UnDictionnaireEnRechargementNeDonneRienSansAttendre)
{
    Ecris({{"zibroulette"}});
    // Builds the search while the store still lets readers in, so that the refusal met below is
    // that of the request and not of the opening.
    Recherche();
    gDico->enRechargement = true;
    Recherche().Recherche(U("zibr"), 0);
    ASSERT_EQ(receveur.appels, 1);
    EXPECT_EQ(receveur.mesResultats.DonneTaille(), 0u);
    ListeInfoPourFormeDico motif(16);
    Recherche().ChercheMot(U("zib*"), motif, 0, 500);
    EXPECT_EQ(motif.DonneTaille(), 0u);
    gDico->enRechargement = false;
    // Same search object and same list: once the store answers again the next request finds its
    // words, with nothing to reopen.
    Recherche().ChercheMot(U("zib*"), motif, 0, 500);
    EXPECT_EQ(Formes(motif), std::vector<std::string>{"zibroulette"});
    Recherche().Recherche(U("zibr"), 0);
    EXPECT_EQ(Formes(receveur.mesResultats), std::vector<std::string>{"zibroulette"});
}

TEST_F(RechercheDicoPersoEssai, AuPlusDouzeLeMotTapeDAbord)
{
    std::vector<MotEssai> mots;
    // Twenty words from «zibaeau» to «zibteau», and «zib» makes twenty-one candidates for twelve
    // places.
    for (char c = 'a'; c <= 't'; ++c) mots.push_back({std::string("zib") + c + "eau"});
    // Added last, so its first place in the results cannot come from the order of writing.
    mots.push_back({"zib"});
    Ecris(mots);
    Recherche().Recherche(U("zib"), 0);
    ASSERT_EQ(receveur.mesResultats.DonneTaille(), 12u);
    EXPECT_EQ(Utf8(receveur.mesResultats[0].maForme), "zib");
    // A shorter word ending on the path («zib» for «zibr») is not proposed.
    Recherche().Recherche(U("zibc"), 0);
    EXPECT_EQ(Formes(receveur.mesResultats), std::vector<std::string>{"zibceau"});
}

TEST_F(RechercheDicoPersoEssai, MotifsEtAccoladesSurLesMotsPersonnels)
{
    Ecris({{"zibroulette"}, {"zib"}, {"zab"}, {"zorglub"}});
    struct Cas {
        const char* motif;
        std::vector<std::string> attendus;  // sorted
    };
    // Braces free one position at a time: «{zub}» tries «?ub», «z?b» and «zu?», and the middle one
    // alone gives words here, «zab» and «zib».
    const Cas cas[] = {
        {"zib*", {"zib", "zibroulette"}},
        {"z?b", {"zab", "zib"}},
        {"{zub}", {"zab", "zib"}},
        {"zorglub", {"zorglub"}},  // no joker: read as a form
        {"12*", {}},               // no letter
        {"z*", {}},                // a pattern too loose to be searched
        {"{}", {}},
    };
    for (const Cas& c : cas) {
        ListeInfoPourFormeDico sortie(16);
        Recherche().ChercheMot(U(c.motif), sortie, 0, 500);
        // (The form keeps the case of the personal word's record.)
        std::vector<std::string> v;
        for (const std::string& f : Formes(sortie)) v.push_back(Utf8(U(f.c_str()).Minusculise()));
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, c.attendus) << c.motif;
        // A bit test this time: other flags may accompany the personal one.
        for (unsigned long i = 0; i < sortie.DonneTaille(); ++i)
            EXPECT_TRUE(sortie[i].booleens & InfoPourFormeDico::kDicoPerso) << c.motif;
    }
    // The bound, and the pattern mode.
    ListeInfoPourFormeDico un(16);
    // Two words match the pattern, so a list of one shows that the bound cut it.
    Recherche().ChercheMot(U("zib*"), un, 0, 1);
    EXPECT_EQ(un.DonneTaille(), 1u);
    ListeInfoPourFormeDico motif(16);
    Recherche().ChercheMotif(U("zor*"), motif, 0, 500);
    ASSERT_EQ(motif.DonneTaille(), 1u);
    EXPECT_EQ(Utf8(motif[0].maForme.Minusculise()), "zorglub");
}

TEST_F(RechercheDicoPersoEssai, AnagrammesDesMotsPersonnels)
{
    // The accented word is given in Mac OS Roman bytes. Its literal is in two pieces because «b»
    // is a hexadecimal digit and would otherwise be read as part of the \x escape.
    Ecris({{"zib"},
           {"ibz"},
           {"zab"},
           {"zibou"},
           {"zorglub"},
           {"z\x8e"
            "bu"}});  // «zébu»
    struct Cas {
        const char* lettres;
        std::uint8_t ajouts, suppressions;
        std::uint32_t drapeaux;
        std::vector<std::string> attendus;  // sorted
    };
    // The allowances are upper bounds: «biz» with two additions reaches «zibou» (o and u added)
    // and still gives «ibz» and «zib», which need none. Letters count as often as typed, so «bzz»
    // finds nothing. In third place «&» accepts the i and the a of these words, «#» neither.
    const Cas cas[] = {
        {"biz", 0, 0, 0, {"ibz", "zib"}},
        {"BIZ", 0, 0, 0, {"ibz", "zib"}},  // the letters lowered
        {"zab", 0, 0, 0, {"zab"}},
        {"bzz", 0, 0, 0, {}},
        {"bi", 0, 0, 0, {}},  // a letter short is no anagram
        {"zi?", 0, 0, 0, {"ibz", "zib"}},
        {"z&b", 0, 0, 0, {"ibz", "zab", "zib"}},
        {"z#b", 0, 0, 0, {}},
        {"uobiz", 0, 0, 0, {"zibou"}},
        {"biz", 2, 0, 0, {"ibz", "zib", "zibou"}},
        {"zibou", 0, 2, 0, {"ibz", "zib", "zibou"}},
        {"ubez", 0, 0, 0, {}},           // accents compared
        {"ubez", 0, 0, 0x02, {"zébu"}},  // accents ignored
        {"12", 0, 0, 0, {}},             // no letter
        {"", 0, 0, 0, {}},
    };
    for (const Cas& c : cas) {
        bdx::OptionsAutomate o;
        o.drapeaux = c.drapeaux;
        o.nbAjoutsPermis = c.ajouts;
        o.nbSuppressionsPermises = c.suppressions;
        ListeInfoPourFormeDico sortie(16);
        Recherche().ChercheAnagrammes(U(c.lettres), sortie, o, 500);
        std::vector<std::string> v = Formes(sortie);
        std::sort(v.begin(), v.end());
        // The casts make the counts print as numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(v, c.attendus) << c.lettres << " " << int(c.ajouts) << int(c.suppressions);
        for (unsigned long i = 0; i < sortie.DonneTaille(); ++i)
            EXPECT_TRUE(sortie[i].booleens & InfoPourFormeDico::kDicoPerso) << c.lettres;
    }
    // The bound.
    ListeInfoPourFormeDico un(16);
    Recherche().ChercheAnagrammes(U("biz"), un, bdx::OptionsAutomate{}, 1);
    EXPECT_EQ(un.DonneTaille(), 1u);
    // The pattern search of the same analyser is unchanged after it.
    ListeInfoPourFormeDico motif(16);
    Recherche().ChercheMotif(U("zor*"), motif, 0, 500);
    ASSERT_EQ(motif.DonneTaille(), 1u);
}

TEST(RechercheDicoPerso, OptionsDuMoteurDesAnagrammes)
{
    bdx::OptionsAutomate o;
    EXPECT_EQ(RechercheDicoPerso::OptionsMoteurAnagrammes(o), 0);
    // 0x02 gives 0x01, 0x10 gives 0x04 and 0x40 gives 0x20, together 0x25. The bit 0x20, which
    // OptionsMoteur turns into 0x02, adds nothing here.
    o.drapeaux = 0x7e;  // accents, case, blanks, separators, common only, proper nouns
    EXPECT_EQ(RechercheDicoPerso::OptionsMoteurAnagrammes(o), 0x25);
    o.drapeaux = 0;
    // Two additions set the single bit 0x08, as two deletions set 0x10 below: the result says that
    // they are allowed, not how many.
    o.nbAjoutsPermis = 2;
    EXPECT_EQ(RechercheDicoPerso::OptionsMoteurAnagrammes(o), 0x08);
    o.nbAjoutsPermis = 0;
    o.nbSuppressionsPermises = 2;
    EXPECT_EQ(RechercheDicoPerso::OptionsMoteurAnagrammes(o), 0x10);
}

TEST(RechercheDicoPerso, OptionsDuMoteurDesDrapeaux)
{
    // Each of the first single bits has its own engine bit, and they add up: 0x72 is 0x02, 0x10,
    // 0x20 and 0x40, hence 0x01, 0x04, 0x02 and 0x20, or 0x27. Bits with no engine counterpart are
    // dropped: 0x81 gives 0, and 0x1d keeps its 0x10 alone.
    const std::pair<uint32_t, uint8_t> cas[] = {{0, 0},       {0x02, 0x01}, {0x20, 0x02}, {0x10, 0x04},
                                                {0x40, 0x20}, {0x72, 0x27}, {0x81, 0},    {0x1d, 0x04}};
    for (auto [drapeaux, options] : cas) EXPECT_EQ(RechercheDicoPerso::OptionsMoteur(drapeaux), options) << drapeaux;
}

TEST(RechercheDicoPerso, TexteMoteurMinusculeCoupeAuDernierCaractereEntier)
{
    char tampon[RechercheDicoPerso::kTailleTexte];
    // The result is the length in bytes of the Mac OS Roman text: three here, where the UTF-8
    // literal has five.
    EXPECT_EQ(RechercheDicoPerso::TexteMoteur(U("ÉtÉ"), tampon), 3);
    EXPECT_STREQ(tampon, "\x8e\x74\x8e");  // «été» in Mac OS Roman
    const std::string long_(250, 'a');
    // 250 letters are cut to 199 bytes, and the buffer still ends with its null, as the next line
    // reads it.
    EXPECT_EQ(RechercheDicoPerso::TexteMoteur(U(long_.c_str()), tampon), 199);
    EXPECT_EQ(std::string(tampon), std::string(199, 'a'));
    // A letter and its combining accent are one character: kept or cut whole.
    const std::string bord = std::string(198, 'a') + "e\xcc\x81" + "b";
    // 198 letters and the é, composed into one byte, fill the 199 bytes exactly, and the «b» is
    // dropped. Counted as two, the e and its accent would not both have fitted.
    EXPECT_EQ(RechercheDicoPerso::TexteMoteur(U(bord.c_str()), tampon), 199);
    EXPECT_EQ(static_cast<unsigned char>(tampon[198]), 0x8e);
}

}  // namespace
