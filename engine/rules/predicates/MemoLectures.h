#pragma once
// The answers of one self-calling word test for the readings one call has
// reached. A test that hands itself to the search of the next (or previous)
// readings meets the same reading once for each reading of the token before
// it: kept here, each reading is decided once, so that a run of ambiguous
// tokens costs as many steps as it has readings.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Mot;

class MemoLectures {
public:
    enum class Etat : uint8_t { Inconnu, EnCours, Faux, Vrai };

    MemoLectures();
    MemoLectures(const MemoLectures&) = delete;
    MemoLectures& operator=(const MemoLectures&) = delete;

    // What is known of the reading (Inconnu when it was never written).
    Etat Lit(const Mot* mot) const;
    void Ecris(const Mot* mot, Etat etat);

    // How many times the test was asked during the call, answered from here
    // or not.
    std::size_t DonneNbAppels() const { return monNbAppels; }
    void CompteAppel() { ++monNbAppels; }

private:
    struct Case {
        const Mot* mot;
        Etat etat;
    };
    std::size_t Indice(const Mot* mot) const;
    void Agrandit();

    // The first cases live here; a call that reaches more readings moves
    // them to the heap, twice as many each time.
    std::array<Case, 32> mesCasesLocales{};
    std::vector<Case> mesCasesTas;
    Case* mesCases = nullptr;
    std::size_t maCapacite = 0;
    std::size_t monNbRemplies = 0;
    std::size_t monNbAppels = 0;
};
