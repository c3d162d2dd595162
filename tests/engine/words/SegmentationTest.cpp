// Sentence ends and the cutting of texts into sentences, on Mac Roman texts
// written here; the dot look-up uses a small fixture lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Segmentation.h"
#include "settings/PrefsEnMemoire.h"

using namespace segmentation;

namespace {

// The fixture lexicon: "fin", "part" and "reste" are plain words, "etc."
// and "cf." are dotted forms.
LecturePoint LexiqueEssai(Analex*, const char* forme, std::int32_t longueur)
{
    // The form arrives with its length, so the copy is bounded by it and needs no terminator. It
    // includes the dot, which is why the comparisons below are written with one; they are exact,
    // so "Fin." would give kRien.
    const std::string f(forme, static_cast<std::size_t>(longueur));
    if (f == "etc." || f == "cf.") return LecturePoint::kFormePointee;
    if (f == "fin." || f == "part." || f == "reste.") return LecturePoint::kMotSimple;
    return LecturePoint::kRien;
}

// The look-up is installed through a free function and not through an object of the fixture, so it
// would outlive a test. SetUp installs it again before each test and TearDown removes it, which
// lets a test take it away without affecting the next one. The two helpers pass a null analyser,
// which the fixture look-up ignores.
class SegmentationTest : public ::testing::Test {
protected:
    void SetUp() override { MetsConsultationPoint(&LexiqueEssai); }
    void TearDown() override { MetsConsultationPoint(nullptr); }

    // Every sentence of the text, as the callers loop.
    static std::vector<std::string> Phrases(const std::string& texte, bool finParagraphe = false)
    {
        std::vector<std::string> phrases;
        // Larger than the 31767 bytes that PhraseTropLongue expects as the longest copy, so this
        // buffer is not what cuts a sentence.
        std::vector<char> tampon(65400);
        std::int32_t suivante = 0;
        const auto n = static_cast<std::int32_t>(texte.size());
        int tours = 0;
        // The count of turns ends the loop even if a call leaves the position where it was: the
        // EXPECT below records such a failure but does not leave the loop.
        while (suivante < n && ++tours < 10000) {
            SuitePhrase suite;
            const std::int32_t avant = suivante;
            const std::int32_t l = DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(),
                                                       static_cast<std::int32_t>(tampon.size()), suite, finParagraphe);
            EXPECT_TRUE(suivante > avant || suivante == n);
            // A length of zero is not the end of the text: the call has only passed over something
            // that makes no sentence, as with "==========", and the position has still moved.
            if (l > 0) phrases.emplace_back(tampon.data(), static_cast<std::size_t>(l));
        }
        return phrases;
    }

    // Whether a sentence ends at the first occurrence of `ici` in the text
    // (at the byte `decalage` into it), the scan starting at the text start.
    static bool FinA(const std::string& texte, const std::string& ici, std::size_t decalage = 0)
    {
        const std::size_t i = texte.find(ici);
        EXPECT_NE(i, std::string::npos) << ici;
        // The position tested is the first byte of `ici` plus `decalage`: "..." is tested on its
        // first dot, and "3;" with 1 on the semicolon. Later occurrences in the text are not
        // tested.
        const char* t = texte.data();
        return EstFinDePhrase(nullptr, t, t + i + decalage, t + texte.size(), t, 0);
    }
};

using V = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Sentence ends

TEST_F(SegmentationTest, PointsEtAbreviations)
{
    EXPECT_EQ(Phrases("Il part. Elle reste."), (V{"Il part.", "Elle reste."}));
    // Titles and initials keep their dot before a name. The same "J." ends a sentence before "Le"
    // but not before "Dupont"; Predicats expects EstMotDebutPhrase to accept the first word and
    // refuse the second.
    EXPECT_EQ(Phrases("M. Dupont arrive."), (V{"M. Dupont arrive."}));
    EXPECT_EQ(Phrases("J. Dupont arrive."), (V{"J. Dupont arrive."}));
    EXPECT_EQ(Phrases("Signé J. Le chat dort."_mr), (V{"Signé J."_mr, "Le chat dort."}));
    EXPECT_EQ(Phrases("Voir l'article 3. puis la suite."), (V{"Voir l'article 3. puis la suite."}));
    EXPECT_EQ(Phrases("Voir p. 12 du livre."), (V{"Voir p. 12 du livre."}));
    EXPECT_EQ(Phrases("Voir fig. A du livre."), (V{"Voir fig. A du livre."}));
    // The predicate is asked directly here, with the number or letter as the last thing in the
    // text, so nothing after it can influence the answer.
    EXPECT_FALSE(FinA("Voir p. 12", "."));
    EXPECT_FALSE(FinA("Voir fig. A", "."));
    // Two spaces after a dot end the sentence; a comma or colon after a
    // line break does not.
    EXPECT_TRUE(FinA("Voir cf.  Paris", "."));
    // The dot is followed by a line break and then punctuation that cannot open a sentence, so the
    // text goes on over the break.
    EXPECT_FALSE(FinA("Il part.\n, puis", "."));
    EXPECT_FALSE(FinA("Il part.\n: puis", "."));
}

// Goes through the three answers of the look-up on a dot before lower case: "fin." gives
// kMotSimple, "etc." gives kFormePointee and "coll." gives kRien. It then repeats the question
// with no look-up at all.
TEST_F(SegmentationTest, PointSuiviDeMinusculeSelonLeLexique)
{
    // "fin" is a plain word of the lexicon: the dot ends the sentence.
    EXPECT_EQ(Phrases("C'est la fin. puis la suite."), (V{"C'est la fin.", "puis la suite."}));
    // A dotted form, or an unknown short word, keeps the dot in the word.
    EXPECT_FALSE(FinA("des fruits etc. puis la suite", "."));
    EXPECT_FALSE(FinA("voir coll. puis la suite", "."));
    // Without a lexicon a short word before the dot is taken as abbreviated.
    MetsConsultationPoint(nullptr);
    // The same words ended at this dot at the top of the test; only the look-up has changed. It
    // stays removed for the remaining checks, which must therefore be settled by the words
    // themselves.
    EXPECT_FALSE(FinA("C'est la fin. puis", "."));
    // A long word is not an abbreviation.
    EXPECT_TRUE(FinA("C'est terminaison. puis", "."));
    // An unknown capitalised word is one only when a company suffix.
    EXPECT_TRUE(FinA("Chez Dupont. puis", "."));
    EXPECT_FALSE(FinA("Chez Smith Ltd. puis", "."));
}

TEST_F(SegmentationTest, InterrogationEtIncises)
{
    // A question followed by a speech verb stays in one sentence, whether the subject is an
    // inverted pronoun (demanda-t-il) or a noun (demandait Paul), and with or without a final dot.
    EXPECT_EQ(Phrases("Tu viens ? demanda-t-il."), (V{"Tu viens ? demanda-t-il."}));
    EXPECT_EQ(Phrases("Tu viens ? dit-il"), (V{"Tu viens ? dit-il"}));
    EXPECT_EQ(Phrases("Tu viens ? demandait Paul."), (V{"Tu viens ? demandait Paul."}));
    // Lower case after the mark is not enough to hold the sentence open: with no speech verb,
    // "non." becomes a sentence of its own.
    EXPECT_EQ(Phrases("Tu viens ? non."), (V{"Tu viens ?", "non."}));
    EXPECT_FALSE(FinA("Tu viens ? me dit-il", "?"));
    EXPECT_FALSE(FinA("Tu viens ? s'écria-t-il"_mr, "?"));
    // Quoi?! ends on the last mark only.
    EXPECT_FALSE(FinA("Quoi?! Oui.", "?"));
    // The pair shares one text: the '?' gives way because another mark touches it, and the '!'
    // then takes the end, so "Quoi?!" comes out whole and only once.
    EXPECT_TRUE(FinA("Quoi?! Oui.", "!"));
    EXPECT_EQ(Phrases("Quoi?! Oui."), (V{"Quoi?!", "Oui."}));
    // An exclamation before lower case never ends.
    EXPECT_FALSE(FinA("Ah! bon", "!"));
    // A '?' glued inside a web address.
    EXPECT_FALSE(FinA("voir www.site.fr?id=3 ici", "?"));
}

TEST_F(SegmentationTest, InciseNeLitPasAuDelaDeLaFinDonnee)
{
    // The whole text has an incise (dit-il): not an end. Given up to "non"
    // only, the search stops there and the '?' ends the sentence.
    const std::string texte = "Tu viens ? non dit-il.";
    const char* t = texte.data();
    const char* q = t + texte.find('?');
    EXPECT_FALSE(EstFinDePhrase(nullptr, t, q, t + texte.size(), t, 0));
    // The end given is offset 14, just after "non", while the buffer still holds " dit-il." behind
    // it. A scan that ran past the end would find the speech verb and answer false as in the line
    // above.
    EXPECT_TRUE(EstFinDePhrase(nullptr, t, q, t + texte.find(" dit"), t, 0));
}

TEST_F(SegmentationTest, PointsDeSuspension)
{
    // After three dots, lower case carries the sentence on.
    EXPECT_EQ(Phrases("Je pense que... non."), (V{"Je pense que... non."}));
    EXPECT_EQ(Phrases("Voilà... Le jour se lève."_mr), (V{"Voilà..."_mr, "Le jour se lève."_mr}));
    EXPECT_TRUE(FinA("Voilà... Le jour"_mr, "..."));
    // A capital after the dots is not enough: "Pierre" may be a name in mid-sentence, whereas "Le"
    // in the check above opens a new one.
    EXPECT_FALSE(FinA("Il voit le... Pierre", "..."));
    // In Mac Roman the ellipsis is the single byte C9, so the text goes through _mr and the byte
    // searched for is written as an escape.
    EXPECT_TRUE(FinA("Voilà… Le jour"_mr, "\xC9"));
    EXPECT_FALSE(FinA("Voilà… le jour"_mr, "\xC9"));
    // A bracketed ellipsis before a capital.
    EXPECT_TRUE(FinA("Il dit (...) Le reste", ")"));
    // The position tested is the closing bracket, not the dots inside it, and the case of the next
    // word alone changes the answer.
    EXPECT_FALSE(FinA("Il dit (...) le reste", ")"));
}

TEST_F(SegmentationTest, PointsVirgules)
{
    // The offset of 1 steps over the digit onto the semicolon. Both separators of the bracketed
    // list are tested, since each must leave the list whole; the same "3;" outside brackets ends
    // in the next check.
    for (const char* ici : {"3;", "5;"}) EXPECT_FALSE(FinA("Les nombres (3; 5; 7) suivent", ici, 1)) << ici;
    EXPECT_TRUE(FinA("Voir 3; ensuite", ";"));
    EXPECT_TRUE(FinA("Il part; ensuite", ";"));
}

TEST_F(SegmentationTest, PointsCollesEtAdresses)
{
    // The dot tested is the one after "www", in lower case and then in capitals.
    EXPECT_FALSE(FinA("Voir www.exemple.com pour", "."));
    EXPECT_FALSE(FinA("Voir WWW.Exemple.com pour", "."));
    EXPECT_FALSE(FinA("né en 50 av.JC dit-on"_mr, "."));
    // A capital glued to the dot does not decide by itself: "av.JC" just above stays whole, while
    // "fin.Début" is cut. Glued lower case, as in "chat.le", is not cut.
    EXPECT_TRUE(FinA("C'est la fin.Début du reste"_mr, "."));
    EXPECT_FALSE(FinA("le chat.le chien", "."));
}

TEST_F(SegmentationTest, ColonnesTiretsEtTitres)
{
    // NOM tab Prénom tab Âge: each tab after text ends.
    const std::string ligne = "NOM\tPrénom\tÂge"_mr;
    const char* t = ligne.data();
    // FinA reaches just the first occurrence, so the line is walked here to test both tabs, each
    // with the whole line as its text.
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        if (ligne[i] == '\t') {
            EXPECT_TRUE(EstFinDePhrase(nullptr, t, t + i, t + ligne.size(), t, 0)) << i;
        }
    }
    // A tab at a line start ends only when the line holds more columns.
    EXPECT_FALSE(FinA("\tPremier paragraphe", "\t"));
    // An indentation is not a column.
    EXPECT_EQ(Phrases("il est\n        parti ce matin"), (V{"il est\n        parti ce matin"}));
    // The leading tab ends once its line shows another column gap, either a second tab or, in the
    // next check, a run of spaces.
    EXPECT_TRUE(FinA("\tNOM\tAge", "\t"));
    EXPECT_TRUE(FinA("\tNOM     Age", "\t"));
    // Headings before a dash at a line start.
    EXPECT_EQ(Phrases("TITRE - le texte suit."), (V{"TITRE -", "le texte suit."}));
    // The dash stays with the heading, and the rest starts after the space. "TITRE" is cut even
    // before lower case; "Note" is shown before a capital. "Il dit" below is ordinary text, so its
    // dash does not end.
    EXPECT_EQ(Phrases("Note - Le chat dort."), (V{"Note -", "Le chat dort."}));
    EXPECT_FALSE(FinA("Il dit - le chat dort.", "-"));
    // Three free-standing slashes before capitals on one line.
    EXPECT_TRUE(FinA("Paris / Lyon / Nice / Brest", "/"));
    // The slash tested is the first one. It ended in the check above because two more follow on
    // the line, so the answer depends on what lies ahead of the position.
    EXPECT_FALSE(FinA("Paris / Lyon", "/"));
    // After a dash, a capital ends, lower case does not.
    EXPECT_TRUE(FinA("Il part ! - Moi aussi", "!"));
    EXPECT_FALSE(FinA("Il part ! - dit-il", "!"));
}

TEST_F(SegmentationTest, Predicats)
{
    // Counts the numeral letters at the start of the word: "XIXe" gives 3 because the count stops
    // at the e. Lower case counts too, so "chat" gives 1 for its c; a result above zero does not
    // mean that the word is a number.
    EXPECT_EQ(LongueurNombreRomain("XIXe", 4), 3);
    EXPECT_EQ(LongueurNombreRomain("chat", 4), 1);
    EXPECT_EQ(LongueurNombreRomain("", 0), 0);
    // The whole word must be a numeral here, with a closing dot or dash allowed. "L'" and "Marc"
    // begin with numeral letters but are refused.
    EXPECT_TRUE(EstNombreRomainDelimite("XII", 3));
    EXPECT_TRUE(EstNombreRomainDelimite("XII.", 4));
    EXPECT_TRUE(EstNombreRomainDelimite("IV-", 3));
    EXPECT_FALSE(EstNombreRomainDelimite("L'", 2));
    EXPECT_FALSE(EstNombreRomainDelimite("Marc", 4));
    EXPECT_TRUE(EstMotDebutPhrase("Le", 2));
    // The whole elided group is passed, and it is accepted although "homme" itself is no sentence
    // starter: the "L'" is what counts.
    EXPECT_TRUE(EstMotDebutPhrase("L'homme", 7));
    EXPECT_TRUE(EstMotDebutPhrase("Elles", 5));
    EXPECT_FALSE(EstMotDebutPhrase("elles", 5));  // capitalised starters are exact
    EXPECT_FALSE(EstMotDebutPhrase("Dupont", 6));
    // Lengths are in Mac Roman bytes, where an accented letter takes one: "Numéros" is 7. The
    // match ignores case, accented capitals included, but needs the whole word, so "numér" is
    // refused.
    EXPECT_TRUE(EstDansListeMots(ListeMots::kNomsNumerotes, "Numéros"_mr, 7));
    EXPECT_TRUE(EstDansListeMots(ListeMots::kNomsNumerotes, "SOUS-ALINÉA"_mr, 11));
    EXPECT_FALSE(EstDansListeMots(ListeMots::kNomsNumerotes, "numér"_mr, 5));
    EXPECT_FALSE(EstDansListeMots(ListeMots::kMotsOutils, "lesquels", 8));
    EXPECT_FALSE(EstDansListeMots(ListeMots::kMotsOutils, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 34));
    // Abbreviated units, not before a number.
    const std::string unites = "vers 14h. puis 5 m. puis 3 mm. puis 5m. puis 5 cm. puis 2 h.5";
    const char* u = unites.data();
    const char* fin = u + unites.size();
    // The word is the first `longueur` bytes of `cle` in the text.
    auto unite = [&](const char* cle, std::int32_t longueur) {
        // find gives the first occurrence, so a key must be long enough to reach the intended
        // place: "h.5" lands on the last unit, whereas "h." would stop in "14h.". The length then
        // leaves the dot and what follows out of the word.
        return EstUniteAbregee(u + unites.find(cle), longueur, u, fin);
    };
    EXPECT_TRUE(unite("14h.", 3));
    EXPECT_TRUE(unite("m.", 1));  // after a number
    EXPECT_TRUE(unite("mm.", 2));
    EXPECT_TRUE(unite("5m.", 2));
    // Refused although a number stands before it, unlike "m" and "mm" above.
    EXPECT_FALSE(unite("cm.", 2));
    EXPECT_FALSE(unite("h.5", 1));  // a number follows the dot
    EXPECT_FALSE(unite("puis", 4));
    // With null bounds there is no surrounding text to consult, so the word alone must be enough.
    EXPECT_TRUE(EstUniteAbregee("E.-U", 4, nullptr, nullptr));
    // Words before a position.
    const std::string mots = "c'est aujourd'hui le 3/4 n°5";
    std::int32_t l = 0;
    // The position is that of the word's last byte, not the one after it: offset 16 is the final i
    // of "aujourd'hui" and 23 is the 4 of "3/4". Neither the apostrophe nor the slash splits the
    // word.
    const char* m = DonneMotAvant(mots.data() + 16, mots.data(), l);
    EXPECT_EQ(std::string(m, static_cast<std::size_t>(l)), "aujourd'hui");
    m = DonneMotAvant(mots.data() + 23, mots.data(), l);
    EXPECT_EQ(std::string(m, static_cast<std::size_t>(l)), "3/4");
    // Offset 5 is the space after "c'est": starting on a blank gives a length of 1, not the word
    // before it.
    m = DonneMotAvant(mots.data() + 5, mots.data(), l);
    EXPECT_EQ(l, 1);
    EXPECT_TRUE(EstRenvoiNumerote("p", 1, "12", nullptr) == false);  // no end: nothing read
    const std::string renvoi = "12 A XIV, Ana";
    const char* r = renvoi.data();
    const char* rf = r + renvoi.size();
    // What follows the reference word may be a number (offset 0), a single capital (3) or a Roman
    // numeral (5). "Ana" at offset 10 is refused though it starts with a capital, and "chat" is
    // refused although 12 follows, so both sides must fit.
    EXPECT_TRUE(EstRenvoiNumerote("p", 1, r, rf));
    EXPECT_TRUE(EstRenvoiNumerote("fig", 3, r + 3, rf));
    EXPECT_TRUE(EstRenvoiNumerote("vol", 3, r + 5, rf));
    EXPECT_FALSE(EstRenvoiNumerote("vol", 3, r + 10, rf));
    EXPECT_FALSE(EstRenvoiNumerote("chat", 4, r, rf));
}

// ---------------------------------------------------------------------------
// Line breaks

TEST_F(SegmentationTest, SautsDeLigne)
{
    // An empty line ends the sentence even without punctuation. CR LF counts as one break, and a
    // line holding only spaces is as good as empty.
    EXPECT_EQ(Phrases("Premier\n\nSecond"), (V{"Premier", "Second"}));
    EXPECT_EQ(Phrases("Premier\r\n\r\nSecond"), (V{"Premier", "Second"}));
    EXPECT_EQ(Phrases("Premier\n  \nSecond"), (V{"Premier", "Second"}));
    // A single break before lower case is part of the sentence and is copied as it stands, CR
    // included.
    EXPECT_EQ(Phrases("il est\nparti ce matin"), (V{"il est\nparti ce matin"}));
    EXPECT_EQ(Phrases("il est\r\nparti ce matin"), (V{"il est\r\nparti ce matin"}));
    EXPECT_EQ(Phrases("Vu.\nLe reste"), (V{"Vu.", "Le reste"}));
    EXPECT_EQ(Phrases("vu\nle reste"), (V{"vu\nle reste"}));
    // With the paragraph setting every accepted line break ends.
    EXPECT_EQ(Phrases("il est\nparti", true), (V{"il est", "parti"}));
    // The paragraph setting does not override the rule on punctuation: a break before a comma is
    // still not accepted as one.
    EXPECT_EQ(Phrases("il est\n, parti", true), (V{"il est\n, parti"}));
}

TEST_F(SegmentationTest, SautsDeLigneSelonLesReglages)
{
    // The callers' entry points follow the settings store.
    const std::string texte = "il est\nparti";
    const auto n = static_cast<std::int32_t>(texte.size());
    // This overload takes no paragraph argument, so the setting has to come from the store. The
    // same call is made before and after the store is installed, and the difference in its result
    // is the proof.
    auto premiere = [&] {
        std::int32_t suivante = 0, debut = 0;
        std::int16_t espaces = 0, sauts = 0;
        std::uint8_t autre = 0;
        char tampon[32];
        return DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon, 32, debut, espaces, sauts, autre);
    };
    // With no store installed the break does not end: the sentence is the whole 12 bytes, and no
    // start is found before offset 9.
    EXPECT_EQ(premiere(), n);
    EXPECT_LT(ChercheDebutPhrase(nullptr, 9, n, texte.data()), 0);
    PrefsEnMemoire prefs;
    prefs.mesReglages.general.retourDeChariotEstFinDeParagraphe = 1;
    Prefs::MetsInstance(&prefs);
    // Now the break ends: 6 is the length of "il est", and the start found is 7, the byte after
    // the break.
    EXPECT_EQ(premiere(), 6);
    EXPECT_EQ(ChercheDebutPhrase(nullptr, 9, n, texte.data()), 7);
    // The store is a local of this test, so it must be detached before it is destroyed. The checks
    // above are EXPECT, which do not return early, so this line is reached even when one fails.
    Prefs::MetsInstance(nullptr);
}

TEST_F(SegmentationTest, SautsDeLigneEntetesEtListes)
{
    EXPECT_EQ(Phrases("Bonjour Madame\nObjet : la réunion de lundi"_mr),
              (V{"Bonjour Madame", "Objet : la réunion de lundi"_mr}));
    EXPECT_EQ(Phrases("Bonjour Madame\nDate: demain matin"), (V{"Bonjour Madame", "Date: demain matin"}));
    EXPECT_EQ(Phrases("Bonjour Madame\nSans frais : oui"), (V{"Bonjour Madame", "Sans frais : oui"}));
    for (const char* item : {"a) un chat", "1. un chat", "II. un chat", "- un chat", "* un chat"}) {
        const V p = Phrases(std::string("Voici la liste :\n") + item);
        // Stops the test before p[0] and p[1] could be missing. The size is a minimum because the
        // item itself may be cut again; what matters is that the introducing line stands alone.
        ASSERT_GE(p.size(), 2u) << item;
        EXPECT_EQ(p[0], "Voici la liste :") << item;
    }
    // Numbered items: each line break ends.
    EXPECT_EQ(Phrases("Il faut\n1. prendre\n2. poser"), (V{"Il faut", "1. prendre", "2. poser"}));
    // Table of contents: the line ends at its break even before lower case.
    EXPECT_EQ(Phrases("chapitre 1 ....... 12\nsuite 2 ....... 30"),
              (V{"chapitre 1 .......", "12", "suite 2 .......", "30"}));
    // Mail abbreviations on the next line.
    EXPECT_EQ(Phrases("Cordialement\np.j. le contrat"), (V{"Cordialement", "p.j. le contrat"}));
}

TEST_F(SegmentationTest, SautsDeLigneAvantNombres)
{
    // None of these numbers opens a list item: a word follows directly, without the dot of "1.
    // prendre" in the test above, so the break stays inside the sentence.
    EXPECT_EQ(Phrases("voir la p.\n12 du livre"), (V{"voir la p.\n12 du livre"}));
    EXPECT_EQ(Phrases("il attend depuis\n2009 une réponse"_mr), (V{"il attend depuis\n2009 une réponse"_mr}));
    EXPECT_EQ(Phrases("il attend le\n3000 une réponse"_mr), (V{"il attend le\n3000 une réponse"_mr}));
    EXPECT_EQ(Phrases("il vient lundi\n12 mars"), (V{"il vient lundi\n12 mars"}));
}

TEST_F(SegmentationTest, LignesSeparatrices)
{
    // The separating line ends the sentence before it and is dropped: it appears in neither
    // neighbour, nor as a sentence of its own.
    EXPECT_EQ(Phrases("Un paragraphe.\n-----------\nUn autre."), (V{"Un paragraphe.", "Un autre."}));
    EXPECT_EQ(Phrases("Titre\n***********\nLe texte."), (V{"Titre", "Le texte."}));
    // A text made only of a separator gives no sentence, yet the position must reach its end for
    // the loop in Phrases to stop.
    EXPECT_EQ(Phrases("=========="), V{});
    const char* s = "----- Texte";
    // The third argument is moved past the run of signs and stops on the blank after it, which the
    // next line checks. Five dashes are enough; the three of "--- x" below are not.
    EXPECT_TRUE(SauteLigneSeparatrice(s, s + 11, s));
    EXPECT_EQ(*s, ' ');
    const char* e = "(...) Texte";
    EXPECT_FALSE(SauteLigneSeparatrice(e, e + 11, e));
    const char* c = "--- x";
    EXPECT_FALSE(SauteLigneSeparatrice(c, c + 5, c));
}

TEST_F(SegmentationTest, PredicatsDeLigne)
{
    const std::string t = "ligne un\nDeux Trois\r\nquatre";
    const char* d = t.data();
    const char* f = d + t.size();
    // Offset 12 is the x of "Deux", and the count goes both ways from there over the whole line: D
    // and T make 2 capitals, "eux" and "rois" make 7 small letters.
    const LettresLigne l = CompteLettresLigne(d + 12, f, d);
    EXPECT_EQ(l.debut, d + 9);
    EXPECT_EQ(l.majuscules, 2);
    EXPECT_EQ(l.minuscules, 7 + 1);                 // the byte at p counts twice
    // From the u of "quatre" the answer is the CR at 19, not the q at 21. On the first line, with
    // no break before it, the answer is the start of the text.
    EXPECT_EQ(DonneDebutLigne(d + 22, d), d + 19);  // CR LF: the CR
    EXPECT_EQ(DonneDebutLigne(d + 3, d), d);
    const std::string n = "12. un\n2019 an\n3) trois\n4 x";
    // Offsets 0, 7, 15 and 24 are the line starts. A number needs a dot or a bracket after it to
    // count: "12." and "3)" do, "2019 an" and "4 x" do not.
    EXPECT_TRUE(EstNumeroEnumeration(n.data(), n.data() + n.size(), n.data()));
    EXPECT_FALSE(EstNumeroEnumeration(n.data() + 7, n.data() + n.size(), n.data()));
    EXPECT_TRUE(EstNumeroEnumeration(n.data() + 15, n.data() + n.size(), n.data()));
    EXPECT_FALSE(EstNumeroEnumeration(n.data() + 24, n.data() + n.size(), n.data()));
    for (const char* oui : {"II.", "(IV)", "III", "XII-", "v)"})
        EXPECT_TRUE(EstMarqueEnumeration(oui, static_cast<std::int32_t>(std::strlen(oui)))) << oui;
    // "M." and "MM." are made of numeral letters but are also common titles, "(IV-" opens a
    // bracket it does not close, and "Vive" merely starts with a numeral letter. The empty text
    // has a length of zero.
    for (const char* non : {"M.", "MM.", "Le", "(IV-", "Vive", ""})
        EXPECT_FALSE(EstMarqueEnumeration(non, static_cast<std::int32_t>(std::strlen(non)))) << non;
    const std::string a = "Il part. Elle reste";
    EXPECT_TRUE(LigneContientFinDePhrase(a.data(), a.data() + a.size()));
    const std::string b = "Signé J. Dupont et Acme inc. Paris"_mr;
    // Both dots stand before a capital, but one follows an initial and the other a company suffix,
    // so neither counts as an end.
    EXPECT_FALSE(LigneContientFinDePhrase(b.data(), b.data() + b.size()));
}

TEST_F(SegmentationTest, CoupureDeMiseEnPage)
{
    // Verse: short capitalised lines.
    const std::string vers = "Le vent se lève\nIl faut tenter de vivre\nL'air immense ouvre\nEt referme mon livre";
    const char* d = vers.data();
    const char* c = d + vers.find('\n');
    EXPECT_TRUE(EstCoupureDeMiseEnPage(d, c, d + vers.size(), 2, true));
    // Fails only if both calls answer true: with the last argument false, the values 2 and 200 may
    // not both give a layout break.
    EXPECT_FALSE(EstCoupureDeMiseEnPage(d, c, d + vers.size(), 2, false) &&
                 EstCoupureDeMiseEnPage(d, c, d + vers.size(), 200, false));
    const std::string court = "Oui\nnon";
    EXPECT_TRUE(EstCoupureDeMiseEnPage(court.data(), court.data() + 3, court.data() + 7, 3, false));
}

// ---------------------------------------------------------------------------
// Results of a call

TEST_F(SegmentationTest, ResultatsDUnAppel)
{
    const std::string texte = "Il part.  \n\nElle reste.\x01 Fin";
    std::vector<char> tampon(100);
    std::int32_t suivante = 0;
    // The results start from values the call should not produce here, so the checks below show
    // that each one was really written.
    std::int32_t debut = -1;
    std::int16_t espaces = 9, sauts = 9;
    std::uint8_t autre = 9;
    const auto n = static_cast<std::int32_t>(texte.size());
    EXPECT_EQ(DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(), 100, debut, espaces, sauts, autre),
              8);
    EXPECT_STREQ(tampon.data(), "Il part.");
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(espaces, 2);
    EXPECT_EQ(sauts, 2);
    EXPECT_EQ(autre, 0);
    // The blanks after a sentence are consumed with it: 8 bytes of text, 2 spaces and 2 breaks
    // lead to 12, where the next sentence starts.
    EXPECT_EQ(suivante, 12);
    EXPECT_EQ(DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(), 100, debut, espaces, sauts, autre),
              11);
    // The second sentence takes bytes 12 to 22. The control byte at 23 sets `autre`, the space at
    // 24 is counted, and the last call starts on "Fin" at 25.
    EXPECT_EQ(debut, 12);
    EXPECT_EQ(autre, 1);  // the control byte
    EXPECT_EQ(espaces, 1);
    EXPECT_EQ(DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(), 100, debut, espaces, sauts, autre),
              3);
    EXPECT_EQ(suivante, n);
    EXPECT_EQ(autre, 1);  // nothing visible follows
}

TEST_F(SegmentationTest, BlancsSeulsEtTextesVides)
{
    const std::string blancs = "   \n\t \r\n  ";
    std::vector<char> tampon(10, 'x');
    std::int32_t suivante = 0, debut = 77;
    std::int16_t espaces = 5, sauts = 6;
    std::uint8_t autre = 0;
    const auto n = static_cast<std::int32_t>(blancs.size());
    EXPECT_EQ(DonnePhraseSuivante(nullptr, blancs.data(), n, suivante, tampon.data(), 10, debut, espaces, sauts, autre),
              0);
    // The blanks are consumed although nothing is returned, so a caller looping on the position
    // comes to an end.
    EXPECT_EQ(suivante, n);
    EXPECT_EQ(autre, 1);
    EXPECT_EQ(debut, 77);  // counts left as they were
    EXPECT_EQ(espaces, 5);
    EXPECT_EQ(sauts, 6);
    // Null and empty texts, a position past the end, a negative position.
    suivante = 0;
    // A null text is not read, but the position still goes to the length given, which ends a
    // caller's loop.
    EXPECT_EQ(DonnePhraseSuivante(nullptr, nullptr, 5, suivante, tampon.data(), 10, debut, espaces, sauts, autre), 0);
    EXPECT_EQ(suivante, 5);
    suivante = 0;
    EXPECT_EQ(DonnePhraseSuivante(nullptr, "abc", -3, suivante, tampon.data(), 10, debut, espaces, sauts, autre), 0);
    EXPECT_EQ(suivante, 0);
    // A position past the end is brought back to the end, while a negative one, below, is treated
    // as the start: the whole "abc" is returned.
    suivante = 40;
    EXPECT_EQ(DonnePhraseSuivante(nullptr, "abc", 3, suivante, tampon.data(), 10, debut, espaces, sauts, autre), 0);
    EXPECT_EQ(suivante, 3);
    suivante = -8;
    EXPECT_EQ(DonnePhraseSuivante(nullptr, "abc", 3, suivante, tampon.data(), 10, debut, espaces, sauts, autre), 3);
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(suivante, 3);
}

TEST_F(SegmentationTest, CapaciteNulleOuNegative)
{
    const std::string texte = "Il part. Elle reste.";
    const auto n = static_cast<std::int32_t>(texte.size());
    for (std::int32_t capacite : {0, -1, -70000}) {
        char tampon[4] = {'x', 'x', 'x', 'x'};
        std::int32_t suivante = 0, debut = 0;
        std::int16_t espaces = 0, sauts = 0;
        std::uint8_t autre = 0;
        // With no room to copy, the result is the sentence's full length, 8, and the position
        // advances as usual. The buffer has no terminator, so it is compared over its 4 bytes to
        // show that not even a NUL was written.
        EXPECT_EQ(
            DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon, capacite, debut, espaces, sauts, autre), 8);
        EXPECT_EQ(suivante, 9);
        EXPECT_EQ(std::string(tampon, 4), "xxxx") << capacite;
    }
    // A small buffer cuts the text, never the sentence.
    char petit[5];
    std::int32_t suivante = 0, debut = 0;
    std::int16_t espaces = 0, sauts = 0;
    std::uint8_t autre = 0;
    // One of the 5 bytes goes to the terminator, so 4 are copied and 4 is returned. The position
    // still passes the whole sentence: the part that did not fit is not given by the next call.
    EXPECT_EQ(DonnePhraseSuivante(nullptr, texte.data(), n, suivante, petit, 5, debut, espaces, sauts, autre), 4);
    EXPECT_STREQ(petit, "Il p");
    EXPECT_EQ(suivante, 9);
}

TEST_F(SegmentationTest, PhraseTropLongue)
{
    std::string texte;
    while (texte.size() < 40000) texte += "mot ";
    texte.resize(40000);
    // The filling ends on a space, so its last byte is replaced to put the dot at 40000 directly
    // after a letter.
    texte[39999] = 'x';
    texte += ". Suite.";
    std::vector<char> tampon(65400);
    std::int32_t suivante = 0, debut = -1;
    std::int16_t espaces = 0, sauts = 0;
    std::uint8_t autre = 0;
    const auto n = static_cast<std::int32_t>(texte.size());
    EXPECT_EQ(
        DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(), 65400, debut, espaces, sauts, autre),
        31767);
    EXPECT_EQ(std::strlen(tampon.data()), 31767u);
    EXPECT_EQ(debut, 0);
    // The copy stops at 31767 bytes but the scan goes on to the real end: the dot is at 40000, the
    // space at 40001, and "Suite." starts at 40002.
    EXPECT_EQ(suivante, 40002);
    EXPECT_EQ(
        DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(), 65400, debut, espaces, sauts, autre), 6);
    EXPECT_STREQ(tampon.data(), "Suite.");
}

TEST_F(SegmentationTest, CellulesDesPhrases)
{
    // The callers' loop: a cell from every call that copied something.
    std::string texte(40000, 'a');
    // Makes words of seven letters, so the long first sentence is ordinary text and not one giant
    // word.
    for (std::size_t i = 7; i < texte.size(); i += 8) texte[i] = ' ';
    texte += ". Vu.\n\nLe reste\tsuit";
    std::vector<char> tampon(65400);
    // Each cell is given a plain pointer to the one before. Holding them by unique_ptr keeps those
    // addresses valid when the vector grows, since only the owning pointers move.
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::int32_t suivante = 0;
    const auto n = static_cast<std::int32_t>(texte.size());
    while (suivante < n) {
        // Declared inside the loop so that each call starts from zero: a call that finds only
        // blanks leaves the counts as they were.
        std::int32_t debut = 0;
        std::int16_t espaces = 0, sauts = 0;
        std::uint8_t autre = 0;
        if (DonnePhraseSuivante(nullptr, texte.data(), n, suivante, tampon.data(), 65400, debut, espaces, sauts,
                                autre) > 0)
            cellules.push_back(std::make_unique<CellulePhrase>(tampon.data(), debut,
                                                               cellules.empty() ? nullptr : cellules.back().get(),
                                                               espaces, sauts, autre != 0, nullptr));
    }
    ASSERT_EQ(cellules.size(), 4u);
    // The first sentence has 40001 bytes with its dot, more than a cell holds, so its length is
    // the maximum; the next cell's start still counts from the full text.
    EXPECT_EQ(cellules[0]->maLongueur, CellulePhrase::kLongueurMax);
    EXPECT_EQ(cellules[1]->monDebut, 40002);
    EXPECT_EQ(std::string(cellules[1]->monTexte), "Vu.");
    EXPECT_EQ(cellules[1]->mesSautsApres, 2);
    EXPECT_EQ(std::string(cellules[2]->monTexte), "Le reste");
    EXPECT_EQ(cellules[2]->mesSautsApres, 1);  // the tab
    EXPECT_TRUE(cellules[3]->estSuiviAutre);   // nothing follows
}

// ---------------------------------------------------------------------------
// Sentence start

TEST_F(SegmentationTest, ChercheDebutPhrase)
{
    const std::string texte = "Il part. Elle reste.";
    const auto n = static_cast<std::int32_t>(texte.size());
    // The start of the second sentence is found from inside it, from its first byte and from a
    // position past the end.
    EXPECT_EQ(ChercheDebutPhrase(nullptr, 15, n, texte.data(), false), 9);
    EXPECT_EQ(ChercheDebutPhrase(nullptr, 9, n, texte.data(), false), 9);
    EXPECT_EQ(ChercheDebutPhrase(nullptr, 500, n, texte.data(), false), 9);
    // In the first sentence the answer is negative, not 0: the start of the text is not reported
    // as a start found. The dot at 7 still belongs to that sentence.
    EXPECT_LT(ChercheDebutPhrase(nullptr, 3, n, texte.data(), false), 0);
    EXPECT_LT(ChercheDebutPhrase(nullptr, 7, n, texte.data(), false), 0);
    // Line breaks: a capital after it starts a sentence; lower case goes on.
    const std::string lignes = "Bonjour\nLe chat dort";
    EXPECT_EQ(ChercheDebutPhrase(nullptr, 15, static_cast<std::int32_t>(lignes.size()), lignes.data(), false), 8);
    const std::string suite = "il est\nparti ce matin";
    // The same text and position give no start without the paragraph setting and 7 with it, so the
    // argument alone makes the break count.
    EXPECT_LT(ChercheDebutPhrase(nullptr, 15, static_cast<std::int32_t>(suite.size()), suite.data(), false), 0);
    EXPECT_EQ(ChercheDebutPhrase(nullptr, 15, static_cast<std::int32_t>(suite.size()), suite.data(), true), 7);
    // Null or empty text, negative position: no answer, nothing read.
    EXPECT_LT(ChercheDebutPhrase(nullptr, 0, 0, texte.data(), false), 0);
    EXPECT_LT(ChercheDebutPhrase(nullptr, 0, 5, nullptr, false), 0);
    EXPECT_LT(ChercheDebutPhrase(nullptr, -1, n, texte.data(), false), 0);
    EXPECT_LT(ChercheDebutPhrase(nullptr, 3, -4, texte.data(), false), 0);
}

// ---------------------------------------------------------------------------
// Soundness over arbitrary bytes: every scan stays inside the text given (the
// texts live in buffers of their exact size), every call advances.

TEST_F(SegmentationTest, OctetsQuelconquesRestentDansLeTexte)
{
    std::string alphabet =
        "aZ9 .?!;:,-/()[]\"'\t\n\r\x0B\x0C\x11\x06\x05\x01|*#@wW\xC9\xCA\xC8\xC7\xD0\xD3 JCMpv    ....----";
    // Added separately because building the string from a literal stops at the first NUL, which
    // would cut the alphabet there.
    alphabet += '\0';
    // The fixed seed gives the same texts on each run, so a failure can be reproduced.
    std::mt19937 alea(12345);
    for (int essai = 0; essai < 3000; ++essai) {
        const int n = 1 + static_cast<int>(alea() % 90);
        // Sized exactly and without a terminator, so that a read past the end leaves the
        // allocation, where a memory checker can report it.
        std::unique_ptr<char[]> texte(new char[static_cast<std::size_t>(n)]);
        for (int i = 0; i < n; ++i) texte[i] = alphabet[alea() % alphabet.size()];
        std::int32_t suivante = 0;
        // Longer than the longest text, 90 bytes, so the buffer does not cut anything here.
        char tampon[128];
        int appels = 0;
        while (suivante < n) {
            SuitePhrase suite;
            const std::int32_t avant = suivante;
            const std::int32_t l =
                DonnePhraseSuivante(nullptr, texte.get(), n, suivante, tampon, sizeof tampon, suite, essai % 2 == 0);
            ASSERT_TRUE(suivante > avant || suivante == n);
            ASSERT_GE(l, 0);
            ASSERT_LE(suite.debutPhrase + l, n);
            // With at least one byte gained per call, a text of 90 bytes needs at most 90 calls,
            // so the limit leaves ample room.
            ASSERT_LT(++appels, 200);
        }
        for (int p = 0; p < n; p += 7) {
            // The setting follows a different rhythm from the one above, every third trial against
            // every second, so over six trials the two scans meet every pairing of their settings.
            const std::int32_t d = ChercheDebutPhrase(nullptr, p, n, texte.get(), essai % 3 == 0);
            // A start found may be the position itself but may not lie after it; the negative
            // answer for none passes as well.
            ASSERT_LE(d, p);
        }
    }
}

}  // namespace
