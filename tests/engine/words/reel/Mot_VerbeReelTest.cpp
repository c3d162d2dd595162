// Verb readings of real verbs of the lexicon compiled from the dictionary:
// the forms the reading writes from the lexicon's own conjugation (other
// person, inverted subject, pronouns, compound) and its inflection list.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/ConjugaisonVerbe.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/engine/words/reel/AnalexVerbes.h"

namespace {

using essai_lexique::AnalexVerbes;
using essai_lexique::LectureEnregistree;

// The lexicon is opened once for the whole suite and shared by its tests; a null dico is the sign
// that it could not be opened. Tests keep several readings at once, for instance aimer while
// pouvoir is looked up, so a reading built by Verbe or Nominal has to outlive the later lookups of
// the same test.
class MotVerbeReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A variable that is set but empty counts as unset: the folder built into the test program
        // is then used.
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
        // Without the lexicon file nothing is opened and dico stays null; the failure is then
        // reported by SetUp, test by test.
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) return;
        // The folder comes first: neither the Huffman tables nor Ouvre below is handed the path.
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        analex = std::make_unique<AnalexVerbes>();
        dico = std::make_unique<Dico>(analex.get());
        // The two objects point at each other: the dictionary is built on an existing analex,
        // which then learns of the dictionary.
        analex->monDico = dico.get();
        dico->Ouvre(Dico::kRacineDesTables);
        std::string raison;
        // The table is loaded only when the dictionary did open, so an empty reason in the message
        // points at the dictionary itself.
        if (!dico->EstOuvert() || !ChargeTableLexiesConnuesInstallee(&raison)) {
            ADD_FAILURE() << "lexicon in " << donnees << " not opened: " << raison;
            // Dropping the dictionary makes SetUp stop every test, rather than let them run on a
            // half-loaded lexicon.
            dico.reset();
        }
    }
    static void TearDownTestSuite()
    {
        // The dictionary goes first, since it was built with a pointer to analex. The table of
        // known lexemes belongs to neither object and has to be dropped by its own call.
        dico.reset();
        analex.reset();
        OublieTableLexiesConnues();
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests and helpers use
        // dico without testing it.
        if (!dico) GTEST_FAIL() << "no compiled lexicon";
    }

    // The reading of a form (Mac Roman) by its verb of the given infinitive;
    // null when the lexicon gives none.
    Mot_Verbe* Verbe(const std::string& forme, const std::string& infinitif)
    {
        // Empties the list of the previous lookup; otherwise the loop below could pick a reading
        // of another form.
        analex->Vide();
        // The lookup hands its readings to analex, which records them in mesLectures; nothing is
        // taken from the call itself.
        dico->ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
        for (const LectureEnregistree& l : analex->mesLectures) {
            // The length test drops readings that cover only a part of the form.
            if (!l.verbe || l.lexie == nullptr || l.longueur != static_cast<int>(forme.size())) continue;
            auto* lexie = dynamic_cast<LexieVerbe*>(l.lexie);
            if (lexie == nullptr) continue;
            char lemme[256];
            int n = 0;
            lexie->DonneFormeCanonique(0, lemme, sizeof lemme, &n);
            // The lemma is cut by its returned length, and a negative length is taken as zero,
            // because converted to size_t it would become a huge count.
            if (std::string(lemme, static_cast<size_t>(std::max(n, 0))) != infinitif) continue;
            // The reading is built in the pool of analex, which owns its memory: callers must not
            // delete it.
            auto* mot = new (&analex->monTasMots) Mot_Verbe();
            mot->Initialise(0, 1, forme.c_str(), forme.c_str(), static_cast<int32_t>(forme.size()), 0, lexie);
            return mot;
        }
        // This failure is not fatal and the helper goes on to return null, hence the ASSERT_NE
        // after each call in the tests.
        ADD_FAILURE() << "no reading of " << forme << " by " << infinitif;
        return nullptr;
    }

    // The reading of a form by a lexeme of the given lemma and category
    // (gender and number of the form left open).
    Mot_AvecMorpho* Nominal(const std::string& forme, const std::string& lemme, int categorie)
    {
        analex->Vide();
        dico->ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
        for (const LectureEnregistree& l : analex->mesLectures) {
            // Homographs are told apart by category first, then by lemma below: "le" is wanted as
            // 53 and "petit" as 51.
            if (l.verbe || l.lexie == nullptr || l.categorie != categorie) continue;
            char texte[256];
            int n = 0;
            l.lexie->DonneFormeCanonique(0, texte, sizeof texte, &n);
            if (std::string(texte, static_cast<size_t>(std::max(n, 0))) != lemme) continue;
            auto* mot = new (&analex->monTasMots) Mot_AvecMorpho();
            // The two last arguments are gender and number: 3 leaves both 1 and 2 possible, until
            // a test narrows them with its own calls.
            mot->InitialiseAvecMorpho(0, 1, forme.c_str(), forme.c_str(), static_cast<int32_t>(forme.size()), 0,
                                      l.lexie, 3, 3);
            return mot;
        }
        ADD_FAILURE() << "no reading of " << forme << " by " << lemme;
        return nullptr;
    }

    // Writes the form of a conjugation code. The codes run by six persons per tense: 0 to 5 for
    // the present, then 8 = 6 + 2 for "aimait"; 42 is the infinitive and 44 the past participle.
    // An empty string means that the verb has no such form.
    static std::string Forme(Mot_Verbe& v, int code, uint16_t options = 0)
    {
        char tampon[257];
        // The method is told of 256 bytes; the byte after them is a guard that shows a write past
        // the end.
        tampon[256] = 'X';
        // Starting at -1, a call that never sets the length yields an empty string instead of
        // stray bytes.
        int32_t n = -1;
        v.FormeConjuguee(tampon, 256, &n, 0, 0, 0, 0, 0, code, options);
        EXPECT_EQ(tampon[256], 'X');
        return std::string(tampon, static_cast<size_t>(std::max(n, 0)));
    }
    // Same guard and length handling as Forme, for a form written with its pronouns; en asks for
    // the pronoun "en" as well.
    static std::string AvecPronoms(Mot_Verbe& v, int code, uint16_t options = 0, bool en = false)
    {
        char tampon[257];
        tampon[256] = 'X';
        int32_t n = -1;
        v.FormeAvecPronoms(tampon, 256, &n, nullptr, code, options, -1, true, en, nullptr);
        EXPECT_EQ(tampon[256], 'X');
        return std::string(tampon, static_cast<size_t>(std::max(n, 0)));
    }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static std::unique_ptr<AnalexVerbes> analex;
    static std::unique_ptr<Dico> dico;
};

std::unique_ptr<AnalexVerbes> MotVerbeReel::analex;
std::unique_ptr<Dico> MotVerbeReel::dico;

// The forms come from the verb's conjugation, not from the word looked up: a reading of "aime"
// also gives "aimons" and the infinitive.
TEST_F(MotVerbeReel, FirstPersonSingularIsThePlainForm)
{
    Mot_Verbe* v = Verbe("aime", "aimer");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Forme(*v, 0), "aime");
    EXPECT_EQ(Forme(*v, 2), "aime");
    EXPECT_EQ(Forme(*v, 3), "aimons");
    EXPECT_EQ(Forme(*v, 42), "aimer");
    // The lexicon writes Mac Roman, where é is one byte; the literal is converted to match, as its
    // UTF-8 spelling would have two.
    EXPECT_EQ(Forme(*v, 44), "aimé"_mr);
}

// A person the verb lacks gives an empty form of length zero, not a neighbouring person's form.
TEST_F(MotVerbeReel, ImpersonalVerbHasTheThirdPersonSingularOnly)
{
    Mot_Verbe* v = Verbe("faut", "falloir");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Forme(*v, 2), "faut");
    EXPECT_EQ(Forme(*v, 0), "");
    EXPECT_EQ(Forme(*v, 5), "");
    EXPECT_EQ(Forme(*v, 42), "falloir");
}

TEST_F(MotVerbeReel, InvertedForms)
{
    const uint16_t inv = Mot_Verbe::kFormeInversion;
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    // The form stands before an inverted "je": the mute e takes an accent, acute by default and
    // grave with the variant option.
    EXPECT_EQ(Forme(*aimer, 0, inv), "aimé"_mr);
    EXPECT_EQ(Forme(*aimer, 0, inv | Mot_Verbe::kFormeVariante), "aimè"_mr);
    // "-t" between a final vowel and the inverted subject.
    EXPECT_EQ(Forme(*aimer, 2, inv), "aime-t");
    // "aimait" already ends in t, so nothing is inserted; "finit" below behaves alike.
    EXPECT_EQ(Forme(*aimer, 8, inv), "aimait");
    Mot_Verbe* pouvoir = Verbe("peux", "pouvoir");
    ASSERT_NE(pouvoir, nullptr);
    // "puis" replaces "peux" only before an inverted "je"; the third person stays regular.
    EXPECT_EQ(Forme(*pouvoir, 0, inv), "puis");
    EXPECT_EQ(Forme(*pouvoir, 2, inv), "peut");
    // The plural persons keep their form.
    EXPECT_EQ(Forme(*pouvoir, 3, inv), "pouvons");
    EXPECT_EQ(Forme(*aimer, 3, inv), "aimons");
    EXPECT_EQ(Forme(*aimer, 27, inv), "aimions");
    // Code 24 is the first person singular of the tense whose first person plural is 27 = 24 + 3:
    // that singular has no inverted form, while the plural above has one.
    EXPECT_EQ(Forme(*aimer, 24, inv), "");
    Mot_Verbe* finir = Verbe("finit", "finir");
    ASSERT_NE(finir, nullptr);
    EXPECT_EQ(Forme(*finir, 2, inv), "finit");
    Mot_Verbe* aller = Verbe("va", "aller");
    ASSERT_NE(aller, nullptr);
    // "va" ends in a vowel like "aime", so the irregular verb takes the same "-t".
    EXPECT_EQ(Forme(*aller, 2, inv), "va-t");
}

TEST_F(MotVerbeReel, PronominalForms)
{
    const uint16_t pro = Mot_Verbe::kFormePronominale;
    Mot_Verbe* laver = Verbe("lave", "laver");
    ASSERT_NE(laver, nullptr);
    // Codes 48 and 50 are imperatives: the pronoun follows the verb with a hyphen. In the other
    // codes tested here it comes before the verb.
    EXPECT_EQ(AvecPronoms(*laver, 48, pro), "lave-toi");
    // "toi" shrinks to "t’" before "en", with the typographic apostrophe, while "vous" in the next
    // line stays whole and takes a hyphen.
    EXPECT_EQ(AvecPronoms(*laver, 48, pro, true), "lave-t’en"_mr);
    EXPECT_EQ(AvecPronoms(*laver, 50, pro, true), "lavez-vous-en");
    EXPECT_EQ(AvecPronoms(*laver, 0, pro), "me lave");
    EXPECT_EQ(AvecPronoms(*laver, 42, pro), "se laver");
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    // Before a vowel "se" is elided and the space goes with it: "se laver", but "s’aimer".
    EXPECT_EQ(AvecPronoms(*aimer, 42, pro), "s’aimer"_mr);
    EXPECT_EQ(AvecPronoms(*aimer, 2, pro), "s’aime"_mr);
}

TEST_F(MotVerbeReel, CompoundWithEtre)
{
    // The compiled lexicon gives its verbs no agreement trait: their
    // participles do not agree, and the compound keeps the masculine
    // singular participle whatever the subject.
    Mot_Verbe* etre = Verbe("sont", "\x90tre");
    Mot_Verbe* partir = Verbe("part", "partir");
    ASSERT_NE(etre, nullptr);
    ASSERT_NE(partir, nullptr);
    // The auxiliary passed below must really be the lexeme 185, or the compounds would prove
    // nothing about être.
    ASSERT_TRUE(etre->EstLexie(185));
    char tampon[128];
    int32_t n = 0;
    // The code conjugates the auxiliary, not the main verb: 2 gives "est", 0 gives "suis", each
    // followed by the participle of partir.
    partir->FormeComposee(tampon, sizeof tampon, &n, etre, 2, 0, -1, false, 2, nullptr);
    EXPECT_STREQ(tampon, "est parti");
    // The length leaves out the final zero: "est parti" has 9 characters.
    EXPECT_EQ(n, 9);
    partir->FormeComposee(tampon, sizeof tampon, &n, etre, 0, 0, -1, false, 1, nullptr);
    // The last number before the null pointer is 1 here and 2 above; with 1 the complement "qqch."
    // is added.
    EXPECT_STREQ(tampon, "suis parti qqch.");
    // Nine characters and the final zero do not fit in 8 bytes: the result is an empty string with
    // length 0, never a truncated compound.
    partir->FormeComposee(tampon, 8, &n, etre, 2, 0, -1, false, 2, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(tampon, "");
}

// Walks the space-separated list of each verb and puts every piece in a set, where a second
// insertion of the same form fails. Irregular verbs are included because several of their persons
// share one spelling.
TEST_F(MotVerbeReel, InflectionListsNeverRepeatAForm)
{
    const std::pair<const char*, const char*> verbes[] = {
        {"aime", "aimer"},   {"finit", "finir"},  {"va", "aller"},         {"peux", "pouvoir"},
        {"faut", "falloir"}, {"sont", "\x90tre"}, {"a", "avoir"},          {"part", "partir"},
        {"fait", "faire"},   {"dit", "dire"},     {"cueille", "cueillir"}, {"veut", "vouloir"}};
    for (const auto& [forme, infinitif] : verbes) {
        Mot_Verbe* v = Verbe(forme, infinitif);
        ASSERT_NE(v, nullptr) << infinitif;
        char tampon[Mot::kTailleTamponTexte];
        v->DonneFormesFlechies(tampon, sizeof tampon);
        const std::string texte(tampon);
        EXPECT_FALSE(texte.empty()) << infinitif;
        std::set<std::string> vues;
        size_t debut = 0;
        while (debut < texte.size()) {
            // The last form has no space after it: find then returns npos, which min brings back
            // to the end of the text, and the next start falls past the end and stops the loop.
            const size_t fin = std::min(texte.find(' ', debut), texte.size());
            EXPECT_TRUE(vues.insert(texte.substr(debut, fin - debut)).second)
                << infinitif << ": " << texte.substr(debut, fin - debut);
            debut = fin + 1;
        }
        // The list must also hold the infinitive, whatever form the verb was looked up by.
        EXPECT_TRUE(vues.count(infinitif) == 1) << texte;
    }
}

}  // namespace

namespace {

TEST_F(MotVerbeReel, InfinitiveAndCanonicalForms)
{
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    char tampon[Mot::kTailleTamponTexte];
    EXPECT_STREQ(aimer->DonneInfinitif(tampon), "aimer");
    EXPECT_STREQ(aimer->DonneFormeCanonique(0, tampon), "aimer");
    // The pronominal option changes the lemma itself: the reflexive pronoun is written, and
    // elided, in front of the infinitive.
    EXPECT_STREQ(aimer->DonneFormeCanonique(Mot_Verbe::kFormePronominale, tampon), "s’aimer"_mr);
    EXPECT_STREQ(aimer->DonneFormeCanonique2(0, tampon), "aimer");
    // Without a buffer: a copy in the reading's pool.
    EXPECT_STREQ(aimer->DonneInfinitif(nullptr), "aimer");
    EXPECT_STREQ(aimer->DonneFormeCanonique(Mot_Verbe::kFormePronominale, nullptr), "s’aimer"_mr);

    struct Cas {
        const char* forme;
        const char* infinitif;
        bool particuliere, enAyer;
    };
    // The two answers are independent: "payer" has both, "essuyer" and the others only the
    // particular ending, "aimer" neither.
    const Cas cas[] = {{"aime", "aimer", false, false},    {"paie", "payer", true, true},
                       {"fuit", "fuir", true, false},      {"croit", "croire", true, false},
                       {"essuie", "essuyer", true, false}, {"brille", "briller", true, false}};
    for (const Cas& c : cas) {
        Mot_Verbe* v = Verbe(c.forme, c.infinitif);
        ASSERT_NE(v, nullptr) << c.infinitif;
        EXPECT_EQ(v->AFinaleVerbeParticuliere(), c.particuliere) << c.infinitif;
        EXPECT_EQ(v->EstVerbeEnAyer(), c.enAyer) << c.infinitif;
    }
}

}  // namespace

namespace {

// Cuts a space-separated list into a set, so that tests compare forms without regard to order, and
// fails on a repeat. For "petit petits" the first cut is at 5, the next start at 6, and the second
// piece ends at the size, 12.
std::set<std::string> Pieces(const char* liste)
{
    std::set<std::string> pieces;
    const std::string texte(liste);
    for (size_t debut = 0; debut < texte.size();) {
        const size_t fin = std::min(texte.find(' ', debut), texte.size());
        EXPECT_TRUE(pieces.insert(texte.substr(debut, fin - debut)).second) << texte;
        debut = fin + 1;
    }
    return pieces;
}

TEST_F(MotVerbeReel, NominalInflection)
{
    // Looked up by its feminine plural, to show that the forms asked for below do not depend on
    // the form read.
    Mot_AvecMorpho* petit = Nominal("petites", "petit", 51);
    ASSERT_NE(petit, nullptr);
    char tampon[Mot::kTailleTamponTexte];
    // The two numbers after the first zero are gender and number: 2, 2 for feminine plural, 1, 1
    // for masculine singular.
    EXPECT_STREQ(petit->DonneFormeFlechieNominale(0, 2, 2, 0, 0, tampon), "petites");
    EXPECT_STREQ(petit->DonneFormeFlechieNominale(0, 1, 1, 0, 0, tampon), "petit");
    // A null buffer gives null here, whereas DonneInfinitif and DonneFormeCanonique return a copy
    // from the pool.
    EXPECT_EQ(petit->DonneFormeFlechieNominale(0, 1, 1, 0, 0, nullptr), nullptr);
    petit->DonneFormesFlechies(tampon, sizeof tampon);
    EXPECT_EQ(Pieces(tampon), (std::set<std::string>{"petit", "petits", "petite", "petites"}));
    char petitTampon[12];
    // The four forms with their spaces take 27 characters, more than the 12 bytes given: the list
    // comes back empty rather than cut after a form.
    EXPECT_STREQ(petit->DonneFormesFlechies(petitTampon, sizeof petitTampon), "");

    Mot_AvecMorpho* cheval = Nominal("cheval", "cheval", 45);
    ASSERT_NE(cheval, nullptr);
    cheval->DonneFormesFlechies(tampon, sizeof tampon);
    const std::set<std::string> formes = Pieces(tampon);
    EXPECT_TRUE(formes.count("cheval") == 1 && formes.count("chevaux") == 1) << tampon;
    // The classes of the compact labels: adjective, masculine noun, verb.
    EXPECT_EQ(petit->DonneClasseEtiquette(), 4);
    EXPECT_EQ(cheval->DonneClasseEtiquette(), 8);
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(aimer->DonneClasseEtiquette(), 6);
    // The last letter gives way to an apostrophe whatever the word: "petit" becomes "peti'" just
    // as "le" becomes "l'". Whether an elision is called for has to be decided elsewhere.
    EXPECT_STREQ(petit->DonneFormeElidee(tampon), "peti'");
    EXPECT_EQ(petit->DonneFormeElidee(nullptr), nullptr);
    Mot_AvecMorpho* le = Nominal("le", "le", 53);
    ASSERT_NE(le, nullptr);
    EXPECT_STREQ(le->DonneFormeElidee(tampon), "l'");
}

}  // namespace

namespace {

TEST_F(MotVerbeReel, AuxiliariesAreFixedReadings)
{
    Mot_Verbe* avoir = Verbe("a", "avoir");
    Mot_Verbe* etre = Verbe("est", "\x90tre");
    ASSERT_NE(avoir, nullptr);
    ASSERT_NE(etre, nullptr);
    ASSERT_TRUE(avoir->EstLexie(110));
    // This program's fixed readings: the two auxiliaries.
    TableMotsEternels::Construis([&](TableMotsEternels& table) {
        for (Mot_Verbe* v : {avoir, etre}) {
            // The prototypes are built in the table's own pool, not in that of analex where the
            // two readings live.
            auto* prototype = new (table.DonneTas()) Mot_Verbe();
            prototype->Initialise(0, 1, v->DonneForme(), v->DonneForme(), v->DonneLongueur(), 0, v->DonneLexieVerbe());
            // Filed under the lexeme numbers, 110 for avoir and 185 for être, which DonnePrototype
            // takes below.
            table.Mets(v == avoir ? 110 : 185, prototype);
        }
    });
    // The auxiliaries the verb tags give: avoir by default (dormir), être
    // alone (partir: trait 2665), both (monter: 2666, avoir first).
    const struct {
        const char* forme;
        const char* infinitif;
        int32_t nb;
        // Zero in the second place means that the verb has one auxiliary only.
        uint16_t premier, second;
    } cas[] = {{"dort", "dormir", 1, 110, 0}, {"part", "partir", 1, 185, 0}, {"monte", "monter", 2, 110, 185}};
    Mot* premier = nullptr;
    Mot* second = nullptr;
    for (const auto& k : cas) {
        Mot_Verbe* verbe = Verbe(k.forme, k.infinitif);
        ASSERT_NE(verbe, nullptr) << k.infinitif;
        // Set to a non-null value beforehand, so that the null expected for a single auxiliary can
        // only come from the call.
        second = verbe;
        ASSERT_EQ(verbe->DonneAuxiliaires(&premier, &second), k.nb) << k.infinitif;
        ASSERT_NE(premier, nullptr);
        EXPECT_TRUE(premier->EstLexie(k.premier)) << k.infinitif;
        // The caller receives a reading of its own, not the shared prototype.
        EXPECT_NE(premier, TableMotsEternels::Donne()->DonnePrototype(k.premier));
        if (k.second == 0) {
            EXPECT_EQ(second, nullptr) << k.infinitif;
        } else {
            ASSERT_NE(second, nullptr) << k.infinitif;
            EXPECT_TRUE(second->EstLexie(k.second)) << k.infinitif;
        }
    }
    char tampon[128];
    int32_t n = 0;
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    // The place for the second auxiliary may be null when the caller wants only the first.
    ASSERT_EQ(aimer->DonneAuxiliaires(&premier, nullptr), 1);
    // The reading just returned serves directly as the auxiliary: code 3 conjugates it to "avons".
    aimer->FormeComposee(tampon, sizeof tampon, &n, premier, 3, 0, -1, false, 2, nullptr);
    EXPECT_STREQ(tampon, "avons aim\x8E");
}

}  // namespace

namespace {

TEST_F(MotVerbeReel, FormsRegeneratedAfterTheRulesNarrowedThem)
{
    // A verb read in the first person singular présent, made plural.
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    aimer->MetsMorphoVerbe(1, 1, 1);
    aimer->MetsNombreCourant(1);
    // Fige takes the current features as the reference, so it must come after the starting values
    // are set. RegenereForme then answers false as long as nothing has changed, and rewrites the
    // form once the number differs.
    aimer->Fige();
    EXPECT_FALSE(aimer->RegenereForme(nullptr, 0));
    aimer->MetsNombreCourant(2);
    EXPECT_TRUE(aimer->RegenereForme(nullptr, 0));
    EXPECT_STREQ(aimer->DonneForme(), "aimons");

    // An adjective of open gender and number made feminine plural.
    Mot_AvecMorpho* petit = Nominal("petit", "petit", 51);
    ASSERT_NE(petit, nullptr);
    // Nominal leaves gender and number open, so they are first narrowed to the masculine singular
    // that "petit" shows; the changes imposed after Fige are then real ones.
    petit->MetsGenreCourant(1);
    petit->MetsNombreCourant(1);
    petit->Fige();
    petit->ImposeGenre(2);
    petit->ImposeNombre(2);
    EXPECT_TRUE(petit->RegenereForme(nullptr, 0));
    EXPECT_STREQ(petit->DonneForme(), "petites");
}

TEST_F(MotVerbeReel, LabelsAndDescriptions)
{
    char tampon[Mot::kTailleTamponTexte];
    Mot_AvecMorpho* cheval = Nominal("cheval", "cheval", 45);
    ASSERT_NE(cheval, nullptr);
    EXPECT_STREQ(cheval->DonneAbregeCategorie(" ", tampon, sizeof tampon), "n. m.");
    // Copied into a string, because the same buffer is written again for the verb.
    const std::string nom = cheval->DonneDescriptionMorpho(tampon, sizeof tampon);
    // A search backwards from position 0 can only match at the start, so this tests the beginning
    // and leaves the rest of the description free. The literal is split after \xC7 because the c
    // of "cheval" would be read as one more hexadecimal digit.
    EXPECT_EQ(nom.rfind("n. \xC7"
                        "cheval\xC8, ",
                        0),
              0u)
        << nom;
    Mot_Verbe* aimer = Verbe("aimons", "aimer");
    ASSERT_NE(aimer, nullptr);
    aimer->MetsMorphoVerbe(1, 1, 1);
    aimer->MetsNombreCourant(2);
    EXPECT_STREQ(aimer->DonneAbregeCategorie(" ", tampon, sizeof tampon), "v.");
    const std::string verbe = aimer->DonneDescriptionMorpho(tampon, sizeof tampon);
    EXPECT_EQ(verbe.rfind("v. \xC7"
                          "aimer\xC8, ind. pr\x8E"
                          "s.",
                          0),
              0u)
        << verbe;
    // The sort key starts and ends with the form as read, "aimons", not with the infinitive.
    EXPECT_STREQ(aimer->DonneCleTri(tampon, sizeof tampon), "aimons 00 06 00 aimons");
}

}  // namespace

namespace {

// The conjugator's forms of a code read afresh from the level, as before
// any cache: the entry's spelling as main stem, then the chain an explicit
// model announces.
std::string FormesFraiches(NiveauDeTRIE& niveau, LexieVerbe& verbe, int code, int options)
{
    char radical[NiveauDeTRIE::kMaxChaine] = {};
    niveau.RebatisGraphie(verbe.DonneAdresse(), radical, sizeof radical);
    int p = verbe.DonnePositionVerbe(), drapeaux = 0, index = 0, ensemble = 0, chaine = 0;
    // The descriptor read moves p forward, so the chain is counted from the new position, and only
    // for index 0, the explicit model. Otherwise it stays 0.
    if (niveau.LisDescripteurVerbe(&p, &drapeaux, &index, &ensemble) && index == 0) chaine = p + 10;
    char sortie[1024];
    // The verb's position is asked for again, since p no longer holds it.
    niveau.DonneFormesConjuguees(code, verbe.DonnePositionVerbe(), radical, chaine, options, verbe.DonneCasse(), sortie,
                                 sizeof sortie);
    return sortie;
}

std::string FormesEnCache(NiveauDeTRIE& niveau, LexieVerbe& verbe, int code, int options)
{
    ConjugaisonVerbe* c = ConjugaisonVerbe::DonneEnCache(niveau, verbe.DonneAdresse(), verbe.DonnePositionVerbe());
    // A visible marker instead of an empty string: a code without a form is also empty, and a
    // missing conjugation would pass for it.
    if (c == nullptr) return "<none>";
    char sortie[1024];
    c->Compose(code, options, verbe.DonneCasse(), sortie, sizeof sortie);
    return sortie;
}

}  // namespace

// The thread's conjugation of a verb gives every code, under every option,
// the forms the level gives when read afresh, for more verbs than the cache
// holds (so that verbs are read again after being replaced).
TEST_F(MotVerbeReel, CachedConjugationGivesTheFormsReadAfresh)
{
    NiveauDeTRIE& niveau = dico->DonneNiveau1();
    const std::vector<std::pair<std::string, std::string>> verbes = {
        {"aime", "aimer"},   {"est", "\x90tre"},   {"a", "avoir"},         {"va", "aller"},
        {"peut", "pouvoir"}, {"jette", "jeter"},   {"appelle", "appeler"}, {"fait", "faire"},
        {"doit", "devoir"},  {"prend", "prendre"}, {"faut", "falloir"},    {"dit", "dire"}};
    // The second round asks again for verbs that the first has pushed out of the cache.
    for (int tour = 0; tour < 2; ++tour) {
        for (const auto& [forme, infinitif] : verbes) {
            Mot_Verbe* v = Verbe(forme, infinitif);
            ASSERT_NE(v, nullptr) << infinitif;
            LexieVerbe* lexie = v->DonneLexieVerbe();
            ASSERT_NE(lexie, nullptr);
            for (int options : {0, 0x40, 0x1000, 0x4000, 0x4000 | 0x8000, 0x40 | 0x4000}) {
                // The 51 codes, 0 to 50, include those the verb lacks: both ways of reading must
                // then agree on the empty form.
                for (int code = 0; code < 51; ++code)
                    EXPECT_EQ(FormesEnCache(niveau, *lexie, code, options),
                              FormesFraiches(niveau, *lexie, code, options))
                        << infinitif << " code " << code << " options " << options;
            }
        }
    }
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    // A fixed expected form, since the comparisons above would also hold if both sides were always
    // empty.
    EXPECT_EQ(FormesEnCache(niveau, *aimer->DonneLexieVerbe(), 3, 0), "aimons");
    // Outside the codes: nothing.
    EXPECT_EQ(FormesEnCache(niveau, *aimer->DonneLexieVerbe(), 51, 0), "");
    EXPECT_EQ(FormesEnCache(niveau, *aimer->DonneLexieVerbe(), -1, 0), "");
}

// Each thread keeps its own conjugations; the same thread finds its own
// again; new data for the level makes them stale.
TEST_F(MotVerbeReel, ConjugationCacheIsPerThreadAndPerGeneration)
{
    NiveauDeTRIE& niveau = dico->DonneNiveau1();
    Mot_Verbe* aimer = Verbe("aime", "aimer");
    ASSERT_NE(aimer, nullptr);
    LexieVerbe* lexie = aimer->DonneLexieVerbe();
    ConjugaisonVerbe* ici = ConjugaisonVerbe::DonneEnCache(niveau, lexie->DonneAdresse(), lexie->DonnePositionVerbe());
    ASSERT_NE(ici, nullptr);
    // The same address means that the entry was found again, not built a second time.
    EXPECT_EQ(ConjugaisonVerbe::DonneEnCache(niveau, lexie->DonneAdresse(), lexie->DonnePositionVerbe()), ici);
    ConjugaisonVerbe* ailleurs = nullptr;
    std::string formeAilleurs;
    std::thread autre([&] {
        ailleurs = ConjugaisonVerbe::DonneEnCache(niveau, lexie->DonneAdresse(), lexie->DonnePositionVerbe());
        char sortie[64];
        // Composed inside the thread, while its own conjugation is sure to exist; only the text is
        // carried out.
        if (ailleurs != nullptr) ailleurs->Compose(3, 0, lexie->DonneCasse(), sortie, sizeof sortie);
        formeAilleurs = sortie;
    });
    // The join has to come before the captured variables are read, as the thread writes to them by
    // reference.
    autre.join();
    EXPECT_NE(ailleurs, ici);
    EXPECT_EQ(formeAilleurs, "aimons");
    // The level given its data again: a new generation, read again.
    const uint64_t avant = niveau.DonneGeneration();
    // The same bytes are given back, so the lexeme's address and position remain valid; only the
    // generation changes. The size in bits is rounded up to bytes: 17 bits make 24 / 8 = 3 bytes.
    niveau.MetsDonnees(niveau.DonneDonnees(), (niveau.DonneTailleBits() + 7) / 8);
    EXPECT_NE(niveau.DonneGeneration(), avant);
    char sortie[64];
    ConjugaisonVerbe* relue =
        ConjugaisonVerbe::DonneEnCache(niveau, lexie->DonneAdresse(), lexie->DonnePositionVerbe());
    // The new entry is judged by its text and not compared with the old pointer, as a fresh
    // reading may well reuse the same place.
    ASSERT_NE(relue, nullptr);
    relue->Compose(3, 0, lexie->DonneCasse(), sortie, sizeof sortie);
    EXPECT_STREQ(sortie, "aimons");
}
