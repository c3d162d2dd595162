#pragma once
// The 30-sense entry of the definitions benches: a definitions stream of our
// own in a definitions file installed while the object lives (the lexicon
// folder points at it, then back), and the coded text the converter reads
// (its translation, then 30 coded locutions); and the benches' timed loop of
// a "def" article.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "engine/lexicon/Lexie.h"
#include "tests/engine/lexicon/CarnetEssai.h"
#include "tests/engine/lexicon/MotDefinitionsFactice.h"

namespace banc_trente_sens {

constexpr int kEntree = 1;
constexpr int kNbSens = 30;

// A definitions stream of 30 numbered senses, each with an indicator group
// and labels, a sub-sense, word mentions and a quoted block; a block of
// locutions after every eighth.
inline std::string ArticleTrenteSens()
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

// The definitions file of the entry, installed while the object lives.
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

// The timed loop of the definitions benches: each iteration converts an
// entry with a new converter (convertis(converter) gives the generator) and
// writes its "def" article; the counters give the definitions and the
// article's length.
template <class Convertis>
void ChronometreArticle(benchmark::State& etat, Convertis convertis)
{
    int sens = 0;
    std::size_t taille = 0;
    for (auto _ : etat) {
        XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
        const std::unique_ptr<XMLGenerateurDefinitions> g = convertis(convertisseur);
        const UniChaine article = g->GenereDefinitions(2);
        benchmark::DoNotOptimize(article);
        sens = g->monNbDefinitions;
        taille = static_cast<std::size_t>(article.Longueur());
    }
    etat.counters["definitions"] = sens;
    etat.counters["article"] = static_cast<double>(taille);
}

}  // namespace banc_trente_sens
