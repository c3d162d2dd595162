#pragma once
// The display item of a word in one recorded analysis: a summary of the
// reading (Affiche), or that summary with the word's detection messages and
// the correction they imply (AfficheErr). Items live in the analysis pool of
// the sentence's display record and are never deleted one by one;
// consecutive tokens of one word point to the same item.

#include <cstdint>

class Liste;

// Packed summary of a reading: three 32-bit words.
struct sInfoMot {
    // Word 2: the reading's indicators that the repetitions read (bits 0-6,
    // in the order of kIndicateursRepetitions), then its word class for the
    // statistics (bits 8-10).
    static constexpr std::uint64_t kIndicateursRepetitions[7] = {1024, 2048, 4096, 8192, 0x4000, 0x8000, 0x40000000};
    static constexpr std::uint32_t kRepeteApres = 1u << 0;
    static constexpr std::uint32_t kRepeteAvant = 1u << 1;
    static constexpr std::uint32_t kPhraseSeule = 1u << 2;
    static constexpr std::uint32_t kParagrapheSeul = 1u << 3;
    static constexpr std::uint32_t kSeuilTrois = 1u << 4;
    static constexpr std::uint32_t kMemeMarque = 1u << 5;
    static constexpr std::uint32_t kSeuilDeux = 1u << 6;
    static constexpr int kDecalageClasse = 8;

    std::uint32_t mots[3] = {0, 0, 0};

    // The signed word number of word 0.
    std::int32_t DonneNumero() const
    {
        const auto magnitude = static_cast<std::int32_t>(mots[0] & 0x3FFFFF);
        return (mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
    }
    int DonneCategorie() const { return static_cast<int>((mots[1] >> 21) & 0xFF); }
    int DonneClasse() const { return static_cast<int>((mots[2] >> kDecalageClasse) & 0x7); }
    bool AIndicateur(std::uint32_t bit) const { return (mots[2] & bit) != 0; }
};

// One reading covered by a merged item.
struct sMotAffiche {
    char* monTexte = nullptr;
    const void* maDefinition = nullptr;
    sInfoMot monInfo;
    std::int16_t monPremierJeton = 0;
    // One past the last token.
    std::int16_t monJetonFin = 0;
    // Original tokens with their blanks.
    std::int16_t maLongueurOrig = 0;
    // The correction with its blanks, or the original length.
    std::int16_t maLongueurCorr = 0;
};

// The corrected text of a word (Mac Roman) and where it goes.
struct sCorrectionMot {
    // Blanks after differ from the text's (count or kind).
    static constexpr std::int16_t kBlancsApresDifferent = 0x01;
    // Blanks inside differ.
    static constexpr std::int16_t kBlancsInternesDifferent = 0x02;
    // Glued to the previous word.
    static constexpr std::int16_t kColle = 0x04;
    // The reading keeps the text's blanks after it.
    static constexpr std::int16_t kGardeBlancs = 0x08;
    // A blank is added between punctuation and the next word.
    static constexpr std::int16_t kBlancAjoute = 0x10;

    char* monTexte = nullptr;
    std::int16_t maLongueur = 0;
    std::int16_t mesBlancs = 0;
    std::int16_t mesBlancsAvant = 0;
    std::int16_t monPremierJeton = 0;
    std::int16_t monJetonFin = 0;
    std::uint8_t monEspacement = 0;
    std::uint8_t monEspacementAvant = 0;
    std::int16_t mesDrapeaux = 0;
};

class Affiche {
public:
    Affiche() = default;
    virtual ~Affiche() = default;
    Affiche(const Affiche&) = delete;
    Affiche& operator=(const Affiche&) = delete;

    // Null for a plain item.
    virtual sCorrectionMot* DonneCorrection() const { return nullptr; }
    virtual Liste* DonneMessages() const { return nullptr; }

    // A merged item covers several readings (mesMots) and has no sense data.
    bool EstFusionne() const { return mesMots != nullptr; }

    // Single-word item: the reading's sense data (1: no sense).
    const void* maDefinition = nullptr;
    sInfoMot monInfo;
    // Merged item: the readings it covers in token order.
    sMotAffiche* mesMots = nullptr;
    std::int32_t monNbMotsFusionnes = 0;
};

class AfficheErr : public Affiche {
public:
    sCorrectionMot* DonneCorrection() const override { return maCorrection; }
    Liste* DonneMessages() const override { return mesMessages; }

    sCorrectionMot* maCorrection = nullptr;
    // typMessageDetection records; may be null.
    Liste* mesMessages = nullptr;
};

// One analysis recorded while its sentence is analysed (analysis pool).
struct sAnalyseEnregistree {
    const void* monArbre = nullptr;
    // The item of each token (null until the word walk gives one).
    Affiche** mesAffiches = nullptr;
    // Two lists the tree fills about itself: its discontinuities (token
    // numbers held in the cells themselves) and its inspection spans (each
    // cell points to a packed span in the analysis pool).
    Liste* mesListeArbre1 = nullptr;
    Liste* mesListeArbre2 = nullptr;
    // The tree's own messages, given by the analyser.
    Liste* mesMessagesArbre = nullptr;
    // The tree's weight byte (higher is better); once the analysis is
    // chosen, the retained mark (1 or 0).
    std::uint8_t monPoids = 0;
};
