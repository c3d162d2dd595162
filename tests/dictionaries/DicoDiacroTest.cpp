/*
 * Checks the reader of the etymology file by writing small files, opening them and comparing its
 * answers with what was written. A test fills the tables of an EcrivainDicoDiacro, and the fixture
 * writes them to a new file and opens a reader on it. Damaged input takes one of two routes: raw
 * bytes put in place of a single section, or a whole file given as bytes. The guides, the data
 * folder and the shared instance belong to the process, so tests that change them must put them
 * back before ending.
 */
#include "dictionaries/DicoDiacro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "dictionaries/CurseurOctets.h"
#include "dictionaries/EtymologieMots.h"
#include "dictionaries/HasardDicos.h"
#include "engine/lexicon/ServicesArticles.h"
#include "platform/sys/Dossiers.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"

namespace {

namespace fs = std::filesystem;

std::string Utf8(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageUTF8);
}

// Gives each test a folder of its own and opens readers on files written there. The readers are
// locals of the test bodies, so they are gone before TearDown deletes the folder.
class DicoDiacroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and test name keep tests running in parallel out of each other's
        // folders.
        monDossier = fs::temp_directory_path() / ("diacro-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(monDossier);
    }
    void TearDown() override { fs::remove_all(monDossier); }

    // Writes the current content of e under a new name. A test can therefore change e and open it
    // again while an earlier reader keeps its own, unchanged file.
    std::unique_ptr<DicoDiacro> Ouvre(const EcrivainDicoDiacro& e)
    {
        const fs::path chemin = monDossier / ("f" + std::to_string(monNumero++) + ".psi");
        e.Ecris(chemin);
        return std::make_unique<DicoDiacro>(UniChemin(chemin.string().c_str()));
    }
    std::unique_ptr<DicoDiacro> OuvreOctets(const std::vector<unsigned char>& o)
    {
        const fs::path chemin = monDossier / ("f" + std::to_string(monNumero++) + ".psi");
        // The stream is a temporary, closed at the end of this statement, so all bytes are on disk
        // before the reader opens the file.
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        return std::make_unique<DicoDiacro>(UniChemin(chemin.string().c_str()));
    }

    fs::path monDossier;
    int monNumero = 0;
};

// A keyed section of one entry finds its key and no other.
TEST_F(DicoDiacroTest, UneCleSeuleEstTrouveeEtAucuneAutre)
{
    EcrivainDicoDiacro e;
    e.remarques[50] = {0, {"une remarque"}};
    // The count 3 is stored apart from the references, of which there are none: DonneNbEtymologies
    // answers the stored number and does not count a list.
    e.renvois[50] = {3, {}};
    auto d = Ouvre(e);
    ASSERT_TRUE(d->EstOuvert());
    diacro::RemarqueEtymologique r;
    EXPECT_TRUE(d->DonneRemarque(50, r));
    ASSERT_EQ(r.textes.DonneTaille(), 1u);
    EXPECT_EQ(Utf8(r.textes[0]), "une remarque");
    EXPECT_FALSE(r.marque);
    EXPECT_EQ(d->DonneNbEtymologies(50), 3);
    // Covers both direct neighbours of the key, values far from it, and a negative number.
    for (std::int32_t absent : {0, 49, 51, 1000, -1}) {
        diacro::RemarqueEtymologique vide;
        EXPECT_FALSE(d->DonneRemarque(absent, vide)) << absent;
        EXPECT_EQ(d->DonneNbEtymologies(absent), 0) << absent;
    }
}

// Several keys: the binary search finds each, the gaps find nothing.
TEST_F(DicoDiacroTest, LaRechercheParCleTrouveChaqueCle)
{
    EcrivainDicoDiacro e;
    // Keys run 10, 17, ... 395. The modulo keeps each count within a byte, so key 255 stores 4. As
    // 251 is not a key, no stored count is 0, and a 0 below can only mean absent.
    for (std::int32_t k = 10; k < 400; k += 7) e.renvois[k] = {static_cast<std::uint8_t>(k % 251), {}};
    auto d = Ouvre(e);
    for (std::int32_t k = 0; k < 420; ++k)
        EXPECT_EQ(d->DonneNbEtymologies(k), (k >= 10 && k < 400 && (k - 10) % 7 == 0) ? k % 251 : 0) << k;
}

// A hash-table section of count 0 has no slot and finds nothing.
TEST_F(DicoDiacroTest, UneTableDeHachageVideNATrouveRien)
{
    EcrivainDicoDiacro e;
    const std::vector<unsigned char> s10 = e.Octets02();
    auto d = Ouvre(e);
    bdx::ListeT<diacro::InfoLangueIndex> l;
    EXPECT_FALSE(d->DonneLanguesMot(12, l));
    EXPECT_EQ(l.DonneTaille(), 0u);
    // The table's header only: version, widths, information width, the two
    // counts of one byte, the load factor.
    bdx::TableHache<std::int32_t, bdx::ListeT<diacro::InfoLangueIndex>> table(113, 0.8f);
    bdx::TamponMemoire t(64);
    table.Ecris(t);
    // Twelve bytes in all: an empty table writes nothing after its header.
    EXPECT_EQ(t.DonneTaille(), 6 + 2 + 4);
}

TEST_F(DicoDiacroTest, LesLanguesDUnMotEtLeursNoms)
{
    EcrivainDicoDiacro e;
    e.textes[5] = {"", "", "", "latin", "une langue d’oïl"};
    // Keys are multiples of 3, so mot * 3 + 1, asked for below, is never one of them.
    for (std::int32_t mot = 1; mot < 300; ++mot)
        e.languesMots[mot * 3] = {{3, 1}, {static_cast<std::uint8_t>(mot % 5), 2}};
    auto d = Ouvre(e);
    for (std::int32_t mot = 1; mot < 300; ++mot) {
        bdx::ListeT<diacro::InfoLangueIndex> l;
        ASSERT_TRUE(d->DonneLanguesMot(mot * 3, l)) << mot;
        ASSERT_EQ(l.DonneTaille(), 2u);
        // The writer takes language then origin, while the reader holds the language in second and
        // the origin in premier: the pair written {3, 1} comes back with 3 in second.
        EXPECT_EQ(l[0].second, 3);
        EXPECT_EQ(l[0].premier, 1);
        EXPECT_EQ(l[1].second, mot % 5);
        EXPECT_EQ(l[1].premier, 2);
        EXPECT_FALSE(d->DonneLanguesMot(mot * 3 + 1, l));
    }
    EXPECT_EQ(Utf8(d->DonneNomLangue(3)), "latin");
    EXPECT_EQ(Utf8(d->DonneNomLangue(4)), "une langue d’oïl");
    // One past the last of the five texts: an empty name, not an error.
    EXPECT_EQ(Utf8(d->DonneNomLangue(5)), "");
}

// The cleaning of the texts of the indexed sections.
TEST_F(DicoDiacroTest, LesTextesPerdentAccoladesEtRenvois)
{
    EcrivainDicoDiacro e;
    e.textes[1] = {"mot {x} mot", "texte [1]", "[1]", "sans rien", "{tout}"};
    auto d = Ouvre(e);
    // A braced part goes together with one of the spaces around it, so a single space is left
    // between the words.
    EXPECT_EQ(Utf8(d->DonneChaine(1, 0)), "mot mot");
    // A bracketed reference goes alone, and the space before it stays.
    EXPECT_EQ(Utf8(d->DonneChaine(1, 1)), "texte ");
    // A text that consists only of the reference is kept whole, unlike one that is only a braced
    // part, which becomes empty.
    EXPECT_EQ(Utf8(d->DonneChaine(1, 2)), "[1]");
    EXPECT_EQ(Utf8(d->DonneChaine(1, 3)), "sans rien");
    EXPECT_EQ(Utf8(d->DonneChaine(1, 4)), "");
    EXPECT_EQ(Utf8(d->DonneChaine(1, 5)), "");
    EXPECT_EQ(Utf8(d->DonneChaine(9, 0)), "");
}

TEST_F(DicoDiacroTest, LesNomsDesOrigines)
{
    EXPECT_STREQ(DicoDiacro::DonneNomOrigine(1), "Fonds primitif");
    EXPECT_STREQ(DicoDiacro::DonneNomOrigine(2), "Emprunts");
    // An origin without a name gives an empty string and not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(DicoDiacro::DonneNomOrigine(3), "");
    EXPECT_STREQ(DicoDiacro::DonneNomOrigine(4), "Créations");
    EXPECT_STREQ(DicoDiacro::DonneParticipeOrigine(1), "hérité");
    EXPECT_STREQ(DicoDiacro::DonneParticipeOrigine(2), "emprunté");
    EXPECT_STREQ(DicoDiacro::DonneParticipeOrigine(4), "créé");
    EXPECT_STREQ(DicoDiacro::DonneParticipeOrigine(0), "");
}

TEST_F(DicoDiacroTest, UnMotAuHasardParmiLesRemarquesNonMarquees)
{
    EcrivainDicoDiacro e;
    for (std::int32_t k = 1; k <= 5; ++k) e.remarques[k] = {1, {"marquée"}};
    auto toutesMarquees = Ouvre(e);
    // Seeding makes the draws the same on each run.
    HasardDicos::Seme(7);
    EXPECT_EQ(toutesMarquees->DonneMotAuHasard(), 0);
    // Clears the marker of word 3 only, making it the one word that may be drawn.
    e.remarques[3].first = 0;
    auto une = Ouvre(e);
    HasardDicos::Seme(7);
    int trouves = 0;
    for (int i = 0; i < 20; ++i) {
        const std::int32_t m = une->DonneMotAuHasard();
        // A single call may still answer 0 although word 3 is eligible, so callers must accept 0
        // as "no word this time". Twenty draws only have to find it once.
        EXPECT_TRUE(m == 0 || m == 3) << m;
        trouves += m == 3;
    }
    EXPECT_GT(trouves, 0);
}

// An excluded word is absent from every query.
TEST_F(DicoDiacroTest, UnMotExcluNADonneRien)
{
    EcrivainDicoDiacro e;
    e.exclus = {5, 40, 41};
    // The three words get the same data. Word 6 is not excluded and serves as the control: its
    // answers at the end prove that 5 and 40 are silent because of the exclusion and not for want
    // of data.
    for (std::int32_t m : {5, 6, 40}) {
        e.remarques[m] = {0, {"texte"}};
        e.renvois[m] = {1, {{0, 0, 0, 0}}};
        e.languesMots[m] = {{1, 1}};
    }
    e.motsEtymologies.push_back({0, EcrivainDicoDiacro::M(0x0010, 0), {}});
    e.textes[1] = {"forme"};
    auto d = Ouvre(e);
    EXPECT_TRUE(d->EstExclu(5));
    EXPECT_TRUE(d->EstExclu(41));
    EXPECT_FALSE(d->EstExclu(6));
    for (std::int32_t m : {5, 40}) {
        bdx::ListeT<diacro::InfoLangueIndex> l;
        diacro::RemarqueEtymologique r;
        bdx::ListeT<diacro::Etymologie> etymologies;
        EXPECT_FALSE(d->DonneLanguesMot(m, l)) << m;
        EXPECT_FALSE(d->DonneRemarque(m, r)) << m;
        EXPECT_EQ(d->DonneNbEtymologies(m), 0) << m;
        EXPECT_FALSE(d->DonneEtymologies(nullptr, m, etymologies)) << m;
    }
    bdx::ListeT<diacro::InfoLangueIndex> l;
    diacro::RemarqueEtymologique r;
    bdx::ListeT<diacro::Etymologie> etymologies;
    EXPECT_TRUE(d->DonneLanguesMot(6, l));
    EXPECT_TRUE(d->DonneRemarque(6, r));
    EXPECT_EQ(d->DonneNbEtymologies(6), 1);
    EXPECT_TRUE(d->DonneEtymologies(nullptr, 6, etymologies));
}

// A hash-table section of another version is refused with one log line.
TEST_F(DicoDiacroTest, UneTableDUneAutreVersionEstRefusee)
{
    EcrivainDicoDiacro e;
    e.languesMots[12] = {{1, 1}};
    e.textes[5] = {"", "latin"};
    {
        bdx::TableHache<std::int32_t, bdx::ListeT<diacro::InfoLangueIndex>> table(113, 0.8f);
        bdx::ListeT<diacro::InfoLangueIndex> l(1);
        l.AjouteFin({1, 1});
        table.Mets(12, l);
        bdx::TamponMemoire t(256);
        table.Ecris(t);
        auto o = EcrivainDicoDiacro::Contenu(t);
        // The first byte of a table is its version. The rest stays as validly written, so nothing
        // else can cause the refusal.
        o[0] = 101;
        e.sectionsBrutes[10] = o;
    }
    // Opened before the capture starts: the log line found below must come from a query, which
    // shows that the table's version is checked on use and not on opening.
    auto d = Ouvre(e);
    ::testing::internal::CaptureStderr();
    bdx::ListeT<diacro::InfoLangueIndex> l;
    EXPECT_FALSE(d->DonneLanguesMot(12, l));
    // The second query must fail silently. The refusal is remembered, which is why only one line
    // break is counted in the log.
    EXPECT_FALSE(d->DonneLanguesMot(12, l));
    const std::string journal = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("Version non gérée"), std::string::npos) << journal;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    // The other sections still answer.
    EXPECT_EQ(Utf8(d->DonneNomLangue(1)), "latin");
}

// Counts or widths that their section cannot hold refuse that section alone.
TEST_F(DicoDiacroTest, UneSectionMalFormeeEstRefuseeSeule)
{
    EcrivainDicoDiacro e;
    e.textes[5] = {"latin"};
    e.remarques[3] = {0, {"r"}};
    // Section 1: a width of 5.
    e.sectionsBrutes[1] = {0x81, 0x05, 0, 0, 0, 0, 0};
    // Section 2: a million entries in a few bytes.
    e.sectionsBrutes[2] = {0x10, 0x0E, 0xDC, 0xC0, 0x01, 0, 0};
    // Section 11: more elements than slots.
    e.sectionsBrutes[11] = {100, 0, 1, 0, 1, 0, 3, 7, 0, 0, 0x4C, 0x3F};
    auto d = Ouvre(e);
    // Three malformed sections do not keep the file from opening, since each section is judged
    // separately.
    ASSERT_TRUE(d->EstOuvert());
    EXPECT_EQ(Utf8(d->DonneChaine(1, 0)), "");
    EXPECT_EQ(Utf8(d->DonneChaine(2, 0)), "");
    EXPECT_EQ(d->DonneIndexGuideLangue(1), 0xFFFF);
    EXPECT_EQ(Utf8(d->DonneNomLangue(0)), "latin");
    diacro::RemarqueEtymologique r;
    EXPECT_TRUE(d->DonneRemarque(3, r));
}

// A compact integer whose first byte is 0 makes its entry absent.
TEST_F(DicoDiacroTest, UnEntierCompactSansMarqueRendLEntreeAbsente)
{
    EcrivainDicoDiacro e;
    // Remark of word 1: marker 0, then a count whose first byte is 0.
    std::vector<unsigned char> s8 = {0x81, 1, 1, 1, 0, 0, 0x00, 0x81};
    e.sectionsBrutes[8] = s8;
    auto d = Ouvre(e);
    diacro::RemarqueEtymologique r;
    EXPECT_FALSE(d->DonneRemarque(1, r));
    // In a one-byte compact integer the high bit is the marker and the rest is the value, so 0x80
    // reads as 0. The byte 0x00 has no marker and cannot be read as a number at all.
    s8[6] = 0x80;  // no paragraph: a valid remark
    e.sectionsBrutes[8] = s8;
    auto bon = Ouvre(e);
    EXPECT_TRUE(bon->DonneRemarque(1, r));
}

// Missing, empty, cut at every length: nothing found, nothing broken.
TEST_F(DicoDiacroTest, UnFichierAbsentOuTronqueNeTrouveRien)
{
    // The file is never written, so the reader must be usable, and answer nothing, without one.
    DicoDiacro absent(UniChemin((monDossier / "rien.psi").string().c_str()));
    EXPECT_FALSE(absent.EstOuvert());
    bdx::ListeT<diacro::InfoLangueIndex> l;
    bdx::ListeT<diacro::Etymologie> etymologies;
    EXPECT_FALSE(absent.DonneLanguesMot(1, l));
    EXPECT_EQ(absent.DonneMotAuHasard(), 0);
    EXPECT_FALSE(absent.DonneEtymologies(nullptr, 1, etymologies));

    EcrivainDicoDiacro e;
    e.textes[1] = {"forme un", "forme deux"};
    e.textes[5] = {"latin"};
    e.remarques[2] = {0, {"r"}};
    // In a reference the second number is the index of a source list, 0 standing for none, and the
    // fourth is the index of an etymology word, counted from 0.
    e.renvois[2] = {1, {{0, 1, 0, 0}}};
    e.languesMots[2] = {{0, 1}};
    e.sources.push_back({{0, 0, {{EcrivainDicoDiacro::M(0x0010, 1), 0}}, {{0, 0}}, {{{0, 0, 0, 0}, 0}}}});
    e.motsEtymologies.push_back({0, EcrivainDicoDiacro::M(0x0010, 0), {}});
    const std::vector<unsigned char> o = e.Octets02();
    auto entier = OuvreOctets(o);
    // Proves that the uncut bytes lead to an etymology, so the cuts below fall in data that the
    // queries really use.
    ASSERT_TRUE(entier->DonneEtymologies(nullptr, 2, etymologies));
    ::testing::internal::CaptureStderr();
    // Takes each shorter prefix, from the empty file to the one lacking only its last byte.
    for (std::size_t n = 0; n < o.size(); ++n) {
        auto d = OuvreOctets(std::vector<unsigned char>(o.begin(), o.begin() + static_cast<long>(n)));
        bdx::ListeT<diacro::InfoLangueIndex> langues;
        diacro::RemarqueEtymologique r;
        // The answers are not checked, because an entry lying before the cut may still be found.
        // What counts is that each call returns.
        d->DonneLanguesMot(2, langues);
        d->DonneRemarque(2, r);
        d->DonneEtymologies(nullptr, 2, etymologies);
        d->DonneNomLangue(0);
        d->DonneMotAuHasard();
    }
    ::testing::internal::GetCapturedStderr();
}

// The guide entry of a language comes from the installed guides.
TEST_F(DicoDiacroTest, LIndexDeGuideDUneLangue)
{
    // Knows a single rule, 77, whose guide entry is 12, and answers 0xFFFF for the others.
    struct Guides : ServicesGuides {
        int DonneIndexGuidePourRegle(int regle) override { return regle == 77 ? 12 : 0xFFFF; }
        bool AArticlePourRegle(int regle) override { return regle != 0xFFFF; }
    } guides;
    EcrivainDicoDiacro e;
    // A language leads to a rule number in the file, and the guides turn that rule into an entry.
    // Rule 78 is unknown to them, and language 6 has no rule, so both end in 0xFFFF.
    e.guides[4] = 77;
    e.guides[5] = 78;
    auto d = Ouvre(e);
    EXPECT_EQ(d->DonneIndexGuideLangue(4), 0xFFFF);  // no guides installed
    InstalleServicesGuides(&guides);
    // The same reader gave 0xFFFF for this language before the installation, so that answer must
    // not be cached.
    EXPECT_EQ(d->DonneIndexGuideLangue(4), 12);
    EXPECT_EQ(d->DonneIndexGuideLangue(5), 0xFFFF);
    EXPECT_EQ(d->DonneIndexGuideLangue(6), 0xFFFF);
    // The guides are a local object: their pointer has to be withdrawn before the test returns, or
    // later queries would call a destroyed object.
    InstalleServicesGuides(nullptr);
}

// One instance a process, made on first use, released at shutdown.
TEST(DicoDiacroInstance, UneInstanceParProcessus)
{
    DicoDiacro* premiere = &DicoDiacro::DonneInstance();
    EXPECT_EQ(premiere, &DicoDiacro::DonneInstance());
    EXPECT_STREQ(DicoDiacro::kNomFichier, "Zaduzodu.02.psi");
    DicoDiacro::Libere();
    // The call after the release makes a new instance, so premiere must not be used any more. This
    // one is not open, as the test sets up no data file.
    EXPECT_FALSE(DicoDiacro::DonneInstance().EstOuvert());
}

}  // namespace

// The corrector's origins table answers from the data folder's file.
TEST_F(DicoDiacroTest, LesOriginesDuCorrecteurLisentLeFichier)
{
    EcrivainDicoDiacro e;
    e.languesMots[12] = {{3, 2}, {1, 1}};
    e.textes[5] = {"", "le latin", "", "une langue d’oïl"};
    // Written under the fixed name that the shared instance looks for, not one of the numbered
    // names.
    e.Ecris(monDossier / DicoDiacro::kNomFichier);
    plat::MetsDossierDonneesInstallees(monDossier.string());
    // An instance made earlier would not have seen this file. Releasing it makes the next query
    // create one from the folder just set.
    DicoDiacro::Libere();
    const std::vector<EtymologieMots::sLangue> langues = EtymologieMots::Donne().DonneLangues(12);
    ASSERT_EQ(langues.size(), 2u);
    EXPECT_EQ(langues[0].langue, 3);
    EXPECT_EQ(langues[0].origine, 2);
    EXPECT_EQ(langues[1].langue, 1);
    EXPECT_EQ(langues[1].origine, 1);
    EXPECT_TRUE(EtymologieMots::Donne().DonneLangues(13).empty());
    EXPECT_EQ(EtymologieMots::Donne().DonneNomLangue(3), "une langue d’oïl");
    // The release and the folder reset go together: the next query then makes a new instance,
    // which finds no file.
    DicoDiacro::Libere();
    plat::MetsDossierDonneesInstallees("");
    // Without the file: nothing, as before.
    EXPECT_TRUE(EtymologieMots::Donne().DonneLangues(12).empty());
    EXPECT_EQ(EtymologieMots::Donne().DonneNomLangue(3), "");
    // Leaves no instance behind for the tests that follow.
    DicoDiacro::Libere();
}

// Bytes changed at random in a written file: every query answers or finds
// nothing, and stays within the file (checked under the sanitizers).
TEST_F(DicoDiacroTest, DesOctetsChangesAuHasardNeCassentRien)
{
    using E = EcrivainDicoDiacro;
    // Fills many kinds of data, from texts and groups to linked sources, exclusions and guides, so
    // that a changed byte can strike many different decoding paths.
    E e;
    e.textes[1] = {"cattus", "anti-", "{x} chat [1]"};
    e.textes[3] = {"", "chat"};
    e.textes[5] = {"", "latin", "grec"};
    e.langues = {{"", ""}, {"", "latin", 0, 1, 0}, {"", "grec", 0x20, 2, 7}};
    E::Mot marqueur;
    marqueur.drapeaux = 0x4000;
    e.groupes.push_back({{marqueur, E::M(0x0010, 1)}, marqueur});
    e.exclus = {40};
    e.remarques[1] = {0, {"une remarque"}};
    E::Source s;
    s.etymons.push_back({E::M(0x0010, 0), 0});
    s.etymons.push_back({E::M(0x0090, 1), 1});
    s.etymons[1].mot.intervalles = {{0, 3}};
    s.langues.push_back({1, 0});
    s.sens.push_back({{1, 1, 0, 0}, 0});
    e.sources.push_back({s});
    E::Source lie = s;
    lie.drapeaux = 0x01;
    e.sources.push_back({s, lie});
    e.motsEtymologies.push_back({1, E::M(0x0010, 0), {E::M(0x0014, 1), E::M(0x0010, 0)}});
    e.motsEtymologies.push_back({2, E::M(0x1010, 2), {E::M(0x8010, 1)}});
    e.renvois[1] = {2, {{0, 1, 2, 0}, {0, 2, 0, 1}}};
    e.renvois[5] = {1, {{0, 1, 0, 1}}};
    e.languesMots[1] = {{1, 1}, {2, 2}};
    e.guides[1] = 77;
    const std::vector<unsigned char> o = e.Octets02();
    // A fixed seed, and a generator whose sequence the standard defines, make a failing trial
    // repeatable.
    std::mt19937 alea(20270101);
    ::testing::internal::CaptureStderr();
    for (int essai = 0; essai < 2000; ++essai) {
        std::vector<unsigned char> m = o;
        // Changes one to four bytes, three when essai is 6 for example. Fewer may really differ,
        // since a position can be drawn twice or get back its old value.
        for (int k = 0; k < 1 + essai % 4; ++k) m[alea() % m.size()] = static_cast<unsigned char>(alea());
        auto d = OuvreOctets(m);
        // Word 1 has a remark, references and languages, word 5 only a reference, word 2 no entry
        // of its own, and word 40 is excluded.
        for (std::int32_t mot : {1, 2, 5, 40}) {
            bdx::ListeT<diacro::InfoLangueIndex> langues;
            diacro::RemarqueEtymologique r;
            bdx::ListeT<diacro::Etymologie> etymologies;
            d->DonneLanguesMot(mot, langues);
            d->DonneRemarque(mot, r);
            d->DonneEtymologies(nullptr, mot, etymologies);
            // The word number doubles as a language index: 1 and 2 have a name in the intact file,
            // 5 and 40 lie past its end.
            d->DonneNomLangue(static_cast<std::uint8_t>(mot));
            d->DonneIndexGuideLangue(static_cast<std::uint8_t>(mot));
        }
        d->DonneMotAuHasard();
    }
    ::testing::internal::GetCapturedStderr();
}
