#pragma once
// The server object of "PaletteElvorin": the tool requests go to the
// application (RoutinesConnexionElvorin, the strings as Mac Roman), the
// mail checks to the engine framework's library (VerificationsCourriel.h),
// the records to the process's RegistreCorrections (or the one given).
//
// The mail checks:
// - detecteMentionPiecesJointes: detection limit 1, the mention sought
//   alone; the mention's text when one was found, else nil.
// - analyseTexteCourriel: the correction flag read then cleared; when it
//   was 0 the mention alone is sought (no limit), else a detection stops
//   the check (limit 1) and the flag becomes 1 when a sentence has one.
//   1 when a mention was found or the flag is 1, else 0.
// - detecteInterventionPourTexteCourriel: the spaces marked for the
//   analyser; the quick check seeks the mention alone (no limit), the full
//   one stops at a first detection (limit 1). Bit 1: a sentence has a
//   detection; bit 2: a mention was found.
// Each of them writes the mention (nil when none). A text over the size
// limit is answered as without detection and mention.

#include "agent/PaletteElvorinProto.h"
#include "agent/RegistreCorrections.h"

class PaletteElvorinInterface : public PaletteElvorinProto {
public:
    explicit PaletteElvorinInterface(RegistreCorrections& registre = RegistreCorrections::DuProcessus());
    ~PaletteElvorinInterface() override;
    PaletteElvorinInterface(const PaletteElvorinInterface&) = delete;
    PaletteElvorinInterface& operator=(const PaletteElvorinInterface&) = delete;

    // The owner (the agent's delegate); nothing reads it.
    PaletteElvorinInterface& initAvecID(void* proprietaire);
    void __shutdown();
    void* DonneID() const { return mID; }

    void lanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                             const UniChaine& texteur) override;
    void fermeModuleDuCourriel(const UniChaine& idCourriel) override;
    int donneEtatInstallationElvorin() override;
    int contientLangueTraitee(const UniChaine& texte) override;
    void enregistreCorrectionDuTexteur(const UniChaine& idTexteur, const UniChaine& texte) override;
    void desenregistreCorrectionDuTexteur(const UniChaine& idTexteur) override;
    int donneSiCorrectionAEteDemandee(const UniChaine& idTexteur) override;
    void enregistreCourrielTraitee(const UniChaine& idCourriel) override;
    int donneSiCourrielEstTraitee(const UniChaine& idCourriel) override;
    std::optional<UniChaine> donneTexteDerniereCorrection(const UniChaine& idTexteur) override;
    std::optional<UniChaine> detecteMentionPiecesJointes(const UniChaine& texte) override;
    int analyseTexteCourriel(const UniChaine& texte, std::optional<UniChaine>& mention,
                             std::int64_t& correction) override;
    int detecteInterventionPourTexteCourriel(const UniChaine& texte, std::int32_t analyseRapide,
                                             std::optional<UniChaine>& mention) override;

private:
    void* mID = nullptr;
    RegistreCorrections& monRegistre;
};
