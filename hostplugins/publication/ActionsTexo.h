#pragma once
// The page-layout plug-in's identifiers and its two action tables. Every
// identifier is the plug-in's prefix plus an offset; the main menu's
// actions open one tool each (the first shows the about alert), the context
// menu's are the same tools 0x20 further, with the context menu's separator
// between the two. An identifier is looked up exactly: one outside the
// tables has no tool.

#include "hostplugins/publication/HoteMiseEnPage.h"

namespace ActionsTexo {

inline constexpr mise_en_page::ActionID kPrefixe = 0xCB700;
inline constexpr mise_en_page::ActionID kActionAPropos = kPrefixe;
// The first and last main-menu actions that open a tool.
inline constexpr mise_en_page::ActionID kPremiereActionOutil = kPrefixe + 0x01;
inline constexpr mise_en_page::ActionID kDerniereActionOutil = kPrefixe + 0x1B;
inline constexpr mise_en_page::ActionID kSeparateurContextuel = kPrefixe + 0x1E;
inline constexpr mise_en_page::ActionID kEcartContextuel = 0x20;
inline constexpr mise_en_page::ActionID kPremiereActionContextuelle = kPremiereActionOutil + kEcartContextuel;
inline constexpr mise_en_page::ActionID kDerniereActionContextuelle = kDerniereActionOutil + kEcartContextuel;
// The three context-menu entries.
inline constexpr mise_en_page::ActionID kContextuelCorrecteur = kPrefixe + 0x21;
inline constexpr mise_en_page::ActionID kContextuelDictionnaires = kPrefixe + 0x22;
inline constexpr mise_en_page::ActionID kContextuelGuides = kPrefixe + 0x2D;
// The selection suite's identifier, and the script event that shows the
// selection.
inline constexpr mise_en_page::ActionID kIIDMySelectionSuite = kPrefixe;
inline constexpr mise_en_page::ActionID kEvenementMontreSelection = 0x65536877;  // 'eShw'

// The requests' version number and title.
inline constexpr int kVersionRequete = 300;

// The tool of a main-menu action; null for the about alert and for any
// identifier outside the table.
const char* OutilActionPrincipale(mise_en_page::ActionID action);
// The tool of a context-menu action; null outside its table (the
// separator included).
const char* OutilActionContextuelle(mise_en_page::ActionID action);

// Asks the application to open the tool on this host (empty title, no
// texteur: the host's process). Nothing for a null tool.
void OuvreOutil(const char* outil);

}  // namespace ActionsTexo
