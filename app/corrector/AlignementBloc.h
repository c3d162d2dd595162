#pragma once
// The alignment of a block of host text read again with the sentences of
// the corrector: which new sentence equals which old one (a sequence
// difference over whole texts), whether that matching can be trusted, and
// where the old zone starts and ends among the new sentences.

#include <cstdint>
#include <string>
#include <vector>

class AlignementBloc {
public:
    // The similarity steps tried on each side of the expected index.
    static constexpr std::int32_t kPasSimilarite = 6;
    // The share of mapped sentences from which the matching is trusted.
    static constexpr double kPartFiable = 0.3;

    // The old sentences (texts and host offsets) and those of the block.
    AlignementBloc(const std::vector<std::string>& anciens, const std::vector<std::int32_t>& debutsAnciens,
                   const std::vector<std::string>& nouveaux, const std::vector<std::int32_t>& debutsNouveaux);

    // Aligns the block; the start or end already found is kept.
    void Aligne(bool debutDejaTrouve, bool finDejaTrouvee);

    // The new sentence most like the old one `ancien` around index e: for k
    // = 0 to 5, e + k then e - k within [min, max]; the loose test for steps
    // 0 to 2 when `tolerant`. -1 when none is alike.
    std::int32_t ChercheSemblable(std::int32_t ancien, std::int32_t e, std::int32_t min, std::int32_t max,
                                  bool tolerant) const;
    // Whether two texts are versions of one sentence (the loose test skips
    // the length check when the new one is not shorter).
    static bool Semblables(const std::string& nouveau, const std::string& ancien, bool tolerant);

    // For each new sentence the equal old one, or -1.
    std::vector<std::int32_t> maCorrespondance;
    bool estFiable = false;
    std::int32_t monDebutSuite = -1;
    std::int32_t maFinSuite = -1;
    std::int32_t monNbCorrespondances = 0;
    std::int32_t monDebutZone = -1;
    std::int32_t maFinZone = -1;
    bool debutTrouve = false;
    bool finTrouvee = false;

private:
    std::int32_t NouveauDe(std::int32_t ancien) const;
    // The new sentence that holds the middle of the old one.
    std::int32_t PlaceParMilieu(std::int32_t ancien) const;
    void CherchePar7a(bool debut);

    const std::vector<std::string>& mesAnciens;
    const std::vector<std::int32_t>& mesDebutsAnciens;
    const std::vector<std::string>& mesNouveaux;
    const std::vector<std::int32_t>& mesDebutsNouveaux;
};
