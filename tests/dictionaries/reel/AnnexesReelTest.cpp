// The definitions converter's annexes on the compiled lexicon: the forms of
// a real entry from its lexeme, its frequency class, and the article that
// writes them.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/LectureAnnexesMot.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "guides/GuidesRegles.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

std::vector<std::string> Textes(const std::vector<UniChaine>& liste)
{
    std::vector<std::string> r;
    for (const UniChaine& t : liste) r.push_back(Utf8(t));
    return r;
}

class AnnexesReel : public lexique_reel::EssaiInterface {
protected:
    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<MotResultat>(monInterface.ChercheMotResultat(t, false));
    }

    // The definitions article of the reading for a coded text.
    std::unique_ptr<XMLGenerateurDefinitions> Article(Mot* mot, const char* code, const char* vedette)
    {
        LectureAnnexesMot lecture(mot);
        XMLConvertisseurDefinitions c(nullptr, false, false);
        return c.ConvertisTexteCode(code, U(vedette), lecture, &monInterface, nullptr, nullptr);
    }
};

TEST_F(AnnexesReel, AFeminineNounHasItsFeminineFormsAndItsFrequency)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_NE(maison->leMot, nullptr);
    XMLGenerateurDefinitions g;
    g.mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(maison->leMot, U("maison"), &monInterface, nullptr, nullptr, &g);
    EXPECT_FALSE(g.mesAnnexesEnAttente);
    EXPECT_EQ(Textes(g.mesFormesFS), std::vector<std::string>{"maison"});
    EXPECT_EQ(Textes(g.mesFormesFP), std::vector<std::string>{"maisons"});
    EXPECT_EQ(Textes(g.mesFormesMS), std::vector<std::string>{""});
    EXPECT_EQ(Textes(g.mesFormesMP), std::vector<std::string>{""});
    EXPECT_FALSE(g.monInvariable);
    EXPECT_TRUE(g.monAvecFrequence);
    EXPECT_EQ(g.monIndiceFrequence, monInterface.DonneFrequence(*maison));
    EXPECT_TRUE(g.monAnnexeTrouvee);
}

TEST_F(AnnexesReel, TheArticleWritesTheInflectionAndFrequencyBlocks)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison->leMot, nullptr);
    const auto g = Article(maison->leMot,
                           "\x0B"
                           "1Un b\x89timent.",
                           "maison");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->monNbDefinitions, 1);
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    EXPECT_NE(def.find("<listemorpho>"), std::string::npos) << def;
    EXPECT_NE(def.find("maisons"), std::string::npos) << def;
    EXPECT_NE(def.find("<frequence indice=\"" + std::to_string(g->monIndiceFrequence) + "\"/>"), std::string::npos)
        << def;
    // An adjective: its four forms, masculine and feminine.
    auto vert = Cherche("verte");
    ASSERT_NE(vert->leMot, nullptr);
    XMLGenerateurDefinitions a;
    a.mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(vert->leMot, U("vert"), &monInterface, nullptr, nullptr, &a);
    EXPECT_EQ(Textes(a.mesFormesMS), std::vector<std::string>{"vert"});
    EXPECT_EQ(Textes(a.mesFormesFP), std::vector<std::string>{"vertes"});
    EXPECT_FALSE(a.monInvariable);
}

TEST_F(AnnexesReel, AReadingWithoutCodedDefinitionsGivesTheHeaderAlone)
{
    auto girafe = Cherche("girafe");
    ASSERT_NE(girafe->leMot, nullptr);
    bool indicateur = true;
    // A word outside the definitions' work list has no coded definitions.
    EXPECT_EQ(girafe->leMot->DonneDefinitionsCodees(&indicateur), "");
    EXPECT_FALSE(indicateur);
    XMLConvertisseurDefinitions c(nullptr, false, false);
    const auto g = c.ConvertisDefinitions(girafe->leMot, U("girafe"), &monInterface, nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Utf8(g->DonneVedette()), "girafe");
    EXPECT_FALSE(g->DonneCategorie().EstVide());
    EXPECT_EQ(g->DonneRefVedette().noMot, girafe->leMot->DonneNoLexie());
    EXPECT_FALSE(g->mesAnnexesEnAttente);
    EXPECT_FALSE(g->monAnnexeTrouvee);
    EXPECT_TRUE(g->mesFormesFS.empty());
    EXPECT_EQ(g->monNbDefinitions, 0);
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    EXPECT_NE(def.find("</entete>\n</ouvrage>"), std::string::npos) << def;
    // Without a reading: the word alone, or nothing for an empty word.
    EXPECT_EQ(c.ConvertisDefinitions(nullptr, UniChaine(), nullptr, nullptr, nullptr), nullptr);
    const auto seul = c.ConvertisDefinitions(nullptr, U("zibroulette"), nullptr, nullptr, nullptr);
    ASSERT_NE(seul, nullptr);
    EXPECT_EQ(Utf8(seul->DonneVedette()), "zibroulette");
}

// The other-resources block is offered for a noun or a proper noun of the
// lexicon, not for a verb or an adverb.
TEST_F(AnnexesReel, NounsAndProperNounsOfferTheOtherResources)
{
    struct Cas {
        const char* texte;
        bool offert;
    };
    for (const Cas& c : {Cas{"girafe", true}, Cas{"Canada", true}, Cas{"manger", false}, Cas{"rapidement", false}}) {
        auto r = Cherche(c.texte);
        ASSERT_NE(r, nullptr) << c.texte;
        ASSERT_NE(r->leMot, nullptr) << c.texte;
        LectureAnnexesMot lecture(r->leMot);
        EXPECT_EQ(XMLConvertisseurDefinitions::OffreAutresRessources(lecture), c.offert)
            << c.texte << " " << r->leMot->DonneCategorie();
        XMLConvertisseurDefinitions conv(nullptr, false, false);
        const auto g = conv.ConvertisDefinitions(r->leMot, U(c.texte), &monInterface, nullptr, nullptr);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->monAutresRessources, c.offert) << c.texte;
    }
}

}  // namespace

// The guides block of an entry: «faire» points to the guides' article on
// «faire» before an infinitive (an entry the verb gives by its lexeme), with
// the title the installed guides hold; an entry without an article of its
// own is left out.
TEST_F(AnnexesReel, AVerbListsTheGuideArticlesOfItsLexeme)
{
    InstalleGuidesTable();
    auto faire = Cherche("faire");
    ASSERT_NE(faire, nullptr);
    ASSERT_NE(faire->leMot, nullptr);
    LectureAnnexesMot lecture(faire->leMot);
    const std::vector<int> entrees = lecture.DonneReglesGuides(0, false);
    EXPECT_NE(std::find(entrees.begin(), entrees.end(), 478), entrees.end());
    const std::optional<UniChaine> titre = lecture.DonneArticleGuide(478);
    ASSERT_TRUE(titre.has_value());
    EXPECT_FALSE(titre->EstVide());
    EXPECT_FALSE(lecture.DonneArticleGuide(kAucuneEntreeGuide).has_value());

    XMLGenerateurDefinitions g;
    g.mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(faire->leMot, U("faire"), &monInterface, nullptr, nullptr, &g);
    std::vector<int> listes;
    for (const auto& guide : g.mesGuides) {
        listes.push_back(guide.first);
        EXPECT_TRUE(lecture.DonneArticleGuide(guide.first).has_value()) << guide.first;
    }
    EXPECT_NE(std::find(listes.begin(), listes.end(), 478), listes.end());
    EXPECT_EQ(Utf8(g.mesGuides[static_cast<std::size_t>(std::find(listes.begin(), listes.end(), 478) - listes.begin())]
                       .second),
              Utf8(*titre));
    EXPECT_TRUE(g.monAnnexeTrouvee);
    InstalleServicesGuides(nullptr);
    // Without guides installed no article is known.
    EXPECT_FALSE(lecture.DonneArticleGuide(478).has_value());
}

// The notes of a reading from the diagnostics' note writers, which the
// process installs (and takes back after each test).
class AnnexesNotesReel : public AnnexesReel {
protected:
    void SetUp() override { InstalleDiagnosticsMot(); }
    void TearDown() override { RetireDiagnosticsMot(); }

    std::unique_ptr<MotResultat> Lecture(const char* texte)
    {
        auto r = Cherche(texte);
        EXPECT_NE(r, nullptr) << texte;
        if (r != nullptr) {
            EXPECT_NE(r->leMot, nullptr) << texte;
        }
        return r;
    }
};

// An aspirated «h»: the entry's note on elision, with its style escapes
// (a titled line); the lexicon records no inflection or error note for it.
TEST_F(AnnexesNotesReel, AnAspiratedHGivesTheEntryItsElisionNote)
{
    auto hibou = Lecture("hibou");
    ASSERT_NE(hibou->leMot, nullptr);
    LectureAnnexesMot lecture(hibou->leMot);
    const std::string notes = lecture.EcrisNotesEntree(false);
    EXPECT_EQ(notes.rfind("\x0BQ", 0), 0u) << notes;
    EXPECT_NE(notes.find("interdites devant ce mot"), std::string::npos) << notes;
    EXPECT_EQ(notes.back(), '\r') << notes;
    EXPECT_EQ(lecture.EcrisNotesFlexion(), "");
    EXPECT_EQ(lecture.EcrisNotesProscrites(false), "");
    // A mute «h»: the other note.
    auto hier = Lecture("hier");
    ASSERT_NE(hier->leMot, nullptr);
    const std::string muet = LectureAnnexesMot(hier->leMot).EcrisNotesEntree(false);
    EXPECT_NE(muet.find("obligatoires devant ce mot"), std::string::npos) << muet;
}

// A verb's entry notes open on its type; the indicator that the entry holds
// notes of its own leaves that header out.
TEST_F(AnnexesNotesReel, AVerbsEntryNotesGiveItsType)
{
    auto manger = Lecture("manger");
    ASSERT_NE(manger->leMot, nullptr);
    LectureAnnexesMot lecture(manger->leMot);
    const std::string notes = lecture.EcrisNotesEntree(false);
    EXPECT_NE(notes.find("Type"), std::string::npos) << notes;
    EXPECT_NE(notes.find("v. tr. dir. ou intr."), std::string::npos) << notes;
    EXPECT_EQ(lecture.EcrisNotesEntree(true).find("Type"), std::string::npos);
    EXPECT_EQ(lecture.EcrisNotesProscrites(false), "");
    // The article files one note: the verb's closing line ends make none.
    XMLGenerateurDefinitions g;
    g.mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(manger->leMot, U("manger"), &monInterface, nullptr, nullptr, &g);
    ASSERT_EQ(g.mesNotesEntree.size(), 1u);
    EXPECT_NE(Utf8(g.mesNotesEntree[0]).find("v. tr. dir. ou intr."), std::string::npos);
}

// A word without a note: the three blocks stay empty and no annex is found
// for them; without the diagnostics the notes are not given at all.
TEST_F(AnnexesNotesReel, AWordWithoutNotesWritesNone)
{
    auto maison = Lecture("maison");
    ASSERT_NE(maison->leMot, nullptr);
    LectureAnnexesMot lecture(maison->leMot);
    EXPECT_EQ(lecture.EcrisNotesEntree(false), "");
    EXPECT_EQ(lecture.EcrisNotesFlexion(), "");
    EXPECT_EQ(lecture.EcrisNotesProscrites(false), "");
    XMLGenerateurDefinitions g;
    g.mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(maison->leMot, U("maison"), &monInterface, nullptr, nullptr, &g);
    EXPECT_TRUE(g.mesNotesEntree.empty());
    EXPECT_TRUE(g.mesNotesFlexion.empty());
    EXPECT_TRUE(g.mesNotesProscrites.empty());
    RetireDiagnosticsMot();
    auto hibou = Lecture("hibou");
    ASSERT_NE(hibou->leMot, nullptr);
    EXPECT_EQ(LectureAnnexesMot(hibou->leMot).EcrisNotesEntree(false), "");
}

// The article of an entry with a note: the converter files it once, in the
// entry's notes, and the notes block writes it as HTML, once.
TEST_F(AnnexesNotesReel, TheArticleWritesTheEntrysNoteOnce)
{
    auto hibou = Lecture("hibou");
    ASSERT_NE(hibou->leMot, nullptr);
    const auto g = Article(hibou->leMot,
                           "\x0B"
                           "1Un oiseau.",
                           "hibou");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->mesNotesEntree.size(), 1u);
    EXPECT_NE(Utf8(g->mesNotesEntree[0]).find("Élision"), std::string::npos) << Utf8(g->mesNotesEntree[0]);
    EXPECT_TRUE(g->mesNotesFlexion.empty());
    EXPECT_TRUE(g->mesNotesProscrites.empty());
    EXPECT_TRUE(g->monAnnexeTrouvee);
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    const std::size_t bloc = def.find("<blocanoter>");
    const std::size_t fin = def.find("</blocanoter>");
    ASSERT_NE(bloc, std::string::npos) << def;
    ASSERT_NE(fin, std::string::npos) << def;
    const std::string notes = def.substr(bloc, fin - bloc);
    const std::size_t note = notes.find("interdites devant ce mot");
    EXPECT_NE(note, std::string::npos) << def;
    EXPECT_EQ(notes.find("interdites devant ce mot", note + 1), std::string::npos) << def;
    EXPECT_EQ(def.find("<notesflexion>"), std::string::npos) << def;
    EXPECT_EQ(def.find("\x0B"), std::string::npos) << def;
}
