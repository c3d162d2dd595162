#pragma once
// A sentence result of the cells' tests: the codes of its detections and
// its copy of the sentence's text with the spaces that follow it. The
// controller's own result is the sentence's display record.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/IResultatPhrase.h"

class ResultatPhrase : public IResultatPhrase {
public:
    ResultatPhrase(std::string texte, std::vector<std::int32_t> codes)
        : monTexte(std::move(texte)), mesCodes(std::move(codes))
    {}

    bool ContientDetection(const std::int32_t* codes, int nbCodes) const override
    {
        if (codes == nullptr) return false;
        for (int i = 0; i < nbCodes; ++i)
            if (std::find(mesCodes.begin(), mesCodes.end(), codes[i]) != mesCodes.end()) return true;
        return false;
    }
    // Appends nb spaces of the kind (or removes up to -nb trailing blanks).
    void AjusteEspacesFin(int nb, int sorteEspace) override
    {
        if (nb > 0) {
            const char espace = sorteEspace == 1   ? static_cast<char>(202)
                                : sorteEspace == 2 ? static_cast<char>(5)
                                                   : ' ';
            monTexte.append(static_cast<std::size_t>(nb), espace);
            return;
        }
        for (; nb < 0 && !monTexte.empty() && ClasseCar(monTexte.back()) == kClasseBlanc; ++nb) monTexte.pop_back();
    }

    const std::string& DonneTexte() const { return monTexte; }
    const std::vector<std::int32_t>& DonneCodes() const { return mesCodes; }

private:
    std::string monTexte;
    std::vector<std::int32_t> mesCodes;
};
