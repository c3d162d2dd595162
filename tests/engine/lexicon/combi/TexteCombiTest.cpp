/*
 * Writes small combination records to a scratch folder, reads them back through DonneesCombi and
 * compares the French phrase built from each, byte by byte in MacRoman. The fixture supplies link
 * words and test lexemes with their forms; a test queues records with Ajoute, then asks Texte for
 * a phrase by record index. The files are written once, at the first Texte call, so a test has to
 * queue its records before that. The usage labels at the end are checked without any record.
 */
#include "engine/lexicon/combi/TexteCombi.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;
using doubles_combi::MotFactice;

namespace {

enum : uint32_t { kAller = 1, kManger = 2, kJardin = 10, kMaison = 11, kArbre = 12, kPomme = 13, kVariable = 500 };
// Indexes into e.chaines as the fixture fills it, so both must keep the same order; index 0 is the
// empty string, for a record without a link word.
enum { kLiaisonA = 1, kLiaisonDe = 2, kLiaisonLa = 3, kLiaisonAvec = 4 };

uint32_t LexiesConnues(int code)
{
    return code == 78 ? static_cast<uint32_t>(kVariable) : 0u;
}

class TexteCombiTest : public ::testing::Test {
protected:
    TexteCombiTest() : tas(4096, 4096)
    {
        e.chaines = {"", "\x88", "de", "l\x88", "avec", "au sens figur\x8E"};
        MotFactice& aller = doubles.mots.Modele(kAller, 151, "aller");
        // Selects être as auxiliary: with flag 33 this verb gives «sont» where manger gives «a».
        // It also gets no verb forms, so its past participle cannot be found, which FormeManquante
        // relies on.
        aller.avoir = false;
        MotFactice& manger = doubles.mots.Modele(kManger, 151, "manger");
        // Keyed by form code: flag 7 alone leads to 2, «mange»; flag 5 leads to 44, or to 45 when
        // flag 0 adds the feminine.
        manger.formesVerbales = {{2, "mange"},
                                 {5, "mangent"},
                                 {44, "mang\x8E"},
                                 {45,
                                  "mang\x8E"
                                  "e"}};
        Nom(kJardin, "jardin", "jardins", "", "");
        Nom(kMaison, "", "", "maison", "maisons");
        Nom(kArbre, "arbre", "arbres", "", "");
        Nom(kPomme, "", "", "pomme", "pommes");
        doubles.mots.Modele(kVariable, 45, "variable");
    }
    void Nom(uint32_t l, const char* ms, const char* mp, const char* fs, const char* fp)
    {
        // A noun without a masculine takes its feminine singular as lemma. Forms are keyed by
        // gender, then number: maison has «maisons» at {2, 2} and empty strings under gender 1.
        MotFactice& m = doubles.mots.Modele(l, 45, *ms ? ms : fs);
        m.variable = true;
        m.formesFlechies = {{{1, 1}, ms}, {{1, 2}, mp}, {{2, 1}, fs}, {{2, 2}, fp}};
    }
    // A verb with one complement after it.
    size_t Ajoute(uint32_t verbe, uint64_t drapeauxVerbe, Noeud complement, int relation = R_Combi_CCirc, int texte = 0)
    {
        CombiEcrite c;
        c.texte = texte;
        c.racine = N(verbe, 2, 0, drapeauxVerbe);
        c.racine.Lie(relation, 1, std::move(complement));
        e.combis.push_back(std::move(c));
        // The position in e.combis is also the record number that LisCombi expects once the files
        // are written.
        return e.combis.size() - 1;
    }
    Noeud Complement(uint32_t nom, int liaison, int sorte, uint64_t drapeaux = 0)
    {
        Noeud n = N(nom, 0, liaison, drapeaux);
        // Picks the determiner: 0 for none, 1 for the indefinite article, 2 for the definite one,
        // 3 for the demonstrative.
        n.sorte = sorte;
        return n;
    }
    std::string Texte(size_t n, bool* manque = nullptr)
    {
        if (!d) {
            e.IndexeCombis();
            e.Ecris(dossier.Chemin());
            d = std::make_unique<DonneesCombi>(dossier.URL());
        }
        auto c = d->LisCombi(nullptr, static_cast<int32_t>(n), kModeDico);
        // A record that cannot be read becomes a text no test expects, so the comparison fails
        // with a message instead of a null dereference.
        if (!c) return "<illisible>";
        OptionsTexteCombi o;
        o.tas = &tas;
        const std::string t = TexteCombiOctets(*c, o);
        if (manque) *manque = o.manque;
        return t;
    }

    // Members are destroyed in reverse order, so d goes before dossier removes the files it was
    // opened on, and the doubles outlive both.
    doubles_combi::InstallationDoubles doubles;
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    std::unique_ptr<DonneesCombi> d;
    Tas tas;
};

}  // namespace

TEST_F(TexteCombiTest, ArticleDefiniApresA)
{
    const uint64_t fem = Drapeau(0), pl = Drapeau(1);
    struct Cas {
        uint32_t nom;
        int liaison;
        uint64_t drapeaux;
        const char* attendu;
    };
    // «à» and «de» merge with a masculine or plural article (au, aux, du, des), but a feminine
    // singular keeps «la» and a singular before a vowel elides to «l'». «là» ends in the same byte
    // as «à» and must not merge, hence «là le jardin».
    const Cas cas[] = {
        {kJardin, kLiaisonA, 0, "aller au jardin"},
        {kMaison, kLiaisonA, fem, "aller \x88 la maison"},
        {kArbre, kLiaisonA, 0,
         "aller \x88 l\xD5"
         "arbre"},
        {kJardin, kLiaisonA, pl, "aller aux jardins"},
        {kJardin, kLiaisonLa, 0, "aller l\x88 le jardin"},
        {kJardin, kLiaisonDe, 0, "aller du jardin"},
        {kArbre, kLiaisonDe, pl, "aller des arbres"},
        {kMaison, kLiaisonAvec, fem, "aller avec la maison"},
    };
    std::vector<size_t> n;
    for (const Cas& c : cas) n.push_back(Ajoute(kAller, 0, Complement(c.nom, c.liaison, 2, c.drapeaux)));
    for (size_t i = 0; i < n.size(); ++i) EXPECT_EQ(Texte(n[i]), cas[i].attendu) << i;
}

TEST_F(TexteCombiTest, ArticleIndefiniApresDe)
{
    // The link word elides before whatever follows it: the article in «d'une pomme», the noun
    // itself when there is no article, as in «d'arbre».
    const size_t a = Ajoute(kAller, 0, Complement(kPomme, kLiaisonDe, 1, Drapeau(0)));
    const size_t b = Ajoute(kAller, 0, Complement(kJardin, kLiaisonDe, 1));
    const size_t c = Ajoute(kAller, 0, Complement(kArbre, kLiaisonDe, 0));  // no article: elided
    const size_t x = Ajoute(kAller, 0, Complement(kJardin, 0, 3));
    const size_t y = Ajoute(kAller, 0, Complement(kArbre, 0, 3));
    EXPECT_EQ(Texte(a), "aller d\xD5une pomme");
    EXPECT_EQ(Texte(b), "aller d\xD5un jardin");
    EXPECT_EQ(Texte(c),
              "aller d\xD5"
              "arbre");
    EXPECT_EQ(Texte(x), "aller ce jardin");
    EXPECT_EQ(Texte(y), "aller cet arbre");
}

TEST_F(TexteCombiTest, NegationDuVerbe)
{
    // Flag 9 gives «ne», and flag 10 or 11 gives «pas» or «plus». Only the conjugated verb, flag
    // 7, sits between the two words; a participle or infinitive follows both.
    const size_t conjugue =
        Ajoute(kManger, Drapeau(7) | Drapeau(9) | Drapeau(10), Complement(kPomme, 0, 2, Drapeau(0)), R_Combi_COD);
    const size_t participe =
        Ajoute(kManger, Drapeau(5) | Drapeau(9) | Drapeau(10), Complement(kPomme, 0, 2, Drapeau(0)), R_Combi_COD);
    const size_t infinitif =
        Ajoute(kManger, Drapeau(9) | Drapeau(11), Complement(kPomme, 0, 2, Drapeau(0)), R_Combi_COD);
    EXPECT_EQ(Texte(conjugue), "ne mange pas la pomme");
    EXPECT_EQ(Texte(participe), "ne pas mang\x8E la pomme");
    EXPECT_EQ(Texte(infinitif), "ne plus manger la pomme");
}

TEST_F(TexteCombiTest, PronomsAuxiliairesEtMotsAjoutes)
{
    MotFactice& falloir = doubles.mots.Modele(20, 151, "falloir");
    falloir.formesVerbales = {{2, "faut"}};
    struct Cas {
        uint32_t verbe;
        uint64_t drapeaux;
        const char* attendu;
    };
    // In the first case flag 33 moves the conjugation to the auxiliary: «ne» elides before «a»,
    // «pas» follows it, and the verb turns into its participle, giving «n'a pas mangé». The last
    // case has no auxiliary, so both negation words stay in front, and flag 0 makes the participle
    // feminine.
    const Cas cas[] = {
        {kManger, Drapeau(33) | Drapeau(7) | Drapeau(9) | Drapeau(10),
         "n\xD5"
         "a pas mang\x8E la pomme"},
        {kAller, Drapeau(33) | Drapeau(7) | Drapeau(1), "sont aller (**Pas de part. pass\x8E**) la pomme"},
        {20, Drapeau(7) | Drapeau(21), "il faut la pomme"},
        {kAller, Drapeau(3) | Drapeau(13),
         "s\xD5"
         "en aller la pomme"},
        {kAller, Drapeau(4), "(s\xD5) aller la pomme"},
        {kManger, Drapeau(7) | Drapeau(28), "qui mange la pomme"},
        {kManger, Drapeau(2), "Manger la pomme"},
        {kManger, Drapeau(5) | Drapeau(9) | Drapeau(10) | Drapeau(0),
         "ne pas mang\x8E"
         "e la pomme"},
    };
    std::vector<size_t> n;
    for (const Cas& c : cas)
        n.push_back(Ajoute(c.verbe, c.drapeaux, Complement(kPomme, 0, 2, Drapeau(0)), R_Combi_COD));
    for (size_t i = 0; i < n.size(); ++i) EXPECT_EQ(Texte(n[i]), cas[i].attendu) << i;
}

TEST_F(TexteCombiTest, ComplementsGeneriquesEtCoordination)
{
    // Flags on the complement add words around it: the generic «à qqch.» comes after the noun,
    // «et» comes before the article, and the comma attaches to the verb without a space.
    Noeud qqch = Complement(kJardin, 0, 0, Drapeau(30) | Drapeau(37));
    const size_t a = Ajoute(kAller, 0, qqch);
    const size_t b = Ajoute(kAller, 0, Complement(kJardin, 0, 2, Drapeau(17)));
    const size_t c = Ajoute(kAller, 0, Complement(kJardin, 0, 1, Drapeau(16) | Drapeau(15)));
    EXPECT_EQ(Texte(a), "aller jardin \x88 qqch.");
    EXPECT_EQ(Texte(b), "aller et le jardin");
    EXPECT_EQ(Texte(c), "aller, un jardin x");
}

TEST_F(TexteCombiTest, FormeManquante)
{
    const size_t n = Ajoute(kAller, Drapeau(5), Complement(kJardin, kLiaisonA, 2));
    bool manque = false;
    // A missing form does not stop the building: the lemma and a notice take its place, the
    // complement still follows, and manque reports the gap to the caller.
    EXPECT_EQ(Texte(n, &manque), "aller (**Pas de part. pass\x8E**) au jardin");
    EXPECT_TRUE(manque);
}

TEST_F(TexteCombiTest, LexiesConnuesDesVariables)
{
    InstalleTableLexiesConnues(&LexiesConnues);
    // The lexeme is modelled as «variable», yet the phrase shows «xe», because the installed table
    // links code 78 to this very lexeme.
    const size_t n = Ajoute(kAller, 0, Complement(kVariable, kLiaisonA, 0));
    EXPECT_EQ(Texte(n), "aller \x88 xe");
}

TEST_F(TexteCombiTest, TexteDeLEnregistrement)
{
    const size_t sans = Ajoute(kAller, 0, Complement(kJardin, kLiaisonA, 2));
    // Index 5 of e.chaines, appended after the whole phrase.
    const size_t avec = Ajoute(kAller, 0, Complement(kJardin, kLiaisonA, 2), R_Combi_CCirc, 5);
    EXPECT_EQ(Texte(sans), "aller au jardin");
    EXPECT_EQ(Texte(avec), "aller au jardin au sens figur\x8E");
}

TEST_F(TexteCombiTest, TexteAfficheEnCache)
{
    const size_t n = Ajoute(kManger, 0, Complement(kPomme, 0, 2, Drapeau(0)), R_Combi_COD);
    // Called only to write the files and open d; the text is dropped.
    Texte(n);
    auto c = d->LisCombi(nullptr, static_cast<int32_t>(n), kModeDico);
    ASSERT_NE(c, nullptr);
    TexteAfficheCombi(*c, &tas, nullptr, 7);
    // Overwrites the text kept for group 7 with a mark. Getting the mark back shows that the same
    // group is not rebuilt, while group 25 must give a new text.
    c->monTexteAffiche = UniChaine("cache", UniChaine::kCodageUTF8);
    EXPECT_TRUE(TexteAfficheCombi(*c, &tas, nullptr, 7) == UniChaine("cache", UniChaine::kCodageUTF8));
    EXPECT_FALSE(TexteAfficheCombi(*c, &tas, nullptr, 25) == UniChaine("cache", UniChaine::kCodageUTF8));
    const UniChaine& simple = TexteSimpleCombi(*c, &tas, nullptr);
    EXPECT_TRUE(simple == UniChaine("manger la pomme", UniChaine::kCodageUTF8));
    // Equal addresses show that the simple text is kept too, and returned by reference instead of
    // being built again.
    EXPECT_EQ(&simple, &TexteSimpleCombi(*c, &tas, nullptr));
}

TEST_F(TexteCombiTest, MotsBalises)
{
    const size_t n = Ajoute(kManger, 0, Complement(kPomme, 0, 2, Drapeau(0)), R_Combi_COD);
    Texte(n);
    auto c = d->LisCombi(nullptr, static_cast<int32_t>(n), kModeDico);
    ASSERT_NE(c, nullptr);
    MotFactice pomme = doubles.mots.modeles[kPomme];
    OptionsTexteCombi o;
    o.tas = &tas;
    o.balises = true;
    o.mots = {doubles_combi::VersMot(&pomme)};
    // The id joins the lexeme number, the word and the record number, here «13_pomme_0» for the
    // first record. Only words listed in o.mots are tagged, so «manger» stays bare.
    EXPECT_EQ(TexteCombiOctets(*c, o), "manger la <mot id=\"13_pomme_" + std::to_string(n) + "\">pomme</mot>");
}

TEST(LibelleUsage, MarquesFamilieres)
{
    EXPECT_EQ(LibelleUsage(nullptr, "^", "truc"), "Fam. truc");
    EXPECT_EQ(LibelleUsage(nullptr, "aj", "truc"), "Fam. truc");
    EXPECT_EQ(LibelleUsage(nullptr, "`\x80", "truc"), "Tr\x8Fs fam. truc");
    // Without a familiar mark the result is empty, not the bare word. «aj» and «ab» differ only in
    // their second character, so a reading of the first alone would confuse them.
    EXPECT_EQ(LibelleUsage(nullptr, "ab", "truc"), "");
    EXPECT_EQ(LibelleUsage(nullptr, "", "truc"), "");
}
