#pragma once
// The senders of the text-host protocol that the browser and mail peers
// answer, one per message, each to the root object of the server named
// `nom`. Without that server, or when the call fails, nothing is sent and
// the answer is 0, false or an empty text; `envoye`, when given, says
// whether the message went. They go through the same sender as the plain
// functions of EnvoisTexoProtoTexteurOo.h.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"

class ClientTexoProtoTexteurOo {
public:
    static void InitPourCorrecteur(const std::string& nom, bool* envoye = nullptr);
    static void InitPourOutils(const std::string& nom, bool* envoye = nullptr);
    static void SynchronisePositions(const std::string& nom, bool* envoye = nullptr);
    static std::int32_t DonneDebutSelDsTexte(const std::string& nom, bool* envoye = nullptr);
    static std::int32_t DonneFinDoc(const std::string& nom, bool* envoye = nullptr);
    static std::int32_t DonneFinSelDsTexte(const std::string& nom, bool* envoye = nullptr);
    static std::int32_t DonnePosFinBoite(const std::string& nom, std::int32_t pos, bool* envoye = nullptr);
    static UniChaine DonneRetourDeCharriot(const std::string& nom, bool* envoye = nullptr);
    static void SelectionneIntervalle(const std::string& nom, std::int32_t debut, std::int32_t fin,
                                      bool* envoye = nullptr);
    static void SelectionneApresRemplace(const std::string& nom, std::int32_t n, bool* envoye = nullptr);
    static void RetourneAuTexteur(const std::string& nom, bool* envoye = nullptr);
    static void RompsLienCorrecteur(const std::string& nom, bool* envoye = nullptr);
    static bool DocEstMort(const std::string& nom, bool* envoye = nullptr);
};
