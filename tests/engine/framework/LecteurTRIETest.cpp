/*
 * Checks the two walks of a tree of words: the exact one, which reports each word that begins the
 * text, and the tolerant one, which accepts a difference and gives the span as written. Lecteur
 * ties a reader to its data and to the list that Note fills through the context pointer. Trees
 * come from the fixture, except a damaged one written entry by entry to check that bad node
 * numbers stop the walk.
 */
#include "engine/framework/LecteurTRIE.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/framework/FixtureZaduzoduA.h"

namespace {

using essai_anglais::FixtureZaduzoduA;

struct Trouve {
    std::string mot;
    std::string ecrit;  // the written span (tolerant walks)
    uint32_t valeur;
    int octet;
    int differences;
    bool operator==(const Trouve&) const = default;
};

// Called by the reader for each word found; contexte is the pointer given to its constructor. The
// written span is null in an exact walk and is noted as an empty string.
void Note(void* contexte, const MotTrouveTRIE& m)
{
    auto* v = static_cast<std::vector<Trouve>*>(contexte);
    v->push_back({std::string(m.debutMot, m.finMot),
                  m.debutEcrit != nullptr ? std::string(m.debutEcrit, m.finEcrit) : std::string(), m.valeur, m.octet,
                  m.differences});
}

// The reader keeps the address of trouves and works on the entries of donnees, so both are
// declared before it and the struct should not be copied.
struct Lecteur {
    std::vector<Trouve> trouves;
    DonneesZaduzoduA donnees;
    LecteurTRIE lecteur{&trouves};
    explicit Lecteur(const DonneesZaduzoduA& d) : donnees(d)
    {
        // Taken from the member and not from d, which is a temporary when the caller passes
        // Arbre().
        lecteur.DefinisArbre(donnees.DonneRacine(), donnees.DonneEntrees(), donnees.DonneNbEntrees());
        lecteur.DefinisReceveur(Note);
    }
    std::vector<Trouve> Exact(const std::string& texte)
    {
        // The reader adds to the list through Note and does not empty it, so each search starts by
        // doing so.
        trouves.clear();
        lecteur.Cherche(texte.data(), static_cast<int>(texte.size()));
        return trouves;
    }
    std::vector<Trouve> Tolerant(const std::string& texte)
    {
        trouves.clear();
        lecteur.ChercheApproximatif(texte.data(), static_cast<int>(texte.size()));
        return trouves;
    }
};

DonneesZaduzoduA Arbre()
{
    FixtureZaduzoduA f;
    f.AjouteTerminale("a", 10);
    f.AjouteTerminale("ab", 20);
    // The same word twice with two values: both must be reported, in the order they were added.
    f.AjouteTerminale("ab", 21);
    f.AjouteTerminale("abc", 30);
    f.AjouteTerminale("house", 40);
    f.AjouteTerminale("b", 50);
    return f.Charge();
}

TEST(LecteurTRIE, LaMarcheExacteSignaleChaqueMotQuiCommenceLeTexte)
{
    Lecteur l(Arbre());
    EXPECT_EQ(
        l.Exact("abcd"),
        (std::vector<Trouve>{{"a", "", 10, 0, 0}, {"ab", "", 20, 0, 0}, {"ab", "", 21, 0, 0}, {"abc", "", 30, 0, 0}}));
    EXPECT_EQ(l.Exact("house"), (std::vector<Trouve>{{"house", "", 40, 0, 0}}));
    // The path h, o, u, s exists in the tree but no word ends there.
    EXPECT_TRUE(l.Exact("hous").empty());
    EXPECT_TRUE(l.Exact("zebra").empty());
    EXPECT_TRUE(l.Exact("").empty());
    EXPECT_EQ(l.lecteur.DonneModeRecherche(), LecteurTRIE::kRechercheExacte);
}

TEST(LecteurTRIE, UnTexteQuiContientLOctet255NeTrouveRien)
{
    Lecteur l(Arbre());
    const std::string texte = std::string("abc") + static_cast<char>(0xFF);
    // abc begins this text and would otherwise be found: the byte 255 rules out the whole text,
    // not just what follows it.
    EXPECT_TRUE(l.Exact(texte).empty());
    EXPECT_TRUE(l.Tolerant(texte).empty());
}

TEST(LecteurTRIE, LaMarcheToleranteDonneLeNombreDeDifferences)
{
    Lecteur l(Arbre());
    EXPECT_EQ(l.lecteur.DonneModeRecherche(), LecteurTRIE::kRechercheExacte);
    struct Cas {
        const char* texte;
        int differences;
    };
    // Replaced, missing, added, swapped bytes; the word as written.
    for (const Cas& c : {Cas{"house", 0}, Cas{"hause", 1}, Cas{"hose", 1}, Cas{"houuse", 1}, Cas{"huose", 1}}) {
        // The walk may also report other words and shorter spans, so the reading looked for is the
        // one of house (value 40) that covers the whole text. In huose the swap of o and u counts
        // for one difference, not two.
        const std::vector<Trouve> t = l.Tolerant(c.texte);
        bool vu = false;
        for (const Trouve& x : t)
            if (x.valeur == 40 && x.ecrit == c.texte) {
                vu = true;
                EXPECT_EQ(x.mot, "house") << c.texte;
                EXPECT_EQ(x.differences, c.differences) << c.texte;
            }
        EXPECT_TRUE(vu) << c.texte;
    }
    EXPECT_EQ(l.lecteur.DonneModeRecherche(), LecteurTRIE::kRechercheApproximative);
    // Two differences are too many.
    for (const Trouve& x : l.Tolerant("hxxse")) EXPECT_NE(x.ecrit, "hxxse");
}

TEST(LecteurTRIE, ChaqueMotTrouveEstSignaleUneFois)
{
    Lecteur l(Arbre());
    const std::vector<Trouve> t = l.Tolerant("abc");
    // Compares every pair: a value may come back with another span, but not twice with the same
    // one, even if several ways of counting differences lead to it.
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j)
            EXPECT_FALSE(t[i].valeur == t[j].valeur && t[i].ecrit == t[j].ecrit) << t[i].mot;
    // The exact reading of "abc" keeps its 0 differences.
    bool exact = false;
    for (const Trouve& x : t) exact = exact || (x.valeur == 30 && x.ecrit == "abc" && x.differences == 0);
    EXPECT_TRUE(exact);
}

TEST(LecteurTRIE, UnArbreEndommageArreteLaMarche)
{
    // Root 0: a terminal, an edge 'a' to node 5000 (beyond the entries), an
    // edge 'b' to node 0 - 1000 (a value below 1000), and no ending entry.
    DonneesZaduzoduA d;
    std::vector<uint8_t> o;
    essai_anglais::EcrisU32(o, 16);
    // An edge has its character in the top byte and the node number plus 1000 below: 0x61 with
    // 6000 leads to node 5000, while 0x62 with 5 gives a number below zero.
    for (uint32_t e : {0u, 0x00000007u, 0x61000000u | (5000 + 1000), 0x62000005u}) essai_anglais::EcrisU32(o, e);
    essai_anglais::EcrisU32(o, 0);
    ASSERT_TRUE(d.ChargeOctets(o.data(), o.size()));
    Lecteur l(d);
    // The terminal at the root stands for the empty word, reported before the edge a is tried and
    // the walk stops.
    EXPECT_EQ(l.Exact("ab"), (std::vector<Trouve>{{"", "", 7, 0, 0}}));
    EXPECT_TRUE(l.Exact("b").size() == 1);
    // There is no result to compare; the walk has to end without reading outside the entries.
    l.Tolerant("ab");

    // A root outside the entries finds nothing.
    LecteurTRIE seul(nullptr);
    seul.DefinisArbre(3, d.DonneEntrees(), d.DonneNbEntrees());
    seul.DefinisReceveur(Note);
    seul.Cherche("ab", 2);
    seul.ChercheApproximatif("ab", 2);
}

TEST(LecteurTRIE, SansArbreRienNEstTrouve)
{
    // The receiver and its context are valid here, so the empty list is due to the lack of a tree.
    std::vector<Trouve> t;
    LecteurTRIE l(&t);
    l.DefinisReceveur(Note);
    l.Cherche("a", 1);
    l.ChercheApproximatif("a", 1);
    EXPECT_TRUE(t.empty());
}

}  // namespace
