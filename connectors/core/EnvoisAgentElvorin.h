#pragma once
// The messages to the agent application, one function each, usable without
// a client: each one looks up the service "PaletteElvorin" again, sends one
// message to its root object with no time-out of its own (the connection's
// defaults) and turns the answer into a result. When the agent application
// is not running, the call fails, or the answer is not of the message's
// type, the result is the message's default: nothing happens, false, 0, an
// empty text. Strings cross as UTF-8, integers as 32-bit ones.
//
// Also the two requests for a mail message's whole text to a connector's
// text server (not the agent application).

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"

inline constexpr const char* kServiceAgentElvorin = "PaletteElvorin";
inline constexpr const char* kServiceThunderbird = "ElvorinThunderbird";

bool DetectionPiecesManquantesEstActiveeMac();
bool CorrectionAutomatiqueEstActiveeMac();
// Reduced to its low 8 bits.
std::uint8_t DonneEtatInstallationElvorinMac();
// The root object can be had; nothing is sent.
bool AgentElvorinEstValideMac();
void LanceOuvrageElvorinCocoa(const std::string& outil, std::int32_t version, const std::string& titre,
                              const std::string& texteur);
void LanceOuvrageElvorinMac(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                            const UniChaine& texteur);
void DesenregistreCorrectionDuTexteurMac(const UniChaine& id);
bool DonneSiCorrectionAEteDemandeeMac(const UniChaine& id);
void EnregistreCorrectionDuTexteurMac(const UniChaine& id, const UniChaine& texte);
bool DonneSiCourrielEstTraiteeMac(const UniChaine& id);
void EnregistreCourrielTraiteeMac(const UniChaine& id);
bool ContientLangueTraiteeMac(const UniChaine& texte);
void FermeModuleDuCourrielMac(const UniChaine& id);
UniChaine DonneTexteDerniereCorrectionMac(const UniChaine& id);
// Whether an intervention is needed; the mention the agent gives replaces
// `mention`. Default: the opposite of analyseRapide, `mention` untouched.
bool DetecteInterventionPourTexteCourrielMac(const UniChaine& texte, UniChaine& mention, bool analyseRapide);
UniChaine DetecteMentionPiecesJointesMac(const std::string& texte);

// "donneTexteDuCourriel:" with the document's identifier to the text server
// registered under `nomConnexion`; empty when there is none or it fails.
UniChaine DonneTexteDuCourrielMac(const std::string& nomConnexion, const std::string& idDocument);
UniChaine DonneTexteDuCourrielThunderbirdMac(const std::string& idDocument);
