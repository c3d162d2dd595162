#pragma once
// The windows of a scriptable mail program, as the request server reads
// them for its corrector and tools: the message to correct (the first
// window that is not floating decides; an HTML message asks whether its
// format may be lost; an incoming one cannot be corrected) and the window
// name with the program's selected text. Each shows its own alerts.

#include <string>

#include "base/text/UniChaine.h"
#include "platform/sys/Processus.h"

// True when a message can be corrected: `nom` its window's name (empty for
// a plain window, `selection` then set: the document works on the
// program's selection).
bool TrouveMessageACorriger(const plat::ProcessSerialNumber& hote, std::string& nom, bool& selection);
// The program's selected text and the name of its first window that is not
// floating; false (with an alert) when the selection cannot be read.
bool TrouveFenetreEtSelection(const plat::ProcessSerialNumber& hote, std::string& nom, UniChaine& texte);
