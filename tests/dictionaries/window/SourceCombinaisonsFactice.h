#pragma once
// The combinations work's source over the combinations engine's word
// doubles, for the tests and the benchmark: a record is the word of the
// model of its written form (without a lexicon a record keeps only its
// text); the copies of the consulted word are counted.

#include <cstdint>

#include "dictionaries/window/SourceCombinaisons.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"

namespace ouvrages_essai {

class SourceFactice : public SourceCombinaisons {
public:
    SourceFactice(const combi2::DonneesCombi* donnees, doubles_combi::ServicesMotFactices& mots)
        : SourceCombinaisons(donnees), mesMots(mots)
    {}
    Mot* DonneMot(const Fiche& fiche) override
    {
        for (auto& [lexie, modele] : mesMots.modeles)
            if (fiche.mot[0] != '\0' && modele.forme == fiche.mot) return doubles_combi::VersMot(&modele);
        return nullptr;
    }
    Mot* CopieMot(Mot* mot, Tas*) override
    {
        if (mot == nullptr) return nullptr;
        ++nbCopies;
        return mesMots.Nouveau(*doubles_combi::DeMot(mot));
    }
    bool ATrait(Mot* mot, int trait) override
    {
        return mot != nullptr && doubles_combi::DeMot(mot)->traits.count(trait) != 0;
    }
    UniChaine DonneForme(Mot* mot) override
    {
        return mot != nullptr ? UniChaine(doubles_combi::DeMot(mot)->forme.c_str(), UniChaine::kCodageMacRoman)
                              : UniChaine();
    }
    Fiche* CreeFiche(Mot* mot) override
    {
        if (mot == nullptr) return nullptr;
        auto* fiche = new Fiche;
        fiche->RemplisMotResultat(static_cast<std::int32_t>(doubles_combi::DeMot(mot)->lexie),
                                  doubles_combi::DeMot(mot)->forme.c_str(), 0, nullptr, nullptr);
        return fiche;
    }
    int nbCopies = 0;

private:
    doubles_combi::ServicesMotFactices& mesMots;
};

}  // namespace ouvrages_essai
