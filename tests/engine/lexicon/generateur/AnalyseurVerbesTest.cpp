/*
 * Checks that verb forms are cut into stems and numbered ending classes, and that the resulting
 * class lists become conjugation models and lookup tables. The first tests build verbs by hand and
 * call the static functions. A later one fills a lexicon from Hunspell files and runs a whole
 * analysis, then asks for verbs, models and tables. Endings and forms are compared as Mac Roman
 * bytes, so accented literals go through MR first.
 */
#include "engine/lexicon/generateur/AnalyseurVerbes.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

CodesVerbaux Codes(std::initializer_list<int> liste)
{
    CodesVerbaux c;
    for (int i : liste) c.set(static_cast<std::size_t>(i));
    return c;
}

std::string MR(const std::u32string& u)
{
    static const ConvertisseurMacRoman c;
    std::string s;
    c.Convertis(u, s);
    return s;
}

// Sets the lemma, the category and the forms, in the order given; 151 is the category under which
// the lexicon test below looks up aimer.
LexemeSource Verbe(const std::u32string& lemme, std::vector<std::pair<std::u32string, CodesVerbaux>> formes)
{
    LexemeSource lx;
    lx.lemme = MR(lemme);
    lx.categorie = 151;
    for (auto& [f, c] : formes) {
        FormeSource fs;
        fs.forme = MR(f);
        fs.codes = c;
        lx.formes.push_back(fs);
    }
    return lx;
}

TEST(AnalyseurVerbesTest, ClassesDesTerminaisons)
{
    EXPECT_EQ(AnalyseurVerbes::ClasseDeTerminaison(MR(U"assé")), 5);
    EXPECT_EQ(AnalyseurVerbes::ClasseDeTerminaison(MR(U"è")), 12);
    EXPECT_EQ(AnalyseurVerbes::ClasseDeTerminaison(""), kClasseTerminaisonVide);
    EXPECT_EQ(AnalyseurVerbes::ClasseDeTerminaison("xyz"), -1);
    EXPECT_EQ(AnalyseurVerbes::NomDeClasse(12), MR(U"è"));
    EXPECT_EQ(AnalyseurVerbes::NomDeClasse(4), "");
}

// jeter: every form is a stem followed by a named ending, and the class of
// that ending carries exactly the form's codes; jet- takes most forms.
TEST(AnalyseurVerbesTest, DecoupeUnVerbeEnRadicaux)
{
    LexemeSource jeter = Verbe(U"jeter", {{U"jeter", Codes({42})},
                                          {U"jetons", Codes({3, 49})},
                                          {U"jetez", Codes({4, 50})},
                                          {U"jeté", Codes({44})},
                                          {U"jette", Codes({0, 2, 24, 26, 48})},
                                          {U"jettent", Codes({5, 29})},
                                          {U"jetterai", Codes({12})}});
    VerbeCompile v = AnalyseurVerbes::Decoupe(jeter);
    ASSERT_GE(v.radicaux.size(), 2u);
    // Four forms fit jet- (er, ons, ez, é), while jette, jettent and jetterai need the doubled t,
    // so jet- comes first.
    EXPECT_EQ(v.radicaux[0].radical, "jet");
    // Joins each stem to the name of each of its classes, for example jet + é with code 44.
    // Comparing whole maps catches a lost form, an invented one and a wrong code alike.
    std::map<std::string, CodesVerbaux> recomposees;
    for (const RadicalVerbe& r : v.radicaux)
        for (const auto& [classe, codes] : r.classes)
            recomposees[r.radical + AnalyseurVerbes::NomDeClasse(classe)] |= codes;
    std::map<std::string, CodesVerbaux> attendues;
    for (const FormeSource& f : jeter.formes) attendues[f.forme] = f.codes;
    EXPECT_EQ(recomposees, attendues);
    EXPECT_EQ(v.nbFormesEntieres, 0);
}

TEST(AnalyseurVerbesTest, UneFormeSansTerminaisonNommeeResteEntiere)
{
    LexemeSource lx = Verbe(U"ouïr", {{U"ouïr", Codes({42})}, {U"oyez", Codes({50})}});
    VerbeCompile v = AnalyseurVerbes::Decoupe(lx);
    // "ouïr": ou + ïr is not an ending; ouï + r neither: the whole form.
    bool entiere = false;
    // A form kept whole appears as a stem whose one class is the empty ending; a stem with further
    // classes does not count.
    for (const RadicalVerbe& r : v.radicaux)
        entiere |= r.classes.size() == 1 && r.classes.count(kClasseTerminaisonVide) == 1;
    EXPECT_TRUE(entiere);
    EXPECT_GE(v.nbFormesEntieres, 1);
}

// Models: shared by equal class lists, the most used first among
// 374/490/634/725, the personal ones from their model verbs.
TEST(AnalyseurVerbesTest, NumeroteLesModelesEtConstruitLesParadigmes)
{
    CorrespondancesLexique c;
    c.Lis(DossierCorrespondances());
    LexiqueSource lexique(c);
    LecteurHunspell l;
    l.LisAffixes(DossierMini() + "/mini.aff");
    l.LisDictionnaire(DossierMini() + "/mini.dic");
    ExpanseurHunspell e(l);
    // The lexicon must be full before Analyse reads it: each expanded form enters through this
    // callback.
    e.ExpanseTout([&](const FormeExpansee& f) { lexique.Ajoute(f); });

    AnalyseurVerbes a;
    // Read before Analyse, which looks for the verb of each numbered line.
    a.LisModelesPersonnels(EcrisFichierTest("modeles_test.txt", "28 aimer\n36 *ger\n77 rendre\n"));
    a.Analyse(lexique);
    ASSERT_EQ(a.DonneVerbes().size(), 3u);  // aimer, être, manger
    const VerbeCompile* aimer = a.Cherche(lexique.Cherche("aimer", 151));
    ASSERT_NE(aimer, nullptr);
    ASSERT_EQ(aimer->radicaux.size(), 1u);
    EXPECT_EQ(aimer->radicaux[0].radical, "aim");
    EXPECT_NE(AnalyseurVerbes::IndexModele(aimer->radicaux[0].modele), 0);
    const ListeClasses* liste = a.DonneListe(aimer->radicaux[0].modele);
    ASSERT_NE(liste, nullptr);
    // \x89 is â in Mac Roman, and the escape ends at m because m is no hexadecimal digit; a letter
    // from a to f there would be absorbed into it. Code 21 thus gives aim + âmes.
    EXPECT_EQ(liste->at(AnalyseurVerbes::ClasseDeTerminaison("\x89mes")), Codes({21}));  // âmes

    // Personal models 28 (aimer) and 36 (the first verb in -ger); 77 has no verb.
    ASSERT_NE(a.DonneListe(28), nullptr);
    EXPECT_EQ(*a.DonneListe(28), *liste);
    EXPECT_NE(a.DonneListe(36), nullptr);
    EXPECT_EQ(a.DonneListe(77), nullptr);
    // Index 2 is the third line of the file: the entry for 77 stays in the list, with a null verb.
    EXPECT_EQ(a.DonneModelesPersonnels()[2].trouve, nullptr);

    // The paradigm tables answer the class of a form code.
    int16_t classe = 0;
    EXPECT_TRUE(TrouveClasseForme(a.DonneTables(), nullptr, 21, aimer->radicaux[0].modele, classe));
    EXPECT_EQ(classe, AnalyseurVerbes::ClasseDeTerminaison("\x89mes"));
    // Ecris runs once for the address and once for the length, so both calls must give the same
    // bytes.
    auto relues = TablesParadigmes::Lis(a.DonneTables().Ecris().data(), a.DonneTables().Ecris().size());
    ASSERT_NE(relues, nullptr);
    EXPECT_TRUE(TrouveClasseForme(*relues, nullptr, 21, 28, classe));
}

TEST(AnalyseurVerbesTest, RefuseUnFichierDeModelesMalForme)
{
    // Each case takes a new analyser, so a number kept from an earlier read cannot cause the
    // refusal. The number 78 is refused, though 77 was accepted above.
    AnalyseurVerbes a;
    EXPECT_THROW(a.LisModelesPersonnels(EcrisFichierTest("modeles_faux_test.txt", "78 aimer\n")), ErreurSourceLexique);
    AnalyseurVerbes b;
    // Both lines are well formed; the refusal comes from 28 being given twice.
    EXPECT_THROW(b.LisModelesPersonnels(EcrisFichierTest("modeles_faux_test.txt", "28 aimer\n28 finir\n")),
                 ErreurSourceLexique);
    AnalyseurVerbes d;
    EXPECT_THROW(d.LisModelesPersonnels(EcrisFichierTest("modeles_faux_test.txt", "28\n")), ErreurSourceLexique);
}

}  // namespace
