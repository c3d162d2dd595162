// The scriptable applications' agent against the fake scriptable host: the
// text read in slices, the map between local bytes and host characters
// when a character gives two bytes, corrections rewriting whole host
// characters, footnote references masked, the liveness probe by the
// document's index, and its preparer.

#include "connectors/text/hosts/TexteurScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/TablePreparateurs.h"
#include "tests/connectors/text/hosts/ScriptableEssai.h"

namespace {

using scriptable_essai::HoteScriptable;

// Copies motif until t holds at least n units, then cuts it to exactly n, so n need not be a
// multiple of the motif's length. The motif must not be empty when n is above zero, or the loop
// would never end.
std::u16string Repete(const std::u16string& motif, std::size_t n)
{
    std::u16string t;
    while (t.size() < n) t += motif;
    t.resize(n);
    return t;
}

// Reads local bytes [debut, fin), counted from 0, and returns them in MacRoman, so that an
// expected string compares byte for byte with the agent's local text.
std::string Bloc(TexteurScript& agent, std::int32_t debut, std::int32_t fin)
{
    UniChaine u;
    agent.DonneBloc(debut, fin, u);
    return u.PreteCString(UniChaine::kCodageMacRoman);
}

// Each test gets its own fake host, and the agents it makes all talk to that one host, so a
// document changed through hote is what an agent made earlier meets at its next request.
class TexteurScriptTest : public ::testing::Test {
protected:
    // Reading the text is left to the test, which calls InitPourCorrecteur itself. An agent can
    // thus be made for a document the host does not hold, as "Absent" is further down.
    std::unique_ptr<TexteurScript> Agent(const char* nom)
    {
        auto agent = std::make_unique<TexteurScript>();
        agent->Initialise(hote.Psn(), nom);
        return agent;
    }
    HoteScriptable hote;
};

TEST_F(TexteurScriptTest, TheTextIsReadInSlicesAndAShortSliceEndsTheReading)
{
    struct Cas {
        const char* nom;
        std::u16string texte;
        std::vector<std::int32_t> tranches;
    };
    // A full reading of these 60000 characters takes slices of 25000, 25000 and 10000. With one
    // character giving no byte, the first slice comes out at 24999 bytes and the reading stops
    // there, although 35000 host characters remain.
    std::u16string courte = Repete(u"abcdefghi ", 60000);
    courte[100] = u'\u200B';  // gives no byte: the first slice is one byte short
    const std::vector<Cas> cas = {
        {"Long", Repete(u"abcdefghi ", 60000), {25000, 25000, 10000}},
        {"Court", courte, {24999}},
        {"Petit", u"Une ligne.", {10}},
        {"Vide", u"", {}},
    };
    for (const Cas& c : cas) {
        hote.Document(c.nom, c.texte);
        auto agent = Agent(c.nom);
        ASSERT_TRUE(agent->InitPourCorrecteur()) << c.nom;
        // The count is asserted, not just expected, because the loop below asks for slices by
        // index up to the expected number.
        ASSERT_EQ(agent->DonneNbTranches(), static_cast<std::int32_t>(c.tranches.size())) << c.nom;
        std::int32_t total = 0;
        for (std::size_t i = 0; i < c.tranches.size(); ++i) {
            EXPECT_EQ(agent->DonneLongueurTranche(static_cast<std::int32_t>(i)), c.tranches[i]) << c.nom << " " << i;
            total += c.tranches[i];
        }
        EXPECT_EQ(agent->maFinDocument, total) << c.nom;
        // The host's length counts host characters whatever was read: for "Court" it is 60000
        // while the local text ends at 24999.
        EXPECT_EQ(agent->DonneLongueurHote(), static_cast<std::int32_t>(c.texte.size())) << c.nom;
    }
    // Across slices, the bytes come in order.
    auto agent = Agent("Long");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    char tampon[16];
    // The range straddles the slice border at 25000. Position 24995 is the sixth character of the
    // ten-character motif, so five bytes "fghi " come from the first slice and "abcde" from the
    // second.
    EXPECT_EQ(agent->CopieTexte(24995, 25005, tampon, sizeof tampon), 10);
    EXPECT_STREQ(tampon, "fghi abcde");
    EXPECT_EQ(agent->CopieTexte(59995, 70000, tampon, sizeof tampon), 5) << "bounded by the text";
    // A buffer of four bytes takes three characters and the closing zero that the string
    // comparison needs.
    EXPECT_EQ(agent->CopieTexte(0, 100, tampon, 4), 3) << "bounded by the buffer";
    EXPECT_STREQ(tampon, "abc");
}

TEST_F(TexteurScriptTest, ACharacterOfTwoBytesMapsBothToOneHostCharacter)
{
    // Host character 11 gives "ij": local bytes 11 and 12 (from 1).
    hote.Document("Double", u"abcdefghij\u0133klmnopqrstuvwxyz");
    auto agent = Agent("Double");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // Ten letters, the double character and sixteen letters make 27 host characters but 28 local
    // bytes.
    EXPECT_EQ(agent->maFinDocument, 28);
    struct Cas {
        std::int32_t local, hote;
    };
    // Past the pair, the local position runs one ahead of the host's: byte 13, the "k", is
    // character 12, and byte 28 is character 27.
    for (const Cas& c : {Cas{1, 1}, Cas{10, 10}, Cas{11, 11}, Cas{12, 11}, Cas{13, 12}, Cas{28, 27}, Cas{20, 19}})
        EXPECT_EQ(agent->HotePour(c.local), c.hote) << c.local;
    EXPECT_EQ(agent->LocalPour(10), 10);
    // The way back gives the last byte of a host character, so 11 leads to 12 and not to 11,
    // whereas both bytes lead to host character 11.
    EXPECT_EQ(agent->LocalPour(11), 12);
    EXPECT_EQ(agent->LocalPour(27), 28);
    // Local bytes [11, 12) (the "j" of "ij", from 0): the whole host
    // character is written again, its first byte kept.
    ASSERT_TRUE(agent->CorrigeDansTexteur(11, 12, -1, 0, UniChaine("J", UniChaine::kCodageUTF8), false));
    // The range starts in the middle of host character 11, so that character gives way to the two
    // characters "iJ". The host text grows from 27 to 28 characters while the local text stays at
    // 28 bytes.
    EXPECT_EQ(hote.Texte("Double"), u"abcdefghijiJklmnopqrstuvwxyz");
    EXPECT_EQ(Bloc(*agent, 8, 14), "ijiJkl") << "the local text follows";
    // The map is computed again past the change: one byte a character now.
    EXPECT_EQ(agent->HotePour(13), 13);
    EXPECT_EQ(agent->HotePour(28), 28);
}

TEST_F(TexteurScriptTest, EveryLocalByteFindsItsHostCharacterInAnyOrder)
{
    // Characters of two bytes here and there, some side by side.
    std::u16string texte;
    // Entry 0 is only a filler, so that a byte's position from 1 serves directly as its index.
    std::vector<std::int32_t> reference = {0};  // host character of each byte, from 1
    for (int i = 1; i <= 300; ++i) {
        // The multiples of 7 or 11 up to 300 number 66, and 150 and 151 add a pair of neighbours.
        // With these 68 double characters the 300 host characters give 368 bytes.
        const bool double_ = i % 7 == 0 || i % 11 == 0 || i == 150 || i == 151;
        texte += double_ ? u'\u0133' : static_cast<char16_t>(u'a' + i % 26);
        reference.push_back(i);
        if (double_) reference.push_back(i);
    }
    hote.Document("Melange", texte);
    // Each order starts with a new agent, so that no answer can lean on what an earlier order made
    // the map compute.
    for (int ordre = 0; ordre < 3; ++ordre) {
        auto agent = Agent("Melange");
        ASSERT_TRUE(agent->InitPourCorrecteur());
        const auto n = static_cast<std::int32_t>(reference.size()) - 1;
        ASSERT_EQ(agent->maFinDocument, n);
        std::vector<std::int32_t> positions;
        for (std::int32_t p = 1; p <= n; ++p) positions.push_back(p);
        if (ordre == 1) std::reverse(positions.begin(), positions.end());
        // Swapping entries scatters the positions but keeps each of them exactly once, so every
        // byte is still asked for.
        if (ordre == 2)
            for (std::size_t i = 0; i < positions.size(); ++i)
                std::swap(positions[i], positions[(i * 37) % positions.size()]);
        for (std::int32_t p : positions)
            ASSERT_EQ(agent->HotePour(p), reference[p]) << "byte " << p << ", order " << ordre;
        // Asked again, the map answers the same.
        for (std::int32_t p = 1; p <= n; ++p) ASSERT_EQ(agent->HotePour(p), reference[p]) << "again, byte " << p;
    }
}

TEST_F(TexteurScriptTest, ASynchronisationReadsTheChangedTextAgain)
{
    hote.Document("Change", u"Le chat dort. Le chien aussi.");
    auto agent = Agent("Change");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // Asking for byte 20 first makes the map answer past byte 14 before the text changes. An entry
    // kept from the old text would then show below, where byte 16 must move from character 16 to
    // 15.
    EXPECT_EQ(agent->HotePour(20), 20);
    // The host's text changes past byte 14: a character of two bytes comes in.
    hote.Document("Change", u"Le chat dort. \u0132l aboie aussi.");
    agent->SynchronisePositions();
    // The new text has 29 host characters, and its double character brings the local end to 30.
    EXPECT_EQ(agent->maFinDocument, 30);
    EXPECT_EQ(Bloc(*agent, 14, 21), "IJl abo");
    EXPECT_EQ(agent->HotePour(14), 14) << "the shared start keeps its entries";
    EXPECT_EQ(agent->HotePour(15), 15);
    EXPECT_EQ(agent->HotePour(16), 15);
    EXPECT_EQ(agent->HotePour(17), 16);
    // Emptied: nothing is left to read.
    hote.Document("Change", u"");
    agent->SynchronisePositions();
    EXPECT_EQ(agent->maFinDocument, 0);
    EXPECT_EQ(agent->DonneNbTranches(), 0);
    EXPECT_EQ(Bloc(*agent, 0, 10), "");
}

TEST_F(TexteurScriptTest, ACorrectionOfOneByteCharactersWritesThemAlone)
{
    hote.Document("Simple", u"Les enfant jouent.");
    auto agent = Agent("Simple");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // The range [4, 10) is "enfant", six bytes replaced by seven, so the text goes from 18 to 19
    // characters. Both the host's text and the agent's local copy must show it.
    ASSERT_TRUE(agent->CorrigeDansTexteur(4, 10, -1, 1, UniChaine("enfants", UniChaine::kCodageUTF8), false));
    EXPECT_EQ(hote.Texte("Simple"), u"Les enfants jouent.");
    EXPECT_EQ(Bloc(*agent, 0, 19), "Les enfants jouent.");
    EXPECT_FALSE(agent->CorrigeDansTexteur(4, 400, -1, 1, UniChaine("x", UniChaine::kCodageUTF8), false))
        << "a range past the text writes nothing";
    EXPECT_EQ(hote.Texte("Simple"), u"Les enfants jouent.");
}

TEST_F(TexteurScriptTest, SuperscriptFootnoteNumbersAreMasked)
{
    // "1" at 4 and "2" at 16 are plain; the superscript 1, 2, 3 at 9, 22, 26
    // are the references.
    hote.Document("Notes3", u"En 1 mot1 puis 2 fois2 et3.", {9, 22, 26}, 3);
    auto agent = Agent("Notes3");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->DonneNbNotes(), 3u);
    // Each reference is replaced by one "\a" byte, so the text keeps its 27 bytes and later
    // positions do not move.
    EXPECT_EQ(Bloc(*agent, 0, 27), "En 1 mot\a puis 2 fois\a et\a.");
    EXPECT_EQ(agent->DonneAppelsNotes(), (std::vector<std::int32_t>{9, 22, 26}));
    // A superscript digit that is not the number expected stays.
    hote.Document("Notes4", u"Vu5 puis vu1.", {3, 12}, 2);
    auto autre = Agent("Notes4");
    ASSERT_TRUE(autre->InitPourCorrecteur());
    // The first number expected is 1, so the superscript 5 is passed over without advancing the
    // count, and the 1 at position 12 is still recognised.
    EXPECT_EQ(Bloc(*autre, 0, 13), "Vu5 puis vu\a.");
    // No footnote: nothing is masked.
    hote.Document("SansNote", u"Vu1 ici.", {3}, 0);
    auto sans = Agent("SansNote");
    ASSERT_TRUE(sans->InitPourCorrecteur());
    // The superscript 1 is the very digit a first reference would have; only the footnote count of
    // zero keeps it in the text.
    EXPECT_EQ(Bloc(*sans, 0, 8), "Vu1 ici.");
}

TEST_F(TexteurScriptTest, TheDocumentLivesByItsIndexAndIsSelectedFromTheSecondOn)
{
    hote.Document("Troisieme", u"Un texte.");
    auto premier = Agent("Lettre");
    // The count is taken before the first probe, so the checks measure only the selections that
    // DocEstMort adds.
    const int avant = hote.Compte("misc", "slct");
    EXPECT_FALSE(premier->DocEstMort());
    EXPECT_EQ(hote.Compte("misc", "slct"), avant) << "index 1: nothing selected";
    auto troisieme = Agent("Troisieme");
    EXPECT_FALSE(troisieme->DocEstMort());
    EXPECT_EQ(hote.Compte("misc", "slct"), avant + 1) << "index 3: the document is selected";
    // Making the agent does not reveal that the document is absent; the probe and the
    // initialisation do.
    auto absent = Agent("Absent");
    EXPECT_TRUE(absent->DocEstMort()) << "an index that cannot be read";
    EXPECT_FALSE(absent->InitPourCorrecteur());
}

TEST_F(TexteurScriptTest, SelectingAndReplacingGoThroughHostCharacters)
{
    hote.Document("Lettre", u"abcdefghij\u0133klmnop");
    auto agent = Agent("Lettre");
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // Local offsets [10, 12) are bytes 11 and 12 from 1. The host receives character 11 with
    // length 1, while the agent's own selection fields stay in local offsets.
    agent->SelectionneIntervalle(10, 12, -1);
    long debut = 0, longueur = 0;
    hote.Selection(debut, longueur);
    EXPECT_EQ(debut, 11);
    EXPECT_EQ(longueur, 1) << "both bytes of the character are one host character";
    EXPECT_EQ(agent->monDebutSelection, 10);
    EXPECT_EQ(agent->maFinSelection, 12);
    agent->SelectionneIntervalle(2, 5, -1);
    // RemplaceMot takes no range: it writes over the selection made just before, here "cde", so
    // the two calls must keep this order.
    agent->RemplaceMot(UniChaine("XY", UniChaine::kCodageUTF8));
    EXPECT_EQ(hote.Texte("Lettre"), u"abXYfghij\u0133klmnop");
    EXPECT_EQ(agent->TailleBlocDeTexte(), 30000);
    EXPECT_TRUE(agent->PeutCorriger(0, 3, UniChaine()));
}

TEST(FamilleScript, ItsPreparerServesVersions300To399OfAnyOtherHost)
{
    // The registration must come before the lookup, which searches the table of preparers.
    EnregistreFamilleScript();
    EntreePreparateur e;
    ASSERT_TRUE(TrouvePreparateur(kSignatureToutHote, e));
    EXPECT_EQ(e.code, TexteurScript::kCodeTexteur);
    struct Cas {
        long version;
        bool accepte;
    };
    // Both bounds are included, and the values just outside them, 299 and 400, are refused.
    for (const Cas& c : {Cas{300, true}, Cas{399, true}, Cas{299, false}, Cas{400, false}, Cas{-1, false}}) {
        ContexteRequete ctx;
        ctx.version = c.version;
        EXPECT_EQ(e.regleVersion(ctx), c.accepte) << c.version;
    }
    ContexteRequete ctx;
    ctx.version = 300;
    ctx.psn = {0, 12345};
    // The factory hands over a raw pointer, and the unique_ptr takes charge of deleting it.
    std::unique_ptr<AgentTexteur> agent(e.fabrique(ctx, "Rapport"));
    // The cast gives null both for a missing agent and for one of another type, so this stops the
    // test before the pointer is used.
    ASSERT_NE(dynamic_cast<TexteurScript*>(agent.get()), nullptr);
    EXPECT_EQ(agent->monCodeTexteur, 13);
    EXPECT_EQ(agent->DonneNomDocument(), "Rapport");
}

}  // namespace
