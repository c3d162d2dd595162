// The spacing between two adjacent words: the fixed rules (one ordinary
// space, none next to some signs, no superfluous spaces), the spaces the
// settings ask for around punctuation and in the contexts of numbers, and
// the corrected spacing recorded on the left word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/EspacementEntreMots.h"
#include "engine/rules/EspacementSelonReglages.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/MotEssai.h"

using tetes_essai::Tete;

namespace {

// Builds a two-byte string, 0x07 followed by code. SeveralSpaces expects that pair right after "à
// droite de", inside the sentence on alignment, so the compared text holds raw bytes there and not
// a spelled-out word.
std::string Ref(char code)
{
    return std::string("\x07") + code;
}

}  // namespace

// Each test builds a left and a right word, runs a check on them, then reads two separate results:
// the detections hung on either word, and the spacing the check has rewritten on the left one.
// Because a check changes the left word, a pair is built anew for every case and not reused.
class EspacementEntreMots : public PremierParcoursEssai {
protected:
    // A word of the pair with `blancs` blanks of kind `genre` after it.
    Mot* W(const Tete& t, int blancs = 1, int genre = 0)
    {
        // The blanks belong to the word they follow. In a pair, the left word's count is therefore
        // the gap under test, while the right word's count describes what comes after the pair.
        Mot* m = N(t)->DonneNoyau();
        m->FixeEspacement(blancs, genre);
        return m;
    }
    // Returns the detection numbers in order, so comparing with an exact list also fails on an
    // extra detection, and an empty list means that nothing was reported.
    static std::vector<int> Numeros(const Mot* m)
    {
        std::vector<int> v;
        for (const auto& [numero, message] : detections_essai::Detections(m, 1)) v.push_back(numero);
        return v;
    }
    // Reads the first detection alone. With none it returns an empty string, so a comparison with
    // a real sentence also proves that a detection exists.
    static std::string Message(const Mot* m)
    {
        const auto v = detections_essai::Detections(m, 1);
        return v.empty() ? std::string() : v.front().second;
    }
    static int Drapeaux(const Mot* m)
    {
        // A missing detection gives -1 and not 0, so it cannot be mistaken for a detection whose
        // flags are all clear.
        const typDetection* d = detections_essai::PremiereDetection(m, 1);
        return d != nullptr ? d->mesIndicateurs : -1;
    }
    static int Categorie(const Mot* m)
    {
        const typDetection* d = detections_essai::PremiereDetection(m, 1);
        return d != nullptr ? d->maCategorie : -1;
    }
    // Gives a reference to the settings themselves: a value written through it holds until the
    // next write. Loops over settings must therefore assign the field on each pass.
    _Espacements& E() { return reglages.espacements; }

    const Tete mot{.categorie = 151, .debut = 1, .forme = "pleut"};
    const Tete nom{.categorie = 45, .debut = 2, .forme = "liste"};
    const Tete virgule{.categorie = 184, .debut = 2, .forme = ","};
    const Tete pointVirgule{.categorie = 187, .debut = 2, .forme = ";"};
    const Tete deuxPoints{.categorie = 185, .debut = 2, .forme = ":"};
    // The point, the question mark and the exclamation mark share category 180; the trait tells
    // them apart (1231, 1233 and 1232).
    const Tete pointFinal{.categorie = 180, .traits = {T(1231)}, .debut = 2, .forme = "."};
    const Tete interrogation{.categorie = 180, .traits = {T(1233)}, .debut = 2, .forme = "?"};
    const Tete exclamation{.categorie = 180, .traits = {T(1232)}, .debut = 2, .forme = "!"};
};

TEST_F(EspacementEntreMots, SettingsBeforeTheSemicolon)
{
    // A row gives the setting, the region and the spacing typed, then the numbers expected on the
    // semicolon and the spacing expected on the left word. For example {5, 0, 1, 0, {409}, 1, 1}:
    // a thin space is asked, one ordinary blank is typed, so 409 is reported and the left word
    // goes from kind 0 to kind 1.
    struct Cas {
        uint8_t valeur;
        uint8_t region;
        int blancs;
        int genre;
        std::vector<int> numeros;
        int blancsProposes;  // the spacing after the left word once checked
        int genrePropose;
    };
    const Cas cas[] = {
        // Off: nothing, whatever the blanks.
        {4, 0, 0, 0, {}, 0, 0},
        {4, 0, 1, 0, {}, 1, 0},
        {4, 0, 2, 0, {}, 2, 0},
        // Thin asked, none typed, no thin space in the host: nothing to say
        // and no space in the regions 3 and 4.
        {5, 3, 0, 0, {}, 0, 0},
        {5, 4, 0, 0, {}, 0, 0},
        // Elsewhere a non-breaking space stands for it.
        {5, 0, 0, 0, {403}, 1, 1},
        {5, 0, 1, 0, {409}, 1, 1},
        {5, 0, 1, 1, {}, 1, 1},
        // Non-breaking asked: an ordinary space is of the wrong kind.
        {2, 0, 1, 0, {408}, 1, 1},
        {1, 0, 1, 0, {}, 1, 0},
        // No space asked.
        {0, 0, 1, 0, {404}, 0, 0},
        {0, 0, 0, 0, {}, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int{c.valeur} << " region " << int{c.region} << " blancs " << c.blancs);
        E().espaceAvantPointVirgule = c.valeur;
        reglages.auteur.region = c.region;
        Mot* g = W(mot, c.blancs, c.genre);
        Mot* d = W(pointVirgule);
        // The third argument is the tree frame of the pair. Rules that look at the two words alone
        // are run with a null one.
        VerifieEspacementEntreMots(g, d, nullptr);
        EXPECT_EQ(Numeros(d), c.numeros);
        // The two results land on different words: the detection goes to the semicolon, while the
        // corrected spacing goes to the word before it, which must carry no detection of its own.
        EXPECT_TRUE(Numeros(g).empty());
        EXPECT_EQ(g->DonneNombreEspaces(), c.blancsProposes);
        EXPECT_EQ(g->DonneGenreEspace(), c.genrePropose);
    }
}

TEST_F(EspacementEntreMots, MessagesOfTheSettings)
{
    // Non-breaking before the colon, an ordinary space typed.
    E().espaceAvantDeuxPoints = 2;
    Mot* g = W(nom);
    Mot* d = W(deuxPoints);
    VerifieEspacementEntreMots(g, d, nullptr);
    EXPECT_EQ(Numeros(d), (std::vector<int>{408}));
    // The \vG and \vg marks surround the two contrasted kinds, the one asked and the one found,
    // and count in the comparison like any other characters.
    EXPECT_EQ(Message(d),
              "Vos réglages demandent une espace \vGinsécable\vg devant le deux-points. Or, l’espace présente est "
              "\vGsécable\vg."_mr);
    EXPECT_EQ(Categorie(d), 741);
    EXPECT_EQ(g->DonneNombreEspaces(), 1);
    EXPECT_EQ(g->DonneGenreEspace(), 1);
    // None typed.
    Mot* colle = W(nom, 0);
    Mot* dp = W(deuxPoints);
    // Same setting, but with no blank typed: the number becomes 403 instead of 408, and the
    // sentence asks to add a space rather than to change its kind.
    VerifieEspacementEntreMots(colle, dp, nullptr);
    EXPECT_EQ(Message(dp), "Vos réglages demandent de mettre une espace insécable devant le deux-points."_mr);
    EXPECT_EQ(Numeros(dp), (std::vector<int>{403}));
    // Two spaces before the semicolon with the value 0: the sentence on the
    // two spaces, and no space proposed; the message has no stray
    // parenthesis.
    E().espaceAvantPointVirgule = 0;
    Mot* deux = W(mot, 2);
    Mot* pv = W(pointVirgule);
    VerifieEspacementEntreMots(deux, pv, nullptr);
    EXPECT_EQ(Message(pv),
              "Vos réglages demandent d’enlever l’espace devant le point-virgule. Note.- En l’absence d’espace fine, "
              "la norme typographique européenne prescrit plutôt l’espace insécable. (Une seule espace est requise "
              "ici. Il y en avait deux.)"_mr);
    EXPECT_EQ(deux->DonneNombreEspaces(), 0);
    // The two words receive different bits, 0x4000000 on the left one and 0x8000000 on the right
    // one, so exchanging the two sides would fail here.
    EXPECT_TRUE(deux->AIndicateurs(0x4000000));
    EXPECT_TRUE(pv->AIndicateurs(0x8000000));
}

TEST_F(EspacementEntreMots, NoSpaceBeforeTheFinalPointWhateverTheSettings)
{
    // The three settings take the same value on each pass, so none of them can be what decides.
    // With 1, the semicolon accepts one ordinary blank (see the first table); the final point
    // still gets 404 and a proposal of zero blanks.
    for (const uint8_t valeur : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(int{valeur});
        E().espaceAvantPointVirgule = valeur;
        E().espaceAvantPointsExclEtInterr = valeur;
        E().espaceAvantDeuxPoints = valeur;
        Mot* g = W(mot);
        Mot* d = W(pointFinal);
        VerifieEspacementEntreMots(g, d, nullptr);
        EXPECT_EQ(Numeros(d), (std::vector<int>{404}));
        EXPECT_EQ(Message(d), "On ne met aucune espace entre le mot et le point final.");
        EXPECT_EQ(g->DonneNombreEspaces(), 0);
    }
}

TEST_F(EspacementEntreMots, PunctuationSettingOffChecksNoSign)
{
    E().corrigerEspacesSignesPonctuation = 0;
    // The comma is absent from this list on purpose of coverage: a space before it is still
    // reported with this setting at 0, as SpaceBeforeACommaWhateverTheSettings checks.
    for (const Tete* signe : {&pointVirgule, &deuxPoints, &interrogation, &exclamation, &pointFinal}) {
        SCOPED_TRACE(signe->forme);
        for (const int blancs : {0, 1, 2}) {
            Mot* g = W(mot, blancs);
            Mot* d = W(*signe, 1);
            VerifieEspacementEntreMots(g, d, nullptr);
            EXPECT_TRUE(Numeros(d).empty());
            EXPECT_TRUE(Numeros(g).empty());
        }
        // The check after the sign must be silent too. No blank follows the sign here, a case that
        // gives 410 for a final point when the settings are on and one space is asked.
        Mot* fin = W(*signe, 0);
        VerifieEspaceApresPonctuationFinale(fin);
        EXPECT_TRUE(Numeros(fin).empty());
    }
}

TEST_F(EspacementEntreMots, SpaceAfterTheFinalPoint)
{
    // This check takes a single word and reads the blanks recorded after it, so a row needs no
    // right-hand word. With the value 1, zero blanks give 410 and two give 411; with the value 3,
    // two blanks are accepted and one gives 410.
    struct Cas {
        int blancs;
        uint8_t valeur;
        std::vector<int> numeros;
    };
    const Cas cas[] = {
        {1, 1, {}},    {0, 1, {410}}, {2, 1, {411}}, {3, 1, {}},  // more than two: left alone
        {1, 2, {414}}, {2, 3, {}},    {1, 3, {410}}, {1, 4, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.blancs << " " << int{c.valeur});
        E().espaceApresPointFinal = c.valeur;
        Mot* p = W(pointFinal, c.blancs);
        VerifieEspaceApresPonctuationFinale(p);
        EXPECT_EQ(Numeros(p), c.numeros);
    }
    // A sign that is not a point, a point of no kind: nothing.
    Mot* pv = W(pointVirgule, 0);
    VerifieEspaceApresPonctuationFinale(pv);
    EXPECT_TRUE(Numeros(pv).empty());
    // Same category and same text as pointFinal, but without the trait 1231 that marks the final
    // point.
    Mot* autre = W({.categorie = 180, .debut = 2, .forme = "."}, 0);
    VerifieEspaceApresPonctuationFinale(autre);
    EXPECT_TRUE(Numeros(autre).empty());
}

TEST_F(EspacementEntreMots, NumeralDeterminerReadsTheDayAndMonthSetting)
{
    E().espaceJourMois = 2;
    Mot* g = W({.categorie = 71, .debut = 1, .forme = "3", .valeur = 3}, 0);
    Mot* d = W(nom);
    SArbre* racine = N({.categorie = 151, .debut = 0, .forme = "voici"});
    // The frames hold pointers to one another and to the trees, so parent and feuille must stay in
    // scope for as long as cadre is used, here until the second check.
    const typCadreNoeud parent{nullptr, racine, 0, 0};
    SArbre feuille(g, nullptr);
    const typCadreNoeud cadre{&parent, &feuille, 110, 0};
    VerifieEspacementEntreMots(g, d, &cadre);
    // The detection is on the numeral, the left word, whereas the checks before a punctuation sign
    // put theirs on the right word.
    EXPECT_EQ(Numeros(g), (std::vector<int>{436}));
    EXPECT_EQ(Message(g),
              "Vos réglages demandent de mettre une espace insécable entre le déterminant numéral et le mot qui "
              "suit."_mr);
    // The setting off (its recommended value): nothing.
    E().espaceJourMois = 4;
    Mot* g2 = W({.categorie = 71, .debut = 1, .forme = "3", .valeur = 3}, 0);
    Mot* d2 = W(nom);
    VerifieEspacementEntreMots(g2, d2, &cadre);
    EXPECT_TRUE(Numeros(g2).empty());
}

TEST_F(EspacementEntreMots, DetectionNumbersByContext)
{
    // The function is called directly, without words, and gives two numbers for one context. Under
    // sorte 8 they match those of the semicolon table: {2, 8} with a space present yields 404 and
    // 408, and 408 is what that table expects for an ordinary space under the value 2.
    struct Cas {
        uint8_t valeur;
        int sorte;
        bool sansEspace;
        bool apres;
        uint16_t premier;
        uint16_t second;
    };
    const Cas cas[] = {
        {1, 1, true, false, 423, 427},  {2, 1, false, false, 425, 428}, {2, 9, true, false, 416, 421},
        {0, 9, false, false, 418, 419}, {1, 8, true, false, 403, 407},  {2, 8, false, false, 404, 408},
        {5, 8, false, false, 404, 409}, {0, 8, false, false, 404, 406}, {1, 8, true, true, 410, 413},
        {5, 0, false, false, 467, 471},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int{c.valeur} << " " << c.sorte);
        // Both outputs are reset on each pass, so numbers left by the previous row cannot satisfy
        // the comparison.
        uint16_t premier = 0;
        uint16_t second = 0;
        EXPECT_TRUE(DonneNumerosDetectionEspace(c.valeur, c.sorte, c.sansEspace, c.apres, &premier, &second));
        EXPECT_EQ(premier, c.premier);
        EXPECT_EQ(second, c.second);
    }
    uint16_t premier = 0;
    uint16_t second = 0;
    // The contexts 10 and -1 lie on either side of those accepted above, 0 to 9. Since sorte is
    // signed, the lower bound has to be refused as well.
    EXPECT_FALSE(DonneNumerosDetectionEspace(1, 10, true, false, &premier, &second));
    EXPECT_FALSE(DonneNumerosDetectionEspace(1, -1, true, false, &premier, &second));
}

TEST_F(EspacementEntreMots, SpaceBeforeACommaWhateverTheSettings)
{
    for (const uint8_t marche : {0, 1}) {
        // The four correction switches go off together, then on together. The result must be the
        // same both times, which shows that this rule depends on none of them.
        E().corrigerEspacesSignesPonctuation = marche;
        E().corrigerEspacesSignesPonctuationParPaire = marche;
        E().corrigerEspacesAutres = marche;
        E().corrigerEspacesSuperflues = marche;
        Mot* g = W(mot);
        Mot* d = W(virgule);
        VerifieEspacementEntreMots(g, d, nullptr);
        EXPECT_EQ(Numeros(d), (std::vector<int>{405}));
        EXPECT_EQ(Message(d), "L’espace à gauche est inutile dans ce contexte."_mr);
        EXPECT_EQ(g->DonneNombreEspaces(), 0);
        EXPECT_TRUE(Numeros(g).empty());
        // Glued to the comma: nothing.
        Mot* colle = W(mot, 0);
        Mot* v = W(virgule);
        VerifieEspacementEntreMots(colle, v, nullptr);
        EXPECT_TRUE(Numeros(v).empty());
    }
}

TEST_F(EspacementEntreMots, FixedRulesBetweenWords)
{
    // Glued: one ordinary space on the left word.
    Mot* a = W(virgule, 0);
    Mot* b = W({.categorie = 113, .debut = 3, .forme = "je"});
    VerifieEspacementEntreMots(a, b, nullptr);
    EXPECT_EQ(Numeros(a), (std::vector<int>{393}));
    EXPECT_EQ(Message(a), "Une espace est requise à droite dans ce contexte."_mr);
    EXPECT_EQ(Drapeaux(a), 4);
    EXPECT_EQ(a->DonneNombreEspaces(), 1);
    EXPECT_EQ(a->DonneGenreEspace(), 0);
    // A relative pronoun glued: its space recorded, no detection.
    Mot* r = W({.categorie = 136, .debut = 1, .forme = "qui"}, 0);
    VerifieEspacementEntreMots(r, W(mot), nullptr);
    EXPECT_TRUE(Numeros(r).empty());
    EXPECT_EQ(r->DonneNombreEspaces(), 1);
    // An elided form glued to its word: nothing.
    Mot* l = W({.categorie = 53, .debut = 0, .forme = "l'"}, 0);
    VerifieEspacementEntreMots(l, W(nom), nullptr);
    EXPECT_TRUE(Numeros(l).empty());
    EXPECT_EQ(l->DonneNombreEspaces(), 0);
    // A hyphen glued on both sides joins its neighbours.
    Mot* verbe = W({.categorie = 151, .debut = 0, .forme = "Faites"}, 0);
    // The hyphen also gets zero blanks after it: being glued on both sides is read from two words,
    // the verb for the left side and the hyphen itself for the right.
    Mot* trait = W({.categorie = 180, .debut = 1, .forme = "-"}, 0);
    VerifieEspacementEntreMots(verbe, trait, nullptr);
    EXPECT_TRUE(Numeros(verbe).empty());
    EXPECT_TRUE(Numeros(trait).empty());
}

TEST_F(EspacementEntreMots, SeveralSpaces)
{
    Mot* trois = W(mot, 3);
    VerifieEspacementEntreMots(trois, W(nom), nullptr);
    // Two and three blanks share the number 400 and differ in the rest: three give flags 1 and the
    // sentence on alignment, two give flags 4 and the sentence on a single required space.
    EXPECT_EQ(Numeros(trois), (std::vector<int>{400}));
    EXPECT_EQ(Drapeaux(trois), 1);
    EXPECT_EQ(Message(trois), "Il y a plusieurs espaces à droite de "_mr + Ref(static_cast<char>(129)) +
                                  ". Si c’est pour des raisons d’alignement, il vaut habituellement mieux utiliser "
                                  "les tabulateurs."_mr);
    EXPECT_EQ(trois->DonneNombreEspaces(), 1);
    Mot* deux = W(mot, 2);
    VerifieEspacementEntreMots(deux, W(nom), nullptr);
    EXPECT_EQ(Numeros(deux), (std::vector<int>{400}));
    EXPECT_EQ(Drapeaux(deux), 4);
    EXPECT_EQ(Message(deux),
              "Il y a deux espaces à droite, alors qu’une seule espace est requise dans ce contexte."_mr);
    E().corrigerEspacesSuperflues = 0;
    Mot* sans = W(mot, 3);
    VerifieEspacementEntreMots(sans, W(nom), nullptr);
    EXPECT_TRUE(Numeros(sans).empty());
    // With the setting off the typed count is kept as well: no detection, and no silent correction
    // from 3 to 1.
    EXPECT_EQ(sans->DonneNombreEspaces(), 3);
}

TEST_F(EspacementEntreMots, TwoSpacesBeforeAPostalCode)
{
    const Tete province{.categorie = 68, .traits = {T(1415)}, .debut = 3, .forme = "Québec"};
    const Tete code{.categorie = 93, .debut = 4, .forme = "H2X 1Y4"};
    // This pair reverses the usual rule on several spaces: one blank between the province and the
    // code is reported, on the code, and the left word is brought to 2.
    Mot* un = W(province, 1);
    Mot* c1 = W(code);
    VerifieEspacementEntreMots(un, c1, nullptr);
    EXPECT_EQ(Numeros(c1), (std::vector<int>{359}));
    EXPECT_EQ(Categorie(c1), 708);
    EXPECT_EQ(un->DonneNombreEspaces(), 2);
    Mot* deux = W(province, 2);
    Mot* c2 = W(code);
    VerifieEspacementEntreMots(deux, c2, nullptr);
    // Two blanks, which give 400 between ordinary words, are accepted here.
    EXPECT_TRUE(Numeros(c2).empty());
}

TEST_F(EspacementEntreMots, PairSignsNamesAndSettings)
{
    const Tete francais{.categorie = 176, .traits = {T(1334)}, .forme = "»"};
    const Tete simple{.categorie = 176, .traits = {T(1332)}, .forme = "‘"};
    const Tete droit{.categorie = 176, .forme = "\""};
    uint8_t valeur = 0;
    NormeEspace norme = NormeEspace::aucune;
    E().espaceGuillemetsFrancais = 2;
    // The setting stays at 2 for both calls on the French quote. The region alone moves the norm,
    // from insecable in the initial region to fine in region 4.
    ASSERT_TRUE(DonneReglageEspaceSigneDouble(W(francais), 176, &valeur, &norme));
    EXPECT_EQ(valeur, 2);
    EXPECT_EQ(norme, NormeEspace::insecable);
    reglages.auteur.region = 4;
    ASSERT_TRUE(DonneReglageEspaceSigneDouble(W(francais), 176, &valeur, &norme));
    EXPECT_EQ(norme, NormeEspace::fine);
    // A quote of no kind reads as an ordinary space.
    ASSERT_TRUE(DonneReglageEspaceSigneDouble(W(droit), 176, &valeur, &norme));
    EXPECT_EQ(valeur, 6);
    // A word that is not a pair sign makes the function return false, whereas a quote without a
    // trait succeeds with the value 6.
    EXPECT_FALSE(DonneReglageEspaceSigneDouble(W(nom), 45, &valeur, &norme));
    EXPECT_STREQ(DonneNomSigne(W(francais), 176), "le guillemet français"_mr);
    EXPECT_STREQ(DonneNomSigne(W(simple), 176), "le guillemet anglais simple");
    EXPECT_STREQ(DonneNomSigne(W(droit), 176), "le guillemet droit");
    EXPECT_STREQ(DonneNomSigne(W(pointFinal), 180), "le point final");
    // A category without a name of its own falls back to a general phrase, so a message can still
    // be completed.
    EXPECT_STREQ(DonneNomSigne(W(nom), 45), "ce signe de ponctuation");
    // Inside a pair sign: the word before a closing French quote.
    reglages.auteur.region = 0;
    // The region is back to 0 for this part, since region 4 selected the thin space above and the
    // sentence expected below speaks of a non-breaking one. The setting for French quotes is still
    // 2.
    Mot* g = W(nom, 0);
    Mot* d = W(francais);
    SignaleEspacementSigneDouble(g, 45, d, 176, true, "le guillemet français"_mr);
    EXPECT_EQ(Numeros(d), (std::vector<int>{416}));
    EXPECT_EQ(Drapeaux(d), 4);
    EXPECT_EQ(Message(d), "Vos réglages demandent une espace insécable entre le mot et le guillemet français."_mr);
    EXPECT_EQ(g->DonneGenreEspace(), 1);
}

TEST_F(EspacementEntreMots, WrongKindOfSpaceOutsideItsPositionsReportsNothing)
{
    for (const int position : {-1, 4, 9}) {
        Mot* g = W(nom, 1, 0);
        Mot* d = W(deuxPoints);
        // The number 408 and the name of the sign are supplied, and the pair has an ordinary
        // blank; still, a position of -1, 4 or 9 must end the call without a detection.
        SignaleGenreEspaceErrone(g, d, 1, 408, "le deux-points", position, true, false);
        EXPECT_TRUE(Numeros(d).empty());
    }
}

namespace {

// An analyser whose token 0 opens a pair and whose token 2 closes one.
class AnalexPaires : public AnalexEssaiMot {
public:
    // The role depends on the token index and not on the text, so any quote placed at token 0
    // counts as opening. Token 1, where the following word stands, is neutral.
    int DonneRoleJeton(int32_t i) const override
    {
        return i == 0 ? JetonPhrase::kRoleOuvrant : i == 2 ? JetonPhrase::kRoleFermant : JetonPhrase::kRoleNeutre;
    }
};

}  // namespace

TEST_F(EspacementEntreMots, AnEnglishSingleQuoteGivesFlagsOne)
{
    // Declared outside the loop because each signe is given its address and the words built from
    // it consult it.
    AnalexPaires paires;
    struct Cas {
        uint16_t trait;
        const char* forme;
        int drapeaux;
    };
    const Cas cas[] = {{1332, "‘", 1}, {1331, "“", 4}, {1334, "«", 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.forme);
        LexieEssaiMot signe{&tas, 176, {T(c.trait)}};
        signe.MetsAnalex(&paires);
        Mot* ouvrant = NouveauMot(tas, signe, c.forme, 0, 0, 1);
        ouvrant->FixeEspacement(1, 0);
        // Stops the test if the word is not seen as opening, since the flags compared below would
        // then come from some other rule.
        ASSERT_TRUE(ouvrant->EstSigneOuvrant());
        Mot* suivant = W({.categorie = 45, .debut = 1, .forme = "oui"});
        VerifieEspacementEntreMots(ouvrant, suivant, nullptr);
        // Trait 1332, the single English quote, is the one expected to give 1; the double English
        // quote and the French one give 4. A missing detection would read as -1 and fail in all
        // three cases.
        EXPECT_EQ(Drapeaux(ouvrant), c.drapeaux);
        EXPECT_TRUE(Numeros(suivant).empty());
    }
}
