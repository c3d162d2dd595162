// The conjugation tables of the query interface on the compiled lexicon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

// A pronoun ending with the apostrophe is written against its form.
bool EstElide(const std::string& pronom)
{
    const std::string apostrophe = "’";
    // Sizes are in UTF-8 bytes, where this apostrophe takes three. «j’» has four, so the
    // comparison starts at byte 1; «je» has two and is refused first, as the subtraction would
    // wrap around.
    return pronom.size() >= apostrophe.size() &&
           pronom.compare(pronom.size() - apostrophe.size(), apostrophe.size(), apostrophe) == 0;
}

class ConjugaisonReel : public lexique_reel::EssaiInterface {
protected:
    // The verb reading of a form (its first conjugable reading).
    std::unique_ptr<MotResultat> Verbe(const char* texte)
    {
        // Filled by the call but not used: the choice below rests on EstConjugable for each
        // reading.
        int sautes = 0, conjugable = 0;
        InterfaceAnalex::ListeMotsResultat l =
            monInterface.DonneListeFormes(UniChaine(texte, UniChaine::kCodageUTF8), &sautes, &conjugable, true, false);
        std::unique_ptr<MotResultat> r;
        // The list holds plain pointers that the caller must free, so each reading is either kept
        // or deleted. A return of 0 from EstConjugable means the reading can be conjugated.
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (!r && monInterface.EstConjugable(*l[i]) == 0)
                r.reset(l[i]);
            else
                delete l[i];
        }
        // Never null, so the tests may dereference the result at once; a form without a verb
        // reading gives an empty record and failed expectations.
        if (!r) r = std::make_unique<MotResultat>();
        return r;
    }
    // The rows as «pronoun form» texts ("" for an empty row).
    std::vector<std::string> Lignes(MotResultat& r, int aux, int mode, int temps, int accord = 0,
                                    bool pronominal = false, int* code = nullptr, int* nb = nullptr)
    {
        ListeConjugaison lignes;
        int n = 0;
        const int c = monInterface.ConjugueVerbe(r, aux, mode, temps, accord, lignes, &n, pronominal, false, 0);
        if (code != nullptr) *code = c;
        if (nb != nullptr) *nb = n;
        std::vector<std::string> v;
        for (const auto& l : lignes) {
            const std::string forme = l->maForme ? Utf8(*l->maForme) : "";
            const std::string pronom = l->monPronom ? Utf8(*l->monPronom) : "";
            // An empty row is kept, so that in the six-person tenses the index still gives the
            // person: row 2 is the third person singular even when rows 0 and 1 are empty.
            if (forme.empty())
                v.push_back("");
            else if (pronom.empty())
                v.push_back(forme);
            else
                v.push_back(pronom + (EstElide(pronom) ? "" : " ") + forme);
        }
        return v;
    }
};

using V = std::vector<std::string>;

// The reading of a form of that category.
std::unique_ptr<MotResultat> Lecture(InterfaceAnalex& interface, const char* texte, int categorie)
{
    // Works like Verbe, with the same freeing of the other readings, but chooses by category
    // number, so it can also return a reading that is not a verb.
    int sautes = 0, conjugable = 0;
    InterfaceAnalex::ListeMotsResultat l =
        interface.DonneListeFormes(UniChaine(texte, UniChaine::kCodageUTF8), &sautes, &conjugable, true, false);
    std::unique_ptr<MotResultat> r;
    for (MotResultat* m : l) {
        if (!r && m->noCateg == categorie)
            r.reset(m);
        else
            delete m;
    }
    if (!r) r = std::make_unique<MotResultat>();
    return r;
}

TEST_F(ConjugaisonReel, TheIndicativePresentOfManger)
{
    auto r = Verbe("manger");
    int code = -1, nb = -1;
    EXPECT_EQ(Lignes(*r, 0, 0, 1, 0, false, &code, &nb),
              (V{"je mange", "tu manges", "il mange", "ns mangeons", "vs mangez", "ils mangent"}));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(nb, 6);
    EXPECT_EQ(Lignes(*r, 0, 0, 3),
              (V{"je mangerai", "tu mangeras", "il mangera", "ns mangerons", "vs mangerez", "ils mangeront"}));
    EXPECT_EQ(Lignes(*r, 0, 0, 4),
              (V{"je mangeai", "tu mangeas", "il mangea", "ns mangeâmes", "vs mangeâtes", "ils mangèrent"}));
    // Agreement 3 also changes a simple tense: the third persons become «elle» and «elles».
    EXPECT_EQ(Lignes(*r, 0, 2, 1, 3), (V{"je mangerais", "tu mangerais", "elle mangerait", "ns mangerions",
                                         "vs mangeriez", "elles mangeraient"}));
}

TEST_F(ConjugaisonReel, PersonZeroElidesBeforeAVowel)
{
    auto r = Verbe("aimer");
    EXPECT_EQ(Lignes(*r, 0, 0, 1).at(0), "j’aime");
    EXPECT_EQ(Lignes(*r, 0, 1, 1).at(0), "que j’aime");
    // Here «que» elides before «il», whereas in row 0 it is the pronoun that elides before the
    // verb.
    EXPECT_EQ(Lignes(*r, 0, 1, 2).at(2), "qu’il aimât");
    EXPECT_EQ(Lignes(*r, 1, 0, 6).at(0), "j’ai aimé");
    EXPECT_EQ(Lignes(*r, 1, 0, 7).at(0), "j’avais aimé");
}

TEST_F(ConjugaisonReel, ThePasseComposeOfAllerWithEtre)
{
    auto r = Verbe("aller");
    // With «être» the plural rows take the plural whatever the option: agreement 1 gives «allée»
    // for «je» but «allées» for «ns».
    const V l = Lignes(*r, 2, 0, 6, 1);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(V(l.begin(), l.begin() + 3), (V{"je suis allée", "tu es allée", "elle est allée"}));
    EXPECT_EQ(l[3], "ns sommes allées");
    int code = -1;
    // «aller» refuses «avoir»: no rows, and code 5.
    EXPECT_TRUE(Lignes(*r, 1, 0, 6, 0, false, &code).empty());
    EXPECT_EQ(code, 5);
    int a = -1, b = -1, c = -1;
    // Both verbs return 2, so the return value does not tell the auxiliary; b does, with the
    // number ConjugueVerbe takes: 2 for «aller», 1 for «manger».
    EXPECT_EQ(monInterface.DonneChoixAuxiliaires(*r, a, b, c), 2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 0);
    auto m = Verbe("manger");
    EXPECT_EQ(monInterface.DonneChoixAuxiliaires(*m, a, b, c), 2);
    EXPECT_EQ(b, 1);
    // The forms the tab's other blocks show.
    EXPECT_EQ(Lignes(*r, 0, 0, 1), (V{"je vais", "tu vas", "il va", "ns allons", "vs allez", "ils vont"}));
    EXPECT_EQ(Lignes(*r, 0, 0, 3).at(3), "ns irons");
    // The imperative gives three rows only, so here the index is not the person.
    EXPECT_EQ(Lignes(*r, 0, 3, 1), (V{"va", "allons", "allez"}));
    // The order is masculine singular, masculine plural, feminine singular, feminine plural, which
    // is not the order of the agreement numbers, where 1 is the feminine singular.
    EXPECT_EQ(Lignes(*r, 0, 4, 5), (V{"allé", "allés", "allée", "allées"}));
    EXPECT_EQ(Lignes(*r, 0, 4, 1), (V{"allant"}));
    EXPECT_EQ(Lignes(*r, 2, 4, 6), (V{"étant allé"}));
    EXPECT_EQ(Lignes(*r, 2, 5, 5, 3), (V{"être allées"}));
    EXPECT_EQ(Lignes(*r, 2, 1, 5).at(0), "que je sois allé");
    EXPECT_EQ(Lignes(*r, 2, 2, 10).at(5), "ils seraient allés");
    EXPECT_EQ(Lignes(*r, 2, 2, 11).at(2), "il fût allé");
}

TEST_F(ConjugaisonReel, FalloirHasTheThirdPersonSingularOnly)
{
    auto r = Verbe("falloir");
    int nb = -1;
    // All six rows are there but the count is 1: it counts the forms, not the rows.
    EXPECT_EQ(Lignes(*r, 0, 0, 1, 0, false, nullptr, &nb), (V{"", "", "il faut", "", "", ""}));
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(Lignes(*r, 0, 0, 1, 1).at(2), "il faut");  // impersonal: «il» whatever the agreement
    EXPECT_EQ(Lignes(*r, 1, 0, 6, 3).at(2), "il a fallu");
}

TEST_F(ConjugaisonReel, SimpleAndCompoundTensesNeedTheirAuxiliaryChoice)
{
    auto r = Verbe("manger");
    int code = -1;
    // Code 4 is for a request that does not hold together: a compound tense without auxiliary, a
    // simple tense with one, or mode 9. Code 5 below is for a sound request that the verb itself
    // refuses.
    EXPECT_TRUE(Lignes(*r, 0, 0, 6, 0, false, &code).empty());
    EXPECT_EQ(code, 4);
    EXPECT_TRUE(Lignes(*r, 1, 0, 1, 0, false, &code).empty());
    EXPECT_EQ(code, 4);
    EXPECT_TRUE(Lignes(*r, 0, 9, 1, 0, false, &code).empty());
    EXPECT_EQ(code, 4);
    EXPECT_EQ(Lignes(*r, 2, 0, 6, 0, false, &code).size(), 0u);
    EXPECT_EQ(code, 5);  // «manger» takes no «être»
}

TEST_F(ConjugaisonReel, ANounIsNotConjugated)
{
    // «table» is also a form of the verb «tabler», so the reading is chosen by category and not by
    // its text alone.
    auto r = Lecture(monInterface, "table", 45);
    ASSERT_NE(r->noMot, 0);
    for (int mode = 0; mode <= 7; ++mode)
        for (int temps : {0, 1, 5, 6, 12}) {
            // The noun is refused before the request is checked: auxiliary 0 with tense 6 gives 3
            // here, where a verb gives 4.
            int code = -1;
            EXPECT_TRUE(Lignes(*r, 0, mode, temps, 0, false, &code).empty());
            EXPECT_EQ(code, 3) << mode << " " << temps;
        }
    EXPECT_TRUE(monInterface.DonneInfinitif(*r, false).EstVide());
    EXPECT_EQ(monInterface.EstConjugable(*r), 3);
    int a = -1, b = -1, c = -1;
    EXPECT_EQ(monInterface.DonneChoixAuxiliaires(*r, a, b, c), 1);
    MotResultat vide;
    // An empty record returns 0, which sets it apart from the noun's 1.
    EXPECT_EQ(monInterface.DonneChoixAuxiliaires(vide, a, b, c), 0);
    EXPECT_FALSE(monInterface.VerbeATrait2671(*r));
    EXPECT_FALSE(monInterface.NePeutEtrePronominal(*r));
}

TEST_F(ConjugaisonReel, TheCompoundPastTakesTheParticipleOfTheAgreementOptions)
{
    auto r = Verbe("manger");
    EXPECT_EQ(monInterface.DonneFlexionParticipe(*r, 3), 47);
    // With «avoir» the participle follows the option and not the subject: «je» stays singular
    // while the participle becomes «mangées».
    EXPECT_EQ(Lignes(*r, 1, 0, 6, 3).at(0), "j’ai mangées");
    EXPECT_EQ(Lignes(*r, 1, 0, 6, 2).at(0), "j’ai mangés");
    EXPECT_EQ(Lignes(*r, 1, 0, 6, 0).at(0), "j’ai mangé");
    auto f = Verbe("pouvoir");
    EXPECT_TRUE(monInterface.EstParticipeInvariable(*f));
    // The same agreement 3 gives 47 for «manger» but 44 here, because the participle of «pouvoir»
    // does not vary; the row therefore keeps «pu».
    EXPECT_EQ(monInterface.DonneFlexionParticipe(*f, 3), 44);
    EXPECT_EQ(Lignes(*f, 1, 0, 6, 3).at(0), "j’ai pu");
    EXPECT_FALSE(monInterface.EstParticipeInvariable(*r));
}

TEST_F(ConjugaisonReel, ThePeriphrasticTenses)
{
    auto r = Verbe("manger");
    // Mode 7 takes tenses 12 to 15 and auxiliary 0: «aller» then «venir de» in the present, then
    // both in the imperfect.
    EXPECT_EQ(Lignes(*r, 0, 7, 12).at(0), "je vais manger");
    EXPECT_EQ(Lignes(*r, 0, 7, 13).at(0), "je viens de manger");
    EXPECT_EQ(Lignes(*r, 0, 7, 14).at(3), "ns allions manger");
    EXPECT_EQ(Lignes(*r, 0, 7, 15).at(5), "ils venaient de manger");
    auto a = Verbe("aimer");
    // «de» elides before the infinitive, while the pronoun looks at the verb next to it: «je
    // viens» but «j’allais».
    EXPECT_EQ(Lignes(*a, 0, 7, 13).at(0), "je viens d’aimer");
    EXPECT_EQ(Lignes(*a, 0, 7, 14).at(0), "j’allais aimer");
    int code = -1;
    EXPECT_TRUE(Lignes(*a, 1, 7, 12, 0, false, &code).empty());
    EXPECT_EQ(code, 4);
    // Tense 16 is just past the last one of this mode and gets the same code 4 as the auxiliary
    // above.
    EXPECT_TRUE(Lignes(*a, 0, 7, 16, 0, false, &code).empty());
    EXPECT_EQ(code, 4);
}

TEST_F(ConjugaisonReel, TheInfinitiveTheCountAndTheInvertedForms)
{
    auto r = Verbe("manger");
    EXPECT_EQ(Utf8(monInterface.DonneInfinitif(*r, false)), "manger");
    EXPECT_EQ(Utf8(monInterface.DonneInfinitifVoix(*r, false)), "manger");
    // 4 indicative tenses, 2 subjunctive, the conditional (42 forms), the
    // imperative (3), the present participle, the four past participles,
    // the infinitive and the inverted forms.
    const int n = monInterface.CompteFormes(*r);
    // The fixed forms add up to 51, so the bounds 52 and 54 leave room for one to three inverted
    // forms.
    EXPECT_GE(n, 42 + 3 + 1 + 4 + 1 + 1);
    EXPECT_LE(n, 42 + 3 + 1 + 4 + 1 + 3);
    ListeConjugaison lignes;
    // Called directly, because Lignes keeps only the texts and would lose monGenreInversion.
    ASSERT_EQ(monInterface.ConjugueVerbe(*r, 0, 6, 0, 0, lignes, nullptr, false, false, 0), 0);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(Utf8(*lignes[0]->maForme), "mangé");
    EXPECT_EQ(lignes[0]->monGenreInversion, 1);
    EXPECT_EQ(lignes.back()->monGenreInversion, 3);
}

}  // namespace

namespace {

// Each row's form with its ending after a «|» (no «|» when none is marked),
// and the euphonic-form number after a «#» when it has one.
std::vector<std::string> FormesEtFins(InterfaceAnalex& interface, MotResultat& r, int aux, int mode, int temps,
                                      bool pronominal = false)
{
    ListeConjugaison lignes;
    // The returned code is not read: a refused request leaves no rows, and the comparison in the
    // test then fails.
    interface.ConjugueVerbe(r, aux, mode, temps, 0, lignes, nullptr, pronominal, false, 0);
    std::vector<std::string> v;
    for (const auto& l : lignes) {
        // The ending counts UTF-16 units from the end.
        const UniChaine u = l->maForme ? *l->maForme : UniChaine();
        const int n = u.Longueur();
        std::string forme = Utf8(u);
        // The cut is made before the change to UTF-8, where «é» takes two bytes. For «prends», six
        // units with an ending of 1, it falls after five: «prend|s». An ending of 0, or one longer
        // than the form, gives no bar.
        if (l->maLongueurTerminaison > 0 && l->maLongueurTerminaison <= n)
            forme = Utf8(u.SousChaine(0, n - l->maLongueurTerminaison)) + "|" +
                    Utf8(u.SousChaine(n - l->maLongueurTerminaison));
        if (l->monNoFormeEuphonique != 0) forme += "#" + std::to_string(l->monNoFormeEuphonique);
        v.push_back(forme);
    }
    return v;
}

}  // namespace

// The ending is what the lexicon's model adds to the stem it keeps for the
// form: «prend|s» but «pren|ons», «aim|e», the participle's ending ending a
// compound form.
TEST_F(ConjugaisonReel, TheRowsCarryTheEndingsOfTheLexiconsModel)
{
    auto prendre = Verbe("prendre");
    EXPECT_EQ(FormesEtFins(monInterface, *prendre, 0, 0, 1),
              (V{"prend|s", "prend|s", "prend", "pren|ons", "pren|ez", "prenn|ent"}));
    auto aimer = Verbe("aimer");
    EXPECT_EQ(FormesEtFins(monInterface, *aimer, 0, 0, 1),
              (V{"aim|e", "aim|es", "aim|e", "aim|ons", "aim|ez", "aim|ent"}));
    EXPECT_EQ(FormesEtFins(monInterface, *aimer, 0, 5, 1), (V{"aim|er"}));
    const V compose = FormesEtFins(monInterface, *aimer, 1, 0, 6);
    ASSERT_EQ(compose.size(), 6u);
    // The ending is counted from the end of the whole text, so the auxiliary in front does not
    // move it.
    EXPECT_EQ(compose[0], "ai aim|é");
}

// A form that does not end with the lexicon's form keeps no ending: the
// inverted forms («aimé», «aimassé») and a reflexive pronoun written after
// the imperative.
TEST_F(ConjugaisonReel, AFormThatDoesNotEndWithTheLexiconsFormHasNoEnding)
{
    auto aimer = Verbe("aimer");
    EXPECT_EQ(FormesEtFins(monInterface, *aimer, 0, 6, 0), (V{"aimé#1", "aimassé#2"}));
    auto evanouir = Verbe("évanouir");
    EXPECT_EQ(FormesEtFins(monInterface, *evanouir, 0, 3, 1, true),
              (V{"évanouis-toi", "évanouissons-nous", "évanouissez-vous"}));
    // In the indicative the reflexive pronoun stands before the verb and is part of the form
    // itself; the text still ends with the verb's form, so the ending is kept.
    EXPECT_EQ(
        FormesEtFins(monInterface, *evanouir, 0, 0, 1, true),
        (V{"m’évanou|is", "t’évanou|is", "s’évanou|it", "ns évanou|issons", "vs évanou|issez", "s’évanou|issent"}));
}

// The conjugation work's call places the direct object the agreement case
// asks in the compound forms and records its range: before the auxiliary
// («l’ai aimé», «les ai aimés»), after the participle («ai aimé qqch.»,
// which then ends with no ending of the verb), or none.
TEST_F(ConjugaisonReel, TheWorksCallPlacesTheDirectObject)
{
    auto aimer = Verbe("aimer");
    // Gives the first row as its form, the object cut out by its recorded range in brackets, and
    // the length of the ending. For «l’ai aimé» the range covers the first two units, «l’», and
    // the ending is 1. No row gives an empty text.
    const auto ligne = [&](int accord, int position) {
        ListeConjugaison lignes;
        monInterface.Conjugue(*aimer, 1, 0, 6, accord, lignes, nullptr, false, false, position);
        std::string v;
        if (lignes.empty() || !lignes[0]->maForme) return v;
        const UniChaine& f = *lignes[0]->maForme;
        v = Utf8(f) + " [" + Utf8(f.SousChaine(lignes[0]->monDebutCod, lignes[0]->maLongueurCod)) + "] " +
            std::to_string(lignes[0]->maLongueurTerminaison);
        return v;
    };
    EXPECT_EQ(ligne(0, 0), "l’ai aimé [l’] 1");
    // Agreement 2 changes both the object and the participle: «l’» becomes «les», and the ending
    // grows from «é» to «és», hence 2.
    EXPECT_EQ(ligne(2, 0), "les ai aimés [les] 2");
    EXPECT_EQ(ligne(0, 1), "ai aimé qqch. [qqch.] 0");
    EXPECT_EQ(ligne(0, 2), "ai aimé [] 1");
    // An unknown position is none; the article's query writes no object.
    EXPECT_EQ(ligne(0, 7), "ai aimé [] 1");
    ListeConjugaison lignes;
    // The same arguments as ligne(0, 0), but through ConjugueVerbe: the form comes without «l’»
    // and the object's length is 0.
    monInterface.ConjugueVerbe(*aimer, 1, 0, 6, 0, lignes, nullptr, false, false, 0);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(Utf8(*lignes[0]->maForme), "ai aimé");
    EXPECT_EQ(lignes[0]->maLongueurCod, 0);
}
