#pragma once
// A main word list of our own for the tests of its searches: the words'
// automaton followed by their records, written by the lists' writers into a
// file, and a receiver that waits for the proposals of the search thread.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/io/EcrivainAutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/io/InfoPourFormeDico.h"
#include "base/text/TamponMemoire.h"
#include "dictionaries/RechercheDico.h"

namespace liste_essai {

inline UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

inline std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// One record of a word: lexeme, representative (0: itself), category,
// frequency, booleens, codes.
struct Fiche {
    uint32_t noMot;
    uint32_t representant;
    uint32_t categ;
    uint32_t freq;
    uint32_t booleens;
    std::vector<uint8_t> codes;
};

// Writes the file: the words in UTF-16 order, record i being the word of
// rank i's.
inline void EcrisListe(const std::string& chemin, const std::map<std::u16string, std::vector<Fiche>>& mots)
{
    bdx::EcrivainAutomateAcycliqueMin automate;
    bdx::EcrivainFichierIndexe table;
    for (const auto& [mot, fiches] : mots) {
        automate.AjouteMot(mot);
        bdx::TamponMemoire t(64);
        for (const Fiche& f : fiches) {
            bdx::InfoPourFormeDico info;
            info.monNoMot = f.noMot;
            info.monNoMotRepresentant = f.representant != 0 ? f.representant : f.noMot;
            info.maCateg = f.categ;
            info.maFreq = f.freq;
            info.booleens = f.booleens;
            for (uint8_t c : f.codes) info.mesNosFlexions.AjouteFin(c);
            info.Ecris(t);
        }
        const unsigned char* d = t.DonneDonnees();
        table.AjouteEnregistrement(fiches.size(), std::vector<uint8_t>(d, d + t.DonneTaille()));
    }
    std::vector<uint8_t> octets = automate.Termine();
    const std::vector<uint8_t> fin = table.Termine();
    octets.insert(octets.end(), fin.begin(), fin.end());
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// Keeps the last proposals; Attends waits for the next call.
class Receveur : public bdx::ReceveurRechercheDico {
public:
    void RecoisResultatsRecherche(bdx::RechercheDico*, const UniChaine& motif,
                                  const bdx::ListeInfoPourFormeDico& resultats) override
    {
        std::lock_guard<std::mutex> verrou(monMutex);
        monMotif = motif;
        mesResultats = resultats;
        ++monNbAppels;
        maCondition.notify_all();
    }
    // True when a call came (after `avant` calls) within 10 s.
    bool Attends(int avant)
    {
        std::unique_lock<std::mutex> verrou(monMutex);
        return maCondition.wait_for(verrou, std::chrono::seconds(10), [&] { return monNbAppels > avant; });
    }
    // True when the proposals of that text came within 10 s.
    bool AttendsMotif(const char* motif)
    {
        std::unique_lock<std::mutex> verrou(monMutex);
        return maCondition.wait_for(verrou, std::chrono::seconds(10), [&] { return Utf8(monMotif) == motif; });
    }
    int DonneNbAppels()
    {
        std::lock_guard<std::mutex> verrou(monMutex);
        return monNbAppels;
    }
    std::vector<std::string> Formes()
    {
        std::lock_guard<std::mutex> verrou(monMutex);
        std::vector<std::string> v;
        for (unsigned long i = 0; i < mesResultats.DonneTaille(); ++i) v.push_back(Utf8(mesResultats[i].maForme));
        return v;
    }
    bdx::ListeInfoPourFormeDico Resultats()
    {
        std::lock_guard<std::mutex> verrou(monMutex);
        return mesResultats;
    }
    UniChaine Motif()
    {
        std::lock_guard<std::mutex> verrou(monMutex);
        return monMotif;
    }

private:
    std::mutex monMutex;
    std::condition_variable maCondition;
    int monNbAppels = 0;
    UniChaine monMotif;
    bdx::ListeInfoPourFormeDico mesResultats{16};
};

}  // namespace liste_essai
