/*
 * Builds the automaton in a pool of states, mesEtats, that refer to one another by index.
 * AjouteMot keeps the last word's states open in monChemin and closes those that the next word no
 * longer shares; Fige merges a closed state with an equal one in monRegistre or registers it.
 * Termine closes the rest, lays the states out in registration order and turns the indices into
 * byte offsets.
 */
#include "base/io/EcrivainAutomateAcycliqueMin.h"

#include <stdexcept>

namespace bdx {

EcrivainAutomateAcycliqueMin::EcrivainAutomateAcycliqueMin()
{
    monChemin.push_back(NouvelEtat());
}

// Reuses a slot released by Fige before growing the pool. Growth can move the states, so a
// reference into mesEtats must not be held across this call.
uint32_t EcrivainAutomateAcycliqueMin::NouvelEtat()
{
    if (!mesLibres.empty()) {
        const uint32_t i = mesLibres.back();
        mesLibres.pop_back();
        mesEtats[i] = Etat();
        return i;
    }
    mesEtats.emplace_back();
    return static_cast<uint32_t>(mesEtats.size() - 1);
}

// Two states get the same key when finality, characters and target indices agree. Comparing
// indices is enough only because the targets have already been replaced by their registered
// equivalents, which is why Fige works from the deepest state up.
std::string EcrivainAutomateAcycliqueMin::Signature(const Etat& e) const
{
    std::string s;
    s.reserve(1 + 6 * e.transitions.size());
    s.push_back(e.final ? '\1' : '\0');
    for (const auto& [car, cible] : e.transitions) {
        s.push_back(static_cast<char>(car & 0xFF));
        s.push_back(static_cast<char>(car >> 8));
        for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>(cible >> (8 * k)));
    }
    return s;
}

void EcrivainAutomateAcycliqueMin::Fige(std::size_t profondeur)
{
    while (monChemin.size() > profondeur + 1) {
        const uint32_t fils = monChemin.back();
        monChemin.pop_back();
        Etat& e = mesEtats[fils];
        const std::string signature = Signature(e);
        const auto it = monRegistre.find(signature);
        if (it != monRegistre.end()) {
            // The parent's last transition is the one that leads to fils, because words arrive in
            // ascending order and each new branch is appended at the end.
            mesEtats[monChemin.back()].transitions.back().second = it->second;
            mesLibres.push_back(fils);
        } else {
            uint32_t nb = e.final ? 1 : 0;
            for (const auto& t : e.transitions) nb += mesEtats[t.second].nbMots;
            e.nbMots = nb;
            e.rang = static_cast<uint32_t>(mesEnregistres.size());
            mesEnregistres.push_back(fils);
            monRegistre.emplace(signature, fils);
        }
    }
}

void EcrivainAutomateAcycliqueMin::AjouteMot(std::u16string_view mot)
{
    if (jeSuisTermine) throw std::logic_error("word automaton writer: a word after the end");
    if (mot.size() > kLongueurMotMax)
        throw std::length_error("word automaton writer: a word of more than 255 UTF-16 units");
    if (monNbMots >= kNbMotsMax) throw std::length_error("word automaton writer: more than 2^24 words");
    // Strict order also refuses a duplicate. An empty word is accepted only as the first one, and
    // makes the root final.
    if (monNbMots > 0 && !(std::u16string_view(monPrecedent) < mot))
        throw std::invalid_argument("word automaton writer: words not in strictly increasing UTF-16 order");
    std::size_t commun = 0;
    while (commun < mot.size() && commun < monPrecedent.size() && mot[commun] == monPrecedent[commun]) ++commun;
    if (monNbMots == 0) commun = 0;
    // Leaves commun + 1 states on the path, so its last state is the one reached by the shared
    // prefix. After "car", "cat" shares 2 units: the state after "car" is closed and the new
    // branch starts from "ca".
    Fige(commun);
    for (std::size_t i = commun; i < mot.size(); ++i) {
        // Must come before the reference to the parent is taken, since the pool may be reallocated
        // here.
        const uint32_t nouvel = NouvelEtat();
        Etat& parent = mesEtats[monChemin.back()];
        if (parent.transitions.size() >= kNbTransitionsMax)
            throw std::length_error("word automaton writer: a state of more than 32,767 transitions");
        parent.transitions.emplace_back(mot[i], nouvel);
        monChemin.push_back(nouvel);
    }
    mesEtats[monChemin.back()].final = true;
    monPrecedent.assign(mot);
    ++monNbMots;
}

std::vector<uint8_t> EcrivainAutomateAcycliqueMin::Termine(const char identification[4])
{
    if (jeSuisTermine) throw std::logic_error("word automaton writer: ended twice");
    jeSuisTermine = true;
    Fige(0);
    // The root is frozen last, as its own state (never replaced).
    const uint32_t racine = monChemin[0];
    {
        Etat& e = mesEtats[racine];
        uint32_t nb = e.final ? 1 : 0;
        for (const auto& t : e.transitions) nb += mesEtats[t.second].nbMots;
        e.nbMots = nb;
        e.rang = static_cast<uint32_t>(mesEnregistres.size());
        mesEnregistres.push_back(racine);
    }
    // Offsets in registration order: children before their parents.
    std::vector<uint32_t> decalages(mesEnregistres.size());
    uint64_t taille = 0;
    for (std::size_t r = 0; r < mesEnregistres.size(); ++r) {
        decalages[r] = static_cast<uint32_t>(taille);
        taille += 2 + 8 * uint64_t{mesEtats[mesEnregistres[r]].transitions.size()};
        // Checked at each state: as a state takes at least 2 bytes, every offset kept is below
        // 2^24 and fits its 3-byte field.
        if (taille > kTailleEtatsMax)
            throw std::length_error("word automaton writer: state data of more than 2^24 bytes");
    }
    std::vector<uint8_t> bloc;
    bloc.reserve(12 + taille);
    auto mets = [&](uint32_t v, int n) {
        for (int k = 0; k < n; ++k) bloc.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    for (int k = 0; k < 4; ++k) bloc.push_back(static_cast<uint8_t>(identification[k]));
    mets(decalages[mesEtats[racine].rang], 4);
    mets(static_cast<uint32_t>(taille), 4);
    monNbTransitionsEcrites = 0;
    for (const uint32_t i : mesEnregistres) {
        const Etat& e = mesEtats[i];
        const auto n = static_cast<uint32_t>(e.transitions.size());
        mets((n << 1) | (e.final ? 1 : 0), 2);
        // Increments in character order, written from the largest.
        std::vector<uint32_t> increments(n);
        // A final state's own word comes before those of its subtrees. With children of 3 and 2
        // words, a final state gets increments 1 and 4, written as 4 then 1.
        uint32_t avant = e.final ? 1 : 0;
        for (uint32_t j = 0; j < n; ++j) {
            increments[j] = avant;
            avant += mesEtats[e.transitions[j].second].nbMots;
        }
        for (uint32_t j = n; j-- > 0;) {
            mets(e.transitions[j].first, 2);
            mets(increments[j], 3);
            mets(decalages[mesEtats[e.transitions[j].second].rang], 3);
        }
        monNbTransitionsEcrites += n;
    }
    monNbEtatsEcrits = static_cast<uint32_t>(mesEnregistres.size());
    mesEtats.clear();
    monRegistre.clear();
    return bloc;
}

}  // namespace bdx
