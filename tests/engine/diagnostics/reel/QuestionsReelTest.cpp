// Interrogative clauses and the negative imperative on real sentences: the
// verb node's flags, the functions of its children and the known lexemes
// the parse or the analyser would give are set by the test. Skipped without
// the compiled files.

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/Interrogatives.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

using diagnostics_reel::LexieConnueImposee;

// The flags are separate bits of a node's marks, so one node can carry several at once. 0x800 is
// set on both the verb and its interrogative word, and the tests on direct questions need it in
// both places.
constexpr uint64_t kQuestionDirecte = 0x800;
constexpr uint64_t kInversion = 0x1000;
constexpr uint64_t kEstCeQue = 0x4000;

// Common start of remark 85, kept without a final carriage return. List 2 holds exactly this text,
// while Messages gives it followed by "\r" or by one more sentence, so each test adds the ending
// it expects.
const std::string kEstCeQue85 =
    "\vGEst-ce que\vg ne s’emploie que dans une question directe. Or, la phrase présente plutôt une "
    "interrogative indirecte."_mr;

class QuestionsReel : public DiagnosticsReelEssai {
protected:
    // gtest builds a new fixture object for each test, so the factory is installed before the body
    // runs and taken back after it, even when an ASSERT ends the body early. Left installed, it
    // would still be there for tests of other fixtures.
    QuestionsReel() { InstalleFabriqueLectureDeLexie(&LectureDeLexie); }
    ~QuestionsReel() override { InstalleFabriqueLectureDeLexie(nullptr); }
    // MetsMarques replaces the whole set of marks, hence the OR with the present value: a second
    // call, as with kEstCeQue and then kInversion on «viendra», adds its flag and keeps the first.
    static void Marque(SArbre* n, uint64_t marques) { n->MetsMarques(n->DonneMarques() | marques); }
    // The detections of the word's list 2 (type, number, category, text).
    static std::vector<diagnostics_reel::Message> Liste2(const Mot* m)
    {
        std::vector<diagnostics_reel::Message> v;
        const Liste* l = m->DonneListe(2);
        // A word without a list 2 and a word whose list 2 is empty both give an empty vector, so a
        // test that expects silence need not tell them apart.
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            // The message pointer may be null, and a string cannot be built from a null pointer,
            // so an empty text takes its place. The fields follow the order of Message: text,
            // type, gravity, number, category.
            v.push_back({d->monMessage != nullptr ? d->monMessage : "", d->monType, d->maGravite, d->monNoDetection,
                         d->maCategorie});
        }
        return v;
    }

    // «Je me demande est-ce qu’il viendra.»: the clause «viendra» (flag
    // 0x4000) under «demande», its «est-ce que» child of function 141.
    struct Indirecte {
        // A member is null when its word was not found with the category asked for. The callers
        // assert all three before they use any.
        SArbre* demande;
        SArbre* viendra;
        SArbre* est;
    };
    Indirecte ConstruitIndirecte()
    {
        Analyse("Je me demande est-ce qu’il viendra."_mr);
        Indirecte i{Feuille("demande", 151), Feuille("viendra", 151), Feuille("est", 151)};
        // Returns before any flag or child is set, so a failed lookup leaves the nodes unlinked
        // and reaches the caller as a null member.
        if (i.demande == nullptr || i.viendra == nullptr || i.est == nullptr) return i;
        Marque(i.viendra, kEstCeQue);
        Avec(i.viendra, i.est, 141, 1);
        Avec(i.demande, i.viendra, 76, 2);
        return i;
    }
};

TEST_F(QuestionsReel, EstCeQueElsewhereGoesThroughListTwoWithItsSubtreeMarked)
{
    const Indirecte i = ConstruitIndirecte();
    ASSERT_TRUE(i.demande != nullptr && i.viendra != nullptr && i.est != nullptr);
    // The span starts at token 8 while «est» is token 3, so the expression falls outside the
    // clause. The next test builds the same tree with a span from 3, and that start alone turns a
    // list 2 remark into a replacement by «si».
    i.viendra->MetsEtendue(8, 10);  // «il viendra»: «est-ce que» lies before the clause's span
    const typLien haut{nullptr, i.demande, 0, 0};
    // A link holds its parent link, its node and the node's function. The clause is thus seen as
    // complement 76 of «demande», and the check can climb through haut to the governing verb.
    const typLien lien{&haut, i.viendra, 76, 0};
    VerifieInterrogatives(&lien, true);
    const auto l2 = Liste2(i.est->DonneNoyau());
    ASSERT_EQ(l2.size(), 1u);
    EXPECT_EQ(l2[0].type, 26);
    EXPECT_EQ(l2[0].gravite, 2);
    EXPECT_EQ(l2[0].numero, 85);
    EXPECT_EQ(l2[0].categorie, 529);
    EXPECT_EQ(l2[0].texte, kEstCeQue85);
    // The subtree mark of the test's name, read here on the word of the top node «est» only.
    EXPECT_TRUE(i.est->DonneNoyau()->AIndicateurs(0x10000));
    // Messages does not report what is in list 2: the remark just found there leaves this list
    // empty.
    EXPECT_TRUE(Messages(i.est).empty());
    EXPECT_TRUE(Messages(i.viendra).empty());
}

TEST_F(QuestionsReel, EstCeQueAtTheClauseStartBecomesSi)
{
    const Indirecte i = ConstruitIndirecte();
    ASSERT_TRUE(i.demande != nullptr && i.viendra != nullptr && i.est != nullptr);
    i.viendra->MetsEtendue(3, 10);  // the clause starts with «est-ce que»
    const typLien haut{nullptr, i.demande, 0, 0};
    const typLien lien{&haut, i.viendra, 76, 0};
    // The word is kept from before the call because the check swaps the node's word. DonneNoyau
    // must be called again afterwards to see «si», and this pointer then serves to prove the
    // change.
    Mot* avant = i.est->DonneNoyau();
    VerifieInterrogatives(&lien, true);
    Mot* si = i.est->DonneNoyau();
    ASSERT_NE(si, avant);
    EXPECT_TRUE(si->EstLexie(327));
    EXPECT_EQ(si->DonneCategorie(), 171);
    const auto m = Messages(i.est);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 26);
    EXPECT_EQ(m[0].numero, 85);
    EXPECT_EQ(m[0].categorie, 529);
    // Once the word is replaced, the remark is read through Messages and ends with "\r", and the
    // new word's list 2 stays empty: the remark takes one route or the other, not both.
    EXPECT_EQ(m[0].texte, kEstCeQue85 + "\r");
    EXPECT_TRUE(Liste2(si).empty());
}

TEST_F(QuestionsReel, WithoutTheWalkFlagTheIndirectQuestionSaysNothing)
{
    const Indirecte i = ConstruitIndirecte();
    ASSERT_TRUE(i.demande != nullptr && i.viendra != nullptr && i.est != nullptr);
    // With this flag the clause carries both 0x4000 and 0x1000, each of which brings a remark in
    // other tests when the second argument is true. The silence below therefore comes from the
    // false argument.
    Marque(i.viendra, kInversion);
    const typLien haut{nullptr, i.demande, 0, 0};
    const typLien lien{&haut, i.viendra, 76, 0};
    Mot* avant = i.est->DonneNoyau();
    VerifieInterrogatives(&lien, false);
    EXPECT_EQ(i.est->DonneNoyau(), avant);
    EXPECT_TRUE(Liste2(avant).empty());
    EXPECT_TRUE(Messages(i.est).empty());
    EXPECT_TRUE(Messages(i.viendra).empty());
}

// A clause that qualifies the noun before it (function 134) is a relative
// one: its «où» read as an interrogative child stays as written and nothing
// is said; the same clause as a verb's complement is an indirect question.
TEST_F(QuestionsReel, AClauseThatQualifiesTheNounBeforeItAsksNoIndirectQuestion)
{
    // Both passes use the same sentence and the same child «où». Only the node that carries the
    // clause and its function change: «ligne» with 134, then «tracez» with 76.
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative);
        Analyse("Vous tracez une ligne où vous cliquez."_mr);
        SArbre* tracez = Feuille("tracez", 151);
        SArbre* ligne = Feuille("ligne", 45);
        SArbre* cliquez = Feuille("cliquez", 151);
        // The byte 0x9d is «ù» in Mac Roman, written by hand here instead of through the _mr
        // suffix.
        SArbre* ou = Feuille("o\x9d", 18);
        ASSERT_TRUE(tracez != nullptr && ligne != nullptr && cliquez != nullptr && ou != nullptr);
        Marque(cliquez, kEstCeQue);
        Avec(cliquez, ou, 141, 1);
        SArbre* porteur = relative ? ligne : tracez;
        Avec(porteur, cliquez, relative ? 134 : 76, 2);
        const typLien haut{nullptr, porteur, 0, 0};
        // The conditional gives an int that is not a constant, and braces refuse to narrow it to
        // the 16-bit function field, hence the cast.
        const typLien lien{&haut, cliquez, static_cast<uint16_t>(relative ? 134 : 76), 0};
        Mot* avant = ou->DonneNoyau();
        VerifieInterrogatives(&lien, true);
        EXPECT_EQ(ou->DonneNoyau(), avant);
        // For the relative clause list 2 must be empty. For the complement clause it must hold
        // something, even though «où» itself is left unchanged in both passes.
        EXPECT_EQ(Liste2(avant).empty(), relative);
        EXPECT_TRUE(Messages(ou).empty());
    }
}

// Without its «est-ce que» child, the remark goes on the clause and asks to
// remove it.
TEST_F(QuestionsReel, EstCeQueWithoutItsChildAsksToRemoveIt)
{
    Analyse("Je me demande est-ce qu’il viendra."_mr);
    SArbre* demande = Feuille("demande", 151);
    SArbre* viendra = Feuille("viendra", 151);
    ASSERT_TRUE(demande != nullptr && viendra != nullptr);
    // The flag is set but no child of function 141 is attached, so the check knows of the
    // expression without having a node to replace or to mark.
    Marque(viendra, kEstCeQue);
    const typLien haut{nullptr, demande, 0, 0};
    const typLien lien{&haut, viendra, 76, 0};
    VerifieInterrogatives(&lien, true);
    const auto m = Messages(viendra);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte, kEstCeQue85 + " Il faudrait enlever le \vGest-ce que\vg.\r");
}

// «Je me demande que veut-il.»: an inversion outside a direct question, with
// «que» of node category 125 before the verb: B, then C.
TEST_F(QuestionsReel, InversionOutsideADirectQuestionWithQue)
{
    Analyse("Je me demande que veut-il."_mr);
    SArbre* demande = Feuille("demande", 151);
    SArbre* veut = Feuille("veut", 151);
    SArbre* que = Feuille("que", 0);
    ASSERT_TRUE(demande != nullptr && veut != nullptr && que != nullptr);
    // The category is imposed on the tree node, whatever reading the lookup with category 0
    // returned for the word.
    que->MetsCategorie(125);
    Marque(veut, kInversion);
    Avec(veut, que, 57, 1);
    const typLien haut{nullptr, demande, 0, 0};
    const typLien lien{&haut, veut, 76, 0};
    VerifieInterrogatives(&lien, true);
    // One call leaves two remarks on two nodes: 78 on «que» for the choice of word, and 83 on the
    // verb for the inversion.
    const auto b = Messages(que);
    ASSERT_EQ(b.size(), 1u) << Liste_(b);
    EXPECT_EQ(b[0].numero, 78);
    EXPECT_EQ(b[0].categorie, 529);
    EXPECT_EQ(b[0].texte,
              "On doit utiliser \vGce que\vg (et non seulement \vGque\vg) dans une interrogative indirecte.\r"_mr);
    const auto c = Messages(veut);
    ASSERT_EQ(c.size(), 1u) << Liste_(c);
    EXPECT_EQ(c[0].numero, 83);
    EXPECT_EQ(c[0].texte,
              "Il ne faut pas inverser le pronom personnel ici, car il ne s’agit pas d’une question directe.\r"_mr);
}

// «Pourquoi tu pars ?»: a direct question whose subject pronoun precedes
// the verb.
class QuestionDirecte : public QuestionsReel {
protected:
    // The verb with the interrogative word on its left and the subject
    // before it.
    SArbre* Construit(const char* phrase, const char* sujet, SArbre*& s)
    {
        Analyse(phrase);
        SArbre* pourquoi = Feuille("pourquoi", 18);
        s = Feuille(sujet, 113);
        SArbre* pars = Feuille("pars", 151);
        // A null return covers all three lookups, so callers need to test only the returned verb
        // before they use s.
        if (pourquoi == nullptr || s == nullptr || pars == nullptr) return nullptr;
        Marque(pars, kQuestionDirecte);
        Marque(pourquoi, kQuestionDirecte);
        // The subject is attached with a last argument of 1 even for «Pourquoi pars-tu ?», where
        // it follows the verb. The two cases of WeightFlagAndInvertedSubject thus differ by word
        // order in the sentence, not by this argument.
        Avec(pars, s, 270, 1);
        Avec(pars, pourquoi, 51, 1);
        return pars;
    }
};

TEST_F(QuestionDirecte, SubjectNotInvertedNamesThePronoun)
{
    SArbre* tu = nullptr;
    SArbre* pars = Construit("Pourquoi tu pars ?", "tu", tu);
    ASSERT_NE(pars, nullptr);
    // No parent link and function 0: the clause is the top of the tree.
    const typLien lien{nullptr, pars, 0, 0};
    // Unlike the indirect question, the direct one gets its remark with the second argument false.
    // The test with «je» gets the same number 84 with true.
    VerifieInterrogatives(&lien, false);
    const auto m = Messages(tu);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 26);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 84);
    EXPECT_EQ(m[0].categorie, 528);
    EXPECT_EQ(m[0].texte,
              "Dans une question directe, le pronom sujet \vGtu\vg doit être inversé: le placer à droite du verbe à "
              "l’aide d’un trait d’union.\r"_mr);
    EXPECT_TRUE(Messages(pars).empty());
}

TEST_F(QuestionDirecte, SubjectJeGetsTheLongWording)
{
    SArbre* je = nullptr;
    SArbre* pars = Construit("Pourquoi je pars ?", "je", je);
    ASSERT_NE(pars, nullptr);
    // Makes the word of «je» count as known lexeme 202 for the check. The object is a local, so it
    // lasts beyond the call below.
    const LexieConnueImposee connue(202, je->DonneNoyau());
    const typLien lien{nullptr, pars, 0, 0};
    VerifieInterrogatives(&lien, true);
    const auto m = Messages(je);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].numero, 84);
    EXPECT_EQ(m[0].texte,
              "Dans une question directe, le pronom sujet doit être inversé. Avec \vGje\vg, la forme euphonique du "
              "verbe est alors requise (ex.: «Par quoi commencè-je?»). Vous pouvez aussi faire précéder \vGje\vg de "
              "l’expression \vGest-ce que\vg (ex.: «Par quoi est-ce que je commence?»).\r"_mr);
}

// The weight of the tree is set to zero (flag 0x2000) before the other
// tests; a subject after the verb is no error.
TEST_F(QuestionDirecte, WeightFlagAndInvertedSubject)
{
    SArbre* tu = nullptr;
    SArbre* pars = Construit("Pourquoi tu pars ?", "tu", tu);
    ASSERT_NE(pars, nullptr);
    Marque(pars, 0x2000);
    // A weight other than zero is needed for the 0 expected below to prove that the check changed
    // it. The inversion remark still follows, so zeroing the weight does not end the check.
    pars->MetsPoids(128);
    const typLien lien{nullptr, pars, 0, 0};
    VerifieInterrogatives(&lien, true);
    EXPECT_EQ(pars->DonnePoids(), 0);
    EXPECT_EQ(Messages(tu).size(), 1u);

    SArbre* tu2 = nullptr;
    SArbre* pars2 = Construit("Pourquoi pars-tu ?", "tu", tu2);
    ASSERT_NE(pars2, nullptr);
    const typLien lien2{nullptr, pars2, 0, 0};
    VerifieInterrogatives(&lien2, true);
    EXPECT_TRUE(Messages(tu2).empty());
    EXPECT_TRUE(Messages(pars2).empty());
}

// A function outside 0, 51, 211 and 212, the infinitive, or a clause
// without flag 0x800: no remark.
TEST_F(QuestionDirecte, OnlyDirectQuestionClausesAreChecked)
{
    struct Cas {
        uint16_t fonction;
        uint16_t modes;
        bool marque;
    };
    // Each case breaks one condition and keeps the other two: function 76 in place of 0, then the
    // infinitive (mode 16), then the missing flag. Mode 1 is not imposed: it means the verb keeps
    // the mood it was read with.
    for (const Cas c : {Cas{76, 1, true}, Cas{0, 16, true}, Cas{0, 1, false}}) {
        SArbre* tu = nullptr;
        SArbre* pars = Construit("Pourquoi tu pars ?", "tu", tu);
        ASSERT_NE(pars, nullptr);
        // Clears every mark of the verb. «pourquoi» keeps its own 0x800, so the case shows that
        // the flag on the interrogative word alone is not enough.
        if (!c.marque) pars->MetsMarques(0);
        if (c.modes == 16) pars->ImposeMode(16);
        const typLien haut{nullptr, pars, 0, 0};
        // With function 76 the clause gets a parent link, here one that holds the same node. With
        // function 0 it stays at the top, with none.
        const typLien lien{c.fonction != 0 ? &haut : nullptr, pars, c.fonction, 0};
        VerifieInterrogatives(&lien, true);
        EXPECT_TRUE(Messages(tu).empty()) << c.fonction << " " << c.modes;
    }
}

// «Pourquoi Pierre part ?»: a subject that is no pronoun asks for
// «-il(s)» or «-elle(s)»; «Pourquoi tu pars ?» with «de» (lexeme 526) before
// the interrogative word only asks to check the subject's place.
TEST_F(QuestionDirecte, ANounSubjectAndAWordBeforeTheInterrogative)
{
    SArbre* tu = nullptr;
    SArbre* pars = Construit("Pourquoi tu pars ?", "tu", tu);
    ASSERT_NE(pars, nullptr);
    // Category 45 on the node makes «tu» pass for a noun subject, which spares analysing a second
    // sentence. The remark then goes to the verb, and the subject gets none.
    tu->MetsCategorie(45);
    const typLien lien{nullptr, pars, 0, 0};
    VerifieInterrogatives(&lien, true);
    EXPECT_EQ(Numeros(pars), std::vector<int>{84});
    const auto m = Messages(pars);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte, "Un pronom personnel inversé («-il(s)» ou «-elle(s)») est requis à droite du verbe.\r"_mr);
    EXPECT_TRUE(Numeros(tu).empty());

    SArbre* tu2 = nullptr;
    SArbre* pars2 = Construit("De pourquoi tu pars ?", "tu", tu2);
    ASSERT_NE(pars2, nullptr);
    SArbre* de = Feuille("de", 0);
    ASSERT_NE(de, nullptr);
    const LexieConnueImposee connue(526, de->DonneNoyau());
    // Construit does not return the interrogative word, so it is found again as the child of the
    // verb that bears 0x800. «de» is attached under it, not under the verb.
    Avec(pars2->DonneFilsSatisfaisant([](SArbre* f) { return (f->DonneMarques() & 0x800) != 0; }), de, 95, 1);
    const typLien lien2{nullptr, pars2, 0, 0};
    VerifieInterrogatives(&lien2, true);
    EXPECT_EQ(Numeros(tu2), std::vector<int>{84});
    const auto e = Messages(tu2);
    ASSERT_EQ(e.size(), 1u) << Liste_(e);
    // The number is still 84, but the gravity falls from 2 to 0 when a word precedes the
    // interrogative one.
    EXPECT_EQ(e[0].gravite, 0);
    EXPECT_TRUE(Numeros(pars2).empty());
}

// «Vous verrez qui ?»: the interrogative word after the verb.
TEST_F(QuestionsReel, InterrogativeWordAfterTheVerb)
{
    Analyse("Vous verrez qui ?");
    SArbre* vous = Feuille("vous", 113);
    SArbre* verrez = Feuille("verrez", 151);
    SArbre* qui = Feuille("qui", 114);
    ASSERT_TRUE(vous != nullptr && verrez != nullptr && qui != nullptr);
    Marque(verrez, kQuestionDirecte);
    Marque(qui, kQuestionDirecte);
    Avec(verrez, qui, 74, 2);
    Avec(verrez, vous, 270, 1);
    const typLien lien{nullptr, verrez, 0, 0};
    VerifieInterrogatives(&lien, true);
    const auto m = Messages(qui);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 34);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 166);
    EXPECT_EQ(m[0].categorie, 528);
    EXPECT_EQ(m[0].texte,
              "Le mot interrogatif doit être placé en début de phrase en inversant le sujet. Ex.: Vous verrez qui? "
              "-> Qui verrez-vous?\r"_mr);
    // The subject also stands before the verb in this direct question, yet no remark 84 is added:
    // the misplaced interrogative word is the only thing reported.
    EXPECT_TRUE(Messages(vous).empty());
}

// «Brise-la pas.»: a complement pronoun after a negative imperative without
// «ne».
TEST_F(QuestionsReel, PronounAfterANegativeImperative)
{
    Analyse("Brise-la pas.");
    SArbre* brise = Feuille("brise", 151);
    SArbre* la = Feuille("la", 148);
    SArbre* pas = Feuille("pas", 21);
    ASSERT_TRUE(brise != nullptr && la != nullptr && pas != nullptr);
    brise->ImposeMode(8);
    // The two children on the right are attached from the last word to the first, «pas» and then
    // «la», as Construit does on the left with the subject and then «pourquoi».
    Avec(brise, pas, 24, 2);
    Avec(brise, la, 74, 2);
    const typLien lien{nullptr, brise, 0, 0};
    VerifiePronomApresImperatifNegatif(&lien);
    // The tree already has the imperative, «pas» and the pronoun. Running the check once before
    // flag 0x100 is set and once after shows that this flag alone releases the remark.
    EXPECT_TRUE(Messages(brise).empty()) << "without the flag of a negation without «ne»";
    Marque(brise, 0x100);
    VerifiePronomApresImperatifNegatif(&lien);
    const auto m = Messages(brise);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 34);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 166);
    // Type 34 and number 166 are also those of the misplaced interrogative word. Only the
    // category, 533 here and 528 there, and the text tell the two remarks apart.
    EXPECT_EQ(m[0].categorie, 533);
    EXPECT_EQ(m[0].texte,
              "Un pronom complément après un verbe à l’impératif négatif est de niveau familier. Ramenez tout "
              "pronom complément devant le verbe, juste après le \vGne\vg. Ex.: Brise-la pas -> Ne la brise pas.\r"_mr);
}

TEST_F(QuestionsReel, NullLinksAndNodesDoNothing)
{
    VerifieInterrogatives(nullptr, true);
    VerifiePronomApresImperatifNegatif(nullptr);
    // A link that exists but holds no node is a separate case from a null link, and both checks
    // must accept either.
    const typLien vide{nullptr, nullptr, 0, 0};
    VerifieInterrogatives(&vide, true);
    VerifiePronomApresImperatifNegatif(&vide);
    EXPECT_FALSE(EstCategorieNoeud125(nullptr));
    EXPECT_FALSE(EstImperatifNegatifAvecPronomApres(nullptr));
}

}  // namespace
