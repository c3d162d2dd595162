#pragma once
// The messages the agent answers under the service name "PaletteElvorin",
// all two-way, and the root object that serves them to the connectors.
//
// Over the wire (platform/ipc): texts as UTF-8 (UTF-16 read as well),
// integers as 32-bit ones (a 64-bit one or a boolean read as well); an
// argument that is missing or of another kind reads as an empty text or 0,
// extra arguments are ignored. Results: an integer, a text (none for nil),
// nothing. The out arguments go back in place: the mention (a text, or
// nothing for nil) and the correction flag (64-bit).
//
// Every handler catches everything: a failure answers 0, nil or nothing
// and leaves the records as they were. An identifier over kLongueurMaxId
// characters is refused the same way (nothing recorded).

#include <cstdint>
#include <memory>
#include <optional>

#include "base/text/UniChaine.h"
#include "platform/ipc/ObjetIPC.h"

class PaletteElvorinProto {
public:
    static constexpr const char* kNomService = "PaletteElvorin";
    static constexpr int kLongueurMaxId = 1024;

    virtual ~PaletteElvorinProto();

    virtual void lanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                                     const UniChaine& texteur) = 0;
    virtual void fermeModuleDuCourriel(const UniChaine& idCourriel) = 0;
    virtual int donneEtatInstallationElvorin() = 0;
    virtual int contientLangueTraitee(const UniChaine& texte) = 0;
    virtual void enregistreCorrectionDuTexteur(const UniChaine& idTexteur, const UniChaine& texte) = 0;
    virtual void desenregistreCorrectionDuTexteur(const UniChaine& idTexteur) = 0;
    virtual int donneSiCorrectionAEteDemandee(const UniChaine& idTexteur) = 0;
    virtual void enregistreCourrielTraitee(const UniChaine& idCourriel) = 0;
    virtual int donneSiCourrielEstTraitee(const UniChaine& idCourriel) = 0;
    // None: nil.
    virtual std::optional<UniChaine> donneTexteDerniereCorrection(const UniChaine& idTexteur) = 0;
    virtual std::optional<UniChaine> detecteMentionPiecesJointes(const UniChaine& texte) = 0;
    virtual int analyseTexteCourriel(const UniChaine& texte, std::optional<UniChaine>& mention,
                                     std::int64_t& correction) = 0;
    virtual int detecteInterventionPourTexteCourriel(const UniChaine& texte, std::int32_t analyseRapide,
                                                     std::optional<UniChaine>& mention) = 0;

    // The root object of the service: every selector of the protocol to
    // `objet`. The two settings messages ("correctionAutomatiqueEstActivee",
    // "detectionPiecesManquantesEstActivee") answer 0 there: the clients
    // read those settings from the application's domain themselves.
    static std::shared_ptr<plat::ObjetIPC> CreeRacine(std::shared_ptr<PaletteElvorinProto> objet);
};
