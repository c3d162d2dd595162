// The synonyms article: the model built from a synonym tree (marks, groups,
// separators, counts, the relation levels lifted) and the article written
// from it; the word-link identifiers taken apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/articles/TableMarquesUsage.h"
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/PartieSynonymes.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

// The tree of a source tree, through the part's bytes as the lexicon reads
// them.
class ArbreEssai {
public:
    // Turns the source tree into the bytes of an 'S' part and decodes them again into a tree. The
    // decoder is given this object's own heap, so arbre is to be read only while the object lives.
    explicit ArbreEssai(const ArbreSynSource& source)
    {
        octets = EncodePartieSynonymes('S', source);
        // Decoding starts at the fourth byte, past the first three of the encoded part. A part of
        // three bytes or fewer leaves arbre null, which Modele reports through its expectation.
        if (octets.size() > 3) arbre = DecodePartieSynonymes(octets.data() + 3, octets.size() - 3, &tas);
    }
    Tas tas{4096, 4096};
    std::vector<uint8_t> octets;
    const ArbreSyn* arbre = nullptr;
};

// Builds one word group. The default separator 'F' ends up as an empty sep attribute in the
// article, whereas ',' and ';' end up as punctuation.
GroupeMotsSynSource Groupe(std::vector<MotSynSource> mots, char separateur = 'F', std::string contexte = {})
{
    GroupeMotsSynSource g;
    g.mots = std::move(mots);
    g.separateur = separateur;
    g.contexte = std::move(contexte);
    return g;
}

// Builds one sense, with its sub-senses as the last argument, so nested calls write a whole tree
// in one expression. The tests use relation 0 for the plain case, 6 for words counted at index 1
// and 7 for words counted at index 2.
SensSynSource Sens(std::vector<GroupeMotsSynSource> groupes, uint8_t relation = 0, std::vector<SensSynSource> sous = {})
{
    SensSynSource s;
    s.groupes = std::move(groupes);
    s.relation = relation;
    s.sousSens = std::move(sous);
    return s;
}

// Fills a model from a source tree by way of the encoded bytes. The tree and its heap are
// destroyed on return while the tests go on reading the model, so the model must not keep pointers
// into the tree.
std::unique_ptr<XMLGenerateurSynonymes> Modele(const ArbreSynSource& source)
{
    ArbreEssai essai(source);
    // An ASSERT cannot be used here because the function returns a value, so a null tree is
    // recorded as a failure and the run goes on.
    EXPECT_NE(essai.arbre, nullptr);
    auto g = std::make_unique<XMLGenerateurSynonymes>();
    // With true the article's header has the type "syn"; a later test converts with false and gets
    // "ant".
    g->maNature = true;
    XMLConvertisseurSynonymes().RemplisModele(essai.arbre, *g);
    return g;
}

// Counts the occurrences of a pattern. The search resumes one character after each hit, so
// overlapping occurrences would count too.
int Compte(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

// Finds a mark's code from its adjective by scanning the table, so the tests need no fixed number.
// Codes without an adjective give null and must be skipped before a string is built from them; -1
// means no such adjective.
int CodeAdjectif(const char* adjectif)
{
    for (int c = 0; c < kNbLignesMarquesUsage; ++c)
        if (AdjectifMarque(c) != nullptr && std::string(AdjectifMarque(c)) == adjectif) return c;
    return -1;
}

TEST(XMLGenerateurSynonymes, UnGroupeSansTitreDeuxGroupesAvecLeurs)
{
    ArbreSynSource un;
    // The group's title is set although a lone group does not show it: the article must contain
    // neither a supersens element nor the title's text.
    un.groupes = {GroupeSynSource{"1 titre", {Sens({Groupe({{"matou", 3}})})}}};
    const std::string a = Utf8(Modele(un)->GenereArticle(2));
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_EQ(Compte(a, "<supersens>"), 0);
    EXPECT_EQ(Compte(a, "<niveau type=\"synant\">"), 1);  // the sense's own level only
    EXPECT_EQ(a.find("titre"), std::string::npos);
    EXPECT_NE(a.find("<entete type=\"syn\" nb=\"1\""), std::string::npos) << a;

    ArbreSynSource deux = un;
    // A second group brings both titles out. Each loses its leading number, so "1 titre" is
    // written as "titre" and "2 autre" as "autre".
    deux.groupes.push_back(GroupeSynSource{"2 autre", {Sens({Groupe({{"minet", 0}})})}});
    const std::string b = Utf8(Modele(deux)->GenereArticle(2));
    EXPECT_TRUE(BienForme(b)) << b;
    EXPECT_EQ(Compte(b, "<supersens>"), 2);
    EXPECT_NE(b.find("<niveau type=\"synant\"><supersens><ligne>titre</ligne>\n"), std::string::npos) << b;
    EXPECT_NE(b.find("<supersens><ligne>autre</ligne>\n"), std::string::npos) << b;
}

TEST(XMLGenerateurSynonymes, GroupeSansMotAbsent)
{
    ArbreSynSource a;
    // The first group has no word at any depth, since its sense holds an empty group and a
    // sub-sense without groups. It is dropped from the model, and the second group becomes number
    // 0.
    a.groupes = {GroupeSynSource{"1 vide", {Sens({Groupe({})}, 0, {Sens({})})}},
                 GroupeSynSource{"1 plein", {Sens({Groupe({{"mot", 0}})})}}};
    auto g = Modele(a);
    ASSERT_EQ(g->mesSuperSens.size(), 1u);
    EXPECT_EQ(Utf8(g->mesSuperSens[0]->titre), "plein");
    // A group whose words lie in a sub-sense only is kept.
    ArbreSynSource b;
    b.groupes = {GroupeSynSource{"", {Sens({}, 0, {Sens({Groupe({{"profond", 0}})}, 6)})}}};
    EXPECT_EQ(Modele(b)->mesSuperSens.size(), 1u);
}

TEST(XMLGenerateurSynonymes, GloseSansMotEtSesMarques)
{
    const int familier = CodeAdjectif("familier");
    ASSERT_GE(familier, 0);
    ArbreSynSource a;
    // The sense has a gloss and a mark but no word of its own; its one word sits in a sub-sense.
    SensSynSource glose = Sens({}, 0, {Sens({Groupe({{"mot", 0}})})});
    glose.glose = "au sens propre";
    glose.marques = {static_cast<uint8_t>(familier)};
    a.groupes = {GroupeSynSource{"", {glose}}};
    auto g = Modele(a);
    const NiveauSyn& n = *g->mesSuperSens[0]->niveaux[0];
    ASSERT_EQ(n.marques.size(), 1u);
    // Beside a gloss the code becomes a label built on the adjective, "emploi familier", and the
    // article writes it inside the sense, right after the gloss text.
    EXPECT_EQ(n.marques[0].type, Marque::kEtiquette);
    EXPECT_EQ(Utf8(n.marques[0].libelle), "emploi familier");
    const std::string x = Utf8(g->GenereArticle(2));
    EXPECT_TRUE(BienForme(x)) << x;
    EXPECT_NE(x.find("<sens seul=\"oui\">au sens propre<liste type=\"marque\"><marque type=\"etiquette\">emploi "
                     "familier"),
              std::string::npos)
        << x;
    // Without a gloss each code is a mark of its own.
    SensSynSource sans = Sens({Groupe({{"mot", 0}})});
    // The same code is given twice on purpose: two marks are expected, so duplicates are not
    // merged.
    sans.marques = {static_cast<uint8_t>(familier), static_cast<uint8_t>(familier)};
    a.groupes = {GroupeSynSource{"", {sans}}};
    EXPECT_EQ(Modele(a)->mesSuperSens[0]->niveaux[0]->marques.size(), 2u);
}

TEST(XMLGenerateurSynonymes, SeparateursEtContexte)
{
    ArbreSynSource a;
    // Three groups of 3, 1 and 1 words become one flat list of five words. Inside a group the
    // words are separated by a slash and carry no context; the last word of the group takes the
    // group's separator and context.
    a.groupes = {GroupeSynSource{
        "", {Sens({Groupe({{"a", 0}, {"b", 0}, {"c", 0}}, ';', "X"), Groupe({{"d", 0}}, ','), Groupe({{"e", 0}})})}}};
    auto g = Modele(a);
    const std::vector<ElementSyn>& mots = g->mesSuperSens[0]->niveaux[0]->mots;
    ASSERT_EQ(mots.size(), 5u);
    EXPECT_EQ(Utf8(mots[0].separateur), "/");
    EXPECT_TRUE(mots[0].contexte.EstVide());
    EXPECT_EQ(Utf8(mots[1].separateur), "/");
    EXPECT_TRUE(mots[1].contexte.EstVide());
    // The semicolon gets a no-break space before it and a plain space after it, and the comma gets
    // a space after it. The model keeps 'F' as it stands, and only the written article turns it
    // into an empty separator.
    EXPECT_EQ(Utf8(mots[2].separateur), "\u00A0; ");
    EXPECT_EQ(Utf8(mots[2].contexte), "X");
    EXPECT_EQ(Utf8(mots[3].separateur), ", ");
    EXPECT_EQ(Utf8(mots[4].separateur), "F");
    EXPECT_EQ(g->mesNbMots[0], 5);
    const std::string x = Utf8(g->GenereArticle(2));
    EXPECT_TRUE(BienForme(x)) << x;
    // The identifier holds the word's running number across the groups, so c is 3 and e is 5. The
    // ch form appears here because the words have sense number 0.
    EXPECT_NE(x.find("<syn id=\"syn_ch_3_c\" sep=\"\u00A0; \">c<contexte>X</contexte>\n</syn>\n"), std::string::npos)
        << x;
    EXPECT_NE(x.find("<syn id=\"syn_ch_5_e\" sep=\"\">e</syn>\n"), std::string::npos) << x;
}

TEST(XMLGenerateurSynonymes, TextesDuLexiqueEchappes)
{
    // Angle brackets, an ampersand and a quotation mark in a word, a gloss
    // and a context: text, never markup, and a well-formed article whose
    // link gives the word back.
    ArbreSynSource a;
    SensSynSource s = Sens({Groupe({{"a&b\"c<d>", 4}}, ',', "x<y"), Groupe({{"e", 0}})});
    s.glose = "<b>gras";
    a.groupes = {GroupeSynSource{"", {s}}};
    auto g = Modele(a);
    const std::string x = Utf8(g->GenereArticle(2));
    EXPECT_TRUE(BienForme(x)) << x;
    // In the identifier the ampersand and the quotation mark are escaped once but the angle
    // brackets twice, so one decoding of the attribute still leaves the brackets as entities. The
    // gloss and the context are element text and are escaped once.
    EXPECT_NE(x.find("<syn id=\"syn_no_1_4_a&amp;b&quot;c&amp;lt;d&amp;gt;\" sep=\", \">"), std::string::npos) << x;
    EXPECT_NE(x.find("<sens>&lt;b&gt;gras"), std::string::npos) << x;
    EXPECT_NE(x.find("<contexte>x&lt;y</contexte>"), std::string::npos) << x;
}

TEST(XMLGenerateurSynonymes, LiensRenumerotesAChaqueArticle)
{
    ArbreSynSource a;
    // The first word has sense number 0 and gets the ch form. The second has sense 3 and gets the
    // no form, with the link number before the sense number: link 2, sense 3.
    a.groupes = {GroupeSynSource{"", {Sens({Groupe({{"un", 0}}, ','), Groupe({{"mot", 3}})})}}};
    auto g = Modele(a);
    const std::string premier = Utf8(g->GenereArticle(2));
    EXPECT_NE(premier.find("<syn id=\"syn_ch_1_un\" sep=\", \">"), std::string::npos) << premier;
    EXPECT_NE(premier.find("<syn id=\"syn_no_2_3_mot\" sep=\"\">"), std::string::npos) << premier;
    // The link counter must restart with each article. If it ran on, the second article would
    // number this word 4 instead of 2, and monNoLien would end at 4.
    EXPECT_EQ(Utf8(g->GenereArticle(4)).find("syn_no_2_3_mot") != std::string::npos, true);
    EXPECT_EQ(g->monNoLien, 2);
}

TEST(XMLGenerateurSynonymes, RelationsMasqueesComptees)
{
    ArbreSynSource a;
    a.groupes = {
        GroupeSynSource{"",
                        {Sens({Groupe({{"propre", 0}})}, 0,
                              {Sens({Groupe({{"sorte", 0}, {"espece", 0}})}, 6), Sens({Groupe({{"genre", 0}})}, 7)})}}};
    auto g = Modele(a);
    // The counts are kept by relation: "propre" at index 0, the two words of relation 6 at index 1
    // and the word of relation 7 at index 2, which makes 4 in all.
    EXPECT_EQ(g->mesNbMots[0], 1);
    EXPECT_EQ(g->mesNbMots[1], 2);
    EXPECT_EQ(g->mesNbMots[2], 1);
    EXPECT_EQ(g->DonneNbMots(), 4);
    const std::string tout = Utf8(g->GenereArticle(2));
    EXPECT_NE(tout.find("<niveau type=\"hyponyme\">"), std::string::npos) << tout;
    EXPECT_NE(tout.find("<niveau type=\"hyperonyme\">"), std::string::npos) << tout;
    // Clears bits 1 and 2, the same numbers as the two count indexes above, so those relations
    // disappear from the article. The header still says 4, because the hidden words stay in the
    // total. The complement is computed as an int, hence the cast back to one byte.
    g->mesRelationsAffichees &= static_cast<uint8_t>(~0x06);
    const std::string palette = Utf8(g->GenereArticle(4));
    EXPECT_TRUE(BienForme(palette)) << palette;
    EXPECT_EQ(palette.find("hyponyme"), std::string::npos);
    EXPECT_EQ(palette.find("hyperonyme"), std::string::npos);
    EXPECT_NE(palette.find("nb=\"4\""), std::string::npos) << palette;
}

TEST(XMLGenerateurSynonymes, SousNiveauxDUnHyperonymeRemontes)
{
    ArbreSynSource a;
    // The tree is propre, with the sub-senses genre (relation 7) and apres; famille lies under
    // genre, and ordre under famille. Lifting puts famille beside genre, which gives genre,
    // famille, apres in that order.
    a.groupes = {GroupeSynSource{"",
                                 {Sens({Groupe({{"propre", 0}})}, 0,
                                       {Sens({Groupe({{"genre", 0}})}, 7,
                                             {Sens({Groupe({{"famille", 0}})}, 0, {Sens({Groupe({{"ordre", 0}})})})}),
                                        Sens({Groupe({{"apres", 0}})})})}}};
    auto g = Modele(a);
    const NiveauSyn& haut = *g->mesSuperSens[0]->niveaux[0];
    ASSERT_EQ(haut.sousNiveaux.size(), 3u);
    EXPECT_EQ(Utf8(haut.sousNiveaux[0]->mots[0].mot), "genre");
    EXPECT_TRUE(haut.sousNiveaux[0]->sousNiveaux.empty());
    EXPECT_EQ(Utf8(haut.sousNiveaux[1]->mots[0].mot), "famille");
    // famille was written with relation 0 but takes 2, the model's value for its former parent's
    // relation 7.
    EXPECT_EQ(haut.sousNiveaux[1]->relation, 2);
    // Only one level is lifted: the lifted level keeps its own.
    ASSERT_EQ(haut.sousNiveaux[1]->sousNiveaux.size(), 1u);
    EXPECT_EQ(Utf8(haut.sousNiveaux[2]->mots[0].mot), "apres");
    // The words below depth 2 count under their depth-2 ancestor's relation.
    EXPECT_EQ(g->mesNbMots[2], 3);
    EXPECT_EQ(g->mesNbMots[0], 2);
}

TEST(XMLGenerateurSynonymes, SansLectureLeMotTape)
{
    ArbreSynSource a;
    a.groupes = {GroupeSynSource{"", {Sens({Groupe({{"mot", 0}})})}}};
    ArbreEssai essai(a);
    XMLConvertisseurSynonymes c;
    // The tree does hold a word, but with a null reading none of it enters the model. The article
    // then has a count of 0 and shows the typed word without any level.
    auto g = c.ConvertisSynonymes(essai.arbre, false, "inconnu", 45, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->mesSuperSens.empty());
    const std::string x = Utf8(g->GenereArticle(2));
    EXPECT_TRUE(BienForme(x)) << x;
    EXPECT_NE(x.find("<entete type=\"ant\" nb=\"0\""), std::string::npos) << x;
    EXPECT_NE(x.find("inconnu"), std::string::npos) << x;
    EXPECT_EQ(x.find("<niveau"), std::string::npos) << x;
    // A null tree with no reading either.
    auto vide = c.ConvertisSynonymes(nullptr, true, "x", 0, nullptr);
    EXPECT_TRUE(BienForme(Utf8(vide->GenereArticle(2))));
}

TEST(XMLGenerateurSynonymes, CollecteDesLocutions)
{
    ArbreSynSource a;
    // Of the four words only three contain a space, so "abdiquer" is left out when the last
    // argument is true and comes back when it is false.
    a.groupes = {
        GroupeSynSource{"1 se d\x8Emettre", {Sens({Groupe({{"abdiquer", 0}, {"quitter son poste", 0}})})}},
        GroupeSynSource{
            "", {Sens({Groupe({{"pomme de terre", 0}})}, 0, {Sens({Groupe({{"tubercule comestible", 0}})}, 7)})}}};
    auto g = Modele(a);
    std::vector<SynonymeCollecte> locutions;
    XMLGenerateurSynonymes::CollecteSynonymesLocutions(*g, locutions, true);
    ASSERT_EQ(locutions.size(), 3u);
    EXPECT_EQ(Utf8(locutions[0].mot), "quitter son poste");
    // The title "se démettre" of the group makes its words pronominal; the group without a title
    // does not.
    EXPECT_TRUE(locutions[0].pronominal);
    EXPECT_EQ(Utf8(locutions[1].mot), "pomme de terre");
    EXPECT_FALSE(locutions[1].pronominal);
    EXPECT_EQ(locutions[2].relation, 2);
    std::vector<SynonymeCollecte> tous;
    XMLGenerateurSynonymes::CollecteSynonymesLocutions(*g, tous, false);
    EXPECT_EQ(tous.size(), 4u);
}

TEST(XMLGenerateurSynonymes, IdentifiantsDesLiens)
{
    UniChaine mot = U("avant");
    // The word is what follows the link number, up to the slash. When the identifier stops short,
    // the output keeps its former value, hence the "avant" put there beforehand.
    XMLGenerateurSynonymes::ExtraisMotIdSynonyme(U("syn_ch_4_mot/x"), mot);
    EXPECT_EQ(Utf8(mot), "mot");
    mot = U("avant");
    XMLGenerateurSynonymes::ExtraisMotIdSynonyme(U("syn_ch_"), mot);
    EXPECT_EQ(Utf8(mot), "avant");
    int numero = -1;
    XMLGenerateurSynonymes::ExtraisSensEtMotIdSynonyme(U("syn_no_2_3_mot"), numero, mot);
    // The number returned is the sense, 3, and not the link number 2 that comes before it.
    EXPECT_EQ(numero, 3);
    EXPECT_EQ(Utf8(mot), "mot");
    numero = -1;
    mot = U("avant");
    XMLGenerateurSynonymes::ExtraisSensEtMotIdSynonyme(U("syn_no_2"), numero, mot);
    EXPECT_EQ(numero, -1);
    EXPECT_EQ(Utf8(mot), "avant");
    // The type is one character chosen by the prefix: '(' for an arrow, ')' for a link with a
    // sense number, '*' for one without. Another prefix gives 0.
    EXPECT_EQ(XMLGenerateurSynonymes::DonneTypeIdSynonyme(U("fleche_3")), '(');
    EXPECT_EQ(XMLGenerateurSynonymes::DonneTypeIdSynonyme(U("syn_no_1_2_a")), ')');
    EXPECT_EQ(XMLGenerateurSynonymes::DonneTypeIdSynonyme(U("syn_ch_1_a")), '*');
    EXPECT_EQ(XMLGenerateurSynonymes::DonneTypeIdSynonyme(U("guides_1")), 0);
}

TEST(XMLGenerateurSynonymes, TitreDeGroupe)
{
    // A null title, or one with nothing after its number, gives an empty string; otherwise the
    // number and its space are removed.
    EXPECT_TRUE(XMLConvertisseurSynonymes::DonneTitre(nullptr).EstVide());
    EXPECT_TRUE(XMLConvertisseurSynonymes::DonneTitre("1 ").EstVide());
    EXPECT_EQ(Utf8(XMLConvertisseurSynonymes::DonneTitre("1 animal")), "animal");
}

}  // namespace
