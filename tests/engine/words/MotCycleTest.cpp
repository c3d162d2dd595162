// Word readings in motion: return to the initial state, attachment to
// another reading, detections moved between readings, the corrected form and
// its apostrophes, qualified semantic codes, the lemma's ending, the guide
// entries of a word, and the nominal readings' imposers and copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/TableAscendantsSemantiques.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/EntreesGuide.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/SemantiqueQualifiee.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A record whose lemma the test gives and whose folded forms permit
// elision when they begin with a vowel.
class LexieElision : public LexieEssaiMot {
public:
    // The lemma is copied into monLemme and maForme points into that copy, so the record must stay
    // where it was built for as long as a reading uses it. The pointer is set in the body because
    // monLemme is constructed only after the base class.
    LexieElision(Tas* tas, uint16_t categorie, std::vector<TraitLexie> traits = {}, const char* lemme = "mot",
                 std::vector<SememeLexie> sememes = {})
        : LexieEssaiMot(tas, categorie, std::move(traits), std::move(sememes)), monLemme(lemme)
    {
        maForme = monLemme.data();
    }
    bool TesteInitiale(const char* texte, int) const override
    {
        // strchr also finds the terminating zero of its list, so without the last test an empty
        // form would count as beginning with a vowel. An h is accepted like a vowel, and the
        // length argument is ignored.
        return texte != nullptr && std::strchr("aeiouhAEIOUH", texte[0]) != nullptr && texte[0] != 0;
    }
    int DonneGenre() const override { return genre; }
    int DonneNombre() const override { return nombre; }

    std::string monLemme;
    int genre = 0;
    int nombre = 0;
};

// Files a detection of type 1, gravity 1 and category 200, with indicator 1 and rule byte 0. Only
// the list and the number vary, and the values lie in the accepted ranges, so each call adds one
// entry to the list named.
void Signale(Mot* mot, uint16_t liste, uint16_t numero)
{
    typContexte contexte;
    contexte.AjouteTexte("message");
    mot->SignaleDetection(1, 1, numero, &contexte, 200, liste, 1, 0);
}

int32_t Nombre(Mot* mot, uint16_t liste)
{
    // A reading may have no list at all, as the copies below do; that counts as zero detections.
    return mot->DonneListe(liste) != nullptr ? mot->DonneListe(liste)->Grandeur : 0;
}

// Gives each test empty cooccurrence tables, a pool for its readings and a cleared ancestor table.
// Both tables are global, so TearDown must undo what SetUp did or the next tests would see this
// hierarchy. The readings are placed in the pool and are not deleted one by one.
class MotCycle : public ::testing::Test {
protected:
    // The tests build their own small hierarchy in an emptied table; the
    // real rows are put back afterwards.
    void SetUp() override
    {
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        std::copy(std::begin(TableAscendantsSemantiques), std::end(TableAscendantsSemantiques), sauvegarde_);
        for (auto& ligne : TableAscendantsSemantiques) ligne = EnsembleTraitsSemantiques{};
    }
    void TearDown() override
    {
        InstalleTablesCooc(nullptr);
        std::copy(std::begin(sauvegarde_), std::end(sauvegarde_), TableAscendantsSemantiques);
    }
    // Marks ancetre as an ancestor of code by setting one bit in the row of code. The words of a
    // row run from last to first: an ancestor 70 places after the first trait has k = 70, which is
    // bit 6 of word 7. Only this one bit is set, so ancestors of the ancestor must be added by
    // separate calls. Both codes must be at least kPremierTraitSemantique, and k must stay below
    // 576 for the word index not to go negative.
    static void Ascendant(uint16_t code, uint16_t ancetre)
    {
        const int k = ancetre - kPremierTraitSemantique;
        TableAscendantsSemantiques[code - kPremierTraitSemantique].mots[8 - k / 64] |= uint64_t{1} << (k % 64);
    }

    Tas tas{65536, 65536};
    EnsembleTraitsSemantiques sauvegarde_[kNbTraitsSemantiques];
};

TEST_F(MotCycle, ReturnToTheInitialStateKeepsListZero)
{
    LexieElision lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "chat");
    // The state to return to is recorded here, so this comes before the changes the test wants
    // undone.
    mot->Fige();
    for (uint16_t liste = 0; liste < 4; ++liste) Signale(mot, liste, 10);
    mot->MetsFormes("chats", "chats", 5);
    // Both indicators are set after the reading was fixed, yet they end differently: bit 5 is
    // cleared by the return and bit 2 outlives it.
    mot->MetsIndicateurs(uint64_t{1} << 5, true);
    mot->MetsIndicateurs(uint64_t{1} << 2, true);
    mot->MetsDebut(3);
    mot->RetablisEtatInitial();
    EXPECT_EQ(Nombre(mot, 0), 1);
    for (uint16_t liste = 1; liste < 4; ++liste) EXPECT_EQ(Nombre(mot, liste), 0);
    EXPECT_STREQ(mot->DonneForme(), "chat");
    EXPECT_FALSE(mot->AIndicateurs(uint64_t{1} << 5));
    EXPECT_TRUE(mot->AIndicateurs(uint64_t{1} << 2));
    EXPECT_EQ(mot->DonneDebut(), 0);
}

TEST_F(MotCycle, AttachmentGivesTheNegationDetection)
{
    LexieElision lexie(&tas, 45);
    LexieElision autreLexie(&tas, 151);
    Mot* mot = NouveauMot(tas, lexie, "pas", 0, 2, 4);
    Mot* autre = NouveauMot(tas, autreLexie, "pas");
    // This indicator, 128, is what makes the attachment file detection 87 on the target. It must
    // be set before AttacheA is called.
    mot->MetsIndicateur128();
    mot->MetsPoids(77);
    mot->AttacheA(autre);
    EXPECT_EQ(autre->DonneMotPrincipal(), mot);
    EXPECT_EQ(autre->DonneDebut(), 2);
    EXPECT_EQ(autre->DonneFin(), 4);
    EXPECT_EQ(autre->DonnePoids(), 77);
    EXPECT_TRUE(autre->ADrapeauAnalyse1());
    EXPECT_TRUE(autre->AIndicateurs(128));
    ASSERT_EQ(Nombre(autre, 1), 1);
    // The detection is made by AttacheA itself, on list 1 of the target and not of the source. The
    // message is compared in Mac Roman bytes, with \v codes around the quoted word.
    const auto* d = static_cast<typDetection*>(autre->DonneListe(1)->DonneDernier());
    EXPECT_EQ(d->monNoDetection, 87);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->monType, 26);
    EXPECT_EQ(d->maCategorie, 532);
    EXPECT_STREQ(d->monMessage, "Sans \vGne\vg (à gauche), cette construction est plutôt familière."_mr);
    // Without the negation indicator nothing is signalled.
    Mot* troisieme = NouveauMot(tas, autreLexie, "pas");
    // The reading autre received indicator 128 from mot, so it hands it on in turn: the indicator
    // travels along a chain of attachments.
    autre->AttacheA(troisieme);
    EXPECT_TRUE(troisieme->AIndicateurs(128));
    // This reading has no indicator 128, so its target gets no detection.
    Mot* sans = NouveauMot(tas, lexie, "x");
    Mot* cible = NouveauMot(tas, autreLexie, "x");
    sans->AttacheA(cible);
    EXPECT_EQ(Nombre(cible, 1), 0);
    // A reading attached to itself is left.
    sans->AttacheA(sans);
    EXPECT_EQ(sans->DonneMotPrincipal(), nullptr);
}

TEST_F(MotCycle, TheSecondMarksByteGoesWithTheReading)
{
    LexieElision lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "Paris");
    EXPECT_FALSE(mot->AMarqueB0());
    EXPECT_FALSE(mot->AMarqueB4());
    // The first argument is a bit mask, not a bit number: 0x10 is bit 4 and 0x01 is bit 0. Setting
    // or clearing one must leave the other as it was.
    mot->MetsMarqueB(0x10, true);
    EXPECT_FALSE(mot->AMarqueB0());
    EXPECT_TRUE(mot->AMarqueB4());
    mot->MetsMarqueB(0x01, true);
    EXPECT_TRUE(mot->AMarqueB0());
    // Attached to another reading, and copied, the byte goes with it.
    Mot* autre = NouveauMot(tas, lexie, "Paris");
    mot->AttacheA(autre);
    EXPECT_TRUE(autre->AMarqueB0());
    EXPECT_TRUE(autre->AMarqueB4());
    Mot* copie = mot->CopieDans(true, &tas, nullptr, false, true);
    ASSERT_NE(copie, nullptr);
    EXPECT_TRUE(copie->AMarqueB0());
    EXPECT_TRUE(copie->AMarqueB4());
    // Cleared bit by bit, and by a new life of the reading.
    mot->MetsMarqueB(0x10, false);
    EXPECT_TRUE(mot->AMarqueB0());
    EXPECT_FALSE(mot->AMarqueB4());
    // Initialise may be called again on a reading already in use; it must clear the marks received
    // by the attachment.
    autre->Initialise(0, 1, "Paris", "paris", 5, 0, &lexie);
    EXPECT_FALSE(autre->AMarqueB0());
    EXPECT_FALSE(autre->AMarqueB4());
}

TEST_F(MotCycle, NoFinalCharacterIsAdmittedWithoutTheLexiconsList)
{
    // The compiled lexicon keeps no list of the characters a lexeme admits
    // after it: none is admitted.
    LexieElision lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "etc");
    // Code 201 is the ellipsis in Mac Roman. The cast gives the list a single element type, char.
    for (char c : {'.', '!', '?', static_cast<char>(201)}) EXPECT_FALSE(mot->AccepteCaractere(c)) << int(c);
}

TEST_F(MotCycle, CorrectedFormRestoresTheNegation)
{
    LexieElision lexie(&tas, 151);
    struct Cas {
        const char* forme;
        bool virgule;
        const char* attendu;
    };
    // Indicator 128 puts the negation back and indicator 64 adds the comma. The negation is elided
    // when the lexeme's TesteInitiale accepts the form, otherwise it is "ne" and a space. A
    // capital moves from the verb to the negation: "Aime" gives "N’aime", not "n’Aime".
    const Cas cas[] = {{"aime", true, "n’aime,"_mr},
                       {"Aime", false, "N’aime"_mr},
                       {"parle", true, "ne parle,"},
                       {"Parle", false, "Ne parle"}};
    for (const Cas& c : cas) {
        Mot* mot = NouveauMot(tas, lexie, c.forme);
        mot->MetsIndicateur128();
        if (c.virgule) mot->MetsIndicateur64();
        char tampon[64];
        EXPECT_STREQ(mot->DonneFormeCorrigee(tampon, sizeof tampon), c.attendu) << c.forme;
    }
    Mot* mot = NouveauMot(tas, lexie, "aime");
    mot->MetsIndicateur128();
    mot->MetsIndicateur64();
    // With no buffer given, the same text is still returned, so a null pointer with size 0 is a
    // valid call.
    EXPECT_STREQ(mot->DonneFormeCorrigee(nullptr, 0), "n’aime,"_mr);
    // A form that does not fit is empty, and nothing is written past the end.
    char petit[8];
    std::memset(petit, 'X', sizeof petit);
    // The corrected form takes seven bytes in Mac Roman, where the apostrophe is one byte, and an
    // eighth for the final zero. A size of 7 is therefore one too few and gives an empty string
    // instead of a cut one; 8 just fits.
    EXPECT_STREQ(mot->DonneFormeCorrigee(petit, 7), "");
    EXPECT_EQ(petit[7], 'X');
    EXPECT_STREQ(mot->DonneFormeCorrigee(petit, 8), "n’aime,"_mr);
}

TEST_F(MotCycle, StraightApostrophesStay)
{
    LexieElision lexie(&tas, 45);
    char droit[] = "aujourd'hui";
    Mot* mot = NouveauMot(tas, lexie, droit);
    EXPECT_TRUE(mot->ContientApostrophes());
    // All the apostrophes of this word are straight, so there is no typographic one to follow and
    // the form stays as typed.
    mot->HarmoniseApostrophes();
    EXPECT_STREQ(mot->DonneForme(), "aujourd'hui");
    // Once the text used a typographic one, the others follow it.
    Mot* mixte = NouveauMot(tas, lexie, "l’aujourd'hui"_mr);
    mixte->HarmoniseApostrophes();
    EXPECT_STREQ(mixte->DonneForme(), "l’aujourd’hui"_mr);
    Mot* sans = NouveauMot(tas, lexie, "mot");
    EXPECT_FALSE(sans->ContientApostrophes());
}

TEST_F(MotCycle, DetectionsMovedBetweenReadings)
{
    LexieElision lexie(&tas, 45);
    Mot* a = NouveauMot(tas, lexie, "a");
    Mot* b = NouveauMot(tas, lexie, "b");
    Signale(b, 1, 12);
    Signale(b, 1, 13);
    // The entries are added to a while b keeps its own, which is why the later merge can still
    // bring two more.
    a->AjouteDetectionsDe(b);
    EXPECT_EQ(Nombre(a, 1), 2);
    a->FusionneDetections(b);  // a is not modified
    EXPECT_EQ(Nombre(a, 1), 2);
    // The merge acts only on a reading marked as modified. The count then goes from 2 to 4, and
    // the source receives indicator 256.
    a->MetsModifie(true);
    a->FusionneDetections(b);
    EXPECT_EQ(Nombre(a, 1), 4);
    EXPECT_TRUE(b->AIndicateurs(256));
    // Adding a reading's detections to itself must do nothing; the count would otherwise leave 4.
    a->AjouteDetectionsDe(a);
    EXPECT_EQ(Nombre(a, 1), 4);
}

TEST(SemantiqueQualifiee, Codes)
{
    struct Cas {
        uint16_t code, qualificatif, base;
    };
    // The qualified codes here fit blocks of 555 starting at 10000, one block for each qualifier
    // from 581, with bases from 1454. For 14439, 4439 is 7 times 555 plus 554, hence qualifier 588
    // and base 1454 + 554 = 2008. The next code, 14440, opens the block of 589 and is the last one
    // decoded this way: 14441 is again a plain code with qualifier 0. Encoding must give back the
    // code in every row.
    const Cas cas[] = {{10000, 581, 1454}, {14439, 588, 2008}, {14440, 589, 1454},
                       {14441, 0, 14441},  {1500, 0, 1500},    {10555, 582, 1454}};
    for (const Cas& c : cas) {
        const CodeSemantiqueQualifie q = DecodeCodeSemantique(c.code);
        EXPECT_EQ(q.qualificatif, c.qualificatif) << c.code;
        EXPECT_EQ(q.base, c.base) << c.code;
        EXPECT_EQ(EncodeCodeSemantique(q.qualificatif, q.base), c.code) << c.code;
    }
}

TEST_F(MotCycle, QualifiedAncestors)
{
    const uint16_t b = 1700;
    // The arguments go in pairs, qualifier then code: first the code asked about, then the
    // supposed ancestor. Qualifier 0 means a plain code, and a code counts as its own ancestor.
    Ascendant(b, 1511);
    EXPECT_TRUE(EstAncetreQualifie(0, b, 0, 1511));
    EXPECT_TRUE(EstAncetreQualifie(0, b, 0, b));
    // The bit for 1511 is still set, but with 1645 also above b the plain question is now refused.
    // The tests that follow refuse it too when only one side has a qualifier.
    Ascendant(b, 1645);
    EXPECT_FALSE(EstAncetreQualifie(0, b, 0, 1511));
    EXPECT_FALSE(EstAncetreQualifie(0, b, 590, 1511));
    EXPECT_FALSE(EstAncetreQualifie(583, b, 0, 1511));
    // Qualifier 581 over a plain code: 1903 above the code, the base under 1645.
    Ascendant(1800, 1903);
    Ascendant(1645, 1650);
    // The qualifier 581 is met by 1903 above 1800, and the base 1650 by its place above 1645, not
    // above 1800. Code 1801 has no such bit for 1903 and fails.
    EXPECT_TRUE(EstAncetreQualifie(0, 1800, 581, 1650));
    EXPECT_FALSE(EstAncetreQualifie(0, 1801, 581, 1650));
    // With 581 on both sides the answer is still yes, although 1800 has no bit for 1650.
    EXPECT_TRUE(EstAncetreQualifie(581, 1800, 581, 1650));
}

TEST_F(MotCycle, SemanticTraitOfTheSenses)
{
    Ascendant(1700, 1600);
    LexieElision lexie(&tas, 45, {}, "mot", {S(0, 1700)});
    Mot* mot = NouveauMot(tas, lexie, "mot");
    // The sense carries only 1700; trait 1600 is found through the ancestor table and 1700 because
    // it is the code itself.
    EXPECT_TRUE(mot->ATraitSemantiqueQualifie(1600, 0));
    EXPECT_TRUE(mot->ATraitSemantiqueQualifie(1700, 0));
    EXPECT_FALSE(mot->ATraitSemantiqueQualifie(1601, 0));
    LexieElision autreLexie(&tas, 45, {}, "autre", {S(0, 1600)});
    Mot* autre = NouveauMot(tas, autreLexie, "autre");
    // The relation has a direction: 1700 lies under 1600, so mot shares the meaning of autre, but
    // 1600 does not lie under 1700.
    EXPECT_TRUE(mot->PartageSemantiqueAvec(autre));
    EXPECT_FALSE(autre->PartageSemantiqueAvec(mot));
}

TEST_F(MotCycle, LemmaEndings)
{
    struct Cas {
        const char* lemme;
        bool ment, pointDeuxChiffres;
    };
    // Something must stand before the ending, so "ment" and ".25" alone are refused. In "a.2b" the
    // last character is not a digit. The empty lemma checks that nothing is looked for before its
    // start.
    const Cas cas[] = {{"ment", false, false}, {"lentement", true, false}, {"v1.25", false, true},
                       {".25", false, false},  {"a.2b", false, false},     {"", false, false}};
    for (const Cas& c : cas) {
        LexieElision lexie(&tas, 45, {}, c.lemme);
        // The form is "x" in every case, so the answers can only come from the lemma.
        Mot* mot = NouveauMot(tas, lexie, "x");
        EXPECT_EQ(mot->FinitParMent(), c.ment) << c.lemme;
        EXPECT_EQ(mot->FinitParPointDeuxChiffres(), c.pointDeuxChiffres) << c.lemme;
    }
}

TEST_F(MotCycle, GuideEntriesOfANoun)
{
    LexieElision lexie(&tas, 45, {T(60), T(1180)});
    Mot* mot = NouveauMot(tas, lexie, "mot");
    uint16_t entrees[8] = {};
    ASSERT_EQ(mot->DonneEntreesGuideDeBase(entrees, 8), 2);
    EXPECT_EQ(entrees[0], 183);
    EXPECT_EQ(entrees[1], 273);
    // When the array is too small the answer is -1 and not a shortened count, so a caller must
    // test for it before using the entries.
    EXPECT_EQ(mot->DonneEntreesGuideDeBase(entrees, 1), -1);
    std::set<uint16_t> ensemble;
    LexieElision virgule(&tas, 180, {T(1232)});
    DonneEntreesGuideDeBase(*NouveauMot(tas, virgule, ","), 0, 0, false, ensemble);
    EXPECT_EQ(ensemble, (std::set<uint16_t>{603}));
    // The table is indexed from entry 473: the variant of entry 475 is at index 2.
    EXPECT_EQ(TableEntreesGuideVariantes[475 - 473], 869);
    EXPECT_EQ(TableEntreesGuideVariantes[527 - 473], 850);
    EXPECT_EQ(TableEntreesGuideVariantes[474 - 473], 0);
}

// Builds a nominal reading of "chat" over the span 0 to 1 with the given gender and number. It
// lives in the pool, and the lexeme must outlive its use because the reading goes back to it.
Mot_AvecMorpho* NouveauNominal(Tas& tas, Lexie& lexie, uint8_t genre, uint8_t nombre)
{
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &lexie, genre, nombre);
    return mot;
}

TEST_F(MotCycle, NominalGenderFollowsTheLexicalGender)
{
    struct Cas {
        int genreLexie;
        uint16_t attendu;
    };
    // Lexeme genders 21 and 22 are fixed: the reading started at 3 and stays there. With 0 or 23
    // the imposed gender 2 is taken.
    const Cas cas[] = {{21, 3}, {22, 3}, {0, 2}, {23, 2}};
    for (const Cas& c : cas) {
        LexieElision lexie(&tas, 45);
        lexie.genre = c.genreLexie;
        Mot_AvecMorpho* mot = NouveauNominal(tas, lexie, 3, 1);
        mot->ImposeGenre(2);
        EXPECT_EQ(mot->DonneGenre(), c.attendu) << c.genreLexie;
    }
    LexieElision lexie(&tas, 45);
    lexie.nombre = 4;
    Mot_AvecMorpho* mot = NouveauNominal(tas, lexie, 1, 1);
    mot->ImposeNombre(2);
    EXPECT_EQ(mot->DonneNombre(), 1);
    // The lexeme is changed after the reading was built and the next call already obeys it, so the
    // lexeme is asked at each call. The number 1 is then replaced by 2; keeping only the bits
    // common to both would have left 0.
    lexie.nombre = 0;
    mot->ImposeNombre(2);
    EXPECT_EQ(mot->DonneNombre(), 2);
    mot->ImposePersonne(1);
    EXPECT_EQ(mot->DonnePersonnes(), 1);
    // The agreement gender has its own imposer and its own getter, apart from ImposeGenre and
    // DonneGenre.
    mot->ImposeGenreOctet(2);
    EXPECT_EQ(mot->DonneGenreOctet(), 2);
    EXPECT_STREQ(mot->DonneTexteFictif(), "-LePlurDeLArgument-");
}

TEST_F(MotCycle, NominalCopyWithoutReadings)
{
    LexieElision lexie(&tas, 45);
    Mot_AvecMorpho* mot = NouveauNominal(tas, lexie, 2, 2);
    Signale(mot, 1, 10);
    Mot* copie = mot->CopieDans(true, &tas, nullptr, false, true);
    ASSERT_NE(copie, nullptr);
    // Called through the base class, the copy must still be a nominal reading, with its gender and
    // number. The detection filed on the original is not carried over, as the copy has no lists.
    EXPECT_NE(dynamic_cast<Mot_AvecMorpho*>(copie), nullptr);
    EXPECT_EQ(copie->DonneNoLexie(), 0);
    for (uint16_t i = 0; i < 4; ++i) EXPECT_EQ(copie->DonneListe(i), nullptr);
    EXPECT_EQ(copie->DonneGenre(), 2);
    EXPECT_EQ(copie->DonneNombre(), 2);
}

// The morphology taken again from the reading: a fresh reading keeps its
// own and is fixed where it now stands (its agreement gender and number
// from its gender and number); a reading narrowed since it was fixed goes
// back to the state it was fixed with.
TEST_F(MotCycle, MorphologyTakenAgainFromTheReading)
{
    LexieElision lexie(&tas, 45);
    Mot_AvecMorpho* frais = NouveauNominal(tas, lexie, 2, 1);
    ASSERT_FALSE(frais->EstFige());
    // The span is moved before the morphology is taken again, because that call also fixes the
    // reading and so records 3 to 4 as the span to return to.
    frais->MetsDebut(3);
    frais->MetsFin(4);
    frais->ReinitialiseMorphologie();
    EXPECT_TRUE(frais->EstFige());
    EXPECT_EQ(frais->DonneGenre(), 2);
    EXPECT_EQ(frais->DonneNombre(), 1);
    EXPECT_EQ(frais->DonnePersonnes(), 4);
    EXPECT_EQ(frais->DonneGenreOctet(), 2);
    EXPECT_EQ(frais->DonneNombreOctet(), 1);
    // Its new span is its initial one now.
    frais->RetablisEtatInitial();
    EXPECT_EQ(frais->DonneDebut(), 3);
    EXPECT_EQ(frais->DonneFin(), 4);

    Mot_AvecMorpho* fige = NouveauNominal(tas, lexie, 3, 3);
    fige->Fige();
    fige->ImposeGenre(2);
    fige->ImposeNombre(1);
    fige->ImposePersonne(1);
    fige->ImposeGenreOctet(2);
    // These two checks make sure the reading was really narrowed; without them the return to 3 and
    // 4 below could pass with nothing restored.
    ASSERT_EQ(fige->DonneGenre(), 2);
    ASSERT_EQ(fige->DonnePersonnes(), 1);
    fige->ReinitialiseMorphologie();
    EXPECT_EQ(fige->DonneGenre(), 3);
    EXPECT_EQ(fige->DonneNombre(), 3);
    EXPECT_EQ(fige->DonnePersonnes(), 4);
    EXPECT_EQ(fige->DonneGenreOctet(), 3);
    EXPECT_EQ(fige->DonneNombreOctet(), 3);
}

}  // namespace

namespace {

TEST(MotAvecMorphoAccord, GenderAndNumberPairsByTheLexeme)
{
    Tas tas(65536, 65536);
    struct Cas {
        const char* lemme;
        int genre, nombre;  // the lexeme's codes
        uint16_t g1, n1, g2, n2;
        bool reponse, decide;
    };
    // The first pair and the second are gender then number. The answer does not follow from the
    // lexeme's codes alone: "normal" and "petit" both have gender 20 and are asked about the same
    // pairs, yet only "normal" answers yes. A false answer with decide false, as for "table"
    // between 2,1 and 2,2, means the question was left open, which differs from a firm no.
    const Cas cas[] = {
        {"table", 22, 0, 1, 1, 2, 1, false, true},  {"chat", 21, 0, 1, 2, 2, 2, false, true},
        {"ciseaux", 0, 5, 1, 1, 1, 2, true, true},  {"rien", 0, 0, 1, 1, 1, 1, false, true},
        {"rien", 0, 7, 1, 1, 1, 1, false, false},   {"normal", 20, 0, 1, 1, 2, 1, true, true},
        {"petit", 20, 0, 1, 1, 2, 1, false, true},  {"jeune", 0, 0, 1, 1, 2, 1, true, true},
        {"sot", 24, 0, 1, 1, 2, 1, false, true},    {"chat", 21, 0, 1, 1, 2, 1, false, true},
        {"table", 22, 0, 2, 1, 2, 2, false, false}, {"jeune", 0, 0, 2, 1, 2, 2, true, true},
        {"chat", 21, 0, 2, 1, 2, 1, false, true},   {"jeune", 0, 0, 1, 1, 2, 2, true, true},
    };
    for (const Cas& c : cas) {
        LexieElision lexie(&tas, 51, {}, c.lemme);
        lexie.genre = c.genre;
        lexie.nombre = c.nombre;
        auto* mot = new (&tas) Mot_AvecMorpho();
        mot->InitialiseAvecMorpho(0, 1, c.lemme, c.lemme, static_cast<int32_t>(std::strlen(c.lemme)), 0, &lexie, 1, 1);
        // Starts at the opposite of the expected value, so a row fails if the method leaves decide
        // untouched.
        bool decide = !c.decide;
        EXPECT_EQ(mot->DonneInfoMorpho3(c.g1, c.n1, c.g2, c.n2, &decide), c.reponse) << c.lemme << " " << c.g1;
        EXPECT_EQ(decide, c.decide) << c.lemme << " " << c.g1;
    }
    // The pairs are ordered first: a feminine word asked about a masculine.
    LexieElision jeune(&tas, 51, {}, "jeune");
    auto* feminin = new (&tas) Mot_AvecMorpho();
    feminin->InitialiseAvecMorpho(0, 1, "jeune", "jeune", 5, 0, &jeune, 2, 1);
    bool decide = false;
    // Here the first pair is the reading's own, 2 and 1. Put in order, this is the question of the
    // "jeune" row between 1,1 and 2,1, and it has the same answer.
    EXPECT_TRUE(feminin->DonneInfoMorpho2(1, 1, &decide));
    EXPECT_TRUE(decide);
    LexieElision chose(&tas, 45, {}, "chose");
    chose.genre = 23;
    chose.nombre = 6;
    auto* c = new (&tas) Mot_AvecMorpho();
    c->InitialiseAvecMorpho(0, 1, "chose", "chose", 5, 0, &chose, 1, 1);
    EXPECT_TRUE(c->AGenreLexie23());
    EXPECT_TRUE(c->ANombreLexie6());
    EXPECT_FALSE(feminin->AGenreLexie23());
}

// Whether the form changes between the reading's own pair and another: an
// epicene adjective and one whose feminine sounds the same keep their form,
// a feminine that changes or a fixed gender does not; the pairs are ordered
// first. A reading without morphology never varies.
TEST(MotAvecMorphoAccord, FormVariesBetweenPairs)
{
    Tas tas(65536, 65536);
    const struct {
        const char* lemme;
        int genre;  // the lexeme's gender code
        uint8_t g, n;
        uint16_t gAutre, nAutre;
        // The last two rows ask the first two questions from the feminine side and must give the
        // same answers.
        bool varie;
    } cas[] = {
        {"jeune", 0, 1, 1, 2, 1, false}, {"petit", 20, 1, 1, 2, 1, true}, {"normal", 20, 1, 1, 2, 1, false},
        {"chat", 21, 1, 1, 2, 1, true},  {"jeune", 0, 2, 1, 1, 1, false}, {"petit", 20, 2, 1, 1, 1, true},
    };
    for (const auto& c : cas) {
        LexieElision lexie(&tas, 51, {}, c.lemme);
        lexie.genre = c.genre;
        auto* mot = new (&tas) Mot_AvecMorpho();
        mot->InitialiseAvecMorpho(0, 1, c.lemme, c.lemme, static_cast<int32_t>(std::strlen(c.lemme)), 0, &lexie, c.g,
                                  c.n);
        bool decide = false;
        EXPECT_EQ(mot->VarieEntreAccords(c.gAutre, c.nAutre, &decide), c.varie) << c.lemme << " " << int{c.g};
        // The caller may pass no decide pointer; the answer must not depend on it.
        EXPECT_EQ(mot->VarieEntreAccords(c.gAutre, c.nAutre, nullptr), c.varie) << c.lemme;
    }
    LexieEssaiMot simple(&tas, 35);
    Mot* mot = NouveauMot(tas, simple, "bien");
    // Starts at true to show that the method writes false even on a reading without morphology.
    bool decide = true;
    EXPECT_FALSE(mot->VarieEntreAccords(2, 2, &decide));
    EXPECT_FALSE(decide);
}

}  // namespace
