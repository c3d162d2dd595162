/*
 * Answers which languages a word number comes from and what they are called, from one of two
 * sources. The process's own table forwards each question to DicoDiacro, while a table built by
 * hand answers from its maps. Donne prefers the installed table and falls back on the process's
 * own.
 */
#include "dictionaries/EtymologieMots.h"

#include <atomic>
#include <utility>

#include "dictionaries/DicoDiacro.h"

namespace {

std::atomic<const EtymologieMots*> gEtymologieInstallee{nullptr};

}  // namespace

const EtymologieMots& EtymologieMots::Donne()
{
    // Pairs with the release store in Installe, so a table filled before it is installed is seen
    // complete by other threads.
    if (const EtymologieMots* t = gEtymologieInstallee.load(std::memory_order_acquire); t != nullptr) return *t;
    static const EtymologieMots propre{DuFichier{}};
    return propre;
}

void EtymologieMots::Installe(const EtymologieMots* table)
{
    gEtymologieInstallee.store(table, std::memory_order_release);
}

std::vector<EtymologieMots::sLangue> EtymologieMots::DonneLangues(std::int32_t numero) const
{
    if (jeLisLeFichier) {
        bdx::ListeT<diacro::InfoLangueIndex> lues(4);
        std::vector<sLangue> langues;
        if (!DicoDiacro::DonneInstance().DonneLanguesMot(numero, lues)) return langues;
        // The fields cross over: second is the language byte and premier the origin.
        for (unsigned long i = 0; i < lues.DonneTaille(); ++i)
            langues.push_back(sLangue{lues[i].second, lues[i].premier});
        return langues;
    }
    const auto it = mesLangues.find(numero);
    return it != mesLangues.end() ? it->second : std::vector<sLangue>{};
}

std::string EtymologieMots::DonneNomLangue(std::uint8_t langue) const
{
    if (jeLisLeFichier) {
        const UniChaine nom = DicoDiacro::DonneInstance().DonneNomLangue(langue);
        return nom.PreteCString(UniChaine::kCodageUTF8);
    }
    const auto it = mesNoms.find(langue);
    return it != mesNoms.end() ? it->second : std::string();
}

void EtymologieMots::AjouteLangue(std::int32_t numero, sLangue langue)
{
    // Nothing is merged: adding the same language twice lists it twice, in order of addition.
    // MetsNomLangue, by contrast, replaces the earlier name.
    mesLangues[numero].push_back(langue);
}

void EtymologieMots::MetsNomLangue(std::uint8_t langue, std::string nom)
{
    mesNoms[langue] = std::move(nom);
}
