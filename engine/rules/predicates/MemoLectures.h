#pragma once
// The answers of one self-calling word test for the positions one call has
// searched. A test that hands itself to the search of the readings starting
// where a word ends (or ending where it starts) gets the same answer for
// every reading that ends (starts) at that token: kept here by token, each
// token's readings are searched once, so that a run of ambiguous tokens
// costs as many steps as it has readings.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Analex;

class MemoLectures {
public:
    enum class Etat : uint8_t { Inconnu, Faux, Vrai };

    MemoLectures() = default;
    MemoLectures(const MemoLectures&) = delete;
    MemoLectures& operator=(const MemoLectures&) = delete;

    // What is known of the search from the token (Inconnu when it was never
    // written, and for a negative token).
    Etat Lit(int32_t jeton) const;
    void Ecris(int32_t jeton, Etat etat);

    // How many times the test was asked during the call, answered from here
    // or not.
    std::size_t DonneNbAppels() const { return monNbAppels; }
    void CompteAppel() { ++monNbAppels; }

    // The analyser whose lists the call walks (the one of its first word).
    const Analex* DonneAnalex() const { return monAnalex; }
    void MetsAnalex(const Analex* analex) { monAnalex = analex; }

private:
    // The first tokens live here, the others on the heap.
    std::array<Etat, 64> mesEtatsLocaux{};
    std::vector<Etat> mesEtatsTas;
    std::size_t monNbAppels = 0;
    const Analex* monAnalex = nullptr;
};
