#pragma once
// The alerts of this program (the mail check's questions before a send) as
// windows of its own on the person's display.
//
// With a display, Installe starts the window model's toolkit back end and
// installs the application's alert service: each alert is a modal window of
// this program, drawn by the toolkit, answered inside its modal run. Without
// a display, or when the toolkit cannot open it, the alerts stay log lines
// answered by their default button (the base service), and Installe says
// why on the log.
//
// Tests script the answers through the environment the browser passes on to
// the program (nothing of it acts otherwise):
//   ELVORIN_ESSAI_REPONSES_ALERTES=TITRE|TITRE...  the titles of the buttons
//       chosen, one per alert in their order; an alert without a scripted
//       title left, or whose buttons have none of that title, is answered
//       as without the variable (its default button).
//   ELVORIN_ESSAI_DELAI_ALERTES=MS  how long each scripted alert stays on
//       screen, the toolkit drawing it, before its answer (0 to 60000; 0
//       when absent or not a number of that range).
// Each scripted answer is a log line naming the alert's message and the
// button chosen.

#include <chrono>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"

namespace navigateur {

class AlertesPair {
public:
    static constexpr const char* kVariableReponses = "ELVORIN_ESSAI_REPONSES_ALERTES";
    static constexpr const char* kVariableDelai = "ELVORIN_ESSAI_DELAI_ALERTES";
    static constexpr long kDelaiMax = 60000;

    // Starts the windows on the display of the environment, then the
    // scripted answers; false when the alerts stay log lines.
    static bool Installe();

    // The scripted answers of a variable's value: the titles between the
    // "|", empty ones left out.
    static std::vector<std::string> LisReponses(const char* valeur);
    // The delay of a variable's value (0 when absent or out of range).
    static std::chrono::milliseconds LisDelai(const char* valeur);
    // The button of `demande` whose title is `titre` (spaces around either
    // title ignored); kBoutonAucun when it has none.
    static TypesDialogue::typBoutonDlg BoutonDeTitre(const DemandeAlerte& demande, const std::string& titre);
};

}  // namespace navigateur
