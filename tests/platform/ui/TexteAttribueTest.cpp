// Tests of the attributed text and of the text storage's runs: runs split
// and merged, replacements shifting the runs, clamped ranges, edits at both
// ends, and the peer told the attribute edits in order.

#include "platform/ui/AttributsTexte.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/PairEnregistreur.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/TexteAttribue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace plat::ui;

// A fresh value at each call, equal to the others by content; the runs made with it read
// "police=serif,12,gras".
AttributsTexte Gras()
{
    AttributsTexte a;
    a.police = Police{"serif", 12, true, false};
    return a;
}

// Sets two attributes, the link and its underline, so a caller that adds them by mask must name
// both keys to get both.
AttributsTexte Lien(const std::string& url)
{
    AttributsTexte a;
    a.lien = url;
    a.soulignement = StyleSoulignement::Simple;
    return a;
}

// The runs as "debut+longueur:description" (the attributes that differ
// from the defaults).
std::vector<std::string> Plages(const TexteAttribue& t)
{
    std::vector<std::string> v;
    // Where the next run must start: 0 at first, then the end of the run just read. A gap or an
    // overlap therefore fails at the run that causes it.
    long attendu = 0;
    for (const auto& p : t.Plages()) {
        EXPECT_EQ(p.debut, attendu) << "runs follow one another";
        EXPECT_GT(p.longueur, 0) << "no empty run";
        attendu = p.debut + p.longueur;
        // Four bold bytes from index 3 give "3+4:police=serif,12,gras"; a run of defaults has
        // nothing after the colon, as in "0+3:".
        v.push_back(std::to_string(p.debut) + "+" + std::to_string(p.longueur) + ":" +
                    p.Attributs().Decris(p.Attributs().Differences({})));
    }
    // With no runs the running end is still 0, so an empty text passes as well.
    EXPECT_EQ(attendu, t.Longueur()) << "runs cover the text";
    // Starts at 1 to compare each run with the one before it; a text of one run or none has no
    // pair to compare.
    for (size_t i = 1; i < t.Plages().size(); ++i) {
        EXPECT_FALSE(t.Plages()[i - 1].Attributs() == t.Plages()[i].Attributs()) << "equal neighbours merge";
    }
    return v;
}

using Lignes = std::vector<std::string>;

TEST(AttributsTexte, EgaliteDifferencesEtDescription)
{
    AttributsTexte a;
    EXPECT_EQ(a, AttributsTexte{});
    // Differences gives a mask with one bit for each key whose value differs, and Decris writes
    // the keys of such a mask; equal values give 0, hence an empty description.
    EXPECT_EQ(a.Differences({}), 0u);
    EXPECT_EQ(a.Decris(0), "");
    a.premierPlan = Couleur{1, 0, 0, 1};
    a.arrierePlan = Couleur{0, 0, 0.5, 0.25};
    a.exposant = -1;
    a.ombre = Ombre{1, -2, 3, Couleur::Noir(0.5)};
    a.alignement = AlignementParagraphe::Centre;
    a.coupure = ModeCoupure::TronqueMilieu;
    EXPECT_NE(a, AttributsTexte{});
    // Six fields were changed, so exactly these six bits are expected: a key missing from the
    // comparison fails, and so does one too many.
    EXPECT_EQ(a.Differences({}), unsigned(AttributPremierPlan | AttributArrierePlan | AttributExposant | AttributOmbre |
                                          AttributAlignement | AttributCoupure));
    EXPECT_EQ(a.Decris(a.Differences({})),
              "couleur=1,0,0,1;fond=0,0,0.5,0.25;exposant=-1;ombre=1,-2,3,0,0,0,0.5;alignement=centre;"
              "coupure=tronque-milieu");
    // An absent value is written empty.
    EXPECT_EQ(AttributsTexte{}.Decris(AttributPolice | AttributLien | AttributSoulignement),
              "police=;souligne=aucun;lien=");
    EXPECT_EQ(Gras().Decris(AttributPolice), "police=serif,12,gras");
    // The codes callers pass as numbers.
    EXPECT_EQ(static_cast<int>(ModeCoupure::TronqueFin), 4);
    // These numbers are relied on by callers, so reordering the enumerators would break them
    // without any compile error here.
    EXPECT_EQ(static_cast<int>(AlignementParagraphe::Centre), 2);

    AttributsTexte b = Gras();
    AttributsTexte source = Lien("x");
    // The source now has the same font as b but another link and underline, which lets the next
    // lines tell the keys named from those left out.
    source.police = Gras().police;
    // The result says whether a named key changed: font and superscript are equal on both sides,
    // and the differing link is not in the mask.
    EXPECT_FALSE(b.Prends(source, AttributPolice | AttributExposant)) << "the same values change nothing";
    EXPECT_TRUE(b.Prends(source, AttributLien));
    EXPECT_EQ(b.lien, "x");
    EXPECT_EQ(b.soulignement, StyleSoulignement::Aucun) << "only the keys named are taken";
    EXPECT_EQ(b.police, Gras().police);
}

TEST(TexteAttribue, AttributsEnUnIndexEtPorteeEffective)
{
    TexteAttribue t("le chat dort");
    EXPECT_EQ(Plages(t), (Lignes{"0+12:"}));
    t.MetsAttributs(3, 4, Gras());
    // Setting bytes 3 to 6 cuts the single run of 12 in three: 3 before, 4 bold, and 5 from index
    // 7.
    EXPECT_EQ(Plages(t), (Lignes{"0+3:", "3+4:police=serif,12,gras", "7+5:"}));
    const auto& p = t.AttributsA(5);
    EXPECT_EQ(p.debut, 3);
    EXPECT_EQ(p.longueur, 4);
    EXPECT_EQ(p.Attributs(), Gras());
    // Indexes are clamped to the text.
    EXPECT_EQ(t.AttributsA(-4).debut, 0);
    // Index 12 is one past the last byte and still answers with the last run, which is what a
    // caret at the end of the text needs.
    EXPECT_EQ(t.AttributsA(12).debut, 7);
    EXPECT_EQ(t.AttributsA(1000).debut, 7);
    // An empty text: the defaults on an empty range.
    TexteAttribue vide;
    EXPECT_EQ(vide.AttributsA(0).Attributs(), AttributsTexte{});
    EXPECT_EQ(vide.AttributsA(3).longueur, 0);
    EXPECT_TRUE(vide.Plages().empty());
}

TEST(TexteAttribue, PlagesCoupeesPuisFusionnees)
{
    TexteAttribue t("abcdefghij");
    t.MetsAttributs(2, 2, Gras());
    t.MetsAttributs(6, 2, Gras());
    EXPECT_EQ(Plages(t), (Lignes{"0+2:", "2+2:police=serif,12,gras", "4+2:", "6+2:police=serif,12,gras", "8+2:"}));
    // Filling the gap merges the three bold runs into one.
    t.MetsAttributs(4, 2, Gras());
    // The new run 4+2 touches a bold run on each side, so 2+2, 4+2 and 6+2 become 2+6.
    EXPECT_EQ(Plages(t), (Lignes{"0+2:", "2+6:police=serif,12,gras", "8+2:"}));
    // Adding a key inside one run splits it in three.
    AttributsTexte rouge;
    rouge.premierPlan = Couleur{1, 0, 0, 1};
    // AjouteAttributs changes only the keys in its mask, where MetsAttributs replaces the whole
    // set; the font therefore stays on the two red characters.
    t.AjouteAttributs(3, 2, rouge, AttributPremierPlan);
    EXPECT_EQ(Plages(t), (Lignes{"0+2:", "2+1:police=serif,12,gras", "3+2:police=serif,12,gras;couleur=1,0,0,1",
                                 "5+3:police=serif,12,gras", "8+2:"}));
    // Adding across runs keeps each run's other attributes.
    t.AjouteAttributs(0, 10, rouge, AttributPremierPlan);
    // Once the whole text is red, the pieces 2+1, 3+2 and 5+3 are equal again and merge into 2+6.
    EXPECT_EQ(Plages(t),
              (Lignes{"0+2:couleur=1,0,0,1", "2+6:police=serif,12,gras;couleur=1,0,0,1", "8+2:couleur=1,0,0,1"}));
    // Setting the defaults back on the whole text leaves one run.
    t.MetsAttributs(-3, 100, {});
    EXPECT_EQ(Plages(t), (Lignes{"0+10:"}));
    // Empty or outside ranges change nothing.
    t.MetsAttributs(4, 0, Gras());
    t.MetsAttributs(10, 5, Gras());
    t.AjouteAttributs(20, 5, rouge, AttributPremierPlan);
    // The first range has no length, the second starts at the end of the ten bytes, and the third
    // starts beyond it: clamping leaves nothing to change in any of them.
    EXPECT_EQ(Plages(t), (Lignes{"0+10:"}));
}

TEST(TexteAttribue, RemplacementDecaleLesPlagesSuivantes)
{
    struct Cas {
        // The range to replace, passed as it stands to Remplace, so that some cases can lie
        // outside the text.
        long debut, longueur;
        std::string texte;
        std::string resultat;
        Lignes plages;
    };
    // "aaaBBBccc", the B bold; a plain replacement takes the attributes of
    // the first character replaced, or of the one before.
    const Cas cas[] = {
        {0, 0, "xx", "xxaaaBBBccc", {"0+5:", "5+3:police=serif,12,gras", "8+3:"}},  // at the start: the first's
        {3, 0, "xx", "aaaxxBBBccc", {"0+5:", "5+3:police=serif,12,gras", "8+3:"}},  // the one before
        {3, 1, "xx", "aaaxxBBccc", {"0+3:", "3+4:police=serif,12,gras", "7+3:"}},   // the first replaced
        {4, 0, "xx", "aaaBxxBBccc", {"0+3:", "3+5:police=serif,12,gras", "8+3:"}},  // inside: the run grows
        {6, 0, "xx", "aaaBBBxxccc", {"0+3:", "3+5:police=serif,12,gras", "8+3:"}},  // after it: the one before
        {2, 5, "", "aacc", {"0+4:"}},  // the bold run goes, neighbours merge
        {9, 0, "zz", "aaaBBBccczz", {"0+3:", "3+3:police=serif,12,gras", "6+5:"}},  // at the end
        {-5, 1000, "n", "n", {"0+1:"}},                                             // clamped to the whole text
        {50, 3, "!", "aaaBBBccc!", {"0+3:", "3+3:police=serif,12,gras", "6+4:"}},   // past the end: appended
    };
    for (const auto& c : cas) {
        // Rebuilt for each case, so that no replacement starts from the result of another.
        TexteAttribue t("aaaBBBccc");
        t.MetsAttributs(3, 3, Gras());
        t.Remplace(c.debut, c.longueur, c.texte);
        EXPECT_EQ(t.Texte(), c.resultat) << c.debut << "+" << c.longueur;
        // Runs after the edit move by the difference in length: in {3, 1, "xx"} one B gives way to
        // two characters, so the bold run grows from 3 to 4 and the last run moves from 6 to 7. In
        // {2, 5, ""} the five bytes "aBBBc" go, and the plain runs left on both sides join as 0+4.
        EXPECT_EQ(Plages(t), c.plages) << c.debut << "+" << c.longueur;
    }
}

TEST(TexteAttribue, RemplacementAvecSesPropresAttributs)
{
    TexteAttribue t("aaaBBBccc");
    t.MetsAttributs(3, 3, Gras());
    TexteAttribue lien("voir", Lien("https://exemple.org"));
    t.Remplace(1, 1, lien);
    EXPECT_EQ(t.Texte(), "avoiraBBBccc");
    // The four bytes of "voir" replace one, so the bold run moves by 3, from 3 to 6. The new run
    // keeps its link instead of taking the attributes of the character it replaces.
    EXPECT_EQ(Plages(t), (Lignes{"0+1:", "1+4:souligne=simple;lien=https://exemple.org",
                                 "5+1:", "6+3:police=serif,12,gras", "9+3:"}));
    // A text with the neighbours' attributes merges with them.
    t.Remplace(6, 0, TexteAttribue("BB", Gras()));
    // Inserted at the start of the bold run, a plain string would have taken the attributes of the
    // "a" before it. This one brings its own, equal to those of the run that follows, so 3 + 2
    // bytes make one run and the last run moves from 9 to 11.
    EXPECT_EQ(Plages(t), (Lignes{"0+1:", "1+4:souligne=simple;lien=https://exemple.org",
                                 "5+1:", "6+5:police=serif,12,gras", "11+3:"}));
    // Appending, at both ends, and of itself.
    TexteAttribue u;
    u.Ajoute(TexteAttribue("ab", Gras()));
    u.Ajoute(TexteAttribue("cd"));
    u.Remplace(0, 0, TexteAttribue("<", Gras()));
    EXPECT_EQ(u.Texte(), "<abcd");
    // The bold "<" put in front joins "ab" in a single run of three.
    EXPECT_EQ(Plages(u), (Lignes{"0+3:police=serif,12,gras", "3+2:"}));
    // The argument is the object being changed, so the append must work from the text and runs as
    // they were before it: five bytes are added, once.
    u.Ajoute(u);
    EXPECT_EQ(u.Texte(), "<abcd<abcd");
    // The second half repeats the first, moved by 5. Nothing merges at the seam, where the plain
    // "cd" meets the bold "<".
    EXPECT_EQ(Plages(u), (Lignes{"0+3:police=serif,12,gras", "3+2:", "5+3:police=serif,12,gras", "8+2:"}));
}

TEST(TexteAttribue, SousTexte)
{
    TexteAttribue t("aaaBBBccc");
    t.MetsAttributs(3, 3, Gras());
    auto s = t.SousTexte(4, 4);
    EXPECT_EQ(s.Texte(), "BBcc");
    // Bytes 4 to 7 hold the last two B and the first two c; the runs are cut to that range and
    // counted again from 0.
    EXPECT_EQ(Plages(s), (Lignes{"0+2:police=serif,12,gras", "2+2:"}));
    // The range is clamped to the whole text, and equality covers the runs as well as the
    // characters.
    EXPECT_EQ(t.SousTexte(-2, 100), t);
    // A start at the very end leaves an empty text, equal to one built with no argument.
    EXPECT_EQ(t.SousTexte(9, 3), TexteAttribue{});
    EXPECT_EQ(t.SousTexte(3, 3), TexteAttribue("BBB", Gras()));
    // The same letters without the bold are a different text.
    EXPECT_FALSE(t.SousTexte(3, 3) == TexteAttribue("BBB"));
}

TEST(TexteAttribue, LesIndexNeCoupentPasUnCaractere)
{
    // "é" is two bytes (1 and 2), "€" three (3, 4 and 5).
    TexteAttribue t("aé€b");
    // Lengths and indexes count UTF-8 bytes, not characters: 1 + 2 + 3 + 1.
    ASSERT_EQ(t.Longueur(), 7);
    t.MetsAttributs(2, 3, Gras());  // from inside "é" to inside "€": both whole
    // The range 2 to 5 starts on the second byte of "é" and ends before the last byte of "€". The
    // start moves back to 1 and the end forward to 6, hence 1+5.
    EXPECT_EQ(Plages(t), (Lignes{"0+1:", "1+5:police=serif,12,gras", "6+1:"}));
    t.Remplace(4, 1, "x");  // inside "€": the whole character
    EXPECT_EQ(t.Texte(), "aéxb");
    // The single byte asked for is the second half of "é", and the whole character comes back.
    EXPECT_EQ(t.SousTexte(2, 1).Texte(), "é");
    long d = 2, l = 0;
    // Borne adjusts both arguments in place: index 2 falls inside "€", which starts at 1, so the
    // start moves back. The length is not widened to the character, or an insertion would replace
    // it.
    TexteAttribue("a€").Borne(d, l);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(l, 0) << "an empty range stays empty";
    t.Remplace(2, 0, "o");  // an insertion inside "é" goes before it
    EXPECT_EQ(t.Texte(), "aoéxb");
}

TEST(StockageTexte, LesEditionsGardentLesPlages)
{
    StockageTexte s("le chat dort");
    s.MetsAttributs(3, 4, Gras());
    // The inserted text takes the attributes of the character before it, so the bold run grows
    // from 4 to 6 bytes.
    s.Insere(5, "ss");  // inside the bold word: bold
    // Two bytes for two: the runs after it do not move.
    s.Remplace(0, 2, "Un");
    s.Insere(0, "> ");
    s.Insere(s.Texte().size(), ".");
    EXPECT_EQ(s.Texte(), "> Un chssat dort.");
    // Only the "> " put in front moves the bold run, from 3 to 5. The final "." joins the last
    // plain run, making it 6 long.
    EXPECT_EQ(Plages(s.TexteAvecAttributs()), (Lignes{"0+5:", "5+6:police=serif,12,gras", "11+6:"}));
    EXPECT_EQ(s.AttributsA(7).debut, 5);
    // The whole bold run is replaced by a text with its own attributes, so no bold is left, and
    // the plain end moves from 11 to 10.
    s.Remplace(5, 6, TexteAttribue("chien", Lien("u")));
    EXPECT_EQ(Plages(s.TexteAvecAttributs()), (Lignes{"0+5:", "5+5:souligne=simple;lien=u", "10+6:"}));
    s.Remplace(-1, 100, "");
    // An emptied storage has no run at all, not a run of length 0.
    EXPECT_TRUE(s.TexteAvecAttributs().Plages().empty());
    // A storage built from an attributed text starts with its runs.
    EXPECT_EQ(StockageTexte(TexteAttribue("x", Gras())).AttributsA(0).Attributs(), Gras());
}

TEST(StockageTexte, PairEtObservateursVoientLesEditionsDAttributsDansLOrdre)
{
    auto fabrique = std::make_shared<FabriqueEnregistreuse>();
    // The factory is in place before the storage is built, so that the storage gets a recording
    // peer. Installe returns the factory it replaces, kept to be put back below.
    auto ancienne = FabriquePairs::Installe(fabrique);
    StockageTexte s("le chat dort");
    // The identifier is the first word of each line of the journal expected below.
    s.MetsIdentifiant("texte");
    std::vector<std::string> vus;
    // Receives the position of the edit, then the length of the range before and after it.
    s.AjouteObservateur([&](long d, long avant, long apres) {
        vus.push_back(std::to_string(d) + ":" + std::to_string(avant) + ">" + std::to_string(apres));
    });
    // Drops what the set-up has recorded, so that the journal starts with the first edit below.
    fabrique->Vide();
    AttributsTexte bleu;
    bleu.premierPlan = Couleur{0, 0, 1, 1};
    s.MetsAttributs(3, 4, Gras());
    // The range is clamped before the peer hears of it: it is told 0+12, not 0+50.
    s.AjouteAttributs(0, 50, bleu, AttributPremierPlan);
    // A temporary attribute goes to the peer alone: the observers see no edit and the runs stay as
    // they are.
    s.MetsAttributTemporaire(8, 4, "souligne", "rouge");
    s.Insere(0, "Oh ");
    TexteAttribue ajout(" fort", Lien("u"));
    // Clears the link from "fort" and leaves it on the space, so that the inserted text has two
    // runs.
    ajout.MetsAttributs(1, 4, {});
    // The peer is told the text first, then the attributes of each run at its place in the
    // storage: 15+1 and 16+4. The observers get one edit for the whole, "15:0>5".
    s.Insere(s.Texte().size(), ajout);
    s.MetsAttributs(3, 0, Gras());     // empty: nothing told
    s.AjouteAttributs(0, 5, bleu, 0);  // no key: nothing told
    s.MetsAttributs(0, 3, {});
    // The factory is shared by all the tests of the process, so the earlier one is put back as
    // soon as the edits are done.
    FabriquePairs::Installe(ancienne);
    const Lignes attendu = {
        "texte attributs mets 3+4 police=serif,12,gras",
        "texte attributs ajoute 0+12 couleur=0,0,1,1",
        "texte attribut souligne=rouge 8+4",
        "texte texte 0+0=Oh ",
        "texte texte 15+0= fort",
        "texte attributs mets 15+1 souligne=simple;lien=u",
        "texte attributs mets 16+4",
        "texte attributs mets 0+3",
    };
    EXPECT_EQ(fabrique->Journal(), attendu);
    // A change of attributes is an edit whose length stays the same, as in "3:4>4". Five edits are
    // seen for eight lines in the journal, since the temporary attribute is not one and the
    // attributed insertion counts once.
    EXPECT_EQ(vus, (Lignes{"3:4>4", "0:12>12", "0:0>3", "15:0>5", "0:3>3"}));
    EXPECT_EQ(s.Texte(), "Oh le chat dort fort");
    // "Oh " had taken the blue of the first character, which the last edit cleared. The runs made
    // before that insertion have moved by 3: the bold one goes from 3 to 6.
    EXPECT_EQ(Plages(s.TexteAvecAttributs()),
              (Lignes{"0+3:", "3+3:couleur=0,0,1,1", "6+4:police=serif,12,gras;couleur=0,0,1,1", "10+5:couleur=0,0,1,1",
                      "15+1:souligne=simple;lien=u", "16+4:"}));
}

// The same edits with and without a peer leave the same text and runs.
TEST(StockageTexte, SansPairLesMemesPlages)
{
    // Plays the same edits under the given factory and returns whether a peer existed along with
    // the final runs. A null factory stands for no peer.
    auto joue = [](std::shared_ptr<FabriquePairs> f) {
        auto ancienne = FabriquePairs::Installe(std::move(f));
        StockageTexte s("Bonjour à tous");
        // Read while the factory is installed, this shows that the two runs of the lambda really
        // differ in having a peer.
        const bool avecPair = s.PairCourant() != nullptr;
        s.MetsAttributs(0, 7, Gras());
        // Bytes 3 to 10, as "à" takes two: the link covers the end of the bold word, a space, "à"
        // and the next space.
        s.AjouteAttributs(3, 8, Lien("l"), AttributLien | AttributSoulignement);
        // Same length, but the new text brings its own attributes: the link is cut there and
        // remains on the space at each side.
        s.Remplace(8, 2, TexteAttribue("au", Gras()));
        // Three bytes, since the quotation mark takes two; they take the bold of the first
        // character, which makes the first run 0+6.
        s.Insere(0, "« ");
        FabriquePairs::Installe(ancienne);
        return std::make_pair(avecPair, Plages(s.TexteAvecAttributs()));
    };
    const auto [avecPair, plagesAvec] = joue(std::make_shared<FabriqueEnregistreuse>());
    const auto [sansPair, plagesSans] = joue(nullptr);
    EXPECT_TRUE(avecPair);
    EXPECT_FALSE(sansPair);
    EXPECT_EQ(plagesAvec, plagesSans);
    EXPECT_EQ(plagesSans, (Lignes{"0+6:police=serif,12,gras", "6+4:police=serif,12,gras;souligne=simple;lien=l",
                                  "10+1:souligne=simple;lien=l", "11+2:police=serif,12,gras",
                                  "13+1:souligne=simple;lien=l", "14+4:"}));
}

TEST(TexteAttribue, AjoutDeMorceauxAuxAttributsPartages)
{
    AttributsTexte gras;
    gras.police = Police{"Times", 12, true};
    const auto a = std::make_shared<const AttributsTexte>(gras);
    // Two objects with equal contents show that runs merge by value and not by pointer.
    const auto b = std::make_shared<const AttributsTexte>(gras);  // equal, not the same object
    TexteAttribue t;
    // Null attributes stand for the defaults.
    t.Ajoute(std::string_view("un "), nullptr);
    t.Ajoute(std::string_view("deux"), a);
    t.Ajoute(std::string_view(" trois"), b);
    // An empty piece must add no run, or the runs would no longer all have a length.
    t.Ajoute(std::string_view(""), nullptr);
    EXPECT_EQ(t.Texte(), "un deux trois");
    ASSERT_EQ(t.Plages().size(), 2u);
    EXPECT_EQ(t.Plages()[0].Attributs(), AttributsTexte{});
    EXPECT_EQ(t.Plages()[1].debut, 3);
    EXPECT_EQ(t.Plages()[1].longueur, 10);
    // Compares the pointers: the merged run of 4 + 6 bytes keeps the object of its first piece, so
    // b is not held by the text.
    EXPECT_EQ(t.Plages()[1].attributs, a);
}

}  // namespace
