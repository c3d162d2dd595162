#pragma once
// The records of the corrector window's statistics panels, filled by the
// controller: the sizes, the performance, the rows of the distributions of
// detections by class, the recurrent words and the etymology.

#include <cstdint>
#include <map>

#include "app/corrector/sStats.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

struct sStatsPanneaux {
    struct sTailles {
        // Paragraph, sentence, word, characters without spaces, characters
        // with spaces; sentences per paragraph, words per sentence,
        // characters per word; the unit phrases of the three averages.
        UniChaine noms[5];
        UniChaine moyennes[3];
        UniChaine unites[3];
        std::int32_t nbParag = 0;
        std::int32_t nbPhrases = 0;
        std::int32_t nbMots = 0;
        std::int32_t nbCarSansEsp = 0;
        std::int32_t nbCarac = 0;
    };
    struct sPerformances {
        // Errors per words, errors per 100 words, errors per sentences,
        // errors per sentence.
        UniChaine textes[4];
        double score = 1.0;
        std::int16_t niveau = 5;
    };
    struct sLigneRepartition {
        UniChaine libelle;
        UniChaine description;
        std::int32_t alertes = 0;
        std::int32_t mineures = 0;
        std::int32_t majeures = 0;
        std::int32_t corrigees = 0;
        std::int32_t prisme = 0;
    };
    struct sLigneMot {
        // Owned by the controller's cache of results.
        const InterfaceAnalexAbs::MotResultat* resultat = nullptr;
        unsigned int nombre = 0;
        sNoMotCateg cle;
    };
    struct sLangue {
        UniChaine nom;
        unsigned int nombre = 0;
    };
    struct sEtymologie {
        std::map<std::uint8_t, unsigned int> parOrigine;
        std::map<std::uint8_t, sLangue> parLangue;
    };
    // A pie of the categories or of the tenses: its slices in order, the
    // first `nbIncluses` drawn (the others present with value 0).
    struct sTarte {
        static constexpr int kNbPointesMax = 12;
        struct sPointe {
            std::int32_t valeur = 0;
            UniChaine nom;
            std::int32_t noPrisme = 0;
        };
        std::int32_t total = 0;
        std::int32_t nbPointes = 0;
        std::int32_t nbIncluses = 0;
        sPointe pointes[kNbPointesMax];
    };
};

// The panels' names of these records.
using sStatsContenu = sStatsPanneaux::sTailles;
using sStatsInfoErreur = sStatsPanneaux::sLigneRepartition;
using sStatsPerformances = sStatsPanneaux::sPerformances;
using sStatsTarte = sStatsPanneaux::sTarte;
using sStatsEtymologie = sStatsPanneaux::sEtymologie;
using sFrequenceMot = sStatsPanneaux::sLigneMot;
