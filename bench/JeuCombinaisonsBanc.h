#pragma once
// Combination data of the benchmarks of the dictionaries window: «logis» in
// a number of epithet records of random scores, one adjective each, written
// to a folder of the temporary directory named after the benchmark and the
// process (removed with the object), and the engine's word doubles, whose
// words of a lexeme are its model itself.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"

namespace banc_combi {

constexpr std::uint32_t kLexieLogis = 1;         // the consulted noun
constexpr std::uint32_t kPremierAdjectif = 100;  // one adjective per record

class MotsBanc : public doubles_combi::ServicesMotFactices {
public:
    Mot* DonneMotDeLexie(Analex*, std::uint32_t lexie, int categorie, Tas*) override
    {
        auto it = modeles.find(lexie);
        if (it == modeles.end()) it = modeles.emplace(lexie, Modele(lexie, categorie, "mot")).first;
        return doubles_combi::VersMot(&it->second);
    }
};

struct JeuLogis {
    std::filesystem::path dossier;
    std::unique_ptr<combi2::DonneesCombi> donnees;
    MotsBanc mots;
    doubles_combi::ServicesArticlesFactices articles;

    JeuLogis(const std::string& prefixe, int nombre, unsigned graine)
    {
        dossier =
            std::filesystem::temp_directory_path() / (prefixe + "_" + std::to_string(::getpid())) / "Combinatoire2";
        std::mt19937 alea(graine);
        ecrivain_combi::EcrivainFichiersCombi e;
        mots.Modele(kLexieLogis, 45, "logis");
        for (int i = 0; i < nombre; ++i) {
            const std::uint32_t adjectif = kPremierAdjectif + static_cast<std::uint32_t>(i);
            mots.Modele(adjectif, 51, "adjectif" + std::to_string(i));
            ecrivain_combi::CombiEcrite c;
            c.mantisse = 1 + static_cast<int>(alea() % 127);
            c.exposant = 2 + static_cast<int>(alea() % 2);
            c.racine = ecrivain_combi::N(kLexieLogis, 0);
            c.racine.Lie(combi2::R_Combi_Epit, i % 2 == 0 ? 1 : -1, ecrivain_combi::N(adjectif, 1));
            e.combis.push_back(std::move(c));
        }
        e.IndexeCombis();
        e.Lexie(0, kLexieLogis).nbCombisDico = static_cast<std::uint16_t>(nombre);
        e.Ecris(dossier);
        donnees = std::make_unique<combi2::DonneesCombi>(plat::URLFichier::DepuisChemin(dossier.string()));
    }
    ~JeuLogis() { std::filesystem::remove_all(dossier.parent_path()); }
    JeuLogis(const JeuLogis&) = delete;
    JeuLogis& operator=(const JeuLogis&) = delete;
};

}  // namespace banc_combi
