#pragma once
// The client of the text-host protocol (TexoProtoTexteurOo.h): one plain
// function a message, each sending it to the root object of the server
// registered under `nom` on this machine (null: no server) and answering
// the reply, or its default when the server is absent, goes away during
// the call, fails, or answers a value of another type: integers 0,
// DocEstMortMac true, other flags false, a caller's buffer holding a 0
// unit first, a length 0, a reply string absent. Nothing is kept between
// calls but the transport's open connections: each call looks its server
// up again, a connection found dead is made again. No call is retried; the
// waits are the transport's (60 s). Main thread only.
//
// A reply longer than the caller's buffer is cut to the buffer: 256 units
// for names and titles, fin − debut + 1 units (at least one) for blocks
// and selections. A copied reply is followed by a 0 unit when it leaves
// room for one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/ValeurIPC.h"
#include "platform/strings/UniChar.h"

// Sends `selecteur` with `arguments` to the root object of `nom`; the reply
// in `resultat`. False when nothing could be sent or the call failed.
bool EnvoieTexoProto(const char* nom, const char* selecteur, std::vector<plat::ValeurIPC> arguments,
                     plat::ValeurIPC* resultat = nullptr);
// A reply read as the protocol's integer or string: false for a value of
// another kind.
bool LisEntierTexoProto(const plat::ValeurIPC& v, std::int32_t& entier);
bool LisTexteTexoProto(const plat::ValeurIPC& v, std::u16string& texte);

// ---- Messages without answer.
void InitPourCorrecteurMac(const char* nom);
void InitPourOutilsMac(const char* nom);
void ITexteurMac(const char* nom);
void SynchronisePositionsMac(const char* nom);
void RompsLienCorrecteurMac(const char* nom);
void RompsLienTexteurMac(const char* nom);
void RetourneAuTexteurMac(const char* nom);
void SuspendsMac(const char* nom);
void SelectionneIntervalleMac(const char* nom, std::int32_t debut, std::int32_t fin);
void SelectionneApresRemplaceMac(const char* nom, std::int32_t longueur);
// Sends the `nombre` units.
void RemplaceMotMac(const char* nom, const UniChar* unites, std::int32_t nombre);
// Sends fin − debut + delta units (none when that is not positive).
void CorrigeDansTexteurMac(const char* nom, std::int32_t debut, std::int32_t fin, std::int32_t delta,
                           const UniChar* unites);

// ---- Integer and flag answers.
std::int32_t DonneFinDocMac(const char* nom);
std::int32_t DonneDebutSelDsTexteMac(const char* nom);
std::int32_t DonneFinSelDsTexteMac(const char* nom);
std::int32_t TailleBlocDeTexteMac(const char* nom);
std::int32_t DonnePosFinBoiteMac(const char* nom, std::int32_t position);
bool PermetsRetourDeCharriotMac(const char* nom);
bool DocEstMortMac(const char* nom);
// Sends fin − debut + 1 units: the range's fin − debut units and a 0 unit
// (`unites` holds at least the range's units; the 0 is added here).
bool PeutCorrigerMac(const char* nom, std::int32_t debut, std::int32_t fin, const UniChar* unites);

// ---- Texts into a caller's buffer of max(1, fin − debut + 1) units.
void DonneBlocMac(const char* nom, UniChar* tampon, std::int32_t debut, std::int32_t fin);
void DonneTexteSelectionnayMac(const char* nom, UniChar* tampon, std::int32_t debut, std::int32_t fin);
// Into a buffer of texoproto::kTailleNom units; the units copied in
// `longueur`.
void DonneTitreDocMac(const char* nom, UniChar* tampon, std::int32_t& longueur);

// ---- The reply string itself (absent: no server, a failure or another
// kind of value).
std::optional<std::u16string> DonneRetourDeCharriotMac(const char* nom);
std::optional<std::u16string> DonneListePosFinBoiteMac(const char* nom);
std::optional<std::u16string> DonneSelectionMac(const char* nom);

// ---- The office suite's factory ("ServeurTexoOo"): the new server's name
// into a buffer of texoproto::kTailleNom units, its length in `longueur`.
void CreeInterfaceTexteurOpenOfficeWriterMac(UniChar* tampon, std::int32_t& longueur);
void CreeInterfaceTexteurOpenOfficeCalcMac(UniChar* tampon, std::int32_t& longueur);
void CreeInterfaceTexteurOpenOfficeImpressMac(UniChar* tampon, std::int32_t& longueur);
void CreeInterfaceTexteurOpenOfficeDrawMac(UniChar* tampon, std::int32_t& longueur);
