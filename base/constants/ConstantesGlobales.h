#pragma once
// Constants of the base library built before the entry point and destroyed
// at exit, in reverse order of construction. (The base64 alphabet, the path
// separators and the folder locks live with their users.)

#include <string>

#include "base/text/UniChaine.h"

// The empty string, answered by code-to-text tables for a code they do not
// know.
extern const UniChaine kUniChaineNulle;

// A constant string from UTF-8 text, already marked as shared: a copy never
// writes to it, so that any thread may copy the constant.
UniChaine ConstanteUTF8(const char* utf8);
UniChaine ConstanteUTF8(const std::string& utf8);

// The XML reader's line-number function, when a library already loaded into
// the process exports "xmlTextReaderGetParserLineNumber"; null otherwise.
using FonctionNumeroLigneXML = int (*)(void* lecteur);
extern const FonctionNumeroLigneXML kNumeroLigneXML;

// The line number of an XML reader through that function; 0 when the
// function or the reader is missing.
int DonneNumeroLigneXML(void* lecteur);
