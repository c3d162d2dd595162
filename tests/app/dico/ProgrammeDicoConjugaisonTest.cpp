// elvorin-dico's conjugation command on the lexicon the build compiled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/dico/ExecutionDico.h"

namespace {

using dico_essai::Execute;
using dico_essai::Execution;

TEST(ProgrammeDicoConjugaison, OneTenseWithItsOptions)
{
    // No mode is given, and the forms are those of mode 0. With auxiliary 2, «être», the
    // participle agrees: --feminin gives «allée» and turns the third persons into «elle» and
    // «elles», and the plural adds its s.
    Execution e = Execute({"conjugue", "aller", "--temps", "6", "--auxiliaire", "2", "--feminin"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.sortie,
              "je suis allée\ntu es allée\nelle est allée\nns sommes allées\nvs êtes allées\nelles sont allées\n");
    Execution m = Execute({"conjugue", "manger", "--mode", "7", "--temps", "12"});
    EXPECT_EQ(m.code, 0);
    EXPECT_EQ(m.sortie.substr(0, m.sortie.find('\n')), "je vais manger");
    Execution f = Execute({"conjugue", "falloir", "--temps", "1"});
    // A verb without some persons still prints six lines, with a dash for each absent one, so the
    // line number keeps telling the person: the third is «il faut».
    EXPECT_EQ(f.sortie, "-\n-\nil faut\n-\n-\n-\n");
    Execution a = Execute({"conjugue", "aimer", "--mode", "1", "--temps", "1"});
    EXPECT_EQ(a.sortie.substr(0, a.sortie.find('\n')), "que j’aime");
}

TEST(ProgrammeDicoConjugaison, EveryBlockOfTheTabAndTheArticle)
{
    // Without a tense the command prints block after block, each under a line naming its
    // auxiliary, mode and tense. Simple tenses such as «je vais» come under auxiliary 0.
    Execution e = Execute({"conjugue", "aller"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_NE(e.sortie.find("# auxiliaire 0 mode 0 temps 1\nje vais\n"), std::string::npos);
    EXPECT_NE(e.sortie.find("# auxiliaire 2 mode 0 temps 6\nje suis allé\n"), std::string::npos);
    EXPECT_EQ(e.sortie.find("# auxiliaire 1 "), std::string::npos);  // «aller» takes «être» only
    // The option may stand before the verb as well as after it.
    Execution article = Execute({"conjugue", "--article", "manger"});
    EXPECT_EQ(article.code, 0) << article.erreurs;
    EXPECT_NE(article.sortie.find("<ouvrage>"), std::string::npos);
    // «mangeons», its ending marked after the stem the lexicon's model keeps.
    EXPECT_NE(article.sortie.find("><flexion>mange<term>ons</term></flexion>"), std::string::npos)
        << article.sortie.substr(0, 400);
}

TEST(ProgrammeDicoConjugaison, RefusalsAndWrongArguments)
{
    // Two kinds of refusal: an auxiliary the verb does not take gives 1, while tense 6 asked
    // without any auxiliary gives 2, with a message of its own instead of the usage text.
    Execution sans = Execute({"conjugue", "aller", "--temps", "6", "--auxiliaire", "1"});
    EXPECT_EQ(sans.code, 1);
    EXPECT_NE(sans.erreurs.find("pas d’auxiliaire"), std::string::npos);
    Execution refus = Execute({"conjugue", "manger", "--temps", "6"});
    EXPECT_EQ(refus.code, 2);
    EXPECT_NE(refus.erreurs.find("mode et temps refusés"), std::string::npos);
    EXPECT_EQ(Execute({"conjugue", "xqzwv"}).code, 1);
    // In turn: an option without its value, an auxiliary out of range, a mode that is not a
    // number, no verb, and an unknown option. The last argument is shown on failure to tell which
    // case it was.
    for (std::vector<std::string> a : {std::vector<std::string>{"conjugue", "manger", "--temps"},
                                       {"conjugue", "manger", "--auxiliaire", "3", "--temps", "1"},
                                       {"conjugue", "manger", "--mode", "x"},
                                       {"conjugue", "--feminin"},
                                       {"conjugue", "manger", "--autre"}}) {
        Execution r = Execute(a);
        EXPECT_EQ(r.code, 2) << a.back();
        EXPECT_NE(r.erreurs.find("usage"), std::string::npos) << a.back();
    }
}

}  // namespace
