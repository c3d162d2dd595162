#pragma once
// The request server's preparers of the publishing programs: the layout
// program ("InDn", kind 19), its copy editor ("InCd", kind 39) and the
// box-chain layout program ("XPR3", kind 17), whose agents are found again
// by the name of the front document, and built and initialised with it
// when there is none; and the vector-drawing program ("ART5", kind 27),
// refused without a document and given a new agent for every request.

// Registers the entries (once; later calls do nothing).
void EnregistreFamillesPublication();
