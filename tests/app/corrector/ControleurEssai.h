#pragma once
// A controller of the pool's and the hand-out's tests: its text is a list of
// sentences made into cells, and it counts what its pipeline did for each
// cell. A sentence may be set to throw or to hold its worker until a stop.

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"

class ControleurEssai : public CtrlCorr {
public:
    explicit ControleurEssai(const std::vector<std::string>& phrases, std::int16_t sautsApres = 0)
        : mesPreparations(phrases.size())
    {
        NouvelleListeDelimiteurs();
        const CellulePhrase* precedente = nullptr;
        std::int32_t debut = 0;
        for (const std::string& p : phrases) {
            auto* c = new CellulePhrase(p.c_str(), debut, precedente, 1, sautsApres, false, this);
            AjoutePhrase(c);
            mesCellules.push_back(c);
            precedente = c;
            debut += static_cast<std::int32_t>(p.size()) + 1;
        }
        RecommenceDistribution();
    }

    void PreparePhrase(CellulePhrase* cellule, bool analysable) override
    {
        const std::size_t i = Index(cellule);
        mesPreparations[i].fetch_add(1);
        if (analysable) monNbAnalysables.fetch_add(1);
        if (i == monIndexRetenu) {
            monRetenuAtteint.store(true);
            while (!gArretAnalyse.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (i == monIndexQuiLance) throw monErreur;
        if (monPause.count() > 0) std::this_thread::sleep_for(monPause);
        CtrlCorr::PreparePhrase(cellule, analysable);
    }
    void SignaleErreurIndefinie() override { monNbIndefinies.fetch_add(1); }
    void SignaleMemoirePleine() override { monNbMemoire.fetch_add(1); }
    void SignaleErreur(std::int32_t code) override
    {
        monNbErreurs.fetch_add(1);
        monDernierCode.store(code);
    }

    std::size_t Index(const CellulePhrase* cellule) const
    {
        for (std::size_t i = 0; i < mesCellules.size(); ++i)
            if (mesCellules[i] == cellule) return i;
        throw std::logic_error("cellule inconnue");
    }

    std::vector<CellulePhrase*> mesCellules;
    std::vector<std::atomic<int>> mesPreparations;
    std::atomic<int> monNbAnalysables{0};
    std::size_t monIndexQuiLance = static_cast<std::size_t>(-1);
    int monErreur = 0;
    std::size_t monIndexRetenu = static_cast<std::size_t>(-1);
    std::atomic<bool> monRetenuAtteint{false};
    std::chrono::microseconds monPause{0};
    std::atomic<int> monNbIndefinies{0};
    std::atomic<int> monNbMemoire{0};
    std::atomic<int> monNbErreurs{0};
    std::atomic<std::int32_t> monDernierCode{0};
};

// Clears the stop flag at the start and at the end of a test.
struct RemiseArretEssai {
    RemiseArretEssai() { gArretAnalyse.store(false); }
    ~RemiseArretEssai() { gArretAnalyse.store(false); }
};
