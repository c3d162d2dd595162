// Lexeme forms and definitions for the dictionaries, against absolute goals:
// the feminine plural of a noun built from its stem and model (goal: 1 us per
// form), and the definitions of a 20 KB article of a definitions file of our
// own decoded into their final text (goal: 1 ms per article).

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "tests/engine/lexicon/CarnetEssai.h"
#include "tests/engine/lexicon/MotDefinitionsFactice.h"

namespace {

// A noun record with its stem and morphological code and no trait.
class LexieBanc : public Lexie {
public:
    LexieBanc(Tas* tas, int32_t codeMorpho)
    {
        monTas = tas;
        maCategorie = 45;
        monCodeMorpho = codeMorpho;
    }
};

void FormeFlechieNom(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    auto* acteur = new (&tas) LexieBanc(&tas, 2 | (7 << 4));  // model eur/rice, plural in s
    acteur->MetsForme("act", 3);
    acteur->DonneGraphie();
    char forme[256];
    int longueur = 0;
    for (auto _ : etat) {
        acteur->DonneFormeFlechie(0, 2, 2, 0, 0, forme, sizeof forme, longueur);
        benchmark::DoNotOptimize(forme);
        benchmark::DoNotOptimize(longueur);
    }
}
BENCHMARK(FormeFlechieNom);

// A definitions stream of about 20,000 bytes: numbered senses with an
// indicator group and labels, sub-senses, word mentions (some with an entry
// number, some repeating the word, some affixes) and quoted blocks.
std::string ArticleDefinitions()
{
    std::string article =
        "\x14"
        "a\xC7pd\xC8"
        "*[w";
    for (int i = 0; article.size() < 20000; ++i) {
        const auto n = static_cast<char>('A' + i % 26);
        article += std::string("\x0F<") +
                   "en parlant d’un petit animal familier, au sens propre comme au sens figuré "_mr + "[\x8A[\x8B<";
        article += std::string{0x05, 'e', 0, 0, 0x10, n};
        article += "matou, chat, -eur, petit félin domestique qui chasse les souris et les oiseaux des jardins"_mr;
        article +=
            std::string("\x10[\xA6") + "chatte/chats, chat de gouttière, animal qui ronronne quand on le caresse"_mr;
        article += std::string("\x11\xC7") + "Le chat dort au soleil toute la journée, puis il chasse la nuit"_mr +
                   "\xC8, ronronner, miauler";
        if (i % 8 == 7)
            article += std::string(
                           "\x14"
                           "cLocutions\x14") +
                       "\x0F"
                       "chat perché, chat de"_mr;
    }
    return article;
}

void DecodeDefinitionsArticle(benchmark::State& etat)
{
    ServicesMotsDefinitionsFactices services;
    MotDefinitionsFactice chat;
    chat.noLexie = 1;
    chat.nomOuAdjectifVariable = true;
    chat.genreLexie = 21;
    chat.lemme = chat.texteEcrit = "chat";
    chat.flechies = {{{1, 1}, "chat"}, {{2, 1}, "chatte"}, {{1, 2}, "chats"}, {{2, 2}, "chattes"}};
    essai_carnet::DecodeursCarnet decodeurs;
    EcrivainCarnet ecrivain = decodeurs.NouvelEcrivain();
    const std::string article = ArticleDefinitions();
    if (!ecrivain.AjouteTexte(1, 0x40, article)) {
        etat.SkipWithError("the article cannot be coded");
        return;
    }
    essai_carnet::CarnetInstalle carnet(ecrivain);
    Tas tas(65536, 65536);
    essai_carnet::LexieCarnet lexie(&tas, 45, "chat");
    int longueur = 0;
    for (auto _ : etat) {
        const char* texte = carnet.Lecteur().DecodeDefinitions(1, &lexie, 45, chat.EnMot(), longueur, nullptr, nullptr);
        benchmark::DoNotOptimize(texte);
    }
    etat.counters["source"] = static_cast<double>(article.size());
    etat.counters["texte"] = longueur;
}
BENCHMARK(DecodeDefinitionsArticle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
