#pragma once
// The text-host protocol that the connectors inside the office suite, the
// browser and the mail composer answer: one named text server a document,
// reached by its registered name on this machine, and the office suite's
// factory server that opens one on its current document. This header is
// the contract both ends keep: the selectors, the argument and result types
// and what the client takes when a server is absent or fails.
//
// Positions are signed 32-bit indices of UTF-16 units of the text as the
// server presents it; a range is [debut, fin). Texts travel as UTF-16
// strings. A text that stands for a range carries one unit more than the
// range (the range's units and a 0 unit).

#include <cstdint>

namespace texoproto {

// ---- Selectors of a document's text server.
// No argument, integer answer (ignored by the client).
inline constexpr const char kInitPourCorrecteur[] = "initPourCorrecteur";
inline constexpr const char kInitPourOutils[] = "initPourOutils";
inline constexpr const char kITexteur[] = "iTexteur";
inline constexpr const char kSynchronisePositions[] = "synchronisePositions";
inline constexpr const char kSuspends[] = "suspends";
inline constexpr const char kRompsLienCorrecteur[] = "rompsLienCorrecteur";
inline constexpr const char kRompsLienTexteur[] = "rompsLienTexteur";
inline constexpr const char kRetourneAuTexteur[] = "retourneAuTexteur";
// No argument, integer answer.
inline constexpr const char kDonneFinDoc[] = "donneFinDoc";
inline constexpr const char kDonneDebutSelDsTexte[] = "donneDebutSelDsTexte";
inline constexpr const char kDonneFinSelDsTexte[] = "donneFinSelDsTexte";
inline constexpr const char kTailleBlocDeTexte[] = "tailleBlocDeTexte";
inline constexpr const char kPermetsRetourDeCharriot[] = "permetsRetourDeCharriot";  // non-zero: yes
inline constexpr const char kDocEstMort[] = "docEstMort";                            // non-zero: gone
inline constexpr const char kDonneIdDocument[] = "donneIdDocument";                  // never sent
// (int position) → int: end of the text box holding the position.
inline constexpr const char kDonnePosFinBoite[] = "donnePosFinBoite:";
// (int debut, int fin, string of fin − debut + 1 units) → int, non-zero:
// the range may be replaced.
inline constexpr const char kPeutCorriger[] = "peutCorriger:to:with:";
// (int debut, int fin), (int longueur), (string): integer answer ignored.
inline constexpr const char kSelectionneIntervalle[] = "selectionneIntervalle:to:";
inline constexpr const char kSelectionneApresRemplace[] = "selectionneApresRemplace:";
inline constexpr const char kRemplaceMot[] = "remplaceMot:";
// (int debut, int fin, int delta, string of fin − debut + delta units).
inline constexpr const char kCorrigeDansTexteur[] = "corrigeDansTexteur:to:delta:with:";
// String answers.
inline constexpr const char kDonneBloc[] = "donneBloc:to:";                            // (debut, fin)
inline constexpr const char kDonneTexteSelectionnay[] = "donneTexteSelectionnay:to:";  // (debut, fin)
inline constexpr const char kDonneSelection[] = "donneSelection";
inline constexpr const char kDonneRetourDeCharriot[] = "donneRetourDeCharriot";
// The ends of every text box, ascending, each in decimal followed by ",".
inline constexpr const char kDonneListePosFinBoite[] = "donneListePosFinBoite";
inline constexpr const char kDonneTitreDoc[] = "donneTitreDoc";
inline constexpr const char kDonneTexteDuCourriel[] = "donneTexteDuCourriel:";  // (string identifier)

// ---- The office suite's factory server: no argument, the new server's
// name (made with kFormatServeurOo from the document's number).
inline constexpr const char kNomFabriqueOo[] = "ServeurTexoOo";
inline constexpr const char kFormatServeurOo[] = "ElvorinOpenOffice%d";
inline constexpr const char kCreeWriter[] = "creeInterfaceTexteurOpenOfficeWriter";
inline constexpr const char kCreeCalc[] = "creeInterfaceTexteurOpenOfficeCalc";
inline constexpr const char kCreeImpress[] = "creeInterfaceTexteurOpenOfficeImpress";
inline constexpr const char kCreeDraw[] = "creeInterfaceTexteurOpenOfficeDraw";
// No answer: asked to stop; (any object) written nowhere.
inline constexpr const char kQuitte[] = "quitte";
inline constexpr const char kLog[] = "log:";

// ---- The office suite's document kinds (the agents' kind codes).
inline constexpr int kSorteCalc = 32;
inline constexpr int kSorteDraw = 33;
inline constexpr int kSorteImpress = 34;
inline constexpr int kSorteWriter = 35;

// ---- What the client takes when the server is absent, gone during the
// call or answers a value of another type.
inline constexpr std::int32_t kEntierParDefaut = 0;
inline constexpr bool kDocEstMortParDefaut = true;
inline constexpr bool kDrapeauParDefaut = false;
// Names and titles are read into buffers of this many UTF-16 units.
inline constexpr int kTailleNom = 256;

}  // namespace texoproto
