// The etymology article on hand-built records: one or several etymologies,
// unknown origins, uncertainty, joiners, languages before or inside the
// parent elements, parenthesised spans, the language introductions and the
// link readers; every article is well-formed XML.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/articles/XMLGenerateurEtymologie.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

using namespace diacro;

std::size_t Compte(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
    return n;
}

// Builds an etymon that is written as plain text, without a link, and certain unless told
// otherwise. A test that wants a link replaces the flags afterwards.
AvecCertitude<MotSimple> Etymon(const char* forme, bool incertain = false)
{
    AvecCertitude<MotSimple> e;
    e.valeur.texte = U(forme);
    e.valeur.drapeaux = 0x0010;  // a foreign word: not linked
    e.certitude = incertain ? Cert_Incertain : Cert_Certain;
    return e;
}

// The same name goes in all three fields, so the expected text does not depend on which one the
// article picks.
AvecCertitude<Langue> Lng(const char* nom, std::uint8_t drapeaux = 0)
{
    AvecCertitude<Langue> l;
    l.valeur.nom = U(nom);
    l.valeur.secondNom = U(nom);
    l.valeur.nomGroupe = U(nom);
    l.valeur.drapeaux = drapeaux;
    return l;
}

AvecCertitude<Sens> Sns(const char* texte)
{
    AvecCertitude<Sens> s;
    s.valeur.textes[0] = U(texte);
    return s;
}

// Assembles one group of parents. The lists may differ in length: one language for three etymons
// is a case of its own, checked in JoinersAndLanguagesPlacing.
Parrain Groupe(Separateur sep, std::vector<AvecCertitude<MotSimple>> etymons,
               std::vector<AvecCertitude<Langue>> langues, std::vector<AvecCertitude<Sens>> sens)
{
    Parrain p;
    p.separateur = sep;
    for (auto& e : etymons) p.etymons.AjouteFin(e);
    for (auto& l : langues) p.langues.AjouteFin(l);
    for (auto& s : sens) p.sens.AjouteFin(s);
    return p;
}

Etymologie Avec(Parrain p)
{
    Etymologie e;
    e.parrains.AjouteFin(p);
    return e;
}

// Generates the full article, then returns only its etymology blocks. The well-formedness check
// sits here, so each test that goes through this helper makes it without repeating it.
std::string Blocs(const std::vector<Etymologie>& etymologies, const char* vedette = "mot")
{
    XMLGenerateurEtymologie g(U(vedette), U("nom"), U("n."), etymologies);
    const std::string article = Utf8(g.GenereArticle());
    EXPECT_TRUE(BienForme(article)) << article;
    return Utf8(g.DonneEtymologies());
}

TEST(XMLGenerateurEtymologie, OneOrSeveralEtymologies)
{
    const Etymologie e = Avec(Groupe(Sep_OU, {Etymon("mansio")}, {Lng("latin")}, {Sns("séjour")}));
    const std::string un = Blocs({e});
    // A search backwards limited to position 0 tests the prefix: a lone etymology opens without a
    // number, whereas two of them are numbered from 1.
    EXPECT_EQ(un.rfind("<etymologie>", 0), 0u) << un;
    const std::string deux = Blocs({e, e});
    EXPECT_NE(deux.find("<etymologie nb=\"1\">"), std::string::npos);
    EXPECT_NE(deux.find("<etymologie nb=\"2\">"), std::string::npos);
    // An empty list is accepted: no block at all, and the article around it is still well-formed.
    EXPECT_EQ(Blocs({}), "");
}

TEST(XMLGenerateurEtymologie, UnknownOrigin)
{
    // The parent exists but its etymon and its sense are empty and it has no language; this is
    // what is rendered as an unknown origin.
    const Etymologie e = Avec(Groupe(Sep_OU, {Etymon("")}, {}, {Sns("")}));
    EXPECT_EQ(Blocs({e}), "<etymologie><est_origine_inconnue/>\n</etymologie>\n");
}

TEST(XMLGenerateurEtymologie, UncertaintyOfAllOrSome)
{
    // When all the etymons of the group are uncertain, it is said once for the group and none of
    // them bears a mark of its own.
    const Etymologie tous = Avec(Groupe(Sep_OU, {Etymon("a", true), Etymon("b", true)}, {Lng("latin")}, {Sns("x")}));
    const std::string t = Blocs({tous});
    EXPECT_EQ(Compte(t, "<etymons_incertains/>\n"), 1u) << t;
    EXPECT_EQ(Compte(t, "<incertain"), 0u) << t;
    const Etymologie certains =
        Avec(Groupe(Sep_OU, {Etymon("a", true), Etymon("b"), Etymon("c", true)}, {Lng("latin")}, {Sns("x")}));
    const std::string c = Blocs({certains});
    const std::size_t maj = c.find("<incertain maj=\"\"/>");
    const std::size_t min = c.find("<incertain min=\"\"/>");
    ASSERT_NE(maj, std::string::npos) << c;
    ASSERT_NE(min, std::string::npos) << c;
    EXPECT_LT(maj, min);
    EXPECT_EQ(Compte(c, "<incertain maj"), 1u);
}

TEST(XMLGenerateurEtymologie, JoinersAndLanguagesPlacing)
{
    const std::string et =
        Blocs({Avec(Groupe(Sep_ET, {Etymon("a"), Etymon("b"), Etymon("c")}, {Lng("latin")}, {Sns("x")}))});
    const std::size_t virgule = et.find("<virgule/>");
    const std::size_t etPos = et.find("<et/>");
    ASSERT_NE(virgule, std::string::npos) << et;
    ASSERT_NE(etPos, std::string::npos) << et;
    EXPECT_LT(virgule, etPos);
    // Three etymons need two joiners: a comma between "a" and "b", then the "et" of the group's
    // separator before "c".
    EXPECT_EQ(Compte(et, "<virgule/>") + Compte(et, "<et/>") + Compte(et, "<ou/>"), 2u);
    // One language: written once, before the first parent element.
    EXPECT_EQ(Compte(et, "<langue "), 1u);
    EXPECT_LT(et.find("<langue "), et.find("<parain "));
    // Three languages: each inside its own parent element.
    const std::string trois = Blocs({Avec(Groupe(Sep_OU, {Etymon("a"), Etymon("b"), Etymon("c")},
                                                 {Lng("latin"), Lng("grec"), Lng("arabe")}, {Sns("x")}))});
    // With as many languages as etymons, each language belongs to its own etymon and moves inside
    // the parent element, hence the reversed order checked next.
    EXPECT_EQ(Compte(trois, "<langue "), 3u) << trois;
    EXPECT_LT(trois.find("<parain "), trois.find("<langue "));
    EXPECT_NE(trois.find("<ou/>"), std::string::npos);
}

TEST(XMLGenerateurEtymologie, SpansLinksAndIntroductions)
{
    AvecCertitude<MotSimple> cheval = Etymon("chevalier");
    // Replaces the flags set by Etymon, including the one that prevents the link.
    cheval.valeur.drapeaux = MotSimple::kIntervalles;  // linked, with a span
    cheval.valeur.noMot = 12;
    // The bounds count characters from 0 and the end is excluded: in "chevalier", 6 to 9 covers
    // "ier", written "cheval(ier)". The identifier of the link keeps the word without parentheses.
    cheval.valeur.intervalles.AjouteFin({6, 9});
    const std::string b = Blocs({Avec(Groupe(Sep_OU, {cheval}, {Lng("hébreu")}, {Sns("x")}))});
    EXPECT_NE(b.find("<mot id=\"texodico:voirmot_reste_12_chevalier\" type=\"reste\">cheval(ier)</mot>"),
              std::string::npos)
        << b;
    // "hébreu" takes the elided article in spite of its initial "h", with a typographic apostrophe
    // in the output.
    EXPECT_NE(b.find("intro_courte=\"de l’\""), std::string::npos) << b;
    EXPECT_NE(b.find("intro_longue=\"emprunt à l’\""), std::string::npos) << b;
    // The same name with flag 0x20 gives "du" and "au" instead: the flag prevails over the
    // elision.
    const std::string h = Blocs({Avec(Groupe(Sep_OU, {cheval}, {Lng("hébreu", 0x20)}, {Sns("x")}))});
    EXPECT_NE(h.find("intro_courte=\"du \" intro_courte_maj=\"Du \" intro_longue=\"emprunt au \""), std::string::npos)
        << h;
}

TEST(XMLGenerateurEtymologie, LinkReaders)
{
    using G = XMLGenerateurEtymologie;
    EXPECT_EQ(G::DonneTypeLienHistorique(U("bidon_historique")), 81);
    // The same link has two codes depending on the reader: 80 here and 60 from
    // DonneTypeLienVoirMot.
    EXPECT_EQ(G::DonneTypeLienHistorique(U("voirmot_def_12_x")), 80);
    EXPECT_EQ(G::DonneTypeLienHistorique(U("autre")), 0);
    EXPECT_EQ(G::DonneTypeLienVoirMot(U("voirmot_def_12_x")), 60);
    EXPECT_EQ(G::DonneNoMotVoirMot(U("voirmot_def_12_x")), 12);
    // The type is optional in these links. When the number follows the prefix directly it is still
    // read, and the type is reported as "reste"; with nothing after the prefix the number is 0.
    EXPECT_EQ(G::DonneNoMotVoirMot(U("voirmot_34")), 34);
    EXPECT_EQ(G::DonneNoMotVoirMot(U("voirmot_")), 0);
    EXPECT_EQ(Utf8(G::DonneTypeVoirMot(U("voirmot_def_12_x"))), "def");
    EXPECT_EQ(Utf8(G::DonneTypeVoirMot(U("voirmot_34"))), "reste");
    // The word is all that follows the number's underscore, spaces included; a link that stops at
    // the number gives an empty word.
    EXPECT_EQ(Utf8(G::DonneMotVoirMot(U("voirmot_def_12_mot à mot"))), "mot à mot");
    EXPECT_EQ(Utf8(G::DonneMotVoirMot(U("voirmot_def_12"))), "");
}

}  // namespace
