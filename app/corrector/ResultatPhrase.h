#pragma once
// The analysis result of one sentence as the correction controller keeps it
// with the sentence's cell: the codes of its detections and its copy of the
// sentence's text with the spaces that follow it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/words/IResultatPhrase.h"

class ResultatPhrase : public IResultatPhrase {
public:
    ResultatPhrase(std::string texte, std::vector<std::int32_t> codes);

    bool ContientDetection(const std::int32_t* codes, int nbCodes) const override;
    // Appends nb spaces of the kind (or removes up to -nb trailing blanks).
    void AjusteEspacesFin(int nb, int sorteEspace) override;

    const std::string& DonneTexte() const { return monTexte; }
    const std::vector<std::int32_t>& DonneCodes() const { return mesCodes; }

private:
    std::string monTexte;
    std::vector<std::int32_t> mesCodes;
};
