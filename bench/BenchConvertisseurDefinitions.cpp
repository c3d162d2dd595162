// The definitions article of an entry of 30 senses with locutions, from a
// definitions file of our own: its definitions part translated into marked
// text, converted into the articles' model and written as the "def"
// article (goal: 300 us), beside the definitions reader's own rendering of
// the same entry (DecodeDefinitions) in the same run (goal: at most twice
// its time); and the "loc" article written again from the held model
// (goal: 80 us). The reader renders its stream's locutions block; the
// converter reads 30 coded locutions of our own after the translation.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "bench/RapportRatio.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "engine/lexicon/Lexie.h"
#include "tests/engine/lexicon/CarnetEssai.h"
#include "tests/engine/lexicon/MotDefinitionsFactice.h"

namespace {

constexpr int kEntree = 1;
constexpr int kNbSens = 30;

// A definitions stream of 30 numbered senses, each with an indicator group
// and labels, a sub-sense, word mentions and a quoted block; a block of
// locutions after every eighth.
std::string ArticleTrenteSens()
{
    std::string article =
        "\x14"
        "a\xC7pd\xC8"
        "*[w";
    for (int i = 0; i < kNbSens; ++i) {
        const auto n = static_cast<char>('A' + i % 26);
        article += std::string("\x0F<") + "en parlant d’un petit animal familier, au sens propre "_mr + "[\x8A[\x8B<";
        article += std::string{0x05, 'e', 0, 0, 0x10, n};
        article += "matou, chat, petit félin domestique qui chasse les souris"_mr;
        article += std::string("\x10[\xA6") + "chatte/chats, chat de gouttière"_mr;
        article += std::string("\x11\xC7") + "Le chat dort au soleil toute la journée"_mr + "\xC8, ronronner";
        if (i % 8 == 7)
            article += std::string(
                           "\x14"
                           "cLocutions\x14") +
                       "\x0F"
                       "chat perché, chat de"_mr;
    }
    return article;
}

// The definitions file of the entry, installed for the whole run.
struct Banc {
    ServicesMotsDefinitionsFactices services;
    MotDefinitionsFactice chat;
    essai_carnet::DecodeursCarnet decodeurs;
    std::unique_ptr<essai_carnet::CarnetInstalle> carnet;
    Tas tas{65536, 65536};
    essai_carnet::LexieCarnet lexie{&tas, 45, "chat"};
    bool pret = false;

    Banc()
    {
        chat.noLexie = kEntree;
        chat.nomOuAdjectifVariable = true;
        chat.genreLexie = 21;
        chat.lemme = chat.texteEcrit = "chat";
        chat.flechies = {{{1, 1}, "chat"}, {{2, 1}, "chatte"}, {{1, 2}, "chats"}, {{2, 2}, "chattes"}};
        EcrivainCarnet ecrivain = decodeurs.NouvelEcrivain();
        pret = ecrivain.AjouteTexte(kEntree, 0x40, ArticleTrenteSens());
        if (pret) carnet = std::make_unique<essai_carnet::CarnetInstalle>(ecrivain);
    }
    // The translated text, then 30 coded locutions of our own (the
    // translation gives its locutions block as a heading of senses), each
    // with a variant and two definitions.
    std::string TexteCode()
    {
        int longueur = 0;
        const char* texte =
            carnet->Lecteur().TraduisDefinitionsEntree(kEntree, &lexie, 45, chat.EnMot(), longueur, nullptr);
        std::string code(texte, static_cast<std::size_t>(longueur));
        for (int i = 0; i < kNbSens; ++i)
            code +=
                "\x0Bl"
                "chat perch\x8E " +
                std::to_string(i) +
                "\x0B"
                "c ou \x0B"
                "C3"
                "chat de " +
                std::to_string(i) +
                "\x0B"
                "c\xCA: jeu d\xD5"
                "enfants; autre sens";
        return code;
    }
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

const UniChaine kVedette("chat", UniChaine::kCodageUTF8);

void BM_DecodeDefinitionsLecteur(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("the entry cannot be coded");
        return;
    }
    int longueur = 0;
    for (auto _ : etat) {
        const char* texte =
            b.carnet->Lecteur().DecodeDefinitions(kEntree, &b.lexie, 45, b.chat.EnMot(), longueur, nullptr, nullptr);
        benchmark::DoNotOptimize(texte);
    }
    etat.counters["texte"] = longueur;
}
BENCHMARK(BM_DecodeDefinitionsLecteur)->Unit(benchmark::kMicrosecond);

void BM_ConvertisEtGenereDefinitions(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("the entry cannot be coded");
        return;
    }
    int sens = 0;
    std::size_t taille = 0;
    for (auto _ : etat) {
        XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
        const auto g = convertisseur.ConvertisTexteCode(b.TexteCode(), kVedette);
        const UniChaine article = g->GenereDefinitions(2);
        benchmark::DoNotOptimize(article);
        sens = g->monNbDefinitions;
        taille = static_cast<std::size_t>(article.Longueur());
    }
    etat.counters["definitions"] = sens;
    etat.counters["article"] = static_cast<double>(taille);
}
BENCHMARK(BM_ConvertisEtGenereDefinitions)->Unit(benchmark::kMicrosecond);

void BM_GenereLocutions(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("the entry cannot be coded");
        return;
    }
    XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
    const auto g = convertisseur.ConvertisTexteCode(b.TexteCode(), kVedette);
    for (auto _ : etat) {
        const UniChaine article = g->GenereLocutions(2);
        benchmark::DoNotOptimize(article);
    }
    etat.counters["locutions"] = g->monNbLocutions;
}
BENCHMARK(BM_GenereLocutions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto nous = rapporteur.TempsFonction("BM_ConvertisEtGenereDefinitions");
    const auto lecteur = rapporteur.TempsFonction("BM_DecodeDefinitionsLecteur");
    if (const auto r = rapport_ratio::Ratio(nous, lecteur))
        std::printf("the definitions article takes %.2f times the reader's own rendering (goal: at most 2)\n", *r);
    return 0;
}
