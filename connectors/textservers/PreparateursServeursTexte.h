#pragma once
// Registers the request server's preparers of the hosts whose documents
// are served by text servers: the office suite ('OOo2', and 'NO%F' for its
// other build) for a Writer, Calc, Impress or Draw document (kinds 35, 32,
// 34, 33: the agent found again by kind and document name, else built with
// the kind and Initialise), and the browser and mail composer ('MOZB' 30,
// 'MOZM' 29) when the request's host name names a text server (the agent
// found again by kind and connection name, else built with the kind and
// the server's name, Initialise, and the server's name as its connection
// name). The browser and mail requests that name no server keep the
// preparers registered before (the peers' families). Once per process;
// after EnregistrePreparateursPairs.

#include <cstdint>
#include <string>

void EnregistrePreparateursServeursTexte();

// The kind of an office-suite document from the request's host name
// ("OpenOfficeWriter" 35, "OpenOfficeCalc" 32, "OpenOfficeImpress" 34,
// "OpenOfficeDraw" 33); 0 for any other name.
int SorteDocumentOo(const std::string& nomHote);
// Whether the request's host name names a browser's or mail composer's
// text server.
bool NommeServeurMozilla(const std::string& nomHote);
