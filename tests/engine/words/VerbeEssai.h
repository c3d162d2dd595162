#pragma once
// A verb record whose forms the test gives by form code, and the forms of a
// first-group verb, for the tests and benchmarks of verb readings.

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/words/Mot_Verbe.h"
#include "tests/engine/words/MotEssai.h"

// A verb record whose forms the test gives by form code; the variant-64
// forms apart.
class VerbeEssai : public LexieVerbe {
public:
    VerbeEssai(Tas* tas, std::map<int, std::string> formes, std::vector<TraitLexie> traits = {}, int32_t noLexie = 501,
               std::map<int, std::string> formes64 = {})
        : mesFormes(std::move(formes)), mesFormes64(std::move(formes64)), mesT(std::move(traits))
    {
        mesT.push_back(TraitLexie{0, 0, 0, 0});
        mesTraits = mesT.data();
        monNbTraits = static_cast<int32_t>(mesT.size());
        mesS.push_back(SememeLexie{});
        mesSememes = mesS.data();
        monNbSememes = 1;
        maCategorie = 151;
        monNoLexie = noLexie;
        monTas = tas;
    }
    int DonneFormeConjuguee(char* dest, int capacite, int& longueur, int code, int options) override
    {
        ++appels;
        const auto& table = (options & 0x40) != 0 ? mesFormes64 : mesFormes;
        const auto it = table.find(code);
        const std::string forme = it != table.end() ? it->second : std::string();
        const int n = std::min(static_cast<int>(forme.size()), capacite - 1);
        std::memcpy(dest, forme.data(), static_cast<size_t>(n));
        dest[n] = 0;
        longueur = n;
        return n > 0 ? 1 : 0;
    }
    bool TesteInitiale(const char* texte, int) const override { return texte != nullptr && texte[0] == 'h'; }

    int appels = 0;
    std::map<int, std::string> mesFormes;
    std::map<int, std::string> mesFormes64;
    std::vector<TraitLexie> mesT;
    std::vector<SememeLexie> mesS;
};

// The forms of "aimer" (first group, ending in "e" in the first person).
inline std::map<int, std::string> FormesAimer()
{
    return {{0, "aime"},
            {1, "aimes"},
            {2, "aime"},
            {3, "aimons"},
            {4, "aimez"},
            {5, "aiment"},
            {6, "aimais"},
            {8, "aimait"},
            {18, "aimai"},
            {24, "aime"},
            {26, "aime"},
            {30, "aimasse"},
            {42, "aimer"},
            {43, "aimant"},
            {44, "aim\x8E"},
            {45,
             "aim\x8E"
             "e"},
            {46, "aim\x8Es"},
            {47,
             "aim\x8E"
             "es"},
            {48, "aime"},
            {49, "aimons"},
            {50, "aimez"}};
}

inline Mot_Verbe* NouveauVerbe(Tas& tas, Lexie& lexie, const char* forme = "aime")
{
    auto* mot = new (&tas) Mot_Verbe();
    mot->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0, &lexie);
    return mot;
}
