#pragma once
// The parse's reach on a text: a window-less controller that records, for
// each sentence cell it analyses, whether the analyser handed a complete
// analysis or only the cover of the sentence, and the number of pieces of
// that cover (the nodes laid end to end over the sentence).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/corpus/CoupuresAnalyse.h"
#include "app/corrector/CtrlCorrSimple.h"

class PorteeAnalyse : public CtrlCorrSimple {
public:
    struct Resultat {
        bool complete = false;
        std::int32_t morceaux = 0;  // pieces of the last cover handed (0: none)
        std::string couverture;     // its pieces described, when asked (DecrisCouvertures)
        std::string arbre;          // the analyses handed, whole, when asked (DecrisArbres)
        // The boundaries of the last cover handed, when asked (ExpliqueCoupures).
        std::vector<CoupuresAnalyse::Coupure> coupures;
    };

    // Whether each cover is also described, piece after piece (DecrisMorceaux).
    void DecrisCouvertures(bool oui) { mesDescriptions = oui; }
    // Whether each analysis handed is also written whole (DecrisArbre), complete or not.
    void DecrisArbres(bool oui) { mesArbres = oui; }
    // Whether the boundaries of each cover are also explained
    // (CoupuresAnalyse::Explique), asked of the analyser while its chart lives.
    void ExpliqueCoupures(bool oui) { mesCoupures = oui; }

    // The cells' results by the start of each cell in the engine's text.
    std::map<std::int32_t, Resultat> DonneResultats() const;

    void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                       std::uint8_t rapportPoids) override;

    // The pieces of a cover: its first node and each node attached to it
    // under function 1, the chaining of a cover.
    static std::int32_t CompteMorceaux(const SArbre* racine);

    // The pieces of a cover, in order, separated by " | ": each one's first
    // and end token, its category and its head word's form in UTF-8 ("0-3 45 chat").
    static std::string DecrisMorceaux(SArbre* racine);

    // A tree whole: the head word's form, "/" and the node's category, then
    // its children in order in brackets, each with ":" and its function;
    // a leaf is its form and category: "chat/45[Le/53:110]".
    static std::string DecrisArbre(SArbre* noeud, int profondeur = 0);

    // The form of a node's head word in UTF-8, "?" without one.
    static std::string FormeDuNoyau(const SArbre* noeud);

private:
    mutable std::mutex monVerrou;
    std::map<std::int32_t, Resultat> mesResultats;
    bool mesDescriptions = false;
    bool mesArbres = false;
    bool mesCoupures = false;
};
