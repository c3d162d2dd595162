#include "engine/lexicon/generateur/CorrespondancesLexique.h"

#include <gtest/gtest.h>

#include <map>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

CodesVerbaux Codes(std::initializer_list<int> liste)
{
    CodesVerbaux c;
    for (int i : liste) c.set(static_cast<std::size_t>(i));
    return c;
}

class CorrespondancesLexiqueTest : public ::testing::Test {
protected:
    void SetUp() override { c.Lis(DossierCorrespondances()); }
    CorrespondancesLexique c;
};

TEST_F(CorrespondancesLexiqueTest, LesEtiquettesDonnentCategorieEtTrait)
{
    struct Cas {
        const char* tag;
        CategorieEtiquette::Sorte sorte;
        int categorie, trait;
    };
    const Cas cas[] = {
        {"nom", CategorieEtiquette::donneCategorie, 45, 0},
        {"adj", CategorieEtiquette::donneCategorie, 51, 0},
        {"v1_it_q__a", CategorieEtiquette::donneCategorie, 151, 0},
        {"v0ei_____a", CategorieEtiquette::donneCategorie, 151, 0},
        {"adv", CategorieEtiquette::donneCategorie, 35, 0},
        {"interj", CategorieEtiquette::donneCategorie, 1, 0},
        {"npr", CategorieEtiquette::donneCategorie, 68, 0},
        {"prn", CategorieEtiquette::donneCategorie, 68, 1783},
        {"patr", CategorieEtiquette::donneCategorie, 68, 1726},
        {"mg", CategorieEtiquette::rien, 0, 0},
        {"err", CategorieEtiquette::refus, 0, 0},
    };
    for (const Cas& k : cas) {
        const CategorieEtiquette* e = c.DonneCategorie(k.tag);
        ASSERT_NE(e, nullptr) << k.tag;
        EXPECT_EQ(e->sorte, k.sorte) << k.tag;
        EXPECT_EQ(e->categorie, k.categorie) << k.tag;
        EXPECT_EQ(e->trait, k.trait) << k.tag;
    }
    EXPECT_EQ(c.DonneCategorie("inconnu"), nullptr);
}

TEST_F(CorrespondancesLexiqueTest, LesEtiquettesVerbalesDonnentLesCodesDeForme)
{
    struct Cas {
        std::vector<std::string> morpho;
        CodesVerbaux codes;
    };
    const Cas cas[] = {
        {{"po:ipsi", "po:1pl"}, Codes({21})},
        {{"po:ipre", "po:spre", "po:1sg", "po:3sg"}, Codes({0, 2, 24, 26})},
        {{"po:ipre", "po:3pl!"}, Codes({5})},
        {{"po:impe", "po:2sg"}, Codes({48})},
        {{"po:ipre", "po:impe", "po:1pl"}, Codes({3, 49})},
        {{"po:infi"}, Codes({42})},
        {{"po:ppre"}, Codes({43})},
        {{"po:ppas", "po:adj", "is:fem", "is:pl"}, Codes({47})},
        {{"po:ppas", "po:1jsg", "is:epi", "is:inv"}, Codes({44, 45, 46, 47})},
        {{"po:ppas", "is:mas", "is:sg"}, Codes({44})},
        {{"po:ipre", "po:1isg"}, CodesVerbaux{}},  // the inverted first person gives no code
        {{"po:v1_it____a", "po:cond", "po:2pl"}, Codes({40})},
    };
    for (const Cas& k : cas) {
        std::string inconnue;
        EXPECT_EQ(c.DonneCodes(k.morpho, inconnue), k.codes) << k.morpho[0];
        EXPECT_EQ(inconnue, "");
    }
    std::string inconnue;
    c.DonneCodes({"po:ipre", "po:9zz"}, inconnue);
    EXPECT_EQ(inconnue, "9zz");
}

TEST_F(CorrespondancesLexiqueTest, LexiesConnuesEtMotsGrammaticaux)
{
    const auto& connues = c.DonneLexiesConnues();
    ASSERT_GE(connues.size(), 5u);
    EXPECT_EQ(connues[0].code, 1);
    EXPECT_EQ(connues[0].lemme, "\x88");  // à
    EXPECT_EQ(connues[0].categorie, 5);
    bool etre = false;
    for (const LexieConnue& k : connues) etre |= k.code == 185 && k.lemme == "\x90tre" && k.categorie == 151;
    EXPECT_TRUE(etre);
}

// The readings of grammatical words by (form, tag): a preposition with its
// gender and number, a tag whose reading is dropped, two readings of one
// tag, a person, a lemma of another form with its kind trait, an entry of
// our own.
TEST_F(CorrespondancesLexiqueTest, LecturesDesMotsGrammaticaux)
{
    const auto au = c.DonneLecturesMotGrammatical("au", "prep");
    ASSERT_EQ(au.size(), 1u);
    EXPECT_EQ(au[0]->categorie, 5);
    EXPECT_EQ(au[0]->genre, 1);
    EXPECT_EQ(au[0]->nombre, 1);
    const auto article = c.DonneLecturesMotGrammatical("au", "det");
    ASSERT_EQ(article.size(), 1u);
    EXPECT_EQ(article[0]->categorie, 0);
    const auto nous = c.DonneLecturesMotGrammatical("nous", "properobj");
    ASSERT_EQ(nous.size(), 2u);
    EXPECT_EQ(nous[0]->categorie, 108);
    EXPECT_EQ(nous[1]->categorie, 109);
    EXPECT_EQ(nous[1]->personne, 1);
    const auto cette = c.DonneLecturesMotGrammatical("cette", "detdem");
    ASSERT_EQ(cette.size(), 1u);
    EXPECT_EQ(cette[0]->lemme, "ce");
    EXPECT_EQ(cette[0]->traits, (std::vector<int16_t>{1068}));
    const auto lon = c.DonneLecturesMotGrammatical("l'on", "-");
    ASSERT_EQ(lon.size(), 1u);
    EXPECT_EQ(lon[0]->categorie, 113);
    EXPECT_TRUE(c.DonneLecturesMotGrammatical("chat", "nom").empty());
    EXPECT_TRUE(c.DonneLecturesMotGrammatical("au", "nom").empty());
    EXPECT_TRUE(c.NommeMotGrammatical("au"));
    EXPECT_FALSE(c.NommeMotGrammatical("chat"));
    EXPECT_EQ(CorrespondancesLexique::DonnePersonne({"po:mg", "po:propersuj", "po:2pe", "is:sg"}), 2);
    EXPECT_EQ(CorrespondancesLexique::DonnePersonne({"po:mg", "po:det"}), 0);
}

// An entry of our own of several words writes its spaces as "_": the form
// and the lemma read with their spaces; a line with a dictionary tag keeps
// its form as written.
TEST(CorrespondancesLexiqueFichiersTest, UneEntreePropreDePlusieursMotsLitSesEspaces)
{
    CorrespondancesLexique c;
    c.LisCategories(EcrisFichierTest("cat_loc_test.txt", "adv 35\n"));
    c.LisGenresNombres(EcrisFichierTest("gn_loc_test.txt", "mas 1 -\n"));
    c.LisMotsGrammaticaux(EcrisFichierTest("loc_test.txt",
                                           "de_temps_en_temps - de_temps_en_temps 35 - - -\n"
                                           "peu_importe adv peu_importe 35 - - -\n"));
    const auto loc = c.DonneLecturesMotGrammatical("de temps en temps", "-");
    ASSERT_EQ(loc.size(), 1u);
    EXPECT_EQ(loc[0]->lemme, "de temps en temps");
    EXPECT_EQ(loc[0]->categorie, 35);
    EXPECT_TRUE(c.DonneLecturesMotGrammatical("de_temps_en_temps", "-").empty());
    EXPECT_EQ(c.DonneLecturesMotGrammatical("peu_importe", "adv").size(), 1u);
    EXPECT_TRUE(c.DonneLecturesMotGrammatical("peu importe", "adv").empty());
}

// The adverb locutions of our data are entries of their own, read whole.
TEST_F(CorrespondancesLexiqueTest, LesLocutionsAdverbialesSontDesEntreesPropres)
{
    for (const char* forme : {"de temps en temps"_mr, "tout de suite"_mr, "peu à peu"_mr, "au fur et à mesure"_mr,
                              "d'abord"_mr, "tout à l'heure"_mr, "pour le moment"_mr, "en même temps"_mr}) {
        const auto l = c.DonneLecturesMotGrammatical(forme, "-");
        ASSERT_EQ(l.size(), 1u) << forme;
        EXPECT_EQ(l[0]->categorie, 35) << forme;
    }
    // Phrases that are as often free groups stay out («il en fait trop»,
    // «de même taille», «à part entière»), and those that begin with «en»,
    // which would hide a repeated pronoun «en».
    for (const char* forme : {"en fait"_mr, "de même"_mr, "à part"_mr, "de plus"_mr, "en plus"_mr, "en général"_mr})
        EXPECT_TRUE(c.DonneLecturesMotGrammatical(forme, "-").empty()) << forme;
}

// The compound nouns of our data are entries of their own, nouns with their
// gender and number, the plural a form of the singular's lexeme; a compound
// whose last word a free «de» group reads well stays out.
TEST_F(CorrespondancesLexiqueTest, LesNomsComposesSontDesEntreesPropres)
{
    const struct {
        const char* forme;
        const char* lemme;
        int genre;
        int nombre;
    } cas[] = {
        {"mot de passe", "mot de passe", 1, 1},
        {"mots de passe", "mot de passe", 1, 2},
        {"ligne de commande", "ligne de commande", 2, 1},
        {"lignes de commande", "ligne de commande", 2, 2},
    };
    for (const auto& k : cas) {
        const auto l = c.DonneLecturesMotGrammatical(k.forme, "-");
        ASSERT_EQ(l.size(), 1u) << k.forme;
        EXPECT_EQ(l[0]->lemme, k.lemme) << k.forme;
        EXPECT_EQ(l[0]->categorie, 45) << k.forme;
        EXPECT_EQ(l[0]->genre, k.genre) << k.forme;
        EXPECT_EQ(l[0]->nombre, k.nombre) << k.forme;
    }
    for (const char* forme : {"fichier de configuration", "mot de passer", "mot passe"})
        EXPECT_TRUE(c.DonneLecturesMotGrammatical(forme, "-").empty()) << forme;
}

// A malformed line of mots-grammaticaux.txt names its file and line.
TEST(CorrespondancesLexiqueFichiersTest, UneLigneGrammaticaleMalFormeeNommeSaLigne)
{
    const struct {
        const char* texte;
        const char* message;
    } cas[] = {
        {"# c\nje propersuj je 113 - - 4\n", "gram_test.txt:2: number out of range: 4"},
        {"je propersuj je 209 - - 1\n", "gram_test.txt:1: number out of range: 209"},
        {"je inconnue je 113 - - 1\n", "gram_test.txt:1: tag without a category: inconnue"},
        {"je propersuj je 113 sg - 1\n", "gram_test.txt:1: not a gender: sg"},
        {"je propersuj je 113 - - 1 1500\n", "gram_test.txt:1: not a plain trait: 1500"},
        {"je propersuj je 113 - -\n", "gram_test.txt:1: form, tag, lemma, category, gender, number, person expected"},
        {"l'on - l'on - - - 3\n", "gram_test.txt:1: an entry of our own needs a category"},
        {"je propersuj je 113 - - 1\nje propersuj je 113 - - 1\n", "gram_test.txt:2: reading given twice: je"},
    };
    for (const auto& k : cas) {
        CorrespondancesLexique c;
        c.LisCategories(EcrisFichierTest("cat_gram_test.txt", "propersuj 108\nmg -\n"));
        c.LisGenresNombres(EcrisFichierTest("gn_gram_test.txt", "mas 1 -\nsg - 1\n"));
        try {
            c.LisMotsGrammaticaux(EcrisFichierTest("gram_test.txt", k.texte));
            ADD_FAILURE() << k.message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

// Our own data: the punctuation signs with their tags, the plain traits of
// some lexemes, and the known lexeme 371 (the name of the letter a).
TEST_F(CorrespondancesLexiqueTest, SignesDePonctuationEtTraitsDesLexies)
{
    std::map<std::string, int16_t> categories;
    for (const SignePonctuation& p : c.DonneSignesPonctuation())
        categories[p.forme] = c.DonneCategorie(p.etiquette)->categorie;
    EXPECT_EQ(categories.at(","), 184);
    EXPECT_EQ(categories.at("."), 180);
    EXPECT_EQ(categories.at(";"), 187);
    EXPECT_EQ(categories.at(":"), 185);
    EXPECT_EQ(categories.at("…"), 180);
    EXPECT_EQ(categories.at("«"), 176);
    EXPECT_EQ(categories.at("("), 179);
    // "#" written as its code point, "_" as itself.
    EXPECT_EQ(categories.at("#"), 197);
    EXPECT_EQ(categories.at("_"), 197);
    const auto traits = [&](const std::string& lemme, int16_t categorie) {
        for (const TraitsLexie& t : c.DonneTraitsLexies())
            if (t.lemme == lemme && t.categorie == categorie) return t.traits;
        return std::vector<int16_t>{};
    };
    EXPECT_EQ(traits("\x88", 5), (std::vector<int16_t>{1425}));  // à
    EXPECT_EQ(traits("a", 45), (std::vector<int16_t>{1425}));
    EXPECT_EQ(traits("?", 180), (std::vector<int16_t>{1233}));
    EXPECT_EQ(traits("\xC9", 180), (std::vector<int16_t>{1234}));  // …
    EXPECT_TRUE(traits("a", 151).empty());
    // Semantic traits: the months (nouns), the colours (adjectives only).
    const auto semantique = [&](const std::string& lemme, int16_t categorie) {
        for (const TraitsLexie& t : c.DonneTraitsLexies())
            if (t.lemme == lemme && t.categorie == categorie) return t.semantique;
        return int16_t{0};
    };
    EXPECT_EQ(semantique("octobre", 45), 1711);
    EXPECT_EQ(semantique("ao\x9Et", 45), 1711);  // août
    EXPECT_EQ(semantique("aout", 45), 1711);
    EXPECT_EQ(semantique("rouge", 51), 1547);
    EXPECT_EQ(semantique("orange", 51), 1547);
    EXPECT_EQ(semantique("orange", 45), 0);
    EXPECT_TRUE(traits("octobre", 45).empty());
    bool lettre = false;
    for (const LexieConnue& k : c.DonneLexiesConnues()) lettre |= k.code == 371 && k.lemme == "a" && k.categorie == 45;
    EXPECT_TRUE(lettre);
}

TEST(CorrespondancesLexiqueFichiersTest, UneLigneMalFormeeNommeSonFichierEtSaLigne)
{
    CorrespondancesLexique c;
    const std::pair<std::string, std::string> cas[] = {
        {"cat_test.txt", "# comment\nnom 45\nadj deux\n"},
        {"cat_test.txt", "nom 45\nnom 46\n"},
        {"cat_test.txt", "nom 999\n"},
    };
    const char* messages[] = {"cat_test.txt:3: number out of range: deux", "cat_test.txt:2: tag given twice: nom",
                              "cat_test.txt:1: number out of range: 999"};
    for (int i = 0; i < 3; ++i) {
        CorrespondancesLexique d;
        try {
            d.LisCategories(EcrisFichierTest(cas[i].first, cas[i].second));
            ADD_FAILURE() << messages[i];
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), messages[i]);
        }
    }
    EXPECT_THROW(c.LisLexiesConnues(EcrisFichierTest("connues_test.txt", "1251 mot 45\n")), ErreurSourceLexique);
    EXPECT_THROW(c.LisLexiesConnues(EcrisFichierTest("connues_test.txt", "1 ʳ 45\n")), ErreurSourceLexique);
    // The optional name of a code: an identifier, no keyword, once in the file.
    for (const char* faux : {"1 mot 45 or\n", "1 mot 45 2mot\n", "1 mot 45 mot\n2 autre 45 mot\n", "1 mot 45 a b\n"})
        EXPECT_THROW(CorrespondancesLexique().LisLexiesConnues(EcrisFichierTest("connues_test.txt", faux)),
                     ErreurSourceLexique)
            << faux;
    CorrespondancesLexique nommees;
    nommees.LisLexiesConnues(EcrisFichierTest("connues_test.txt", "1 mot 45 motNom\n2 autre 45\n"));
    ASSERT_EQ(nommees.DonneLexiesConnues().size(), 2u);
    EXPECT_EQ(nommees.DonneLexiesConnues()[0].nom, "motNom");
    EXPECT_EQ(nommees.DonneLexiesConnues()[1].nom, "");
    // Signs: a tag without a category, a sign given twice, a sign Mac Roman
    // cannot write.
    CorrespondancesLexique p;
    p.LisCategories(EcrisFichierTest("cat_test.txt", "virg 184\nmg -\n"));
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", ", mg\n")), ErreurSourceLexique);
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", ", inconnue\n")), ErreurSourceLexique);
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", ", virg\n, virg\n")), ErreurSourceLexique);
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", "ʳ virg\n")), ErreurSourceLexique);
    // A code point: malformed, out of range, or the same sign twice.
    for (const char* texte : {"U+00G3 symb\n", "U+110000 symb\n", "U+0 symb\n", "U+002C virg\n, virg\n"})
        EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", texte)), ErreurSourceLexique) << texte;
    // Traits: none given, a code with a payload or a meaning of its own, a
    // lexeme given twice.
    for (const char* texte :
         {"a 45\n", "a 45 1500\n", "a 45 307\n", "a 45 2419\n", "a 45 1425\na 45 1232\n", "a 209 1425\n"})
        EXPECT_THROW(p.LisTraitsLexies(EcrisFichierTest("traits_test.txt", texte)), ErreurSourceLexique) << texte;
}

}  // namespace

namespace {

// The verb tags: each letter of each position gives its trait, a main
// construction (header bit) or nothing; an indirect construction is only
// counted.
TEST_F(CorrespondancesLexiqueTest, LesEtiquettesVerbalesDonnentConstructionsEtAuxiliaires)
{
    struct Cas {
        const char* tag;
        uint8_t principales;  // bit k: 2681 + k
        std::vector<int16_t> traits;
        bool indirecte;
    };
    const Cas cas[] = {
        {"v1_it_x__a", 1 | 8, {}, false},        // manger
        {"v1_i__e_e_", 8, {2665}, false},        // aller
        {"v1_it_q_ea", 1 | 8, {2666}, false},    // monter
        {"v3____pxe_", 0, {2671, 2665}, false},  // souvenir
        {"v3__tnem_a", 1, {2670}, true},         // falloir
        {"v1ei__xxe_", 8, {2658, 2665}, false},  // rester
        {"v0ait____a", 1 | 8, {}, false},        // avoir: "a" is no copula
        {"v1_itnq__a", 1 | 8, {}, true},         // donner
        {"v1__t___zz", 1, {}, false},            // auxiliary not given
        {"v3_i______", 8, {}, false},            // no auxiliary at all
        {"v1____r_e_", 0, {2665}, false},        // a reciprocal use gives nothing
        {"v2_ix____a", 8, {}, false},            // "x": nothing
        {"v3_it__m_a", 1 | 8, {2670}, false},    // pleuvoir
    };
    for (const Cas& k : cas) {
        ConstructionsVerbe v;
        std::string raison;
        ASSERT_TRUE(c.DonneConstructions(k.tag, v, raison)) << k.tag << " " << raison;
        EXPECT_EQ(v.principales, k.principales) << k.tag;
        EXPECT_EQ(v.traits, k.traits) << k.tag;
        EXPECT_EQ(v.indirecte, k.indirecte) << k.tag;
    }
    const std::pair<const char*, const char*> refus[] = {
        {"v1_iy____a", "verb tag v1_iy____a: \"y\" at position 4 is not in constructions-verbales.txt"},
        {"v1_it_q_ez", "verb tag v1_it_q_ez: \"ez\" at position 8 is not in constructions-verbales.txt"},
        {"v7_it____a", "verb tag v7_it____a: \"7\" at position 1 is not in constructions-verbales.txt"},
        {"v1_it____", "verb tag v1_it____ is not \"v\", a group and eight positions"},
        {"v1_it____aa", "verb tag v1_it____aa is not \"v\", a group and eight positions"},
    };
    for (const auto& [tag, message] : refus) {
        ConstructionsVerbe v;
        std::string raison;
        EXPECT_FALSE(c.DonneConstructions(tag, v, raison)) << tag;
        EXPECT_EQ(raison, message);
    }
    // Two entries of one verb: the union.
    ConstructionsVerbe a, b;
    std::string raison;
    ASSERT_TRUE(c.DonneConstructions("v1ei_____a", a, raison));
    ASSERT_TRUE(c.DonneConstructions("v1__tn__e_", b, raison));
    a.Fusionne(b);
    EXPECT_EQ(a.principales, 1 | 8);
    EXPECT_EQ(a.traits, (std::vector<int16_t>{2658, 2665}));
    EXPECT_TRUE(a.indirecte);
}

TEST_F(CorrespondancesLexiqueTest, ListesDElision)
{
    const auto cherche = [](const std::vector<LemmeElision>& v, const std::string& lemme) -> const LemmeElision* {
        for (const LemmeElision& l : v)
            if (l.lemme == lemme) return &l;
        return nullptr;
    };
    for (const char* lemme : {"hibou", "hache", "h\x8Eros", "onze", "yaourt", "haut", "huit"})  // héros
        EXPECT_NE(cherche(c.DonneElisionsRefusees(), lemme), nullptr) << lemme;
    for (const char* lemme : {"homme", "h\x8Ero\x95ne", "habiter", "h\x99tel", "ami", "ouate"})  // héroïne, hôtel
        EXPECT_EQ(cherche(c.DonneElisionsRefusees(), lemme), nullptr) << lemme;
    ASSERT_NE(cherche(c.DonneElisionsRefusees(), "oui"), nullptr);
    EXPECT_EQ(cherche(c.DonneElisionsRefusees(), "oui")->categorie, 45);  // the noun only
    EXPECT_EQ(cherche(c.DonneElisionsRefusees(), "hibou")->categorie, 0);
    EXPECT_NE(cherche(c.DonneElisionsFacultatives(), "ouate"), nullptr);
    EXPECT_NE(cherche(c.DonneElisionsFacultatives(), "hy\x8Fne"), nullptr);  // hyène
}

// The words that require a mood of the clause they introduce: the
// reviewed file gives each its traits (2339 the subjunctive, 2334 the
// indicative, 2337 the «si» of condition; 2345 at a clause's start, 2338
// after a preposition); a verb whose mood changes with its negation is not
// there.
TEST_F(CorrespondancesLexiqueTest, MotsQuiDemandentUnMode)
{
    const auto traits = [&](const std::string& lemme, int16_t categorie) -> std::vector<int16_t> {
        for (const ModeIntroducteur& m : c.DonneModesIntroducteurs())
            if (m.lemme == lemme && m.categorie == categorie) return m.traits;
        return {};
    };
    EXPECT_EQ(traits("falloir", 151), (std::vector<int16_t>{2339}));
    EXPECT_EQ(traits("vouloir", 151), (std::vector<int16_t>{2339}));
    EXPECT_EQ(traits("pour", 0), (std::vector<int16_t>{2339}));
    EXPECT_EQ(traits("bien", 0), (std::vector<int16_t>{2339, 2345}));
    EXPECT_EQ(traits("moins", 0), (std::vector<int16_t>{2339, 2338}));
    EXPECT_EQ(traits("apr\x8Fs", 0), (std::vector<int16_t>{2334}));      // après
    EXPECT_EQ(traits("esp\x8Erer", 151), (std::vector<int16_t>{2334}));  // espérer
    EXPECT_EQ(traits("si", 171), (std::vector<int16_t>{2337, 2345}));
    EXPECT_TRUE(traits("croire", 151).empty());
    EXPECT_TRUE(traits("douter", 151).empty());
    for (int code : {2334, 2337, 2338, 2339, 2345}) EXPECT_TRUE(EstTraitSimple(code)) << code;
}

TEST(CorrespondancesLexiqueFichiersTest, UneLigneDeModesMalFormeeNommeSaLigne)
{
    const struct {
        const char* texte;
        const char* message;  // "": read without fault
    } cas[] = {
        {"pour * subjonctif\nsi 171 imparfait debut\n", ""},
        {"pour * futur\n", "mi_test.txt:1: mood \"subjonctif\", \"indicatif\" or \"imparfait\" expected: futur"},
        {"bien * subjonctif partout\n", "mi_test.txt:1: position \"debut\" or \"preposition\" expected: partout"},
        {"pour * subjonctif\npour * indicatif\n", "mi_test.txt:2: lemma given twice: pour"},
        {"pour\n", "mi_test.txt:1: lemma, category, mood [position] expected"},
        {"pour 300 subjonctif\n", "mi_test.txt:1: number out of range: 300"},
        // One lemma in two categories is two lexemes.
        {"avant 4 subjonctif\navant 35 subjonctif\n", ""},
    };
    for (const auto& k : cas) {
        CorrespondancesLexique c;
        try {
            c.LisModesIntroducteurs(EcrisFichierTest("mi_test.txt", k.texte));
            EXPECT_STREQ("", k.message) << k.texte;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

// A malformed line of the verb tags' file, of the elision lists or of
// traits-lexies.txt names its file and line.
TEST(CorrespondancesLexiqueFichiersTest, ConstructionsElisionsEtTraitsMalFormesNommentLeurLigne)
{
    enum Fichier { constructions, elisions, traits };
    const struct {
        Fichier fichier;
        const char* texte;
        const char* texte2;   // elisions: elision-facultative.txt
        const char* message;  // "": read without fault
    } cas[] = {
        {constructions, "1 1 -\n2 e 1500\n", "", "cv_test.txt:2: neither a construction nor a plain trait: 1500"},
        {constructions, "1 1 -\n1 1 2658\n", "", "cv_test.txt:2: letters given twice at position 1: 1"},
        {constructions, "1 12 -\n", "", "cv_test.txt:1: one letter per position expected: 12"},
        {constructions, "8-9 __ -\n9 a -\n", "", "cv_test.txt:2: position 9 read in two groups"},
        {constructions, "10 a -\n", "", "cv_test.txt:1: number out of range: 10"},
        {constructions, "1 1\n", "", "cv_test.txt:1: position, letters, result expected"},
        {constructions, "1 1 -\n", "", "cv_test.txt:0: no letter given at position 2"},
        {constructions, "1 1 -\n2 _ -\n3 _ -\n3 i 2684\n4 _ -\n5 _ -\n6 _ -\n7 _ -\n8-9 __ -\n", "", ""},
        {elisions, "hibou\nhibou\n", "", "er_test.txt:2: lemma given twice: hibou"},
        {elisions, "oui 45\noui\n", "", "er_test.txt:2: lemma given twice: oui"},
        {elisions, "hibou\n", "# c\nhibou\n", "ef_test.txt:2: lemma of both lists: hibou"},
        {elisions, "oui 45\n", "oui 35\n", ""},
        {elisions, "hibou 300\n", "", "er_test.txt:1: number out of range: 300"},
        {elisions, "hibou 45 1\n", "", "er_test.txt:1: lemma [category] expected"},
        {traits, "octobre 45 semantique 1711 1547\n", "", "tl_test.txt:1: one semantic trait expected"},
        {traits, "octobre 45 semantique 1425\n", "", "tl_test.txt:1: number out of range: 1425"},
        {traits, "octobre 45 simple 1711\n", "", "tl_test.txt:1: not a plain trait: 1711"},
        {traits, "octobre 45 sens 1711\n", "", "tl_test.txt:1: kind \"simple\" or \"semantique\" expected: sens"},
        {traits, "octobre 45 1711\n", "", "tl_test.txt:1: lemma, category, kind and traits expected"},
        {traits, "aller 151 simple 2681\n", "", "tl_test.txt:1: not a plain trait: 2681"},
        // One line of each kind makes one lexeme; a second of either kind
        // is refused.
        {traits, "mai 45 semantique 1711\nmai 45 simple 1425\n", "", ""},
        {traits, "mai 45 simple 1425\nmai 45 semantique 1711\nmai 45 simple 1232\n", "",
         "tl_test.txt:3: lexeme given twice: mai"},
        {traits, "mai 45 semantique 1711\nmai 45 semantique 1711\n", "", "tl_test.txt:2: lexeme given twice: mai"},
    };
    for (const auto& k : cas) {
        CorrespondancesLexique c;
        try {
            switch (k.fichier) {
                case constructions: c.LisConstructionsVerbales(EcrisFichierTest("cv_test.txt", k.texte)); break;
                case elisions:
                    c.LisElisions(EcrisFichierTest("er_test.txt", k.texte), EcrisFichierTest("ef_test.txt", k.texte2));
                    break;
                case traits: c.LisTraitsLexies(EcrisFichierTest("tl_test.txt", k.texte)); break;
            }
            EXPECT_STREQ("", k.message) << k.texte;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
        if (k.fichier == constructions && *k.message == 0) {
            // The smallest file reads a tag of its letters.
            ConstructionsVerbe v;
            std::string raison;
            EXPECT_TRUE(c.DonneConstructions("v1_i______", v, raison)) << raison;
            EXPECT_EQ(v.principales, 8);
        }
    }
    // The verb traits are plain traits; the codes with a payload above 2200
    // are not.
    for (int code : {2658, 2665, 2666, 2670, 2671, 1230, 1234}) EXPECT_TRUE(EstTraitSimple(code)) << code;
    for (int code : {1229, 2377, 2400, 2680, 2681, 2684, 2703, 2710, 2940}) EXPECT_FALSE(EstTraitSimple(code)) << code;
}

}  // namespace

namespace {

// The classes of common nouns: a lemma, its codes or "-", a remark; the
// codes of a trade and of an inhabitant bring the person's.
TEST(CorrespondancesLexiqueFichiersTest, ClassesDesNomsEtLignesFautives)
{
    CorrespondancesLexique c;
    c.LisClassesNoms(EcrisFichierTest("cn_test.txt",
                                      "# comment\n"
                                      "bureau\t1511 1677\t# the desk, the office\n"
                                      "id\xC3\xA9"
                                      "e\t-\n"
                                      "m\xC3\xA9"
                                      "decin 372\n"
                                      "parisien 1641 # an inhabitant\n"
                                      "acteur 1645 372\n"));
    const std::vector<ClassesNom>& l = c.DonneClassesNoms();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].lemme, "bureau");
    EXPECT_EQ(l[0].ligne, 2);
    EXPECT_EQ(l[0].TraitsSemantiques(), (std::vector<int16_t>{1511, 1677}));
    EXPECT_FALSE(l[0].AFonction());
    EXPECT_EQ(l[1].lemme,
              "id\x8E"
              "e");  // Mac Roman
    EXPECT_TRUE(l[1].codes.empty());
    EXPECT_TRUE(l[1].TraitsSemantiques().empty());
    EXPECT_TRUE(l[2].AFonction());
    EXPECT_EQ(l[2].TraitsSemantiques(), (std::vector<int16_t>{1645}));
    EXPECT_EQ(l[3].TraitsSemantiques(), (std::vector<int16_t>{1641, 1645}));
    EXPECT_EQ(l[4].TraitsSemantiques(), (std::vector<int16_t>{1645}));

    const struct {
        const char* texte;
        const char* message;
    } cas[] = {
        {"bureau\n", "cn_test.txt:1: lemma and codes (or \"-\") expected"},
        {"bureau # a remark only\n", "cn_test.txt:1: lemma and codes (or \"-\") expected"},
        {"id\xC3\xA9"
         "e - 1511\n",
         "cn_test.txt:1: \"-\" stands alone: 1511"},
        {"bureau 1511 1500\n", "cn_test.txt:1: not a class of common nouns: 1500"},
        {"bureau 1511 chose\n", "cn_test.txt:1: number out of range: chose"},
        {"bureau 1511 1511\n", "cn_test.txt:1: code given twice: 1511"},
        {"bureau 1511\n# x\nbureau 1677\n", "cn_test.txt:3: lemma given twice (line 1): bureau"},
        {"\xCA\xB3 1511\n", "cn_test.txt:1: not writable in Mac Roman: \xCA\xB3"},
    };
    for (const auto& k : cas) {
        CorrespondancesLexique d;
        try {
            d.LisClassesNoms(EcrisFichierTest("cn_test.txt", k.texte));
            ADD_FAILURE() << k.message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

}  // namespace
